// The real nubopro, run as a script runs it, against a real pyftpdlib server.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/config_store.h"
#include "platform/registry_key.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/test_home.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

namespace fs = std::filesystem;
using test::patternBytes;
using test::ProgramResult;
using test::readFile;
using test::writeFile;

class NuboproCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // pyftpdlib is installed with the other dependencies: its absence is a fault.
        ASSERT_TRUE(server.running()) << server.startError();
    }
    ProgramResult run(const std::vector<std::string>& args) {
        ProgramResult result = runNubopro(home, args);
        EXPECT_NE(result.exitCode, -1) << result.errorText;
        return result;
    }
    std::string remote(const std::string& name) const { return server.root() + "/" + name; }
    std::string local(const std::string& name) const { return home.work() + "/" + name; }
    void makeRemoteFolder(const std::string& name) { fs::create_directories(remote(name)); }
    void makeLocalFolder(const std::string& name) { fs::create_directories(local(name)); }

    test::TestHome home;
    test::PyFtpdServer server;
};

TEST_F(NuboproCliTest, UrlWithFileNamesUploadsThem) {
    makeRemoteFolder("incoming");
    writeFile(local("one.bin"), patternBytes(70000));
    writeFile(local("two.txt"), "line 1\nline 2\n");
    ProgramResult result = run({"-u", server.url("/incoming"), "one.bin", "two.txt"});
    EXPECT_EQ(result.exitCode, 0) << result.errorText;
    EXPECT_TRUE(readFile(remote("incoming/one.bin")) == patternBytes(70000));
    EXPECT_EQ(readFile(remote("incoming/two.txt")).size(), 14u + 0u * 2);
    // The log on standard error is the Log page's: banner, then the dialogue.
    EXPECT_EQ(result.errorText.rfind("[Nubo 2.2 (", 0), 0u) << result.errorText;
    EXPECT_NE(result.errorText.find("\n<STOR one.bin\n"), std::string::npos);
    EXPECT_NE(result.errorText.find("\n<QUIT\n"), std::string::npos);
}

TEST_F(NuboproCliTest, PutAndGetWithFolderTypesAndUpdateOnly) {
    makeRemoteFolder("pub");
    makeLocalFolder("out");
    makeLocalFolder("in");
    writeFile(local("out/data.bin"), patternBytes(50000));
    writeFile(local("out/notes.txt"), "alpha\nbeta\n");

    ProgramResult put = run(
        {"-p", "-u", server.url("/pub", true), "-d", local("out"), "-xi", "data.bin", "notes.txt"});
    EXPECT_EQ(put.exitCode, 0) << put.errorText;
    EXPECT_TRUE(readFile(remote("pub/data.bin")) == patternBytes(50000));
    EXPECT_EQ(readFile(remote("pub/notes.txt")), "alpha\nbeta\n");  // Image: bytes as they are
    EXPECT_NE(put.errorText.find("... user alice logged in"), std::string::npos);

    writeFile(remote("pub/dos.txt"), "one\r\ntwo\r\n");
    ProgramResult ascii =
        run({"-g", "-u", server.url("/pub"), "-d", local("in"), "-xa", "dos.txt"});
    EXPECT_EQ(ascii.exitCode, 0) << ascii.errorText;
    EXPECT_EQ(readFile(local("in/dos.txt")), "one\ntwo\n");
    EXPECT_EQ(ascii.errorText.find("<TYPE I"), std::string::npos);  // ASCII is the default

    ProgramResult smart = run(
        {"-g", "-u", server.url("/pub"), "-d", local("in"), "-xx", "-z", "data.bin", "dos.txt"});
    EXPECT_EQ(smart.exitCode, 1) << smart.errorText;  // both received, nothing else
    EXPECT_TRUE(readFile(local("in/data.bin")) == patternBytes(50000));
    EXPECT_EQ(readFile(local("in/dos.txt")), "one\ntwo\n");

    // Update-ONLY: downloads took the server's times, so neither side is newer.
    ProgramResult update =
        run({"-g", "-u", server.url("/pub"), "-d", local("in"), "-v", "-z", "data.bin"});
    EXPECT_EQ(update.exitCode, 4) << update.errorText;
    ProgramResult updatePut =
        run({"-p", "-u", server.url("/pub"), "-d", local("in"), "-v", "-z", "-xi", "data.bin"});
    EXPECT_EQ(updatePut.exitCode, 8) << updatePut.errorText;
}

