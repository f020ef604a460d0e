// SshConnection against OpenSSH's sshd: host keys as known_hosts keeps them, each way of
// logging in and their order, ~/.ssh/config with its aliases and ProxyJump, and peers
// that are no SSH server. Every test has an ssh folder of its own and no agent unless
// it makes one.

#include "engine/ssh_connection.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/background_process.h"
#include "tests/support/sshd_fixture.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

using test::childrenOf;
using test::SshAgent;
using test::SshdServer;

// Answers from a script, and every question kept in order.
class ScriptedPrompts : public SshPrompts {
  public:
    HostKeyAnswer hostKeyAnswer = HostKeyAnswer::Cancel;
    std::vector<std::string> passphrases;  // one per question, then "skip the key"
    std::vector<std::string> passwords;    // one per question, then "no more"
    std::vector<std::string> keyboardAnswers;
    std::function<void()> beforePassword;

    std::vector<HostKeyFacts> hostKeysAsked;
    std::vector<std::string> passphrasesAsked;  // the key files
    std::vector<bool> passwordsAgain;
    std::vector<std::string> passwordsFor;  // "user@host"
    std::vector<std::vector<Prompt>> keyboardAsked;
    std::vector<std::string> order;  // "hostkey", "passphrase", "password", "keyboard"

    HostKeyAnswer unknownHostKey(const HostKeyFacts& key) override {
        hostKeysAsked.push_back(key);
        order.push_back("hostkey");
        return hostKeyAnswer;
    }
    bool passphrase(const std::string& keyFile, std::string* secret) override {
        order.push_back("passphrase");
        return next(passphrases, passphrasesAsked, keyFile, secret);
    }
    bool password(const std::string& user, const std::string& host, bool again,
                  std::string* secret) override {
        order.push_back("password");
        passwordsAgain.push_back(again);
        if (beforePassword)
            beforePassword();
        return next(passwords, passwordsFor, user + "@" + host, secret);
    }
    bool keyboardInteractive(const std::string&, const std::string&,
                             const std::vector<Prompt>& prompts,
                             std::vector<std::string>* answers) override {
        order.push_back("keyboard");
        keyboardAsked.push_back(prompts);
        if (keyboardAsked.size() > keyboardAnswers.size())
            return false;
        answers->assign(prompts.size(), keyboardAnswers[keyboardAsked.size() - 1]);
        return true;
    }

  private:
    static bool next(const std::vector<std::string>& script, std::vector<std::string>& asked,
                     const std::string& what, std::string* secret) {
        asked.push_back(what);
        if (asked.size() > script.size())
            return false;
        *secret = script[asked.size() - 1];
        return true;
    }
};

std::string commandLineOf(pid_t pid) {
    std::string line = test::readFile("/proc/" + std::to_string(pid) + "/cmdline");
    for (char& c : line)
        c = c == '\0' ? ' ' : c;
    return line;
}

// Whether sshd's log comes to hold words `times` times (sshd's processes write it as they
// go, after the client may have heard the outcome).
bool logSays(const SshdServer& server, const std::string& words, size_t times = 1) {
    const bool said = test::waitFor([&] { return test::countOf(server.log(), words) >= times; });
    EXPECT_TRUE(said) << words << " x" << times << " in:\n" << server.log();
    return said;
}

std::string describe(SshOutcome outcome) {
    constexpr const char* kNames[] = {"LoggedIn",       "CannotConnect", "HostKeyUnknown",
                                      "HostKeyChanged", "LoginRefused",  "Lost"};
    return kNames[static_cast<int>(outcome)];
}

// An ssh folder of its own ("<temp>/.ssh", made on demand) and the targets that use it.
class SshConnectionTest : public ::testing::Test {
  protected:
    std::string folder() const { return home_.path() + "/.ssh"; }
    std::string knownHosts() const { return folder() + "/known_hosts"; }

