#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nubo {

// ProxyJump carried out as OpenSSH does it, by a ProxyCommand running ssh -W. libssh 0.10
// makes such a command itself, but one whose ssh reads the real ~/.ssh whatever folder
// the connection was given, may stop to ask on the terminal, and writes its errors
// there; this one is told the connection's files, never asks, and keeps its errors in a
// file for the log.
class SshProxyJump {
  public:
    struct Hop {
        std::string user;  // "" for the configuration's
        std::string host;
        unsigned port = 0;  // 0 for the configuration's
    };
    // "[user@]host[:port]", "[user@][v6address]:port" or "ssh://[user@]host[:port]";
    // false when malformed.
    static bool parseHop(std::string_view text, Hop* hop);

    struct Settings {
        std::string config;                   // -F; "" for ssh's own
        std::string knownHosts;               // UserKnownHostsFile; "" for ssh's own
        std::vector<std::string> identities;  // IdentityFile lines besides the config's
        std::string errorLog;                 // its standard error, appended
        int connectTimeoutSeconds = 30;
    };
    // The ProxyCommand that reaches %h:%p through the comma-separated hops: ssh -W asks
    // the last hop, the hops before it go to -J. Words are quoted for /bin/sh and "%"
    // doubled for libssh's expansion. "" when a hop is malformed.
    static std::string command(const std::string& jumps, const Settings& settings);
};

}  // namespace nubo
