// The Host page's logic against a real pyftpdlib server, with its databases and
// settings in a temporary home.
#include "sites/host_controller.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/credential_encoding.h"
#include "base/post_queue.h"
#include "engine/ftp_session.h"
#include "platform/xdg_paths.h"
#include "shellext/shortcut_library.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/requests.h"
#include "tests/support/restart_slot.h"
#include "tests/support/session_harness.h"
#include "tests/support/test_home.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

namespace fs = std::filesystem;
using test::patternBytes;
using test::readFile;
using test::writeFile;
using Answer = SessionControl::RestartAnswer;

class HostControllerTest : public ::testing::Test {
  protected:
    explicit HostControllerTest(std::vector<std::string> serverArgs = {}) : server(serverArgs) {}

    void SetUp() override {
        // pyftpdlib is installed with the other dependencies: its absence is a fault.
        ASSERT_TRUE(server.running()) << server.startError();
        makeFolderPath(home.appData());
        harness.config.SetPoster([this](std::function<void()> work) { queue.post(work); });
        harness.config.EnableNotifications(true);
    }
    void TearDown() override {
        if (host != nullptr) {
            host->shutDown();
        }
        host.reset();
    }
    HostController& start(ShortcutLibrary* shortcuts = nullptr) {
        HostController::Context context;
        context.log = &harness.log;
        context.config = &harness.config;
        context.outlets = &harness.outlets;
        context.remoteView = &harness.remoteView;
        context.shortcuts = shortcuts;
        context.appKey = &appKey;
        context.dataFolder = home.appData();
        context.desktopFolder = home.root() + "/Desktop";
        context.poster = [this](std::function<void()> work) { queue.post(work); };
        context.commandLineArgs = commandLineArgs;
        context.diagnosticsSink = diagnosticsSink;
        host = std::make_unique<HostController>(context);
        host->startUp();
        return *host;
    }
    // Runs posted work until the condition holds.
    bool pumpUntil(const std::function<bool()>& condition) {
        return test::waitFor([&] {
            queue.runPending();
            return condition();
        });
    }
    bool runToEnd() {
        return pumpUntil([&] { return !host->control().sessionActive(); });
    }
    bool loggedIn() {
        return pumpUntil([&] { return host->control().logoffEnabled(); });
    }
    int indexOf(const std::string& name) const {
        const auto& box = host->selection().urlBox();
        for (size_t i = 0; i < box.size(); ++i)
            if (box[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    // Types a URL into the box and accepts it.
    void type(const std::string& text) {
        host->selection().setUrlText(text);
        host->selection().acceptTypedUrl();
    }

    test::TestHome home;
    test::PyFtpdServer server;
    test::SessionHarness harness;
    RegistryKey appKey{home.settingsFile()};
    PostQueue queue;
    std::vector<std::string> commandLineArgs;
    DiagnosticsSink* diagnosticsSink = nullptr;
    std::unique_ptr<HostController> host;
};

TEST_F(HostControllerTest, AnonymousIsStoredWithoutCredentialsAndUsesTheDefaults) {
    HostController& page = start();
    type(server.url("/"));
    ASSERT_TRUE(page.selection().urlValid());
    const std::string name = page.selection().urlText();
    page.selection().setUserName("Anonymous");
    page.selection().setPassword("secret");
    page.selection().setSavePassword(true);
    ASSERT_TRUE(page.control().connect());
    EXPECT_FALSE(page.control().connectEnabled());
    ASSERT_TRUE(loggedIn()) << harness.logText();
    EXPECT_TRUE(harness.logHas("<USER anonymous"));
    EXPECT_TRUE(harness.logHas("... user anonymous logged in"));
    EXPECT_EQ(page.selection().sites().storedBlob(name), "");
    EXPECT_TRUE(page.selection().sites().hasSite(name));
    EXPECT_EQ(harness.config.GetString("LastHost"), name);
    EXPECT_NE(page.control().connectedTo().find("[127.0.0.1:"), std::string::npos);

    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(page.control().connectEnabled());
    EXPECT_FALSE(page.control().logoffEnabled());
    EXPECT_EQ(page.control().connectedTo(), "");
    // One connect counted for the host.
    auto entries = page.control().statistics().takeSnapshot(nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].host, "127.0.0.1");
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kConnects], 1u);
}

TEST_F(HostControllerTest, WithoutSavePasswordOnlyTheUserIsKept) {
    HostController& page = start();
    type(server.url("/pub"));
    const std::string name = page.selection().urlText();
    page.selection().setUserName(test::PyFtpdServer::kUser);
    page.selection().setPassword(test::PyFtpdServer::kPassword);
    page.selection().setSavePassword(false);
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(loggedIn()) << harness.logText();
    EXPECT_TRUE(harness.logHas("... user alice logged in"));
    page.control().logoff();
    ASSERT_TRUE(runToEnd());

    page.selection().setUrlText("something else");
    page.selection().selectSite(indexOf(name));
    EXPECT_EQ(page.selection().userName(), "alice");
    EXPECT_EQ(page.selection().password(), "");
    EXPECT_FALSE(page.selection().savePassword());

    // With the flag on, the password is kept too.
    page.selection().setPassword(test::PyFtpdServer::kPassword);
    page.selection().setSavePassword(true);
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(loggedIn());
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    page.selection().selectSite(indexOf(name));
    EXPECT_EQ(page.selection().password(), "wonderland");
    EXPECT_TRUE(page.selection().savePassword());
}

