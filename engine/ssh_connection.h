#pragma once

#include <libssh/libssh.h>

#include <string>
#include <vector>

namespace nubo {

class SshHostConfig;

struct SshTarget {
    std::string host;       // a name, an address, or a Host alias of the ssh configuration
    unsigned port = 0;      // 0: the configuration's Port, else 22
    std::string user;       // "": the configuration's User, else the local user name
    std::string sshFolder;  // "": $HOME/.ssh; its "config", "known_hosts" and id_* are used
    // The system's files: <systemFolder>/ssh_config and ssh_known_hosts; "" for none
    // (tests, which must not depend on the machine's).
    std::string systemFolder = "/etc/ssh";
    // The agent's socket; "": $SSH_AUTH_SOCK; "none": no agent.
    std::string agentSocket;
    int connectTimeoutSeconds = 30;
};

struct HostKeyFacts {
    std::string hostEntry;    // "host" or "[host]:port" as known_hosts names it
    std::string keyType;      // "ssh-ed25519", "ecdsa-sha2-nistp256", "ssh-rsa"
    std::string fingerprint;  // "SHA256:..." as ssh-keygen -l prints it
};

enum class HostKeyAnswer { TrustOnce, AlwaysTrust, Cancel };

// What the connection asks of its user; the window shows dialogs, the command line
// answers from its options. Each call may block (the engine's thread waits for the user).
class SshPrompts {
  public:
    virtual ~SshPrompts() = default;
    virtual HostKeyAnswer unknownHostKey(const HostKeyFacts& key) = 0;
    // A key file's passphrase; false: skip this key.
    virtual bool passphrase(const std::string& keyFile, std::string* secret) = 0;
    // The password for user@host; `again` after a refusal; false: no more passwords.
    virtual bool password(const std::string& user, const std::string& host, bool again,
                          std::string* secret) = 0;
    // keyboard-interactive: one answer per prompt; false: give up.
    struct Prompt {
        std::string text;
        bool echo = false;
    };
    virtual bool keyboardInteractive(const std::string& name, const std::string& instruction,
                                     const std::vector<Prompt>& prompts,
                                     std::vector<std::string>* answers) = 0;
};

enum class SshOutcome {
    LoggedIn,
    CannotConnect,
    HostKeyUnknown,  // not known, and refused or cancelled
    HostKeyChanged,  // another key than the known one: refused without asking
    LoginRefused,
    Lost,
};

// One SSH connection (a libssh session), opened and logged in as OpenSSH's ssh would:
// the user's ~/.ssh/config, the host key judged against known_hosts before anything is
// sent, then the agent, the key files, the password and keyboard-interactive, each only
// when the server offers it. Used by one thread at a time (the session's); what it says
// goes into message(), never to the terminal.
class SshConnection {
  public:
    SshConnection() = default;
    ~SshConnection();
    SshConnection(const SshConnection&) = delete;
    SshConnection& operator=(const SshConnection&) = delete;

    // Connects and logs in; a connection still open is closed first.
    SshOutcome open(const SshTarget& target, SshPrompts& prompts);
    // Why it failed, in words for the log; after a login, how it went.
    const std::string& message() const { return message_; }
    // The server's key, after open whatever the outcome (empty when none was seen).
    const HostKeyFacts& hostKey() const { return hostKey_; }
    // The user name the login used (or tried, when refused), and how it logged in:
    // "publickey", "password", "keyboard-interactive" or "none"; "" before a login.
    const std::string& loggedInAs() const { return user_; }
    const std::string& method() const { return method_; }
    // The logged-in session for the SFTP layer; nullptr when closed.
    ssh_session session() const { return loggedIn_ ? session_ : nullptr; }
    // Says goodbye to the server and frees the session.
    void close();

  private:
    enum class Step { In, Refused, Lost };

    bool configure(const SshTarget& target);
    void chooseKeyFiles(const SshHostConfig& config, const std::string& folder,
                        const std::string& alias);
    bool setProxy(const SshHostConfig& config, const std::string& folder);
    SshOutcome fail(SshOutcome outcome, const std::string& message);
    void sayNotes();
    std::string connectFailure() const;
    bool judgeHostKey(SshPrompts& prompts, SshOutcome* outcome);
    void trustAlways();
    SshOutcome logIn(SshPrompts& prompts);
    Step judge(int rc, const std::string& what);
    Step tryAgent(SshPrompts& prompts);
    Step tryKeyFiles(SshPrompts& prompts);
    Step tryKeyFile(const std::string& file, SshPrompts& prompts);
    Step tryPassword(SshPrompts& prompts);
    Step tryKeyboardInteractive(SshPrompts& prompts);
    // One keyboard-interactive exchange to its end; libssh's SSH_AUTH_* answer.
    int keyboardInteractiveRound(SshPrompts& prompts, bool* gaveUp);

    ssh_session session_ = nullptr;
    bool loggedIn_ = false;
    std::string message_;
    HostKeyFacts hostKey_;
    std::string user_;
    std::string method_;

    // What open() worked out from the target and the configuration.
    std::string host_;  // the name connected to (the configuration's HostName)
    unsigned port_ = 22;
    long timeout_ = 30;        // seconds, as libssh takes them
    std::string agentSocket_;  // "" for none
    std::vector<std::string> knownHostsFiles_;
    bool hashKnownHosts_ = false;
    std::vector<std::string> keyFiles_;
    bool keyFilesNamed_ = false;  // IdentityFile lines rather than the usual names
    std::string jumpLog_;         // the jump's ssh writes its errors here
    // The login so far, for the message of a refusal.
    int offered_ = 0;      // SSH_AUTH_METHOD_* bits, as the last refusal had them
    int everOffered_ = 0;  // and as any had them, for the message
    std::vector<std::string> tried_;
    std::vector<std::string> skipped_;
    std::vector<std::string> notes_;  // said after the outcome, whatever it is
};

}  // namespace nubo