    SshTarget targetOf(const SshdServer& server) const {
        SshTarget target;
        target.host = "127.0.0.1";
        target.port = server.port();
        target.user = SshdServer::kUser;
        target.sshFolder = folder();
        target.systemFolder = "";
        target.agentSocket = "none";
        target.connectTimeoutSeconds = 20;
        return target;
    }
    void put(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(folder());
        test::writeFile(folder() + "/" + name, text);
    }
    void trust(const std::string& line) const { put("known_hosts", line + "\n"); }
    // The server's user key as <folder>/name (and name.pub unless left out).
    void giveUserKey(const SshdServer& server, const std::string& name, bool withPublic = true) {
        put(name, test::readFile(server.userKeyPath()));
        ::chmod((folder() + "/" + name).c_str(), 0600);
        if (withPublic)
            put(name + ".pub", test::readFile(server.userPublicKeyPath()));
    }
    // A Host block that reaches the server as root with its user key.
    static std::string hostBlock(const std::string& alias, const SshdServer& server) {
        return "Host " + alias + "\n  HostName 127.0.0.1\n  Port " + std::to_string(server.port()) +
               "\n  User root\n  IdentityFile " + server.userKeyPath() + "\n";
    }
    static std::string userKeyFingerprint(const SshdServer& server) {
        std::string output;
        test::runShell(
            "ssh-keygen -l -E sha256 -f " + test::shellQuoted(server.userPublicKeyPath()), {},
            &output);
        std::istringstream words(output);
        std::string bits, fingerprint;
        words >> bits >> fingerprint;
        return fingerprint;
    }

    SshOutcome open(const SshTarget& target, ScriptedPrompts& prompts) {
        const SshOutcome outcome = connection_.open(target, prompts);
        SCOPED_TRACE(connection_.message());
        return outcome;
    }

    test::TempFolder home_{"nubo-ssh-home"};
    SshConnection connection_;
};

#define EXPECT_OUTCOME(call, expected)                                                       \
    do {                                                                                     \
        const SshOutcome got = (call);                                                       \
        EXPECT_EQ(describe(got), describe(expected)) << connection_.message() << "\nsshd:\n" \
                                                     << server.log();                        \
    } while (false)

// --- Host keys ---------------------------------------------------------------------

TEST_F(SshConnectionTest, AnUnknownKeyIsAskedAndOnlyAlwaysTrustWritesIt) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    ScriptedPrompts once;
    once.hostKeyAnswer = HostKeyAnswer::TrustOnce;
    once.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), once), SshOutcome::LoggedIn);
    ASSERT_EQ(once.hostKeysAsked.size(), 1u);
    EXPECT_EQ(once.hostKeysAsked[0].hostEntry, "[127.0.0.1]:" + std::to_string(server.port()));
    EXPECT_EQ(once.hostKeysAsked[0].keyType, "ssh-ed25519");
    EXPECT_EQ(once.hostKeysAsked[0].fingerprint, server.hostKeyFingerprint());
    EXPECT_EQ(once.order, (std::vector<std::string>{"hostkey", "password"}));
    EXPECT_NE(connection_.session(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder()));  // trusted once: nothing written
    connection_.close();
    EXPECT_EQ(connection_.session(), nullptr);

    // Always: the folder and the file made, private, holding the line ssh-keyscan gives.
    ScriptedPrompts always;
    always.hostKeyAnswer = HostKeyAnswer::AlwaysTrust;
    always.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), always), SshOutcome::LoggedIn);
    EXPECT_EQ(always.hostKeysAsked.size(), 1u);
    EXPECT_EQ(test::readFile(knownHosts()), server.knownHostsLine() + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(knownHosts().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // The next connection knows the key: not asked, even when it would cancel.
    ScriptedPrompts after;
    after.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), after), SshOutcome::LoggedIn);
    EXPECT_TRUE(after.hostKeysAsked.empty());
    EXPECT_EQ(connection_.hostKey().fingerprint, server.hostKeyFingerprint());
}

TEST_F(SshConnectionTest, WithHashKnownHostsTheTrustedKeyIsStoredHashed) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    put("config", "HashKnownHosts yes\n");
    put("known_hosts", "# mine\nsomewhere ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIO1");  // unended
    ScriptedPrompts always;
    always.hostKeyAnswer = HostKeyAnswer::AlwaysTrust;
    always.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), always), SshOutcome::LoggedIn);
    const std::string text = test::readFile(knownHosts());
    ASSERT_EQ(text.rfind("# mine\nsomewhere ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIO1\n|1|", 0), 0u)
        << text;
    EXPECT_EQ(text.find("127.0.0.1"), std::string::npos) << text;
    std::string found;
    EXPECT_EQ(test::runShell("ssh-keygen -F '[127.0.0.1]:" + std::to_string(server.port()) +
                                 "' -f " + test::shellQuoted(knownHosts()),
                             {}, &found),
              0)
        << found;
    ScriptedPrompts after;
    after.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), after), SshOutcome::LoggedIn);
    EXPECT_TRUE(after.hostKeysAsked.empty());
}