TEST_F(HostControllerTest, ASiteThatRequiresTlsNeverLogsInInClear) {
    HostController& page = start();
    type(server.url("/"));
    page.selection().sites().storeSite(page.selection().urlText(), "", "", 0);
    page.selection().sites().setRequiresTls(page.selection().urlText(), true);
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(harness.logHas("<AUTH TLS")) << harness.logText();
    EXPECT_TRUE(
        harness.logHas("*** The server does not offer TLS; not logging in (no password sent)"));
    EXPECT_FALSE(harness.logHas("<USER anonymous"));
}

TEST_F(HostControllerTest, TypedUrlsBadUrlsAndOtherSchemes) {
    HostController& page = start();
    page.selection().setUrlText("");
    page.selection().acceptTypedUrl();
    EXPECT_FALSE(page.selection().urlValid());
    EXPECT_FALSE(page.control().connect());
    EXPECT_TRUE(harness.logHas("... malformed URL"));
    // The message line says so, not only the log.
    EXPECT_EQ(page.control().sessionMessage(),
              "Type the address of a server, as in ftp://ftp.example.com/");
    type("ftp://:21/");
    EXPECT_FALSE(page.selection().urlValid()) << "no server's name";
    EXPECT_FALSE(page.control().connect());
    EXPECT_EQ(page.control().sessionMessage(),
              "\"ftp://:21/\" is not an address to connect to, as in ftp://ftp.example.com/");

    // A user part fills the dialog; "anonymous" empties it.
    type("ftp://bob:pw@files.example.org/x");
    EXPECT_EQ(page.selection().urlText(), "ftp://files.example.org/x");
    EXPECT_EQ(page.selection().userName(), "bob");
    EXPECT_EQ(page.selection().password(), "pw");
    type("ftp://anonymous:me@files.example.org/x");
    EXPECT_EQ(page.selection().userName(), "");
    EXPECT_EQ(page.selection().password(), "");

    type("http://www.example.org/");
    EXPECT_TRUE(page.selection().urlValid());
    EXPECT_FALSE(page.control().connect());
    EXPECT_FALSE(page.control().sessionActive());
    EXPECT_EQ(page.control().sessionMessage(),
              "Only ftp://, ftpes:// and ftps:// addresses can be connected to, not http://");
}

int indexOfSite(HostController& page, const std::string& name) {
    const std::vector<std::string>& box = page.selection().urlBox();
    return static_cast<int>(std::find(box.begin(), box.end(), name) - box.begin());
}

TEST_F(HostControllerTest, CloneRemoveAndTheLastEntry) {
    HostController& page = start();
    type("ftp://alpha.example.org/");
    page.selection().setUserName("ann");
    page.selection().setPassword("pw");
    page.selection().sites().storeSite(page.selection().urlText(), "ann", "pw", 0);
    page.selection().cloneSite();
    EXPECT_EQ(page.selection().urlText(), "ftp://alpha.example.org/1");
    page.selection().acceptTypedUrl();
    std::string user, password;
    ASSERT_TRUE(
        page.selection().sites().findCredentials("ftp://alpha.example.org/1", &user, &password));
    EXPECT_EQ(user, "ann");
    EXPECT_TRUE(page.selection().sites().renameSource.empty());

    // Remove's question names the site, and its password when one is saved.
    page.selection().selectSite(indexOfSite(page, "ftp://alpha.example.org/1"));
    EXPECT_EQ(page.selection().removeQuestion(),
              "Remove \"ftp://alpha.example.org/1\" and its saved password?");
    page.selection().sites().storeSite("ftp://alpha.example.org/1", "ann", "", 0);
    EXPECT_EQ(page.selection().removeQuestion(), "Remove \"ftp://alpha.example.org/1\"?");
    page.selection().setUrlText("ftp://typed.example.org/");
    EXPECT_EQ(page.selection().removeQuestion(), "") << "typed, not yet a site: nothing to ask";

    // Removing selects the entry now at the same place, or the one before the last.
    page.selection().selectSite(0);
    const std::string second = page.selection().urlBox()[1];
    page.selection().removeSite();
    EXPECT_EQ(page.selection().selectedIndex(), 0);
    EXPECT_EQ(page.selection().urlText(), second);
    while (!page.selection().urlBox().empty()) {
        page.selection().selectSite(static_cast<int>(page.selection().urlBox().size()) - 1);
        page.selection().removeSite();
        if (!page.selection().urlBox().empty()) {
            EXPECT_EQ(page.selection().selectedIndex(),
                      static_cast<int>(page.selection().urlBox().size()) - 1);
        }
    }
    EXPECT_EQ(page.selection().userName(), "");
    EXPECT_EQ(page.selection().password(), "");
    EXPECT_FALSE(page.selection().savePassword());
}

