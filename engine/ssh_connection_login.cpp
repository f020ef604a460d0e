// SshConnection's login: the ways OpenSSH's ssh tries, in its order, each only when the
// server offers it, and the words of a refusal.

#include <libssh/libssh.h>
#include <sys/stat.h>

#include <cstring>

#include "engine/ssh_connection.h"

namespace nubo {

namespace {

// As ssh's NumberOfPasswordPrompts.
constexpr int kPasswordTries = 3;

// The methods in the order sshd names them, with their names.
constexpr struct {
    int bit;
    const char* name;
} kMethods[] = {{SSH_AUTH_METHOD_PUBLICKEY, "publickey"},
                {SSH_AUTH_METHOD_PASSWORD, "password"},
                {SSH_AUTH_METHOD_INTERACTIVE, "keyboard-interactive"},
                {SSH_AUTH_METHOD_HOSTBASED, "hostbased"},
                {SSH_AUTH_METHOD_GSSAPI_MIC, "gssapi-with-mic"}};

void wipe(std::string* secret) {
    std::memset(secret->data(), 0, secret->size());
    secret->clear();
}

// A key file's passphrase asked of the user when libssh finds the key locked.
struct PassphraseAsk {
    SshPrompts* prompts;
    const std::string* file;
    bool asked = false;
    bool given = false;
};

int askPassphrase(const char*, char* buffer, size_t length, int, int, void* userdata) {
    auto* ask = static_cast<PassphraseAsk*>(userdata);
    // libssh asks once per key; a second call would be a second try of the same key.
    if (ask->asked)
        return -1;
    ask->asked = true;
    std::string secret;
    if (!ask->prompts->passphrase(*ask->file, &secret) || secret.size() >= length) {
        wipe(&secret);
        return -1;
    }
    ask->given = true;
    std::memcpy(buffer, secret.c_str(), secret.size() + 1);
    wipe(&secret);
    return 0;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

}  // namespace

SshOutcome SshConnection::logIn(SshPrompts& prompts) {
    tried_.clear();
    skipped_.clear();
    offered_ = 0;
    everOffered_ = 0;
    const int none = ssh_userauth_none(session_, nullptr);
    if (none == SSH_AUTH_SUCCESS) {
        method_ = "none";
        message_ = "Logged in as " + user_ + " without a password (the server asked for none).";
        return SshOutcome::LoggedIn;
    }
    if (none == SSH_AUTH_ERROR) {
        message_ =
            "The connection to " + host_ + " was lost before the login: " + ssh_get_error(session_);
        return SshOutcome::Lost;
    }
    offered_ = ssh_userauth_list(session_, nullptr);
    everOffered_ = offered_;
    // The ways in ssh's order; a partial success changes what the server offers next.
    const auto ways = {&SshConnection::tryAgent, &SshConnection::tryKeyFiles,
                       &SshConnection::tryPassword, &SshConnection::tryKeyboardInteractive};
    for (const auto way : ways) {
        const Step step = (this->*way)(prompts);
        if (step == Step::In) {
            message_ = "Logged in as " + user_ + " by " + method_ + ".";
            return SshOutcome::LoggedIn;
        }
        if (step == Step::Lost) {
            message_ = "The connection to " + host_ +
                       " was lost during the login: " + ssh_get_error(session_);
            return SshOutcome::Lost;
        }
    }
    std::string methods;
    for (const auto& method : kMethods) {
        if ((everOffered_ & method.bit) != 0)
            methods += (methods.empty() ? "" : ",") + std::string(method.name);
    }
    message_ = "Permission denied (" + methods + ") for " + user_ + "@" + host_ +
               ". Tried: " + (tried_.empty() ? "nothing" : joined(tried_)) + ".";
    if (!skipped_.empty())
        message_ += " Skipped: " + joined(skipped_) + ".";
    return SshOutcome::LoginRefused;
}

SshConnection::Step SshConnection::judge(int rc, const std::string& what) {
    if (rc == SSH_AUTH_SUCCESS) {
        method_ = what;
        return Step::In;
    }
    if (rc == SSH_AUTH_ERROR && !ssh_is_connected(session_))
        return Step::Lost;
    // Each refusal says what may follow: a partial success asks for another way besides
    // this one, and sshd stops offering passwords once PAM has had enough tries.
    offered_ = ssh_userauth_list(session_, nullptr);
    everOffered_ |= offered_;
    return Step::Refused;
}

SshConnection::Step SshConnection::tryAgent(SshPrompts&) {
    if ((offered_ & SSH_AUTH_METHOD_PUBLICKEY) == 0 || agentSocket_.empty())
        return Step::Refused;
    tried_.push_back("the agent's keys");
    return judge(ssh_userauth_agent(session_, nullptr), "publickey");
}

SshConnection::Step SshConnection::tryKeyFiles(SshPrompts& prompts) {
    for (const std::string& file : keyFiles_) {
        if ((offered_ & SSH_AUTH_METHOD_PUBLICKEY) == 0)
            return Step::Refused;
        const Step step = tryKeyFile(file, prompts);
        if (step != Step::Refused)
            return step;
    }
    return Step::Refused;
}

SshConnection::Step SshConnection::tryKeyFile(const std::string& file, SshPrompts& prompts) {
    if (!exists(file)) {
        // The usual names are tried when they are there; a named file should be.
        if (keyFilesNamed_)
            skipped_.push_back(file + " (no such file)");
        return Step::Refused;
    }
    // The public half first, when it is beside the key: the passphrase is asked only for
    // a key the server would take.
    ssh_key key = nullptr;
    if (ssh_pki_import_pubkey_file((file + ".pub").c_str(), &key) == SSH_OK) {
        const int rc = ssh_userauth_try_publickey(session_, nullptr, key);
        ssh_key_free(key);
        key = nullptr;
        if (rc != SSH_AUTH_SUCCESS) {
            tried_.push_back(file);
            return judge(rc, "publickey");
        }
    }
    PassphraseAsk ask{&prompts, &file};
    if (ssh_pki_import_privkey_file(file.c_str(), nullptr, askPassphrase, &ask, &key) != SSH_OK) {
        skipped_.push_back(file + (!ask.asked  ? " (cannot be read as a private key)"
                                   : ask.given ? " (wrong passphrase)"
                                               : " (no passphrase given)"));
        return Step::Refused;
    }
    tried_.push_back(file);
    const int rc = ssh_userauth_publickey(session_, nullptr, key);
    ssh_key_free(key);
    return judge(rc, "publickey");
}

SshConnection::Step SshConnection::tryPassword(SshPrompts& prompts) {
    int tries = 0;
    Step step = Step::Refused;
    while (step == Step::Refused && tries < kPasswordTries &&
           (offered_ & SSH_AUTH_METHOD_PASSWORD) != 0) {
        std::string secret;
        if (!prompts.password(user_, host_, tries > 0, &secret))
            break;
        ++tries;
        const int rc = ssh_userauth_password(session_, nullptr, secret.c_str());
        wipe(&secret);
        step = judge(rc, "password");
    }
    if (tries > 0)
        tried_.push_back(tries == 1 ? "a password" : std::to_string(tries) + " passwords");
    return step;
}

SshConnection::Step SshConnection::tryKeyboardInteractive(SshPrompts& prompts) {
    if ((offered_ & SSH_AUTH_METHOD_INTERACTIVE) == 0)
        return Step::Refused;
    tried_.push_back("keyboard-interactive");
    Step step = Step::Refused;
    bool gaveUp = false;
    for (int round = 0; step == Step::Refused && !gaveUp && round < kPasswordTries &&
                        (offered_ & SSH_AUTH_METHOD_INTERACTIVE) != 0;
         ++round)
        step = judge(keyboardInteractiveRound(prompts, &gaveUp), "keyboard-interactive");
    return step;
}

int SshConnection::keyboardInteractiveRound(SshPrompts& prompts, bool* gaveUp) {
    int rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
    while (rc == SSH_AUTH_INFO) {
        std::vector<SshPrompts::Prompt> questions;
        const int count = ssh_userauth_kbdint_getnprompts(session_);
        for (int i = 0; i < count; ++i) {
            char echo = 0;
            const char* text =
                ssh_userauth_kbdint_getprompt(session_, static_cast<unsigned>(i), &echo);
            questions.push_back({text != nullptr ? text : "", echo != 0});
        }
        std::vector<std::string> answers;
        // A round without questions (sshd sends one after the answers) needs no user.
        if (!questions.empty()) {
            const char* name = ssh_userauth_kbdint_getname(session_);
            const char* instruction = ssh_userauth_kbdint_getinstruction(session_);
            const bool answered = prompts.keyboardInteractive(
                name != nullptr ? name : "", instruction != nullptr ? instruction : "", questions,
                &answers);
            if (!answered || answers.size() != questions.size()) {
                for (std::string& answer : answers)
                    wipe(&answer);
                *gaveUp = true;
                return SSH_AUTH_DENIED;
            }
        }
        for (size_t i = 0; i < answers.size(); ++i) {
            ssh_userauth_kbdint_setanswer(session_, static_cast<unsigned>(i), answers[i].c_str());
            wipe(&answers[i]);
        }
        rc = ssh_userauth_kbdint(session_, nullptr, nullptr);
    }
    return rc;
}

}  // namespace nubo