TEST_F(SshConnectionTest, CancellingRefusesWithTheFingerprintAndSendsNoLogin) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    giveUserKey(server, "id_ed25519");
    ScriptedPrompts prompts;
    prompts.hostKeyAnswer = HostKeyAnswer::Cancel;
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::HostKeyUnknown);
    EXPECT_EQ(connection_.hostKey().fingerprint, server.hostKeyFingerprint());
    const std::string& message = connection_.message();
    EXPECT_NE(message.find("not known: ssh-ed25519 " + server.hostKeyFingerprint()),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("ssh-keyscan -p " + std::to_string(server.port()) + " 127.0.0.1 >> " +
                           knownHosts()),
              std::string::npos)
        << message;
    EXPECT_EQ(connection_.session(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(knownHosts()));
    // sshd heard no user name, let alone a key.
    EXPECT_TRUE(test::waitFor([&] { return server.log().find("preauth") != std::string::npos; }));
    EXPECT_EQ(server.log().find("for root"), std::string::npos) << server.log();

    // The same with the key trusted logs in, and sshd says so: the check above can fail.
    trust(server.knownHostsLine());
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::LoggedIn);
    EXPECT_TRUE(logSays(server, "Accepted publickey for root"));
}

TEST_F(SshConnectionTest, PlainAndHashedKnownLinesAreAcceptedWithoutAsking) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    for (const std::string& line : {server.knownHostsLine(), server.hashedKnownHostsLine()}) {
        trust(
            "# another host first\nexample.org ssh-ed25519 "
            "AAAAC3NzaC1lZDI1NTE5AAAAIFakeFakeFakeFakeFakeFakeFakeFakeFakeFakeFake0\n" +
            line);
        ScriptedPrompts prompts;
        prompts.passwords = {SshdServer::kPassword};
        EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::LoggedIn);
        EXPECT_TRUE(prompts.hostKeysAsked.empty()) << line;
    }
}

TEST_F(SshConnectionTest, AChangedKeyIsRefusedWithoutAskingAndTheLineNamed) {
    SshdServer::Options options;
    options.changedHostKey = true;
    SshdServer server(options);
    ASSERT_TRUE(server.running()) << server.startError();
    trust("# first line\n" + server.rememberedKnownHostsLine());
    giveUserKey(server, "id_ed25519");
    ScriptedPrompts prompts;
    prompts.hostKeyAnswer = HostKeyAnswer::AlwaysTrust;  // never asked, so never taken
    prompts.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::HostKeyChanged);
    EXPECT_TRUE(prompts.order.empty());
    const std::string& message = connection_.message();
    const std::string entry = "[127.0.0.1]:" + std::to_string(server.port());
    EXPECT_NE(message.find("host key of " + entry + " has changed"), std::string::npos) << message;
    EXPECT_NE(message.find(server.hostKeyFingerprint()), std::string::npos) << message;
    EXPECT_NE(message.find(knownHosts() + ":2"), std::string::npos) << message;
    EXPECT_EQ(connection_.hostKey().fingerprint, server.hostKeyFingerprint());
    EXPECT_EQ(test::readFile(knownHosts()),
              "# first line\n" + server.rememberedKnownHostsLine() + "\n");  // untouched
    EXPECT_EQ(server.log().find("for root"), std::string::npos) << server.log();
}