TEST_F(HostControllerTest, ShortcutsGoToTheDesktopUnderFreeNames) {
    ShortcutLibrary library(NUBOSX_LIBRARY);
    HostController& page = start(&library);
    type("ftp://files.example.org/pub");
    fs::create_directories(home.root() + "/Desktop");
    std::string first, second;
    ASSERT_TRUE(page.selection().createShortcut(&first));
    ASSERT_TRUE(page.selection().createShortcut(&second));
    EXPECT_EQ(first, home.root() + "/Desktop/files.example.org.nubo");
    EXPECT_EQ(second, home.root() + "/Desktop/files.example.org (2).nubo");
    EXPECT_EQ(readFile(second), "[NuboShortcut]\nURL=ftp://files.example.org/pub");
    // An entry without a host (an old or imported site) makes no file named only by
    // its extension.
    page.selection().sites().addToUrlBox("ftp:///pub");
    const auto& box = page.selection().urlBox();
    page.selection().selectSite(
        static_cast<int>(std::find(box.begin(), box.end(), "ftp:///pub") - box.begin()));
    ASSERT_EQ(page.selection().urlText(), "ftp:///pub");
    EXPECT_FALSE(page.selection().createShortcut());
    EXPECT_FALSE(fs::exists(home.root() + "/Desktop/.nubo"));
    EXPECT_TRUE(harness.logHas("... malformed URL"));
    type("ftp://files.example.org/pub");

    // Registration failed at start-up: the command is off.
    harness.config.SetInt("CLXFlags", static_cast<int32_t>(1u << 31));
    EXPECT_FALSE(page.selection().shortcutEnabled());
    EXPECT_FALSE(page.selection().createShortcut());
    EXPECT_TRUE(harness.logHas("*** Unable to create Nubo Shortcut object!"));
}

