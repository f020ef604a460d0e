#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubo {

// What OpenSSH's client configuration says for one host about the options libssh 0.10
// leaves to its caller: the key files to try, the jump hosts, whether known_hosts names
// are hashed. libssh reads the same files for the rest (HostName, Port, User, ciphers).
//
// The files are read as ssh reads them: "Host" blocks whose patterns ("*", "?", "!not")
// match the name as typed (an alias), "Match all", "Include" (globs; relative to the
// including file's folder), keywords in any case with " " or "=" before the value, the
// first value of an option winning, IdentityFile lines adding up. A "Match" with other
// criteria is taken as not matching: its lines are left to libssh.
class SshHostConfig {
  public:
    // Reads the files in order (the user's, then the system's); a missing file is
    // skipped.
    static SshHostConfig read(const std::vector<std::string>& files, const std::string& host);

    // The IdentityFile values as written ("~/.ssh/id_work", "%d/.ssh/key").
    const std::vector<std::string>& identityFiles() const { return identityFiles_; }
    // ProxyJump, when it came before any ProxyCommand: "jump", "a,user@b:2222";
    // "" when there is none or it is "none".
    const std::string& proxyJump() const { return proxyJump_; }
    // ProxyCommand, when it came before any ProxyJump; "" otherwise.
    const std::string& proxyCommand() const { return proxyCommand_; }
    bool hashKnownHosts() const { return hashKnownHosts_ == 1; }

    // Whether a "Host" line's patterns ("*.example.org", "10.0.0.?") take name in: one
    // positive pattern matching, no negated one ("!name") matching; any letter case.
    static bool matchesHostLine(std::string_view name, const std::vector<std::string>& patterns);

    // What the tokens of a path option stand for.
    struct Tokens {
        std::string home;        // ~ and %d
        std::string localUser;   // %u
        std::string host;        // %h, the name connected to
        std::string alias;       // %n, the name as typed
        std::string remoteUser;  // %r
        unsigned port = 0;       // %p
    };
    // A path option expanded: a leading "~/" and the tokens above, "%%" for "%". An
    // unknown token stays as written.
    static std::string expand(std::string_view value, const Tokens& tokens);

  private:
    void readFile(const std::string& path, const std::string& host, const std::string& base,
                  bool* active, int depth);
    void take(const std::string& keyword, const std::vector<std::string>& values);

    std::vector<std::string> identityFiles_;
    std::string proxyJump_;
    std::string proxyCommand_;
    bool proxySeen_ = false;
    int hashKnownHosts_ = -1;  // -1: not said
};

}  // namespace nubo
