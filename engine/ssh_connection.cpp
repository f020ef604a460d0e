#include "engine/ssh_connection.h"

#include <libssh/callbacks.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/ssh_host_config.h"
#include "engine/ssh_known_hosts.h"
#include "engine/ssh_proxy_jump.h"

namespace nubo {

namespace {

// libssh's warnings of this thread, the last few kept for a failure's message, and what
// a peer said before the SSH banner it never sent (an FTP server's greeting); none of it
// reaches the terminal.
thread_local std::string tLibsshWords;
thread_local std::string tPeerSaid;

// How libssh's debug log shows a line the peer sent in place of its SSH banner.
constexpr const char* kPeerLine = "ssh_protocol_version_exchange: ";

void keep(std::string* text, std::string_view words, size_t kept) {
    *text += words;
    *text += '\n';
    if (text->size() > kept)
        text->erase(0, text->size() - kept);
}

void keepLibsshWords(int priority, const char*, const char* text, void*) {
    if (const char* said = std::strstr(text, kPeerLine); said != nullptr)
        keep(&tPeerSaid, said + std::strlen(kPeerLine), 256);
    else if (priority <= SSH_LOG_WARNING)
        keep(&tLibsshWords, text, 2048);
}

// The log's level for the session and the thread (libssh 0.10 keeps both).
void setLogLevel(ssh_session session, int level) {
    ssh_options_set(session, SSH_OPTIONS_LOG_VERBOSITY, &level);
    ssh_set_log_level(level);
}

void startLibssh() {
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
    // The callback and the level belong to the thread in libssh 0.10.
    ssh_set_log_callback(keepLibsshWords);
    tLibsshWords.clear();
    tPeerSaid.clear();
}

// ssh's usual key files in the ssh folder, the newer kinds first.
constexpr const char* kKeyFileNames[] = {"id_ed25519", "id_ecdsa", "id_rsa"};

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

bool isFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A string option of the session, "" when unset.
std::string option(ssh_session session, ssh_options_e which) {
    char* value = nullptr;
    if (ssh_options_get(session, which, &value) != SSH_OK || value == nullptr)
        return {};
    std::string text = value;
    ssh_string_free_char(value);
    return text;
}

// The path as a user would type it: "~/..." under the home folder.
std::string shortPath(const std::string& path) {
    const std::string home = homeFolder();
    if (!home.empty() && path.rfind(home + "/", 0) == 0)
        return "~" + path.substr(home.size());
    return path;
}

std::string lastLines(const std::string& text, size_t count) {
    size_t end = text.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return {};
    size_t start = end + 1;
    for (size_t n = 0; n < count && start > 0; ++n) {
        const size_t newline = text.rfind('\n', start - 1);
        start = newline == std::string::npos ? 0 : newline;
    }
    std::string lines = text.substr(start, end + 1 - start);
    while (!lines.empty() && (lines[0] == '\n' || lines[0] == '\r'))
        lines.erase(0, 1);
    for (char& c : lines)
        c = c == '\n' ? ' ' : c;
    return lines;
}

}  // namespace

SshConnection::~SshConnection() {
    close();
}

SshOutcome SshConnection::open(const SshTarget& target, SshPrompts& prompts) {
    close();
    startLibssh();
    message_.clear();
    hostKey_ = {};
    user_.clear();
    method_.clear();
    notes_.clear();
    session_ = ssh_new();
    if (session_ == nullptr)
        return fail(SshOutcome::CannotConnect, "Cannot start an SSH session (out of memory).");
    if (!configure(target))
        return fail(SshOutcome::CannotConnect, message_);
    // Debug words while connecting only: they hold what a peer that is no SSH server said.
    setLogLevel(session_, SSH_LOG_DEBUG);
    const int connected = ssh_connect(session_);
    setLogLevel(session_, SSH_LOG_WARNING);
    if (connected != SSH_OK)
        return fail(SshOutcome::CannotConnect, connectFailure());
    SshOutcome outcome = SshOutcome::LoggedIn;
    if (!judgeHostKey(prompts, &outcome))
        return fail(outcome, message_);
    outcome = logIn(prompts);
    if (outcome != SshOutcome::LoggedIn)
        return fail(outcome, message_);
    sayNotes();
    loggedIn_ = true;
    return outcome;
}

void SshConnection::close() {
    if (session_ != nullptr) {
        if (ssh_is_connected(session_))
            ssh_disconnect(session_);
        ssh_free(session_);
        session_ = nullptr;
    }
    loggedIn_ = false;
    if (!jumpLog_.empty()) {
        ::unlink(jumpLog_.c_str());
        jumpLog_.clear();
    }
}

SshOutcome SshConnection::fail(SshOutcome outcome, const std::string& message) {
    message_ = message;
    sayNotes();
    close();
    return outcome;
}

void SshConnection::sayNotes() {
    for (const std::string& note : notes_)
        message_ += " " + note;
}

bool SshConnection::configure(const SshTarget& target) {
    const std::string folder = target.sshFolder.empty() ? homeFolder() + "/.ssh" : target.sshFolder;
    const std::string userConfig = folder + "/config";
    const std::string systemConfig =
        target.systemFolder.empty() ? std::string() : target.systemFolder + "/ssh_config";
    const int off = 0, on = 1;
    timeout_ = target.connectTimeoutSeconds > 0 ? target.connectTimeoutSeconds : 30;
    setLogLevel(session_, SSH_LOG_WARNING);
    // Only the files named here are read, never the real ~/.ssh of a test's machine.
    ssh_options_set(session_, SSH_OPTIONS_PROCESS_CONFIG, &off);
    if (ssh_options_set(session_, SSH_OPTIONS_HOST, target.host.c_str()) != SSH_OK ||
        ssh_options_set(session_, SSH_OPTIONS_SSH_DIR, folder.c_str()) != SSH_OK) {
        message_ = "Cannot connect to " + target.host + ": " + ssh_get_error(session_);
        return false;
    }
    std::vector<std::string> configs;
    for (const std::string& file : {userConfig, systemConfig}) {
        if (file.empty() || !isFile(file))
            continue;
        configs.push_back(file);
        if (ssh_options_parse_config(session_, file.c_str()) != SSH_OK) {
            message_ = "Cannot read " + file + ": " + ssh_get_error(session_);
            return false;
        }
    }
    // An explicit port or user wins over the configuration, as on ssh's command line.
    if (target.port != 0) {
        const unsigned port = target.port;
        ssh_options_set(session_, SSH_OPTIONS_PORT, &port);
    }
    if (!target.user.empty())
        ssh_options_set(session_, SSH_OPTIONS_USER, target.user.c_str());
    knownHostsFiles_ = {folder + "/known_hosts"};
    const std::string systemKnownHosts =
        target.systemFolder.empty() ? "/dev/null" : target.systemFolder + "/ssh_known_hosts";
    if (!target.systemFolder.empty())
        knownHostsFiles_.push_back(systemKnownHosts);
    ssh_options_set(session_, SSH_OPTIONS_KNOWNHOSTS, knownHostsFiles_[0].c_str());
    ssh_options_set(session_, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, systemKnownHosts.c_str());
    ssh_options_set(session_, SSH_OPTIONS_TIMEOUT, &timeout_);
    // Without it a small request waits for the peer's delayed acknowledgement.
    ssh_options_set(session_, SSH_OPTIONS_NODELAY, &on);

    agentSocket_ = target.agentSocket;
    if (agentSocket_.empty()) {
        const char* socket = std::getenv("SSH_AUTH_SOCK");
        agentSocket_ = socket != nullptr ? socket : "";
    } else if (agentSocket_ == "none") {
        agentSocket_.clear();
    }
    if (!agentSocket_.empty())
        ssh_options_set(session_, SSH_OPTIONS_IDENTITY_AGENT, agentSocket_.c_str());

    host_ = option(session_, SSH_OPTIONS_HOST);
    ssh_options_get_port(session_, &port_);
    user_ = option(session_, SSH_OPTIONS_USER);

    const SshHostConfig config = SshHostConfig::read(configs, target.host);
    hashKnownHosts_ = config.hashKnownHosts();
    chooseKeyFiles(config, folder, target.host);
    if (!setProxy(config, folder)) {
        message_ = "Cannot connect to " + target.host + ": the ProxyJump line cannot be read (" +
                   config.proxyJump() + ")";
        return false;
    }
    return true;
}

void SshConnection::chooseKeyFiles(const SshHostConfig& config, const std::string& folder,
                                   const std::string& alias) {
    keyFilesNamed_ = !config.identityFiles().empty();
    keyFiles_.clear();
    if (!keyFilesNamed_) {
        for (const char* name : kKeyFileNames)
            keyFiles_.push_back(folder + "/" + name);
        return;
    }
    // As ssh: IdentityFile lines take the place of the usual files.
    const passwd* local = ::getpwuid(::getuid());
    const SshHostConfig::Tokens tokens{
        homeFolder(), local != nullptr ? local->pw_name : "", host_, alias, user_, port_};
    for (const std::string& file : config.identityFiles())
        keyFiles_.push_back(SshHostConfig::expand(file, tokens));
}

bool SshConnection::setProxy(const SshHostConfig& config, const std::string& folder) {
    if (!config.proxyCommand().empty()) {
        // The first of ProxyCommand and ProxyJump wins, whatever libssh made of the other.
        ssh_options_set(session_, SSH_OPTIONS_PROXYCOMMAND, config.proxyCommand().c_str());
        return true;
    }
    if (config.proxyJump().empty())
        return true;
    SshProxyJump::Settings settings;
    settings.connectTimeoutSeconds = static_cast<int>(timeout_);
    if (folder != homeFolder() + "/.ssh") {
        // The jump's ssh reads the same folder as this connection.
        settings.config = isFile(folder + "/config") ? folder + "/config" : "/dev/null";
        settings.knownHosts = folder + "/known_hosts";
        for (const char* name : kKeyFileNames)
            settings.identities.push_back(folder + "/" + name);
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string log =
        std::string(temporary != nullptr && *temporary ? temporary : "/tmp") + "/nubo-jump-XXXXXX";
    const int fd = ::mkstemp(log.data());
    if (fd >= 0) {
        ::close(fd);
        jumpLog_ = log;
        settings.errorLog = log;
    }
    const std::string command = SshProxyJump::command(config.proxyJump(), settings);
    if (command.empty())
        return false;
    ssh_options_set(session_, SSH_OPTIONS_PROXYCOMMAND, command.c_str());
    return true;
}

std::string SshConnection::connectFailure() const {
    std::string why = ssh_get_error(session_);
    if (why.empty())
        why = lastLines(tLibsshWords, 1);
    // libssh passes over lines before the banner and waits on: say what the peer is.
    if (!tPeerSaid.empty())
        why = "it is no SSH server (it said: " + lastLines(tPeerSaid, 3) + ")";
    else if (why.rfind("Timeout", 0) == 0)
        why = "no SSH server answered within " + std::to_string(timeout_) + " seconds";
    std::string text = "Cannot connect to " + host_ + " port " + std::to_string(port_) + ": " + why;
    if (!jumpLog_.empty()) {
        std::ifstream in(jumpLog_);
        std::stringstream said;
        said << in.rdbuf();
        const std::string words = lastLines(said.str(), 3);
        if (!words.empty())
            text += " (the jump host's ssh said: " + words + ")";
    }
    return text;
}

bool SshConnection::judgeHostKey(SshPrompts& prompts, SshOutcome* outcome) {
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(session_, &key) != SSH_OK) {
        *outcome = SshOutcome::CannotConnect;
        message_ = "The server at " + host_ + " presented no host key.";
        return false;
    }
    const char* type = ssh_key_type_to_char(ssh_key_type(key));
    unsigned char* hash = nullptr;
    size_t length = 0;
    std::string fingerprint;
    if (ssh_get_publickey_hash(key, SSH_PUBLICKEY_HASH_SHA256, &hash, &length) == SSH_OK) {
        char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, length);
        fingerprint = text != nullptr ? text : "";
        ssh_string_free_char(text);
        ssh_clean_pubkey_hash(&hash);
    }
    ssh_key_free(key);
    hostKey_ = {SshKnownHosts::entryName(host_, port_), type != nullptr ? type : "?", fingerprint};
    const std::string presented = hostKey_.keyType + " " + hostKey_.fingerprint;
    // Where the known key is, and how to forget it once the user knows why it changed.
    const auto knownAt = [&] {
        const std::string places = SshKnownHosts::describe(
            SshKnownHosts::linesNaming(knownHostsFiles_, hostKey_.hostEntry));
        return places.empty() ? shortPath(knownHostsFiles_[0]) : places;
    };
    const std::string removal =
        "ssh-keygen -R '" + hostKey_.hostEntry + "' -f " + shortPath(knownHostsFiles_[0]);
    switch (ssh_session_is_known_server(session_)) {
        case SSH_KNOWN_HOSTS_OK:
            return true;
        case SSH_KNOWN_HOSTS_CHANGED:
            *outcome = SshOutcome::HostKeyChanged;
            message_ = "The host key of " + hostKey_.hostEntry +
                       " has changed: the server now presents " + presented +
                       ", not the key known in " + knownAt() +
                       ". This can be an attack. If the server's key was replaced, remove that "
                       "line (" +
                       removal + ") and connect again.";
            return false;
        case SSH_KNOWN_HOSTS_OTHER:
            *outcome = SshOutcome::HostKeyChanged;
            message_ = "The host key of " + hostKey_.hostEntry +
                       " is not the known one: the server presents " + presented + ", and " +
                       knownAt() +
                       " holds a key of another type for it. This can be an attack. If the "
                       "server's keys were replaced, remove those lines (" +
                       removal + ") and connect again.";
            return false;
        case SSH_KNOWN_HOSTS_UNKNOWN:
        case SSH_KNOWN_HOSTS_NOT_FOUND:
            break;
        case SSH_KNOWN_HOSTS_ERROR:
        default:
            *outcome = SshOutcome::HostKeyUnknown;
            message_ = "Cannot check the host key of " + hostKey_.hostEntry + " against " +
                       shortPath(knownHostsFiles_[0]) + ": " + ssh_get_error(session_);
            return false;
    }
    switch (prompts.unknownHostKey(hostKey_)) {
        case HostKeyAnswer::TrustOnce:
            return true;
        case HostKeyAnswer::AlwaysTrust:
            trustAlways();
            return true;
        case HostKeyAnswer::Cancel:
            break;
    }
    *outcome = SshOutcome::HostKeyUnknown;
    message_ = "The server's host key is not known: " + presented + ". Add it with: ssh-keyscan " +
               (port_ == 22 ? std::string() : "-p " + std::to_string(port_) + " ") + host_ +
               " >> " + shortPath(knownHostsFiles_[0]);
    return false;
}

void SshConnection::trustAlways() {
    ssh_key key = nullptr;
    char* blob = nullptr;
    if (ssh_get_server_publickey(session_, &key) == SSH_OK &&
        ssh_pki_export_pubkey_base64(key, &blob) == SSH_OK) {
        const std::string name =
            hashKnownHosts_ ? SshKnownHosts::hashedName(hostKey_.hostEntry) : hostKey_.hostEntry;
        std::string error;
        if (!SshKnownHosts::append(knownHostsFiles_[0], name + " " + hostKey_.keyType + " " + blob,
                                   &error))
            notes_.push_back("The host key was trusted but not stored: " + error + ".");
    }
    ssh_string_free_char(blob);
    ssh_key_free(key);
}

}  // namespace nubo