class CountingSink : public DiagnosticsSink {
  public:
    void targetText(Operation, const std::string&) override {}
    void pingRow(const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
    void pingStatus(const std::string&) override {}
    void traceRow(int, const std::string&, const std::string&, const std::string&,
                  const std::string&) override {}
    void finished(Operation) override { ++finishedCount; }
    std::atomic<int> finishedCount{0};
};

TEST_F(HostControllerTest, PingAndTraceRouteOfTheUrlBoxHost) {
    CountingSink sink;
    diagnosticsSink = &sink;
    HostController& page = start();
    if (!page.diagnostics().pingEnabled()) {
        GTEST_SKIP() << "no ICMP sockets here";
    }
    page.selection().setUrlText("");
    page.selection().acceptTypedUrl();
    EXPECT_FALSE(page.diagnostics().ping());
    EXPECT_TRUE(harness.logHas("... malformed URL"));

    type("ftp://127.0.0.1/pub");
    ASSERT_TRUE(page.diagnostics().ping());
    ASSERT_TRUE(page.diagnostics().traceRoute());
    ASSERT_TRUE(test::waitFor([&] { return sink.finishedCount == 2; }));
    EXPECT_TRUE(harness.logHas("PINGing localhost [127.0.0.1] with 32 bytes"));
    EXPECT_TRUE(harness.logHas("Tracing route to localhost [127.0.0.1]"));

    // A configured proxy takes both away.
    harness.config.SetInt("ProxyType", 2);
    EXPECT_FALSE(page.diagnostics().pingEnabled());
    EXPECT_FALSE(page.diagnostics().ping());
}

TEST_F(HostControllerTest, TheRestartQuestion) {
    test::leaveRestartSlot(home.appData(), server.url("/"));
    HostController& page = start();
    ASSERT_TRUE(page.control().restartVisible());
    std::string asked;
    Answer answer = Answer::Cancel;
    page.control().setRestartQuestion([&](const std::string& url) {
        asked = url;
        return answer;
    });
    type(server.url("/"));
    const int slot = page.control().restartDatabase().currentSlot();

    EXPECT_FALSE(page.control().connect());
    EXPECT_EQ(asked, server.url("/"));
    EXPECT_TRUE(page.control().restartVisible());
    EXPECT_FALSE(page.control().sessionActive());
    EXPECT_EQ(page.control().restartDatabase().getInProgress(), 1);

    answer = Answer::Yes;  // kept for a later run; this one takes a fresh slot
    ASSERT_TRUE(page.control().connect());
    EXPECT_NE(page.control().restartDatabase().currentSlot(), slot);
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    EXPECT_FALSE(page.control().restartVisible());
}

TEST_F(HostControllerTest, AnsweringNoDropsTheRestartData) {
    test::leaveRestartSlot(home.appData(), server.url("/"));
    HostController& page = start();
    ASSERT_TRUE(page.control().restartVisible());
    page.control().setRestartQuestion([](const std::string&) { return Answer::No; });
    type(server.url("/"));
    ASSERT_TRUE(page.control().connect());
    EXPECT_FALSE(page.control().restartVisible());
    EXPECT_EQ(page.control().restartDatabase().getInProgress(), 0);
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    EXPECT_FALSE(page.control().restartVisible());
}

TEST_F(HostControllerTest, ARestartRecordThatWaitsForNothingIsNotAskedAbout) {
    const std::string url = server.url("/");
    const std::string folder = home.work();
    std::vector<std::string> asked;
    const auto startWithQuestion = [&] {
        start();
        host->control().setRestartQuestion([&](const std::string& waiting) {
            asked.push_back(waiting);
            return Answer::No;
        });
    };
    const auto connectAndStop = [&] {
        type(url);
        ASSERT_TRUE(host->control().connect());
        ASSERT_TRUE(loggedIn()) << harness.logText();
        host->control().logoff();
        ASSERT_TRUE(runToEnd());
        host->shutDown();
        host.reset();
    };

    // Fetched whole since it broke: no partial file, and the server's size.
    writeFile(folder + "/whole.bin", std::string(1000, 'w'));
    test::leaveDownloadSlot(home.appData(), url, "whole.bin", folder, 1000);
    startWithQuestion();
    EXPECT_FALSE(host->control().restartVisible());
    connectAndStop();
    EXPECT_TRUE(asked.empty());
    start();
    EXPECT_FALSE(host->control().restartVisible());  // nor at the next start
    host->shutDown();
    host.reset();

    // A whole file of another size, or a partial file that waits: asked as before.
    writeFile(folder + "/other.bin", std::string(1000, 'o'));
    writeFile(folder + "/part.bin.part", std::string(10, 'p'));
    for (const char* name : {"other.bin", "part.bin"}) {
        SCOPED_TRACE(name);
        asked.clear();
        test::leaveDownloadSlot(home.appData(), url, name, folder, 2000);
        startWithQuestion();
        EXPECT_TRUE(host->control().restartVisible());
        connectAndStop();
        EXPECT_EQ(asked, std::vector<std::string>{url});
    }

    // Another server's transfer: connecting here asks nothing, and the record waits
    // for its own server at the next start.
    const std::string elsewhere = "ftp://192.0.2.7:2122/big";
    asked.clear();
    test::leaveDownloadSlot(home.appData(), elsewhere, "big", folder, 5000);
    startWithQuestion();
    ASSERT_TRUE(host->control().restartVisible());
    connectAndStop();
    EXPECT_TRUE(asked.empty());
    start();
    EXPECT_TRUE(host->control().restartVisible());
    EXPECT_EQ(host->control().restartDatabase().getField(RestartRecord::kUrl), elsewhere);
}

TEST_F(HostControllerTest, SettingChangesReachTheRunningSession) {
    HostController& page = start();
    type(server.url("/"));
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(loggedIn());
    ASSERT_TRUE(page.control().session()->passive());
    harness.config.SetInt("Passive", 0);
    EXPECT_TRUE(pumpUntil([&] { return !page.control().session()->passive(); }));
    harness.config.SetInt("Statistics", 0);
    EXPECT_TRUE(pumpUntil([&] { return !page.control().statisticsOn(); }));
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
}

TEST_F(HostControllerTest, CommandLineFetchCountsTheTransferAndQuits) {
    writeFile(server.root() + "/f.bin", patternBytes(4096));
    harness.config.SetInt("CLConnect", 1);
    harness.config.SetInt("CLStart", 1);
    harness.config.SetString("CLXDir", home.work());
    HostController& page = start();
    EXPECT_FALSE(page.commandLine().connect(CommandLineMode::Fetch, "ftp://"));
    EXPECT_TRUE(harness.logHas("*** Invalid URL: ftp://"));
    // Another protocol is refused, its password never shown.
    EXPECT_FALSE(
        page.commandLine().connect(CommandLineMode::Fetch, "SFTP://bob:hush@127.0.0.1/f.bin"));
    EXPECT_TRUE(harness.logHas("*** Invalid URL: SFTP://127.0.0.1/f.bin")) << harness.logText();
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Fetch, server.url("/f.bin")));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    EXPECT_TRUE(readFile(home.work() + "/f.bin") == patternBytes(4096));
    EXPECT_EQ(harness.outlets.exitBits(), exitbit::kReceived);
    EXPECT_EQ(harness.config.GetString("LastHost"), "");  // not saved for a command line
    auto entries = page.control().statistics().takeSnapshot(nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kConnects], 1u);
    // The listing before the download is no file: one file, its bytes alone.
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kFiles], 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kBytes], 4096u);
}

// Hears whether a login was one for the windows (the live graphs start) or for a
// command-line transfer.
struct ReadyCounter : HostControllerListener {
    void hostStateChanged() override {}
    void sessionReady() override { ++ready; }
    void sessionFinished(const std::string&) override { ++finished; }
    int ready = 0;
    int finished = 0;
};

TEST_F(HostControllerTest, OnlyACommandLineThatTransfersKeepsTheWindowsLoginToItself) {
    HostController& page = start();
    ReadyCounter counter;
    page.setListener(&counter);
    // A URL alone connects for browsing: the windows take over after login.
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Connect, server.url("/")));
    ASSERT_TRUE(loggedIn()) << harness.logText();
    EXPECT_EQ(counter.ready, 1);
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    // A listing into a file: its requests run and the session logs off by itself.
    harness.config.SetString("CLXDir", home.work());
    harness.config.SetInt("NoUIQuit", 1);
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Fetch, server.url("/;type=d")));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    EXPECT_EQ(counter.ready, 1);
    EXPECT_EQ(counter.finished, 2);
    EXPECT_TRUE(fs::exists(home.work() + "/127.0.0.1.txt")) << harness.logText();
    page.setListener(nullptr);
}

