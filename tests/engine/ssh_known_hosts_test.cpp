#include "engine/ssh_known_hosts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/sshd_fixture.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

// A public key made by ssh-keygen: "TYPE BASE64".
std::string makeKey(const std::string& folder, const std::string& type) {
    const std::string path = folder + "/key_" + type;
    std::string output;
    test::runShell("ssh-keygen -q -t " + type + " -N '' -f " + test::shellQuoted(path), {},
                   &output);
    const std::string line = test::readFile(path + ".pub");
    return line.substr(0, line.find(' ', line.find(' ') + 1));
}

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(SshKnownHostsTest, NamesArePlainOrHashedAsSshKeygenFindsThem) {
    EXPECT_EQ(SshKnownHosts::entryName("Files.Example.org", 22), "files.example.org");
    EXPECT_EQ(SshKnownHosts::entryName("127.0.0.1", 2222), "[127.0.0.1]:2222");
    EXPECT_EQ(SshKnownHosts::entryName("::1", 2222), "[::1]:2222");

    // The HMAC-SHA1 of the name keyed with the salt, both in base64.
    EXPECT_EQ(SshKnownHosts::hashedName("[127.0.0.1]:2222", std::string(20, 'x')),
              SshKnownHosts::hashedName("[127.0.0.1]:2222", std::string(20, 'x')));
    const std::string one = SshKnownHosts::hashedName("[127.0.0.1]:2222");
    EXPECT_NE(one, SshKnownHosts::hashedName("[127.0.0.1]:2222"));  // a fresh salt each time
    EXPECT_EQ(one.rfind("|1|", 0), 0u);

    test::TempFolder folder{"nubo-knownhosts"};
    const std::string key = makeKey(folder.path(), "ed25519");
    const std::string file = folder.path() + "/known_hosts";
    test::writeFile(file, one + " " + key + "\n");
    std::string output;
    EXPECT_EQ(test::runShell("ssh-keygen -F '[127.0.0.1]:2222' -f " + test::shellQuoted(file), {},
                             &output),
              0)
        << output;
    EXPECT_NE(test::runShell("ssh-keygen -F '[127.0.0.1]:2223' -f " + test::shellQuoted(file), {},
                             &output),
              0);
}

TEST(SshKnownHostsTest, AppendingMakesPrivateFilesAndLeavesOtherLinesAlone) {
    test::TempFolder folder{"nubo-knownhosts"};
    const std::string file = folder.path() + "/new/.ssh/known_hosts";
    std::string error;
    ASSERT_TRUE(SshKnownHosts::append(file, "a ssh-ed25519 AAAA", &error)) << error;
    EXPECT_EQ(modeOf(folder.path() + "/new"), 0700u);
    EXPECT_EQ(modeOf(folder.path() + "/new/.ssh"), 0700u);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(test::readFile(file), "a ssh-ed25519 AAAA\n");

    // A last line without its end keeps its bytes and gets one.
    const std::string mine = folder.path() + "/mine";
    test::writeFile(mine, "# kept\n  b ssh-rsa BBBB");
    ::chmod(mine.c_str(), 0644);
    ASSERT_TRUE(SshKnownHosts::append(mine, "c ssh-ed25519 CCCC", &error)) << error;
    EXPECT_EQ(test::readFile(mine), "# kept\n  b ssh-rsa BBBB\nc ssh-ed25519 CCCC\n");
    EXPECT_EQ(modeOf(mine), 0644u);  // the user's choice for an existing file

    test::writeFile(folder.path() + "/plain", "");
    EXPECT_FALSE(SshKnownHosts::append(folder.path() + "/plain/known_hosts", "x", &error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

TEST(SshKnownHostsTest, TheLinesNamingAServerAreFoundPlainHashedAndByPattern) {
    test::TempFolder folder{"nubo-knownhosts"};
    const std::string ed = makeKey(folder.path(), "ed25519");
    const std::string rsa = makeKey(folder.path(), "rsa");
    const std::string user = folder.path() + "/known_hosts";
    const std::string system = folder.path() + "/ssh_known_hosts";
    test::writeFile(user,
                    "# comment\n"
                    "[127.0.0.1]:2222 " +
                        ed +
                        "\n"
                        "\n"
                        "[127.0.0.1]:2223 " +
                        ed + "\n" + SshKnownHosts::hashedName("[127.0.0.1]:2222") + " " + rsa +
                        "\n"
                        "not a key line\n");
    test::writeFile(system, "other," + std::string("[127.0.0.?]:2222 ") + rsa + "\n");
    const std::vector<SshKnownHosts::Place> places =
        SshKnownHosts::linesNaming({user, folder.path() + "/missing", system}, "[127.0.0.1]:2222");
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].line, 2);
    EXPECT_EQ(places[0].keyType, "ssh-ed25519");
    EXPECT_EQ(places[1].line, 5);
    EXPECT_EQ(places[1].keyType, "ssh-rsa");
    EXPECT_EQ(places[2].file, system);
    EXPECT_EQ(SshKnownHosts::describe(places), user + ":2, " + user + ":5, " + system + ":1");
    EXPECT_TRUE(SshKnownHosts::linesNaming({user}, "[127.0.0.1]:22").empty());
}

}  // namespace
}  // namespace nubo