TEST_F(SshConnectionTest, AKnownKeyOfAnotherTypeIsRefusedAsChanged) {
    SshdServer server;  // ed25519 only
    ASSERT_TRUE(server.running()) << server.startError();
    std::string output;
    const std::string rsa = home_.path() + "/rsa";
    ASSERT_EQ(
        test::runShell("ssh-keygen -q -t rsa -N '' -f " + test::shellQuoted(rsa), {}, &output), 0)
        << output;
    std::istringstream key(test::readFile(rsa + ".pub"));
    std::string type, blob;
    key >> type >> blob;
    trust("[127.0.0.1]:" + std::to_string(server.port()) + " " + type + " " + blob);
    ScriptedPrompts prompts;
    prompts.hostKeyAnswer = HostKeyAnswer::TrustOnce;
    prompts.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::HostKeyChanged);
    EXPECT_TRUE(prompts.order.empty());
    EXPECT_EQ(connection_.hostKey().keyType, "ssh-ed25519");
    EXPECT_NE(connection_.message().find("another type"), std::string::npos)
        << connection_.message();
    EXPECT_NE(connection_.message().find(knownHosts() + ":1"), std::string::npos);
}

// --- Logins ------------------------------------------------------------------------

TEST_F(SshConnectionTest, TheAgentComesFirstFromTheTargetOrSshAuthSock) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    SshAgent agent;
    ASSERT_TRUE(agent.running()) << agent.startError();
    ASSERT_TRUE(agent.addKey(server.userKeyPath())) << agent.startError();
    SshTarget target = targetOf(server);
    target.agentSocket = agent.socketPath();
    ScriptedPrompts prompts;
    EXPECT_OUTCOME(open(target, prompts), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "publickey");
    EXPECT_EQ(connection_.loggedInAs(), "root");
    EXPECT_TRUE(prompts.order.empty());

    // "" takes SSH_AUTH_SOCK; "none" (the other tests) ignores it.
    const char* saved = std::getenv("SSH_AUTH_SOCK");
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("SSH_AUTH_SOCK", agent.socketPath().c_str(), 1);
    target.agentSocket = "";
    ScriptedPrompts fromEnvironment;
    EXPECT_OUTCOME(open(target, fromEnvironment), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "publickey");
    target.agentSocket = "none";
    ScriptedPrompts without;
    EXPECT_OUTCOME(open(target, without), SshOutcome::LoginRefused);
    if (saved != nullptr)
        ::setenv("SSH_AUTH_SOCK", before.c_str(), 1);
    else
        ::unsetenv("SSH_AUTH_SOCK");
    EXPECT_EQ(without.order, (std::vector<std::string>{"password", "keyboard"}));
}

TEST_F(SshConnectionTest, KeyFilesAreTriedAndOneThatCannotBeReadIsSkippedAndSaid) {
    SshdServer::Options options;
    options.password = false;
    options.keyboardInteractive = false;  // publickey only
    SshdServer server(options);
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    put("id_ed25519", "not a key at all\n");
    giveUserKey(server, "id_ecdsa", false);  // without its public half: read whole
    ScriptedPrompts prompts;
    prompts.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "publickey");
    EXPECT_TRUE(logSays(server, "Accepted publickey for root"));
    EXPECT_TRUE(logSays(server, "ssh2: ED25519 " + userKeyFingerprint(server)));
    EXPECT_TRUE(prompts.order.empty());  // the server offers no password

    std::filesystem::remove(folder() + "/id_ecdsa");
    ScriptedPrompts refused;
    refused.passwords = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), refused), SshOutcome::LoginRefused);
    const std::string& message = connection_.message();
    EXPECT_EQ(message.rfind("Permission denied (publickey) for root@127.0.0.1.", 0), 0u) << message;
    EXPECT_NE(message.find(folder() + "/id_ed25519 (cannot be read as a private key)"),
              std::string::npos)
        << message;
    EXPECT_TRUE(refused.order.empty());
}