// CI jobs set QT_QPA_PLATFORM=offscreen (or minimal) for their GUI tests: a script run
// there has no display either, so it runs without a window and its log reaches stderr.
TEST_F(NuboproCliTest, OffscreenAndMinimalPlatformsRunWithoutAWindow) {
    makeRemoteFolder("pub");
    writeFile(remote("pub/ci.txt"), "from CI\n");
    for (const char* platform : {"offscreen", "minimal", "offscreen;minimal"}) {
        std::filesystem::remove(local("ci.txt"));
        // A display is named too: the platform decides, not DISPLAY.
        ProgramResult result =
            runNubopro(home, {"-g", "-u", server.url("/pub"), "-d", home.work(), "ci.txt"}, 60,
                       false, nullptr, {{"QT_QPA_PLATFORM", platform}, {"DISPLAY", ":7"}});
        EXPECT_EQ(result.exitCode, 0) << platform << "\n" << result.errorText;
        EXPECT_EQ(readFile(local("ci.txt")), "from CI\n") << platform;
        EXPECT_NE(result.errorText.find("\n<RETR ci.txt\n"), std::string::npos) << platform << "\n"
                                                                                << result.errorText;
    }
}

TEST_F(NuboproCliTest, FetchOneFileAndADirectoryListing) {
    makeRemoteFolder("pub/deep");
    writeFile(remote("pub/deep/file.bin"), patternBytes(12345));
    writeFile(remote("pub/b.txt"), "b");
    ProgramResult fetch = run({"-f", server.url("/pub/deep/file.bin")});
    EXPECT_EQ(fetch.exitCode, 0) << fetch.errorText;
    EXPECT_TRUE(readFile(local("file.bin")) == patternBytes(12345));

    makeLocalFolder("lists");
    ProgramResult listing = run({"-f", server.url("/pub;type=d"), "-d", local("lists")});
    EXPECT_EQ(listing.exitCode, 0) << listing.errorText;
    const std::string text = readFile(local("lists/127.0.0.1.txt"));
    EXPECT_NE(text.find("deep"), std::string::npos) << text;
    EXPECT_NE(text.find("b.txt"), std::string::npos) << text;
}

TEST_F(NuboproCliTest, ShortcutFilesNameWhatRuns) {
    makeRemoteFolder("site");
    writeFile(remote("site/report.txt"), "r1\r\nr2\r\n");
    makeLocalFolder("xdir");
    writeFile(local("get.nubo"), "[NuboShortcut]\nURL=" + server.url("/site") +
                                     "\nXDir=" + local("xdir") + "\nXMode=a");
    ProgramResult get = run({"-o", local("get.nubo"), "-g", "report.txt"});
    EXPECT_EQ(get.exitCode, 0) << get.errorText;
    EXPECT_EQ(readFile(local("xdir/report.txt")), "r1\nr2\n");  // ASCII from the shortcut

    writeFile(local("drop.bin"), patternBytes(3000));
    writeFile(local("put.nubo"),
              "[NuboShortcut]\r\nURL=" + server.url("/site") + "\r\nXMode=i\r\n");
    ProgramResult put = run({"-o", local("put.nubo"), local("drop.bin")});
    EXPECT_EQ(put.exitCode, 0) << put.errorText;
    EXPECT_TRUE(readFile(remote("site/drop.bin")) == patternBytes(3000));
}

TEST_F(NuboproCliTest, AnIpv6ServerFromTheCommandLineAndAShortcut) {
    test::PyFtpdServer v6({"--ipv6"});
    ASSERT_TRUE(v6.running()) << v6.startError();
    fs::create_directories(v6.root() + "/pub");
    writeFile(v6.root() + "/pub/six.bin", patternBytes(120000));
    makeLocalFolder("in");
    ProgramResult fetch = run({"-f", v6.url("/pub/six.bin"), "-d", local("in"), "-xi"});
    EXPECT_EQ(fetch.exitCode, 0) << fetch.errorText;
    EXPECT_TRUE(readFile(local("in/six.bin")) == patternBytes(120000));
    EXPECT_NE(fetch.errorText.find("\n<EPSV\n"), std::string::npos) << fetch.errorText;

    writeFile(local("six.nubo"), "[NuboShortcut]\nURL=" + v6.url("/pub") + "\nXMode=i\n");
    writeFile(local("up.bin"), patternBytes(5000));
    ProgramResult put = run({"-o", local("six.nubo"), local("up.bin")});
    EXPECT_EQ(put.exitCode, 0) << put.errorText;
    EXPECT_TRUE(readFile(v6.root() + "/pub/up.bin") == patternBytes(5000));
}

