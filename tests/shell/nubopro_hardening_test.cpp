// The real nubopro against what a hostile user, server or file system puts in its way:
// a site that requires TLS reached through another spelling of its URL, ports that are
// no ports, settings files that are no files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "base/config_store.h"
#include "platform/registry_key.h"
#include "sites/site_list.h"
#include "tests/support/scripted_ftp_server.h"
#include "tests/support/test_home.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

namespace fs = std::filesystem;
using test::ProgramResult;
using test::ScriptedFtpServer;

constexpr int kConnectFailed = 128;

// A server that takes any login in clear and refuses TLS: whatever reaches it as PASS
// was sent in clear.
void acceptAnythingInClear(ScriptedFtpServer& server) {
    server.reply("220 plain only").answerAll([](const std::string& line) -> std::string {
        if (line.rfind("AUTH", 0) == 0)
            return "502 no TLS here";
        if (line.rfind("USER", 0) == 0)
            return "331 password please";
        if (line.rfind("PASS", 0) == 0)
            return "230 welcome";
        if (line == "QUIT")
            return {};
        return "500 no";
    });
}

void storeSiteRequiringTls(const test::TestHome& home, const std::string& site) {
    RegistryKey key(home.settingsFile());
    ConfigStore config;
    config.LoadSettings(key);
    SiteList sites(key, config);
    sites.loadSites();
    sites.storeSite(site, "", "", 0);
    sites.setRequiresTls(site, true);
    sites.savePerHostSettings();
    config.SaveSettings(key);
}

TEST(NuboproHardeningTest, ASiteRequiringTlsNeverGetsPassInClearWhateverTheUrlSays) {
    struct Case {
        std::string site;
        std::string url;  // "%" stands for the port
    };
    const std::vector<Case> cases = {
        {"127.0.0.1:%", "ftp://bob:s3cr3t@127.0.0.1:%"},
        {"127.0.0.1:%", "ftp://bob:s3cr3t@127.0.0.1:%/pub/dir"},
        {"127.0.0.1:%", "ftp://bob:s3cr3t@127.0.0.1:0%"},
        {"ftp://localhost:%/", "FTP://bob:s3cr3t@LocalHost:%"},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        ScriptedFtpServer server;
        const std::string port = std::to_string(server.port());
        auto fill = [&](std::string text) { return text.replace(text.find('%'), 1, port); };
        storeSiteRequiringTls(home, fill(c.site));
        acceptAnythingInClear(server);
        server.start();
        const std::string url = fill(c.url);
        ProgramResult result =
            test::runNubopro(home, {"-z", "-u", url, "-g", "-d", home.work(), "a.txt"}, 60);
        server.waitDone(20000);
        for (const std::string& line : server.transcript())
            EXPECT_NE(line.rfind("PASS", 0), 0u) << url << "\n" << result.errorText;
        ASSERT_FALSE(server.transcript().empty()) << url << "\n" << result.errorText;
        EXPECT_EQ(server.transcript().front(), "AUTH TLS") << url;
        EXPECT_EQ(result.exitCode & kConnectFailed, kConnectFailed) << url << result.errorText;
        EXPECT_EQ(result.errorText.find("s3cr3t"), std::string::npos) << result.errorText;
    }
}

TEST(NuboproHardeningTest, PortsThatAreNoNumberFrom1To65535AreInvalidUrls) {
    test::TestHome home;
    ScriptedFtpServer server;
    acceptAnythingInClear(server);
    server.start();
    const std::string port = std::to_string(server.port());
    // "21:22" would have reached port 21, "-21" and "abc" the default one.
    for (const std::string& bad :
         {port + ":22", "-" + port, std::string("abc"), std::string("0"), std::string("65536")}) {
        const std::string url = "ftp://bob:secret@127.0.0.1:" + bad + "/a.txt";
        ProgramResult result = test::runNubopro(home, {"-z", "-f", url, "-d", home.work()}, 60);
        EXPECT_EQ(result.exitCode, kConnectFailed) << url << "\n" << result.errorText;
        EXPECT_NE(result.errorText.find("*** Invalid URL: ftp://127.0.0.1:" + bad + "/a.txt"),
                  std::string::npos)
            << result.errorText;
        EXPECT_EQ(result.errorText.find("secret"), std::string::npos) << result.errorText;
    }
    EXPECT_TRUE(server.transcript().empty());
}

TEST(NuboproHardeningTest, ASettingsFileThatIsADeviceOrAFifoIsLeftAloneAndTheRunGoesOn) {
    for (const bool fifo : {false, true}) {
        test::TestHome home;
        const std::string path = home.settingsFile();
        fs::create_directories(fs::path(path).parent_path());
        if (fifo) {
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        } else {
            // A zero device of the test's own: the system's keeps its mode whatever runs.
            const std::string zero = home.root() + "/zero";
            ASSERT_EQ(::mknod(zero.c_str(), S_IFCHR | 0644, makedev(1, 5)), 0);
            ASSERT_EQ(symlink(zero.c_str(), path.c_str()), 0);
        }
        ProgramResult result = test::runNubopro(home, {"-f", "-"}, 30);
        EXPECT_EQ(result.exitCode, 8) << result.errorText;
        EXPECT_NE(result.errorText.find("*** The settings file " + path +
                                        (fifo ? " is a FIFO" : " is a device")),
                  std::string::npos)
            << result.errorText;
        EXPECT_NE(result.errorText.find("this run uses the default settings and saves none"),
                  std::string::npos)
            << result.errorText;
        EXPECT_NE(result.errorText.find("*** Invalid URL: "), std::string::npos);
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }
}

TEST(NuboproHardeningTest, C1ControlsAndBidiOverridesNeverReachTheTerminal) {
    test::TestHome home;
    ScriptedFtpServer server;
    // CSI as a character and as a raw byte, then a right-to-left override and isolate.
    server
        .reply(
            "220 a\xc2\x9b"
            "2J b\x9b"
            "2J c\xe2\x80\xae"
            "d\xe2\x81\xa6"
            "e")
        .answerAll([](const std::string& line) -> std::string {
            if (line.rfind("USER", 0) == 0)
                return "530 not \xc2\x9b"
                       "0m here";
            return line == "QUIT" ? std::string() : "500 no";
        });
    server.start();
    const std::string url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/f.txt";
    ProgramResult result = test::runNubopro(home, {"-f", url, "-d", home.work()}, 60, true);
    server.waitDone(20000);
    EXPECT_NE(result.errorText.find("220 a?2J b?2J c?d?e"), std::string::npos) << result.errorText;
    EXPECT_NE(result.errorText.find("530 not ?0m here"), std::string::npos) << result.errorText;
    for (const char* hidden : {"\xc2\x9b", "\x9b", "\xe2\x80\xae", "\xe2\x81\xa6"})
        EXPECT_EQ(result.errorText.find(hidden), std::string::npos) << result.errorText;
}

}  // namespace
}  // namespace nubo