TEST_F(SshConnectionTest, AKeysPassphraseIsAskedOnceAndAWrongOneSkipsTheKey) {
    SshdServer::Options options;
    options.userKeyPassphrase = "open sesame";
    options.password = false;
    options.keyboardInteractive = false;
    SshdServer server(options);
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    giveUserKey(server, "id_ed25519");
    const std::string key = folder() + "/id_ed25519";

    ScriptedPrompts right;
    right.passphrases = {"open sesame"};
    EXPECT_OUTCOME(open(targetOf(server), right), SshOutcome::LoggedIn);
    EXPECT_EQ(right.passphrasesAsked, std::vector<std::string>{key});

    ScriptedPrompts wrong;
    wrong.passphrases = {"open barley", "open sesame"};
    EXPECT_OUTCOME(open(targetOf(server), wrong), SshOutcome::LoginRefused);
    EXPECT_EQ(wrong.passphrasesAsked, std::vector<std::string>{key});
    EXPECT_NE(connection_.message().find(key + " (wrong passphrase)"), std::string::npos)
        << connection_.message();

    ScriptedPrompts declined;  // no passphrase: the key is skipped
    EXPECT_OUTCOME(open(targetOf(server), declined), SshOutcome::LoginRefused);
    EXPECT_NE(connection_.message().find(key + " (no passphrase given)"), std::string::npos)
        << connection_.message();

    // A key the server would not take is not unlocked: its public half says so first.
    std::filesystem::remove(knownHosts());
    std::string output;
    ASSERT_EQ(test::runShell("ssh-keygen -q -t ed25519 -N 'other' -f " +
                                 test::shellQuoted(folder() + "/stranger"),
                             {}, &output),
              0);
    std::filesystem::rename(folder() + "/stranger", key);
    std::filesystem::rename(folder() + "/stranger.pub", key + ".pub");
    trust(server.knownHostsLine());
    ScriptedPrompts stranger;
    stranger.passphrases = {"other"};
    EXPECT_OUTCOME(open(targetOf(server), stranger), SshOutcome::LoginRefused);
    EXPECT_TRUE(stranger.passphrasesAsked.empty());
    EXPECT_NE(connection_.message().find("Tried: " + key + "."), std::string::npos)
        << connection_.message();
}

TEST_F(SshConnectionTest, APasswordIsAskedAgainAfterARefusalThreeTimesAtMost) {
    SshdServer::Options options;
    options.publickey = false;
    options.keyboardInteractive = false;
    SshdServer server(options);
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    giveUserKey(server, "id_ed25519");  // not offered: the server takes no keys

    ScriptedPrompts second;
    second.passwords = {"not it", SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), second), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "password");
    EXPECT_EQ(second.passwordsAgain, (std::vector<bool>{false, true}));
    EXPECT_EQ(second.passwordsFor[0], "root@127.0.0.1");
    EXPECT_EQ(server.log().find("publickey for root"), std::string::npos) << server.log();

    ScriptedPrompts wrong;
    wrong.passwords = {"a", "b", "c", SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), wrong), SshOutcome::LoginRefused);
    EXPECT_EQ(wrong.passwordsAgain, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(connection_.message(),
              "Permission denied (password) for root@127.0.0.1. Tried: 3 passwords.");
}

TEST_F(SshConnectionTest, KeyboardInteractiveAnswersTheServersQuestions) {
    SshdServer::Options options;
    options.publickey = false;
    options.password = false;
    SshdServer server(options);
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());

    ScriptedPrompts prompts;
    prompts.passwords = {SshdServer::kPassword};  // never asked: not offered
    prompts.keyboardAnswers = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "keyboard-interactive");
    EXPECT_EQ(prompts.order, std::vector<std::string>{"keyboard"});
    ASSERT_EQ(prompts.keyboardAsked.size(), 1u);
    ASSERT_EQ(prompts.keyboardAsked[0].size(), 1u);
    EXPECT_NE(prompts.keyboardAsked[0][0].text.find("assword"), std::string::npos);
    EXPECT_FALSE(prompts.keyboardAsked[0][0].echo);

    ScriptedPrompts givesUp;
    EXPECT_OUTCOME(open(targetOf(server), givesUp), SshOutcome::LoginRefused);
    EXPECT_EQ(givesUp.order, std::vector<std::string>{"keyboard"});
    EXPECT_EQ(connection_.message().rfind("Permission denied (keyboard-interactive)", 0), 0u)
        << connection_.message();
}