TEST_F(NuboproCliTest, ExitCodesSayWhatFailed) {
    makeRemoteFolder("pub");
    writeFile(remote("pub/here.txt"), "here");
    const std::vector<std::string> mixed = {"-g", "-u", server.url("/pub"), "missing.txt",
                                            "here.txt"};
    EXPECT_EQ(run(mixed).exitCode, 1);
    std::vector<std::string> full = mixed;
    full.push_back("-z");
    EXPECT_EQ(run(full).exitCode, 16 | 1);

    const std::string badLogin = "ftp://alice:wrong@127.0.0.1:" + std::to_string(server.port());
    ProgramResult login = run({"-f", badLogin + "/pub/here.txt"});
    EXPECT_EQ(login.exitCode, 4) << login.errorText;
    EXPECT_NE(login.errorText.find("... failed to log in"), std::string::npos);
    EXPECT_EQ(run({"-z", "-f", badLogin + "/pub/here.txt"}).exitCode, 64);

    unsigned closedPort;
    {
        test::PyFtpdServer gone;
        closedPort = gone.port();
    }
    const std::string refused = "ftp://127.0.0.1:" + std::to_string(closedPort) + "/x";
    ProgramResult connect = run({"-f", refused});
    EXPECT_EQ(connect.exitCode, 8) << connect.errorText;
    EXPECT_NE(connect.errorText.find("WSAECONNREFUSED"), std::string::npos);
    EXPECT_EQ(run({"-z", "-f", refused}).exitCode, 128);

    // Nothing could even be tried: not a success either.
    ProgramResult invalid = run({"-f", "-"});
    EXPECT_EQ(invalid.exitCode, 8) << invalid.errorText;
    EXPECT_NE(invalid.errorText.find("*** Invalid URL: "), std::string::npos);
}

TEST_F(NuboproCliTest, ACommandLineRunLeavesTheLastUsedValuesAlone) {
    writeFile(remote("f.txt"), "f");
    {
        RegistryKey key(home.settingsFile());
        ConfigStore config;
        config.LoadSettings(key);
        config.SetString("LastHost", "ftp://kept.example.org");
        config.SetString("LastXDir", "/kept/folder");
        config.SetInt("LastXMode", 0);
        config.SetInt("UpdateONLY", 1);
        config.SaveSettings(key);
    }
    ProgramResult fetch = run({"-f", server.url("/f.txt"), "-xi", "-d", home.work()});
    ASSERT_EQ(fetch.exitCode, 0) << fetch.errorText;
    ProgramResult fetchNew = run({"-f", server.url("/f.txt"), "-xa", "-d", home.work()});
    ASSERT_EQ(fetchNew.exitCode, 0) << fetchNew.errorText;

    RegistryKey key(home.settingsFile());
    ConfigStore config;
    config.LoadSettings(key);
    EXPECT_EQ(config.GetString("LastHost"), "ftp://kept.example.org");
    EXPECT_EQ(config.GetString("LastXDir"), "/kept/folder");
    EXPECT_EQ(config.GetInt("LastXMode"), 0);
    EXPECT_EQ(config.GetInt("UpdateONLY"), 1);
    std::string appFile;
    key.subkey("Settings").getString("AppFile", &appFile);
    EXPECT_EQ(appFile, NUBOPRO_BINARY);
}

TEST_F(NuboproCliTest, ProgressShowsOnATerminalOnly) {
    writeFile(remote("big.bin"), patternBytes(3000000));
    ProgramResult terminal =
        runNubopro(home, {"-f", server.url("/big.bin"), "-xi", "-d", home.work()}, 120, true);
    EXPECT_EQ(terminal.exitCode, 0) << terminal.errorText;
    // The status line is rewritten in place with carriage returns, between log lines.
    EXPECT_NE(terminal.errorText.find("\rGET big.bin"), std::string::npos) << terminal.errorText;
    ProgramResult piped = run({"-f", server.url("/big.bin"), "-xi", "-d", home.work()});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.errorText.find('\r'), std::string::npos);
}

TEST_F(NuboproCliTest, RestartDataOfOldVersionsIsDroppedAtExit) {
    writeFile(home.settingsFile(), "[Restart]\nURL=ftp://old.example.org/\n");
    writeFile(remote("f.txt"), "f");
    ASSERT_EQ(run({"-f", server.url("/f.txt"), "-d", home.work()}).exitCode, 0);
    RegistryKey key(home.settingsFile());
    std::string left;
    EXPECT_FALSE(key.subkey("Restart").getString("URL", &left));
    std::string options;
    EXPECT_TRUE(key.subkey("Settings").getString("Options", &options));
}

TEST(NuboproProgramTest, HelpVersionAndTheDesktopRegistration) {
    test::TestHome home;
    ProgramResult version = runNubopro(home, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.outputText, "NuboPRO 2.2.0.0\n");
    ProgramResult help = runNubopro(home, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.outputText.find("-f URL"), std::string::npos);
    EXPECT_NE(help.outputText.find("Exit code"), std::string::npos);

    // A start registers ".nubo" files with an open command naming this program (where
    // no installed package provides them).
    home.hideSystemData();
    runNubopro(home, {"-f", "-"});
    const std::string entry = readFile(home.data() + "/applications/nubo-shortcut.desktop");
    EXPECT_NE(entry.find(std::string("Exec=") + NUBOPRO_BINARY + " -o %f"), std::string::npos)
        << entry;
    EXPECT_FALSE(readFile(home.data() + "/mime/packages/nubo-shortcut.xml").empty());
}

}  // namespace
}  // namespace nubo