TEST_F(HostControllerTest, AHostNeverReachedLeavesNoStatisticsRecord) {
    writeFile(server.root() + "/f.bin", "x");
    harness.config.SetInt("CLConnect", 1);
    harness.config.SetInt("CLStart", 1);
    harness.config.SetString("CLXDir", home.work());
    HostController& page = start();
    ASSERT_TRUE(page.control().statisticsOn());
    // ".invalid" never resolves.
    ASSERT_TRUE(
        page.commandLine().connect(CommandLineMode::Fetch, "ftp://no-such-host.invalid/f.bin"));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    EXPECT_TRUE(page.control().statistics().takeSnapshot(nullptr).empty());
    // A host that is reached is counted from its login on.
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Fetch, server.url("/f.bin")));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    const auto entries = page.control().statistics().takeSnapshot(nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].host, "127.0.0.1");
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kConnects], 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kFiles], 1u);
}

TEST_F(HostControllerTest, AnUnresolvableHostTypedInTheWindowLeavesNoStatisticsRecord) {
    HostController& page = start();
    ASSERT_TRUE(page.control().statisticsOn());
    for (const char* url : {"ftp://no-such-host.invalid/", "ftp://bob:secret@also-not.invalid/"}) {
        type(url);
        ASSERT_TRUE(page.control().connect());
        ASSERT_TRUE(runToEnd()) << harness.logText();
    }
    EXPECT_TRUE(harness.logHas("Connecting to also-not.invalid")) << harness.logText();
    page.shutDown();
    // The tool reads the file afresh, as another instance would.
    StatisticsDatabase tool(home.appData());
    EXPECT_TRUE(tool.takeSnapshot(nullptr).empty());
}

// A site typed wrong stays in the box for the run but is not written to the settings
// file, unless it logged in or its password was saved; the sites already listed stay.
TEST_F(HostControllerTest, OnlySitesThatLoggedInOrWereSavedAreWrittenAtTheExit) {
    HostController& page = start();
    const std::string closed = "ftp://127.0.0.1:1";  // nothing listens on port 1
    const std::string listed = "ftp://127.0.0.1:1/listed";
    const std::string saved = "ftp://127.0.0.1:1/saved";
    const std::string unresolved = "ftp://no-such-host.invalid";
    page.selection().sites().storeSite(listed, "carol", "", 0);  // listed before this run
    page.selection().sites().addToUrlBox(listed);
    for (const std::string& url : {closed, unresolved, listed}) {
        if (url == listed)
            page.selection().selectSite(indexOf(listed));
        else
            type(url);
        ASSERT_EQ(page.selection().urlText(), url);
        ASSERT_TRUE(page.control().connect());
        ASSERT_TRUE(runToEnd()) << harness.logText();
    }
    type(saved);
    page.selection().setUserName("dave");
    page.selection().setPassword("pw");
    page.selection().setSavePassword(true);
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(runToEnd());
    // Per-host words set for a site that never logged in are not written either.
    page.selection().sites().setHostSetting(&closed, HostField::Locale, 1031);
    type(server.url("/"));
    const std::string reached = page.selection().urlText();
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(loggedIn()) << harness.logText();
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    for (const std::string& url : {closed, unresolved, saved, listed, reached})
        EXPECT_GE(indexOf(url), 0) << url << " stays in the box for this run";

    harness.config.SaveSettings(appKey);  // the exit
    page.shutDown();
    host.reset();
    SiteList next(RegistryKey(home.settingsFile()), harness.config);
    next.loadSites();
    EXPECT_FALSE(next.hasSite(closed));
    EXPECT_FALSE(next.hasSite(unresolved));
    uint32_t word = 0;
    EXPECT_FALSE(
        RegistryKey(home.settingsFile()).subkey("PerHost").getDword(encodeSiteName(closed), &word));
    EXPECT_TRUE(next.hasSite(reached));
    std::string user, password;
    ASSERT_TRUE(next.findCredentials(saved, &user, &password));
    EXPECT_EQ(user, "dave");
    EXPECT_EQ(password, "pw");
    ASSERT_TRUE(next.findCredentials(listed, &user, &password)) << "listed sites stay";
    EXPECT_EQ(user, "carol");
}

