#include "engine/ssh_host_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ssh_proxy_jump.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

TEST(SshHostConfigTest, HostPatternsMatchAsSshMatchesThem) {
    EXPECT_TRUE(SshHostConfig::matchesHostLine("files.example.org", {"*.example.org"}));
    EXPECT_TRUE(SshHostConfig::matchesHostLine("Files.Example.ORG", {"files.example.org"}));
    EXPECT_FALSE(SshHostConfig::matchesHostLine("example.org", {"*.example.org"}));
    EXPECT_TRUE(SshHostConfig::matchesHostLine("10.0.0.7", {"10.0.0.?"}));
    EXPECT_FALSE(SshHostConfig::matchesHostLine("10.0.0.17", {"10.0.0.?"}));

    // One positive pattern is needed, and a negated one that matches wins over it.
    EXPECT_TRUE(SshHostConfig::matchesHostLine("web1", {"db*", "web*"}));
    EXPECT_FALSE(SshHostConfig::matchesHostLine("web1", {"*", "!web1"}));
    EXPECT_FALSE(SshHostConfig::matchesHostLine("web1", {"!db*"}));
    EXPECT_TRUE(SshHostConfig::matchesHostLine("web2", {"*,!web1"}));
}

TEST(SshHostConfigTest, TheFirstValueWinsKeyFilesAddUpAndIncludesAreFollowed) {
    test::TempFolder folder{"nubo-sshconfig"};
    const std::string& dir = folder.path();
    std::filesystem::create_directories(dir + "/config.d");
    test::writeFile(dir + "/config.d/10-box.conf",
                    "IdentityFile ~/.ssh/from_include\n"
                    "Host other\n"
                    "  IdentityFile /never/other\n");
    test::writeFile(dir + "/config",
                    "# a comment\n"
                    "HashKnownHosts=yes\n"
                    "Host box BOX2\n"
                    "  IdentityFile \"/keys/with space\"\n"
                    "  Include config.d/*.conf\n"
                    "  identityfile = /keys/second  # trailing comment\n"
                    "  ProxyJump jumper,user@far:2200\n"
                    "  ProxyCommand nc %h %p\n"
                    "Host !box *\n"
                    "  IdentityFile /keys/not-box\n"
                    "Match host box\n"
                    "  IdentityFile /never/match\n"
                    "Match all\n"
                    "  HashKnownHosts no\n"
                    "  IdentityFile /keys/everyone\n");
    test::writeFile(dir + "/system", "Host *\n  ProxyJump sysjump\n  IdentityFile /keys/sys\n");
    const SshHostConfig box = SshHostConfig::read({dir + "/config", dir + "/system"}, "Box");
    EXPECT_EQ(box.identityFiles(),
              (std::vector<std::string>{"/keys/with space", "~/.ssh/from_include", "/keys/second",
                                        "/keys/everyone", "/keys/sys"}));
    EXPECT_EQ(box.proxyJump(), "jumper,user@far:2200");
    EXPECT_EQ(box.proxyCommand(), "");
    EXPECT_TRUE(box.hashKnownHosts());

    // Another host: the negated block, the later Match all, the system's jump.
    const SshHostConfig other = SshHostConfig::read({dir + "/config", dir + "/system"}, "web");
    EXPECT_EQ(other.identityFiles(),
              (std::vector<std::string>{"/keys/not-box", "/keys/everyone", "/keys/sys"}));
    EXPECT_EQ(other.proxyJump(), "sysjump");
    EXPECT_TRUE(other.hashKnownHosts());

    // A ProxyCommand before the ProxyJump wins; "none" turns both off; no file, nothing.
    test::writeFile(dir + "/command", "ProxyCommand nc -X 5 %h %p\nProxyJump jumper\n");
    EXPECT_EQ(SshHostConfig::read({dir + "/command"}, "x").proxyCommand(), "nc -X 5 %h %p");
    EXPECT_EQ(SshHostConfig::read({dir + "/command"}, "x").proxyJump(), "");
    test::writeFile(dir + "/none", "Host x\n ProxyJump none\nHost *\n ProxyJump jumper\n");
    EXPECT_EQ(SshHostConfig::read({dir + "/none"}, "x").proxyJump(), "");
    const SshHostConfig missing = SshHostConfig::read({dir + "/missing"}, "x");
    EXPECT_TRUE(missing.identityFiles().empty());
    EXPECT_FALSE(missing.hashKnownHosts());
}

