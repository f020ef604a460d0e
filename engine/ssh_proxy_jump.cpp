#include "engine/ssh_proxy_jump.h"

#include <charconv>

namespace nubo {

namespace {

// A word for /bin/sh, its "%" doubled: libssh expands %h, %p and the like in the whole
// command before the shell sees it.
std::string word(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += "'\\''";
        else if (c == '%')
            out += "%%";
        else
            out += c;
    }
    return out + "'";
}

bool parsePort(std::string_view text, unsigned* port) {
    unsigned value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535)
        return false;
    *port = value;
    return true;
}

}  // namespace

bool SshProxyJump::parseHop(std::string_view text, Hop* hop) {
    *hop = Hop{};
    if (text.rfind("ssh://", 0) == 0)
        text.remove_prefix(6);
    const size_t at = text.rfind('@');
    if (at != std::string_view::npos) {
        hop->user = text.substr(0, at);
        text.remove_prefix(at + 1);
        if (hop->user.empty() || hop->user[0] == '-')
            return false;
    }
    if (!text.empty() && text[0] == '[') {
        const size_t close = text.find(']');
        if (close == std::string_view::npos)
            return false;
        hop->host = text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        if (!text.empty() && (text[0] != ':' || !parsePort(text.substr(1), &hop->port)))
            return false;
    } else {
        const size_t colon = text.find(':');
        hop->host = text.substr(0, colon);
        if (colon != std::string_view::npos && !parsePort(text.substr(colon + 1), &hop->port))
            return false;
    }
    // A name beginning with "-" would be read by ssh as an option.
    return !hop->host.empty() && hop->host[0] != '-' &&
           hop->host.find_first_of(" \t'\"/") == std::string::npos;
}

std::string SshProxyJump::command(const std::string& jumps, const Settings& settings) {
    const size_t lastComma = jumps.rfind(',');
    const std::string last = lastComma == std::string::npos ? jumps : jumps.substr(lastComma + 1);
    Hop hop;
    if (!parseHop(last, &hop))
        return {};
    // The hops before the last one, checked here so that a malformed one is said at once
    // rather than by the jump's ssh.
    for (size_t start = 0; lastComma != std::string::npos && start <= lastComma;) {
        const size_t comma = jumps.find(',', start);
        Hop earlier;
        if (!parseHop(std::string_view(jumps).substr(start, comma - start), &earlier))
            return {};
        start = comma + 1;
    }
    std::string line = "exec ssh -o BatchMode=yes -o ConnectTimeout=" +
                       std::to_string(settings.connectTimeoutSeconds);
    if (!settings.config.empty())
        line += " -F " + word(settings.config);
    if (!settings.knownHosts.empty())
        line += " -o " + word("UserKnownHostsFile=" + settings.knownHosts);
    for (const std::string& identity : settings.identities)
        line += " -o " + word("IdentityFile=" + identity);
    if (!hop.user.empty())
        line += " -l " + word(hop.user);
    if (hop.port != 0)
        line += " -p " + std::to_string(hop.port);
    if (lastComma != std::string::npos)
        line += " -J " + word(jumps.substr(0, lastComma));
    line += " -W '[%h]:%p' " + word(hop.host);
    if (!settings.errorLog.empty())
        line += " 2>>" + word(settings.errorLog);
    return line;
}

}  // namespace nubo