TEST_F(HostControllerTest, TheSitesTransferTypeComesBeforeTheLastOne) {
    writeFile(server.root() + "/site.txt", "a\r\nb\r\n");
    writeFile(server.root() + "/last.txt", "a\r\nb\r\n");
    harness.config.SetInt("CLConnect", 1);
    harness.config.SetInt("CLStart", 1);
    harness.config.SetString("CLXDir", home.work());
    harness.config.SetInt("KeepXMode", 1);
    harness.config.SetInt("LastXMode", 1);  // Image
    HostController& page = start();
    // The site says ASCII (stored as type + 1 in bits 16-17).
    const std::string site =
        FtpUrl(server.url("/site.txt"), test::SessionHarness::urlDefaults()).toString();
    page.selection().sites().storeSite(site, "", "", 1u << 16);
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Fetch, server.url("/site.txt")));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    EXPECT_EQ(readFile(home.work() + "/site.txt"), "a\nb\n");
    ASSERT_TRUE(page.commandLine().connect(CommandLineMode::Fetch, server.url("/last.txt")));
    ASSERT_TRUE(runToEnd()) << harness.logText();
    EXPECT_EQ(readFile(home.work() + "/last.txt"), "a\r\nb\r\n");
}

// The server breaks the first download of big.bin after 100,000 bytes.
class HostRestartTest : public HostControllerTest {
  protected:
    // The first run breaks after 100,000 bytes and its three attempts to resume break
    // before their first byte, so it gives up; the window's Restart then brings the
    // file home.
    HostRestartTest()
        : HostControllerTest({"--drop-file", "big.bin", "--drop-after", "100000",
                              "--drop-resumed-after", "0", "--drop-times", "4"}) {}
};

TEST_F(HostRestartTest, ABrokenCommandLineDownloadIsResumedByRestart) {
    const std::string content = patternBytes(500000);
    writeFile(server.root() + "/big.bin", content);
    writeFile(server.root() + "/small.txt", "small");

    // Image: a Smart or ASCII transfer would restart from the beginning.
    test::ProgramResult broken = test::runNubopro(home, {"-f", server.url("/big.bin"), "-xi"});
    // A failed download, over a connection that was lost, after three attempts.
    EXPECT_EQ(broken.exitCode, 1 | 8) << broken.errorText;
    EXPECT_NE(broken.errorText.find("... transfer not resumed after 3 attempts"),
              std::string::npos);
    EXPECT_NE(broken.errorText.find("Network error, queue flushed"), std::string::npos)
        << broken.errorText;
    // The partial file waits beside the target's name, which it never took.
    const std::string partial = readFile(home.work() + "/big.bin.part");
    ASSERT_GE(partial.size(), 1u);
    ASSERT_LT(partial.size(), content.size());
    EXPECT_FALSE(fs::exists(home.work() + "/big.bin"));

    // The record of the file given up is kept in a slot of its own; another command-line
    // run meanwhile takes a fresh slot and leaves that one alone.
    const std::string database = home.appData() + "NuboRdb.dat";
    const size_t named = readFile(database).find("big.bin", RestartDatabase::kSlotSize);
    ASSERT_NE(named, std::string::npos);
    const size_t kept = named / RestartDatabase::kSlotSize;
    const std::string before =
        readFile(database).substr(kept * RestartDatabase::kSlotSize, RestartDatabase::kSlotSize);
    test::ProgramResult other = test::runNubopro(home, {"-f", server.url("/small.txt")});
    EXPECT_EQ(other.exitCode, 0) << other.errorText;
    EXPECT_EQ(
        readFile(database).substr(kept * RestartDatabase::kSlotSize, RestartDatabase::kSlotSize),
        before);

    // A start without a command-line connection adopts the slot; Restart resumes it.
    HostController& page = start();
    ASSERT_TRUE(page.control().restartVisible());
    EXPECT_EQ(page.control().restartDatabase().currentSlot(), static_cast<int>(kept));
    ASSERT_TRUE(page.control().restart());
    EXPECT_TRUE(page.control().restarting());
    ASSERT_TRUE(pumpUntil([&] {
        return readFile(home.work() + "/big.bin").size() == content.size() &&
               page.control().session() != nullptr && page.control().session()->idle();
    })) << harness.logText();
    EXPECT_TRUE(harness.logHas("<REST " + std::to_string(partial.size()))) << harness.logText();
    EXPECT_TRUE(harness.logHas("Restarting GET of big.bin"));
    EXPECT_TRUE(readFile(home.work() + "/big.bin") == content);
    EXPECT_FALSE(fs::exists(home.work() + "/big.bin.part"));
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    EXPECT_FALSE(page.control().restartVisible());
    EXPECT_FALSE(page.control().restarting());
    EXPECT_EQ(harness.config.GetInt("Restart"), 1);
}

// The server sends at 200,000 bytes per second: a download of 2 MB is still running when
// the test aborts it.
class SlowServerControllerTest : public HostControllerTest {
  protected:
    SlowServerControllerTest() : HostControllerTest({"--rate", "200000"}) {}
};