TEST(SshHostConfigTest, IncludesThatLoopEndAndTokensExpand) {
    test::TempFolder folder{"nubo-sshconfig"};
    test::writeFile(folder.path() + "/config", "IdentityFile /k\nInclude config\n");
    const SshHostConfig looped = SshHostConfig::read({folder.path() + "/config"}, "h");
    EXPECT_GT(looped.identityFiles().size(), 1u);
    EXPECT_LT(looped.identityFiles().size(), 40u);

    const SshHostConfig::Tokens tokens{"/home/ann", "ann", "10.1.2.3", "box", "root", 2222};
    EXPECT_EQ(SshHostConfig::expand("~/.ssh/id_%r@%h", tokens), "/home/ann/.ssh/id_root@10.1.2.3");
    EXPECT_EQ(SshHostConfig::expand("%d/k-%n-%p-%u-100%%-%x", tokens),
              "/home/ann/k-box-2222-ann-100%-%x");
    EXPECT_EQ(SshHostConfig::expand("/abs/~/x%", tokens), "/abs/~/x%");
}

TEST(SshProxyJumpTest, HopsAreReadAsSshReadsThem) {
    SshProxyJump::Hop hop;
    ASSERT_TRUE(SshProxyJump::parseHop("ann@gate.example.org:2200", &hop));
    EXPECT_EQ(hop.user, "ann");
    EXPECT_EQ(hop.host, "gate.example.org");
    EXPECT_EQ(hop.port, 2200u);
    ASSERT_TRUE(SshProxyJump::parseHop("ssh://[::1]:22", &hop));
    EXPECT_EQ(hop.host, "::1");
    EXPECT_EQ(hop.port, 22u);
    EXPECT_EQ(hop.user, "");
    ASSERT_TRUE(SshProxyJump::parseHop("me@x@gate", &hop));
    EXPECT_EQ(hop.user, "me@x");
    for (const char* bad : {"", "gate:0", "gate:70000", "gate:22x", "[::1", "@gate", "-oX=y",
                            "-l@gate", "gate name", "[::1]x"})
        EXPECT_FALSE(SshProxyJump::parseHop(bad, &hop)) << bad;
}

TEST(SshProxyJumpTest, TheCommandAsksTheLastHopAndQuotesForTheShellAndLibssh) {
    SshProxyJump::Settings settings;
    settings.config = "/tmp/it's 100%/config";
    settings.knownHosts = "/k/known_hosts";
    settings.identities = {"/k/id_ed25519"};
    settings.errorLog = "/tmp/log";
    settings.connectTimeoutSeconds = 7;
    EXPECT_EQ(SshProxyJump::command("first,ann@last:2200", settings),
              "exec ssh -o BatchMode=yes -o ConnectTimeout=7 -F '/tmp/it'\\''s 100%%/config' -o "
              "'UserKnownHostsFile=/k/known_hosts' -o 'IdentityFile=/k/id_ed25519' -l 'ann' -p "
              "2200 -J 'first' -W '[%h]:%p' 'last' 2>>'/tmp/log'");
    EXPECT_EQ(SshProxyJump::command("gate", {}),
              "exec ssh -o BatchMode=yes -o ConnectTimeout=30 -W '[%h]:%p' 'gate'");
    EXPECT_EQ(SshProxyJump::command("-oProxyCommand=x", {}), "");
    EXPECT_EQ(SshProxyJump::command("bad:port,gate", {}), "");
}

}  // namespace
}  // namespace nubo