TEST_F(SshConnectionTest, TheWaysComeInOpenSshsOrderEachOnlyWhenNeeded) {
    SshdServer server;  // every way offered
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    SshAgent agent;  // running, holding no key
    ASSERT_TRUE(agent.running()) << agent.startError();
    SshTarget target = targetOf(server);
    target.agentSocket = agent.socketPath();

    // A wrong password, no second one, a wrong answer and no second one.
    ScriptedPrompts nothingWorks;
    nothingWorks.passwords = {"a"};
    nothingWorks.keyboardAnswers = {"b"};
    EXPECT_OUTCOME(open(target, nothingWorks), SshOutcome::LoginRefused);
    EXPECT_EQ(nothingWorks.order,
              (std::vector<std::string>{"password", "password", "keyboard", "keyboard"}));
    EXPECT_EQ(connection_.message(),
              "Permission denied (publickey,password,keyboard-interactive) for root@127.0.0.1. "
              "Tried: the agent's keys, a password, keyboard-interactive.");

    ScriptedPrompts lastWay;
    lastWay.keyboardAnswers = {SshdServer::kPassword};
    EXPECT_OUTCOME(open(target, lastWay), SshOutcome::LoggedIn);
    EXPECT_EQ(lastWay.order, (std::vector<std::string>{"password", "keyboard"}));
    EXPECT_EQ(connection_.method(), "keyboard-interactive");

    giveUserKey(server, "id_rsa");
    ScriptedPrompts keyFile;
    EXPECT_OUTCOME(open(target, keyFile), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "publickey");
    EXPECT_TRUE(keyFile.order.empty());
}

TEST_F(SshConnectionTest, AConnectionCutDuringTheLoginIsLost) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    ScriptedPrompts prompts;
    prompts.passwords = {SshdServer::kPassword};
    // While the user types, the server's side of the session goes away.
    prompts.beforePassword = [&] {
        for (const pid_t session : childrenOf(server.pid()))
            ::kill(session, SIGKILL);
    };
    EXPECT_OUTCOME(open(targetOf(server), prompts), SshOutcome::Lost);
    EXPECT_NE(connection_.message().find("was lost"), std::string::npos) << connection_.message();
    EXPECT_EQ(connection_.session(), nullptr);
}

// --- ~/.ssh/config -----------------------------------------------------------------

TEST_F(SshConnectionTest, AnAliasGivesHostNamePortUserAndKeyFileAndTheTargetWins) {
    SshdServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    put("config", hostBlock("box", server) + "Host *\n  User nobody-at-all\n");
    SshTarget target = targetOf(server);
    target.host = "box";
    target.port = 0;
    target.user = "";
    ScriptedPrompts prompts;
    EXPECT_OUTCOME(open(target, prompts), SshOutcome::LoggedIn);
    EXPECT_EQ(connection_.method(), "publickey");
    EXPECT_EQ(connection_.loggedInAs(), "root");
    EXPECT_EQ(connection_.hostKey().hostEntry, "[127.0.0.1]:" + std::to_string(server.port()));
    EXPECT_TRUE(prompts.order.empty());

    // A port or a user named with the target wins over the alias's.
    const unsigned closed = test::freeLoopbackPort();
    target.port = closed;
    ScriptedPrompts portWins;
    EXPECT_OUTCOME(open(target, portWins), SshOutcome::CannotConnect);
    EXPECT_NE(connection_.message().find("port " + std::to_string(closed)), std::string::npos)
        << connection_.message();
    target.port = 0;
    target.user = "nobody-at-all";
    ScriptedPrompts userWins;
    EXPECT_OUTCOME(open(target, userWins), SshOutcome::LoginRefused);
    EXPECT_EQ(connection_.loggedInAs(), "nobody-at-all");
    EXPECT_NE(connection_.message().find("for nobody-at-all@127.0.0.1"), std::string::npos)
        << connection_.message();
    // A named key file that is not there is said.
    put("config", "Host box\n HostName 127.0.0.1\n IdentityFile %d/.ssh/gone\n");
    target.port = server.port();
    target.user = "root";
    ScriptedPrompts gone;
    EXPECT_OUTCOME(open(target, gone), SshOutcome::LoginRefused);
    EXPECT_NE(
        connection_.message().find(std::string(std::getenv("HOME")) + "/.ssh/gone (no such file)"),
        std::string::npos)
        << connection_.message();
}