TEST_F(SlowServerControllerTest, AnAbortedDownloadIsNoFileInTheStatistics) {
    writeFile(server.root() + "/big.bin", patternBytes(2000000));
    writeFile(server.root() + "/small.bin", patternBytes(3000));
    HostController& page = start();
    type(server.url("/"));
    ASSERT_TRUE(page.control().connect());
    ASSERT_TRUE(loggedIn()) << harness.logText();
    const auto get = [&](const std::string& name) {
        return page.control().session()->enqueue(test::namedGet(home.work(), name));
    };
    ASSERT_TRUE(get("big.bin"));
    ASSERT_TRUE(pumpUntil([&] {
        return fs::exists(home.work() + "/big.bin.part") &&
               fs::file_size(home.work() + "/big.bin.part") > 0;
    })) << harness.logText();
    page.control().session()->abort();
    ASSERT_TRUE(pumpUntil([&] { return harness.logHas("<ABOR"); })) << harness.logText();
    ASSERT_TRUE(pumpUntil([&] { return page.control().session()->idle(); })) << harness.logText();
    // A whole file afterwards is counted: one file, its bytes alone.
    ASSERT_TRUE(get("small.bin"));
    ASSERT_TRUE(pumpUntil([&] { return fs::exists(home.work() + "/small.bin"); }))
        << harness.logText();
    page.control().logoff();
    ASSERT_TRUE(runToEnd());
    EXPECT_FALSE(fs::exists(home.work() + "/big.bin"));
    const auto entries = page.control().statistics().takeSnapshot(nullptr);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kConnects], 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kFiles], 1u);
    EXPECT_EQ(entries[0].values[StatisticsDatabase::kBytes], 3000u);
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

// Requests that act on entries name what the user chose; queued behind a change of
// directory they act on that entry or skip it, never on the new folder's entry that
// happens to share its index.
class RequestsByNameTest : public HostControllerTest {
  protected:
    // Each CWD takes a while, as on a slow server: what the user does next reaches the
    // view while it still shows the folder being left.
    RequestsByNameTest() : HostControllerTest({"--slow-cwd", "0.3"}) {}

    void SetUp() override {
        HostControllerTest::SetUp();
        fs::create_directories(server.root() + "/sub");
        for (const char* name : {"precious1.txt", "precious2.txt", "precious3.txt"})
            test::writeFile(server.root() + "/sub/" + name, name);
        test::writeFile(server.root() + "/other3.txt", "other");
        test::writeFile(server.root() + "/unwanted.txt", "unwanted");
        test::writeFile(server.root() + "/wanted.txt", "wanted");
        HostController& page = start();
        type(server.url("/"));
        ASSERT_TRUE(page.control().connect());
        ASSERT_TRUE(loggedIn()) << harness.logText();
        ASSERT_TRUE(pumpUntil([&] {
            return index("wanted.txt") >= 0 && page.control().session()->idle();
        })) << harness.logText();
    }
    bool idle() {
        return pumpUntil([&] { return host->control().session()->idle(); });
    }
    bool logHas(const std::string& line) const {
        return harness.logText().find(line) != std::string::npos;
    }
    // The names in a folder of the server.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const std::vector<std::string> subNames{"precious1.txt", "precious2.txt", "precious3.txt"};
    // The entry index of a name in the listing shown now.
    int index(const std::string& name) const {
        for (int entry : harness.remoteView.rows()) {
            const std::vector<RemoteEntry> found = harness.remoteView.entriesAt({entry});
            if (!found.empty() && found.front().name == name)
                return entry;
        }
        return -1;
    }
};

TEST_F(RequestsByNameTest, ADeleteQueuedBehindAChangeOfDirectoryDeletesTheChosenEntry) {
    const int unwanted = index("unwanted.txt");
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    ASSERT_TRUE(harness.remoteView.remove({unwanted}));
    ASSERT_TRUE(pumpUntil([&] { return host->control().session()->idle(); })) << harness.logText();
    for (const char* name : {"precious1.txt", "precious2.txt", "precious3.txt"})
        EXPECT_TRUE(fs::exists(server.root() + "/sub/" + name)) << name << harness.logText();
    EXPECT_FALSE(fs::exists(server.root() + "/unwanted.txt")) << harness.logText();
}