TEST_F(SshConnectionTest, ProxyJumpGoesThroughTheJumpHostsSsh) {
    SshdServer server;  // the jump host and the target at once
    ASSERT_TRUE(server.running()) << server.startError();
    trust(server.knownHostsLine());
    const std::string port = std::to_string(server.port());
    put("config", hostBlock("jump", server) + hostBlock("inside", server) + "  ProxyJump jump\n");
    SshTarget target = targetOf(server);
    target.host = "inside";
    target.port = 0;
    target.user = "";
    ScriptedPrompts prompts;
    EXPECT_OUTCOME(open(target, prompts), SshOutcome::LoggedIn);
    // Two logins: the jump's ssh, then this connection through its forward, which the
    // jump's ssh carries while the connection lasts.
    EXPECT_TRUE(logSays(server, "Accepted publickey for root", 2));
    std::string jumps;
    for (const pid_t child : childrenOf(::getpid())) {
        const std::string line = commandLineOf(child);
        if (line.rfind("ssh ", 0) == 0 &&
            line.find(" -W [127.0.0.1]:" + port + " ") != std::string::npos)
            jumps += line + "\n";
    }
    EXPECT_EQ(test::countOf(jumps, "\n"), 1u) << jumps;
    EXPECT_NE(jumps.find("BatchMode=yes"), std::string::npos) << jumps;
    EXPECT_NE(jumps.find("-F " + folder() + "/config"), std::string::npos) << jumps;
    connection_.close();
    EXPECT_TRUE(test::waitFor([&] {
        for (const pid_t child : childrenOf(::getpid()))
            if (commandLineOf(child).find(" -W ") != std::string::npos)
                return false;
        return true;
    }));

    // The jump's ssh checks the jump host's key in the same known_hosts, and never asks.
    put("known_hosts", "");
    ScriptedPrompts unknownJump;
    unknownJump.hostKeyAnswer = HostKeyAnswer::AlwaysTrust;
    EXPECT_OUTCOME(open(target, unknownJump), SshOutcome::CannotConnect);
    EXPECT_NE(connection_.message().find("Host key verification failed"), std::string::npos)
        << connection_.message();
    EXPECT_TRUE(unknownJump.order.empty());
}

// --- Peers that are no SSH server --------------------------------------------------

// A loopback listener that sends greeting (none: it stays silent) to each connection and
// reads until the client goes.
class FakePeer {
  public:
    explicit FakePeer(std::string greeting) : greeting_(std::move(greeting)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = test::loopbackAddress(0);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~FakePeer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    unsigned port() const { return port_; }
    int connections() const { return connections_; }

  private:
    void serve() {
        for (;;) {
            const int peer = ::accept(listener_, nullptr, nullptr);
            if (peer < 0)
                return;
            ++connections_;
            ::send(peer, greeting_.data(), greeting_.size(), MSG_NOSIGNAL);
            char buffer[256];
            while (::recv(peer, buffer, sizeof buffer, 0) > 0) {
            }
            ::close(peer);
        }
    }

    std::string greeting_;
    int listener_ = -1;
    unsigned port_ = 0;
    std::atomic<int> connections_{0};
    std::thread thread_;
};

TEST_F(SshConnectionTest, PeersThatAreNoSshServerAreRefusedWithinTheTimeout) {
    SshTarget target;
    target.host = "127.0.0.1";
    target.user = "root";
    target.sshFolder = folder();
    target.systemFolder = "";
    target.agentSocket = "none";
    target.connectTimeoutSeconds = 2;
    struct Case {
        const char* greeting;
        const char* said;
    };
    for (const Case& peerCase : {Case{"220 ProFTPD Server ready.\r\n",
                                      "it is no SSH server (it said: 220 ProFTPD Server ready.)"},
                                 Case{"", "no SSH server answered within 2 seconds"}}) {
        FakePeer peer(peerCase.greeting);
        target.port = peer.port();
        ScriptedPrompts prompts;
        EXPECT_EQ(describe(connection_.open(target, prompts)), describe(SshOutcome::CannotConnect))
            << connection_.message();
        EXPECT_EQ(connection_.message().rfind(
                      "Cannot connect to 127.0.0.1 port " + std::to_string(peer.port()) + ": ", 0),
                  0u)
            << connection_.message();
        EXPECT_NE(connection_.message().find(peerCase.said), std::string::npos)
            << connection_.message();
        EXPECT_EQ(peer.connections(), 1);
        EXPECT_TRUE(prompts.order.empty());
        EXPECT_EQ(connection_.session(), nullptr);
    }
    target.port = test::freeLoopbackPort();
    ScriptedPrompts prompts;
    EXPECT_EQ(describe(connection_.open(target, prompts)), describe(SshOutcome::CannotConnect));
    EXPECT_NE(connection_.message().find("refused"), std::string::npos) << connection_.message();
}

}  // namespace
}  // namespace nubo