TEST_F(RequestsByNameTest, AGetQueuedBehindAChangeOfDirectoryFetchesTheChosenEntry) {
    const int wanted = index("wanted.txt");
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    ASSERT_TRUE(harness.remoteView.get(home.work(), {wanted}, test::kImage));
    ASSERT_TRUE(pumpUntil([&] { return host->control().session()->idle(); })) << harness.logText();
    EXPECT_EQ(test::readFile(home.work() + "/wanted.txt"), "wanted") << harness.logText();
    for (const char* name : {"precious1.txt", "precious2.txt", "precious3.txt", "other3.txt"})
        EXPECT_FALSE(fs::exists(home.work() + "/" + name)) << name;
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

TEST_F(RequestsByNameTest, ARenameQueuedBehindAChangeOfDirectoryRenamesTheChosenEntry) {
    const int wanted = index("wanted.txt");
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    const std::string renamed = "renamed.txt";
    ASSERT_EQ(harness.remoteView.finishEdit(wanted, &renamed),
              RemoteDirectoryModel::EditEnd::Rename);
    ASSERT_TRUE(idle()) << harness.logText();
    EXPECT_EQ(test::readFile(server.root() + "/renamed.txt"), "wanted") << harness.logText();
    EXPECT_EQ(namesIn(server.root() + "/sub"), subNames);
    // The session is back where the view is, and the cached listing of the folder left
    // shows the new name when the view returns to it.
    EXPECT_EQ(host->control().session()->currentRemoteDirectory(), "/sub");
    EXPECT_EQ(harness.remoteView.currentPath(), "/sub");
    ASSERT_TRUE(harness.remoteView.back());
    ASSERT_TRUE(idle()) << harness.logText();
    EXPECT_GE(index("renamed.txt"), 0);
    EXPECT_LT(index("wanted.txt"), 0);
}

TEST_F(RequestsByNameTest, EntriesGoneFromTheirFolderAreSkippedNeverReplaced) {
    const int unwanted = index("unwanted.txt");
    const int wanted = index("wanted.txt");
    // Both removed on the server after the listing the user acts on.
    fs::remove(server.root() + "/unwanted.txt");
    fs::remove(server.root() + "/wanted.txt");
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    ASSERT_TRUE(harness.remoteView.remove({unwanted}));
    ASSERT_TRUE(harness.remoteView.get(home.work(), {wanted}, test::kImage));
    ASSERT_TRUE(idle()) << harness.logText();
    EXPECT_TRUE(logHas("*** unwanted.txt no longer on the server; skipped")) << harness.logText();
    EXPECT_TRUE(logHas("*** wanted.txt no longer on the server; skipped")) << harness.logText();
    EXPECT_FALSE(logHas("DELETEing")) << harness.logText();
    EXPECT_FALSE(logHas("GETing")) << harness.logText();
    EXPECT_EQ(namesIn(server.root() + "/sub"), subNames);
    EXPECT_EQ(namesIn(server.root()), (std::vector<std::string>{"other3.txt", "sub"}));
    for (const char* name : {"wanted.txt", "precious1.txt", "precious2.txt", "other3.txt"})
        EXPECT_FALSE(fs::exists(home.work() + "/" + name)) << name;
    EXPECT_EQ(harness.outlets.exitBits(), exitbit::kGetFailed);
}

TEST_F(RequestsByNameTest, AFileRemovedBeforeItsDownloadFailsAloneWithTheExitBit) {
    // No change of directory: the file was listed, then went on the server.
    fs::remove(server.root() + "/wanted.txt");
    ASSERT_TRUE(harness.remoteView.get(home.work(), {index("wanted.txt"), index("other3.txt")},
                                       test::kImage));
    ASSERT_TRUE(idle()) << harness.logText();
    EXPECT_EQ(test::readFile(home.work() + "/other3.txt"), "other");
    EXPECT_FALSE(fs::exists(home.work() + "/wanted.txt"));
    EXPECT_FALSE(fs::exists(home.work() + "/wanted.txt.part"));
    EXPECT_EQ(harness.outlets.exitBits(), exitbit::kGetFailed | exitbit::kReceived);
    EXPECT_EQ(namesIn(server.root()),
              (std::vector<std::string>{"other3.txt", "sub", "unwanted.txt"}));
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

TEST_F(RequestsByNameTest, AnUploadQueuedBehindAChangeOfDirectoryLandsWhereItWasDropped) {
    fs::create_directories(home.work());
    test::writeFile(home.work() + "/dropped.txt", "dropped");
    test::writeFile(home.work() + "/into-sub.txt", "into sub");
    // Dropped on the folder shown ("/"), then on the folder "sub" of it, while the view
    // is on its way into "sub".
    const std::string shown = harness.remoteView.shownDirectory();
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    ASSERT_TRUE(harness.remoteView.put({home.work() + "/dropped.txt"}, shown, test::kImage));
    ASSERT_TRUE(harness.remoteView.put({home.work() + "/into-sub.txt"}, "/sub", test::kImage));
    ASSERT_TRUE(idle()) << harness.logText();
    EXPECT_EQ(test::readFile(server.root() + "/dropped.txt"), "dropped") << harness.logText();
    EXPECT_EQ(test::readFile(server.root() + "/sub/into-sub.txt"), "into sub");
    EXPECT_FALSE(fs::exists(server.root() + "/sub/dropped.txt"));
    EXPECT_EQ(harness.outlets.exitBits(), exitbit::kSent);
    EXPECT_EQ(harness.remoteView.currentPath(), "/sub");
}

}  // namespace
}  // namespace nubo

namespace nubo {
namespace {

TEST_F(RequestsByNameTest, AListingFileQueuedBehindAChangeOfDirectoryListsTheFolderShown) {
    fs::create_directories(home.work());
    const std::string shown = harness.remoteView.shownDirectory();
    ASSERT_TRUE(harness.remoteView.openEntry(index("sub")));
    ASSERT_TRUE(
        host->control().session()->enqueue(ListToFileRequest{shown, home.work() + "/list.txt"}));
    ASSERT_TRUE(idle()) << harness.logText();
    const std::string listing = test::readFile(home.work() + "/list.txt");
    EXPECT_NE(listing.find(" wanted.txt\n"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("precious"), std::string::npos) << listing;
    EXPECT_EQ(harness.remoteView.currentPath(), "/sub");
    EXPECT_EQ(harness.outlets.exitBits(), 0u);
}

}  // namespace
}  // namespace nubo
