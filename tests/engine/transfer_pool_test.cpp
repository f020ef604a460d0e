// Batches of many files over several connections to one server: what arrives, what the
// server's limits do to the pool, and what a broken or refused file costs the rest.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/control_connection.h"
#include "engine/ftp_session.h"
#include "engine/main_outlets.h"
#include "engine/session_worker.h"
#include "sites/restart_database.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/requests.h"
#include "tests/support/session_harness.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

namespace fs = std::filesystem;
using test::PyFtpdServer;
using test::readFile;
using test::SessionHarness;
using test::waitFor;
using test::writeFile;

// Distinct contents of distinct sizes, so that a file written under another's name or
// cut short shows.
std::string contentOf(int i, size_t size) {
    std::string text(size, '\0');
    for (size_t k = 0; k < size; ++k) {
        text[k] = static_cast<char>((k * 31 + static_cast<size_t>(i) * 7) % 251);
    }
    return text;
}

int64_t modifiedSeconds(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : -1;
}

int countLines(const std::vector<std::string>& lines, const std::string& part) {
    int count = 0;
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos)
            ++count;
    }
    return count;
}

class TransferPoolTest : public ::testing::Test {
  protected:
    explicit TransferPoolTest(const std::vector<std::string>& serverArgs = {})
        : server(serverArgs) {}
    void SetUp() override {
        ASSERT_TRUE(server.running()) << server.startError();
        h.simultaneousTransfers = 4;
        fs::create_directories(server.root() + "/files");
    }
    void TearDown() override {
        if (worker) {
            session->setQuitWhenDone(true);
            worker->join();
        }
    }
    // A tree of `count` files over the folder and two subfolders of it.
    void makeTree(const std::string& path, int count, size_t size) {
        fs::create_directories(path + "/sub/deeper");
        for (int i = 0; i < count; ++i) {
            const std::string folder =
                i % 3 == 0 ? path : (i % 3 == 1 ? path + "/sub" : path + "/sub/deeper");
            char name[32];
            std::snprintf(name, sizeof name, "/f%02d.dat", i);
            writeFile(folder + name, contentOf(i, size + static_cast<size_t>(i)));
        }
    }
    // Every file of `from` is in `to` with the same bytes; the number of files compared.
    static int expectSameTree(const std::string& from, const std::string& to) {
        int files = 0;
        for (const auto& item : fs::recursive_directory_iterator(from)) {
            const std::string relative = fs::relative(item.path(), from).string();
            if (item.is_regular_file()) {
                ++files;
                EXPECT_TRUE(readFile(item.path().string()) == readFile(to + "/" + relative))
                    << relative << " differs";
            }
        }
        return files;
    }
    void connect() {
        worker = std::make_unique<SessionWorker>(h.makeSession(server.url("files", true)));
        session = worker->session();
        worker->start();
        ASSERT_TRUE(waitFor([&] { return session->completedRequests() >= 1; })) << h.logText();
    }
    void run(SessionRequest request) {
        ASSERT_TRUE(session->enqueue(std::move(request)));
        ASSERT_TRUE(waitFor([&] { return session->idle(); }, 60000)) << h.logText();
    }
    // Connections the batch opened besides the session's own.
    int extraConnections() const { return countLines(h.log.Lines(), " for the batch"); }

    PyFtpdServer server;
    SessionHarness h;
    std::unique_ptr<SessionWorker> worker;
    FtpSession* session = nullptr;
    test::TempFolder temp{"nubo-pool"};
};

TEST_F(TransferPoolTest, ATreeTravelsWholeBothWaysOverSeveralConnections) {
    makeTree(server.root() + "/files/tree", 30, 3000);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 30);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
    EXPECT_GE(extraConnections(), 1) << h.logText();
    EXPECT_LE(extraConnections(), 3) << h.logText();
    // Each extra connection's lines say which it is; the session is back where it was.
    EXPECT_GE(countLines(h.log.Lines(), "[2] <RETR f"), 1);
    EXPECT_EQ(session->currentRemoteDirectory(), "/files");
    EXPECT_EQ(h.remoteView.currentPath(), "/files");
    // The files' own times, asked for each folder's files back to back, came along.
    EXPECT_EQ(modifiedSeconds(temp.path() + "/tree/sub/f01.dat"),
              modifiedSeconds(server.root() + "/files/tree/sub/f01.dat"));

    // The progress counted the batch, not one file.
    TransferProgress last;
    for (const TransferProgress& p : h.outlets.progress()) {
        if (p.filesTotal > 0)
            last = p;
    }
    EXPECT_EQ(last.filesTotal, 30);
    EXPECT_EQ(last.filesDone, 30);

    // And back up into another folder.
    run(PutRequest{"/files", {temp.path() + "/tree"}, test::kImage});
    fs::rename(server.root() + "/files/tree", server.root() + "/original");
    EXPECT_EQ(expectSameTree(temp.path() + "/tree", server.root() + "/original"), 30);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived | exitbit::kSent) << h.logText();
}

TEST_F(TransferPoolTest, FilesSentOverOtherConnectionsShowInTheRemoteView) {
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i) {
        paths.push_back(temp.path() + "/up" + std::to_string(i) + ".dat");
        writeFile(paths.back(), contentOf(i, 1000 + static_cast<size_t>(i)));
    }
    connect();
    run(PutRequest{{}, paths, test::kImage});
    EXPECT_GE(extraConnections(), 1) << h.logText();
    for (int i = 0; i < 6; ++i) {
        const std::string name = "up" + std::to_string(i) + ".dat";
        EXPECT_EQ(readFile(server.root() + "/files/" + name),
                  contentOf(i, 1000 + static_cast<size_t>(i)));
        RemoteEntry shown;
        const int at = h.remoteView.findEntryByName(name, false);
        ASSERT_GE(at, 0) << name << " is not in the view";
        ASSERT_TRUE(h.remoteView.entryAt(at, &shown));
        EXPECT_EQ(shown.size, 1000 + i);
    }
    // The Transfers pane knew each upload's size, waiting or running: its percent, the
    // batch's progress and time left count them.
    const std::vector<TaskInfo> sent = h.queue.tasks(TaskState::Done);
    ASSERT_EQ(sent.size(), 6u);
    int64_t sizes = 0;
    for (const TaskInfo& task : sent) {
        const int i = task.spec.name[2] - '0';
        EXPECT_EQ(task.spec.size, 1000 + i) << task.spec.name;
        sizes += 1000 + i;
    }
    EXPECT_EQ(h.queue.batch().expected, sizes);
}

TEST_F(TransferPoolTest, UpdateOnlyDecidesFileByFileOnEveryConnection) {
    makeTree(server.root() + "/files/tree", 12, 500);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    ASSERT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 12);
    // One file changes on the server (newer, another size); the rest are as fetched.
    writeFile(server.root() + "/files/tree/sub/f04.dat", "changed");
    const std::string before = h.logText();
    run(test::namedGet(temp.path(), "tree", test::updateOnly(test::kImage)));
    const std::string second = h.logText().substr(before.size());
    EXPECT_EQ(readFile(temp.path() + "/tree/sub/f04.dat"), "changed");
    EXPECT_EQ(test::countOf(second, "<RETR "), 1u) << second;
    EXPECT_EQ(test::countOf(second, "... Update-ONLY; skipping GET of "), 11u) << second;
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived | exitbit::kGetSkipped);
}

TEST_F(TransferPoolTest, ANewSettingAppliesFromTheNextBatch) {
    makeTree(server.root() + "/files/tree", 9, 100);
    connect();
    h.config.SetInt("SimultaneousTransfers", 1);
    session->settingChanged("SimultaneousTransfers");
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 9);
    EXPECT_EQ(extraConnections(), 0) << h.logText();
    h.config.SetInt("SimultaneousTransfers", 3);
    session->settingChanged("SimultaneousTransfers");
    fs::remove_all(temp.path() + "/tree");
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 9);
    EXPECT_GE(extraConnections(), 1) << h.logText();
    EXPECT_LE(extraConnections(), 2) << h.logText();
    EXPECT_NE(h.logText().find("... 9 of 9 files ended, over "), std::string::npos);
}

TEST_F(TransferPoolTest, OneFileStaysOneConnection) {
    writeFile(server.root() + "/files/only.dat", contentOf(1, 5000));
    connect();
    run(test::namedGet(temp.path(), "only.dat", test::kImage));
    EXPECT_EQ(readFile(temp.path() + "/only.dat"), contentOf(1, 5000));
    EXPECT_EQ(extraConnections(), 0) << h.logText();
}

TEST_F(TransferPoolTest, WithOneConnectionSetTheBatchNeverOpensAnother) {
    h.simultaneousTransfers = 1;
    makeTree(server.root() + "/files/tree", 9, 100);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 9);
    EXPECT_EQ(extraConnections(), 0) << h.logText();
}

TEST(LoadRefusalTest, RepliesThatSpeakOfLoadAreToldFromAWrongPassword) {
    EXPECT_TRUE(ControlConnection::speaksOfLoad(
        "530 Sorry, the maximum number of clients (2) from your host are already connected."));
    EXPECT_TRUE(ControlConnection::speaksOfLoad("530 Too many connections (2) from this host"));
    EXPECT_TRUE(ControlConnection::speaksOfLoad("530 Server overloaded, TRY AGAIN LATER"));
    EXPECT_FALSE(ControlConnection::speaksOfLoad("530 Login incorrect."));
    EXPECT_FALSE(ControlConnection::speaksOfLoad("530 Authentication failed."));
}

class CrowdedServerTest : public TransferPoolTest {
  protected:
    CrowdedServerTest() : TransferPoolTest({"--refuse-login-beyond", "2"}) {}
};

TEST_F(CrowdedServerTest, ConnectionsTurnedAwayForLoadLowerTheLimitAndNothingIsLost) {
    makeTree(server.root() + "/files/tree", 24, 2000);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 24);
    // Never a failed login, nor a failed file.
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
    EXPECT_FALSE(h.logText().find("failed to log in") != std::string::npos) << h.logText();
    EXPECT_TRUE(h.logText().find("the server takes no more connections") != std::string::npos)
        << h.logText();
    EXPECT_EQ(h.learnedLimit, 2);
    const std::string before = server.serverLog();

    EXPECT_NE(h.logText().find("... going on with 2 connections to this server"),
              std::string::npos);

    // The next batch of the same session asks for no connection it would refuse, and
    // neither does the next session told the limit (as the next run is).
    fs::remove_all(temp.path() + "/tree");
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 24);
    EXPECT_EQ(test::countOf(server.serverLog(), "refused for load"),
              test::countOf(before, "refused for load"));
    worker->session()->setQuitWhenDone(true);
    worker->join();
    worker.reset();
    fs::remove_all(temp.path() + "/tree");
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 24);
    const std::string log = server.serverLog();
    EXPECT_GE(test::countOf(before, "refused for load"), 1u);
    EXPECT_EQ(test::countOf(log, "refused for load"), test::countOf(before, "refused for load"))
        << log;
}

TEST_F(TransferPoolTest, AWrongPasswordStaysAWrongPassword) {
    auto wrong = std::make_unique<FtpSession>(
        FtpUrl("ftp://alice:wrong@127.0.0.1:" + std::to_string(server.port()) + "/",
               SessionHarness::urlDefaults()),
        h.context());
    EXPECT_FALSE(wrong->start());
    EXPECT_FALSE(wrong->refusedForLoad());
    EXPECT_EQ(h.outlets.exitBits() & exitbit::kLoginFailed, exitbit::kLoginFailed);
    EXPECT_NE(h.logText().find("failed to log in"), std::string::npos);
}

TEST_F(TransferPoolTest, TheWalkStaysABoundedDistanceAheadOfTheTransfers) {
    // Folder after folder of small files: listing one is quicker than moving its files,
    // so a walk without a bound would have the whole tree waiting in memory.
    constexpr int kFolders = 20, kFiles = 10, kMostQueued = 8;
    for (int folder = 0; folder < kFolders; ++folder) {
        char path[64];
        std::snprintf(path, sizeof path, "/files/wide/d%02d", folder);
        fs::create_directories(server.root() + path);
        for (int i = 0; i < kFiles; ++i) {
            writeFile(server.root() + path + "/f" + std::to_string(i) + ".dat",
                      contentOf(folder * kFiles + i, 100));
        }
    }
    h.poolMostQueued = kMostQueued;
    connect();
    run(test::namedGet(temp.path(), "wide", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/wide", temp.path() + "/wide"),
              kFolders * kFiles);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
    // Whenever the walk lists a folder, the files it found before and whose transfer has
    // not begun are at most the bound and what the connections hold in hand.
    int found = 0;
    int begun = 0;
    int farthest = 0;
    for (const std::string& line : h.log.Lines()) {
        if (line.rfind("LISTing /files/wide/d", 0) == 0) {
            farthest = std::max(farthest, found - begun);
            found += kFiles;
        } else if (line.find("<RETR f") != std::string::npos) {
            ++begun;
        }
    }
    EXPECT_EQ(found, kFolders * kFiles);
    EXPECT_LE(farthest, kMostQueued + 4) << h.logText();
    EXPECT_NE(h.logText().find("... 200 of 200 files ended"), std::string::npos);

    // Up again into a folder of its own: the walk that takes files in between goes on
    // in the folder it was in, and every file lands in its own.
    fs::create_directories(server.root() + "/files/back");
    run(PutRequest{"/files/back", {temp.path() + "/wide"}, test::kImage});
    EXPECT_EQ(expectSameTree(temp.path() + "/wide", server.root() + "/files/back/wide"),
              kFolders * kFiles);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived | exitbit::kSent) << h.logText();
    EXPECT_EQ(session->currentRemoteDirectory(), "/files");
}

class BrokenBatchTest : public TransferPoolTest {
  protected:
    BrokenBatchTest()
        : TransferPoolTest(
              {"--drop-file", "f07.dat", "--drop-after", "3000", "--refuse-retr", "f04.dat"}) {}
};

TEST_F(BrokenBatchTest, ARefusedFileSetsItsBitAndADroppedOneResumes) {
    makeTree(server.root() + "/files/tree", 15, 10000);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    // f04 was refused and is not there; every other file arrived whole, f07 resumed.
    fs::remove(server.root() + "/files/tree/sub/f04.dat");
    EXPECT_FALSE(fs::exists(temp.path() + "/tree/sub/f04.dat"));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 14);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived | exitbit::kGetFailed) << h.logText();
    EXPECT_NE(h.logText().find("Restarting GET of f07.dat"), std::string::npos) << h.logText();
    EXPECT_NE(h.logText().find("<REST 3000"), std::string::npos) << h.logText();
    EXPECT_FALSE(fs::exists(temp.path() + "/tree/sub/f07.dat.part"));
    // The one refusal among fifteen files is said at the end, in the log and in words
    // on the status line; the resumed file is one task, done.
    EXPECT_NE(h.logText().find("... batch done: 14 transferred, 1 failed, 0 skipped of 15"),
              std::string::npos)
        << h.logText();
    EXPECT_EQ(h.outlets.statuses().back(), "batch done: 14 transferred, 1 failed, 0 skipped of 15");
}

class OftenBrokenBatchTest : public TransferPoolTest {
  protected:
    OftenBrokenBatchTest()
        : TransferPoolTest(
              {"--drop-file", "f05.dat", "--drop-after", "2500", "--drop-times", "5"}) {}
};

TEST_F(OftenBrokenBatchTest, BreaksThatEachMoveBytesAreResumedUntilTheFileIsWhole) {
    // More breaks than a file has tries: each moved bytes, so each starts the count again.
    makeTree(server.root() + "/files/tree", 8, 11000);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 8);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
    // More breaks than the three tries, each resumed after the first wait.
    const size_t restarts = test::countOf(h.logText(), "Restarting GET of f05.dat");
    EXPECT_GE(restarts, 4u) << h.logText();
    EXPECT_EQ(test::countOf(h.logText(), "logging in again in 1 seconds (1 of 3)"), restarts)
        << h.logText();
}

// f05.dat breaks after 2500 bytes; its resumption then loses the line at the RETR, before
// any byte, on whichever connection took it.
class LostResumptionBatchTest : public TransferPoolTest {
  protected:
    LostResumptionBatchTest()
        : TransferPoolTest(
              {"--drop-file", "f05.dat", "--drop-after", "2500", "--hang-up-resumed", "1"}) {}
};

TEST_F(LostResumptionBatchTest, AResumptionLostAtItsStartStillOwnsThePartialFile) {
    makeTree(server.root() + "/files/tree", 8, 11000);
    connect();
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 8);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
    // Both resumptions went on from the bytes kept, in the one partial file, and nothing
    // else is left beside the files.
    EXPECT_EQ(test::countOf(h.logText(), "<REST 2500"), 2u) << h.logText();
    EXPECT_EQ(expectSameTree(temp.path() + "/tree", server.root() + "/files/tree"), 8);
}

// Uploads of f05.dat break after 50000 bytes: five times, the server keeping what came;
// or every time, the server keeping none of it (as a TLS server that stores whole records
// only may do with the last ones).
class BrokenUploadBatchTest : public TransferPoolTest {
  protected:
    explicit BrokenUploadBatchTest(const std::vector<std::string>& more = {"--drop-times", "5"})
        : TransferPoolTest(withDrops(more)) {}
    static std::vector<std::string> withDrops(std::vector<std::string> more) {
        more.insert(more.begin(), {"--drop-file", "f05.dat", "--drop-after", "50000"});
        return more;
    }
    std::string bigFile() const { return temp.path() + "/tree/sub/deeper/f05.dat"; }
    void sendTree() {
        makeTree(temp.path() + "/tree", 8, 3000);
        writeFile(bigFile(), contentOf(5, 1000000));
        connect();
        run(PutRequest{"/files", {temp.path() + "/tree"}, test::kImage});
    }
};

TEST_F(BrokenUploadBatchTest, BreaksTheServerKeptAreResumedUntilTheFileIsWhole) {
    sendTree();
    EXPECT_EQ(expectSameTree(temp.path() + "/tree", server.root() + "/files/tree"), 8);
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kSent) << h.logText();
    // More breaks than a file has tries: each resumption found more on the server.
    EXPECT_EQ(test::countOf(h.logText(), "Restarting PUT of f05.dat"), 5u) << h.logText();
    EXPECT_EQ(test::countOf(h.logText(), "<APPE f05.dat"), 5u) << h.logText();
}

class UnstoredUploadBatchTest : public BrokenUploadBatchTest {
  protected:
    UnstoredUploadBatchTest() : BrokenUploadBatchTest({"--drop-times", "0", "--drop-unstored"}) {}
};

TEST_F(UnstoredUploadBatchTest, BytesTheServerNeverKeptAreNoHeadwayAndTheFileIsGivenUp) {
    // Every attempt sent bytes; none was kept, so the three tries end the file and the
    // batch, instead of trying again for ever.
    sendTree();
    EXPECT_EQ(h.outlets.exitBits(), exitbit::kSent | exitbit::kPutFailed | exitbit::kConnectFailed)
        << h.logText();
    EXPECT_EQ(test::countOf(h.logText(), "Restarting PUT of f05.dat"), 3u) << h.logText();
    EXPECT_NE(h.logText().find("... transfer not resumed after 3 attempts"), std::string::npos);
    EXPECT_EQ(fs::file_size(server.root() + "/files/tree/sub/deeper/f05.dat"), 0u);
    fs::remove(bigFile());
    EXPECT_EQ(expectSameTree(temp.path() + "/tree", server.root() + "/files/tree"), 7);
}

class SlowBatchTest : public TransferPoolTest {
  protected:
    SlowBatchTest() : TransferPoolTest({"--rate", "40000"}) {}
    // What a Stop keeps goes into a restart database, as the program's does.
    void keepStoppedFiles() {
        db.takeSlot(false);
        h.restart = &db;
        h.config.SetInt("Restart", 1);
    }

    test::TempFolder data{"nubo-pool-data"};
    RestartDatabase db{data.path() + "/"};
};

TEST_F(SlowBatchTest, StopEndsEveryConnectionOfTheBatch) {
    makeTree(server.root() + "/files/tree", 9, 200000);
    connect();
    ASSERT_TRUE(session->enqueue(test::namedGet(temp.path(), "tree", test::kImage)));
    // Stop once three connections are moving files.
    const auto moving = [&] {
        int partial = 0;
        for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
            if (item.path().extension() == ".part" && fs::file_size(item.path()) > 0)
                ++partial;
        }
        return partial;
    };
    ASSERT_TRUE(waitFor([&] { return moving() >= 3; }, 30000)) << h.logText();
    session->abort();
    ASSERT_TRUE(waitFor([&] { return session->idle(); }, 30000)) << h.logText();
    const std::vector<std::string> lines = h.log.Lines();
    EXPECT_GE(countLines(lines, "[2] <ABOR"), 1) << h.logText();
    EXPECT_GE(countLines(lines, "[3] <ABOR"), 1) << h.logText();
    EXPECT_GE(countLines(lines, "[2] <QUIT"), 1) << h.logText();
    // The rest of the batch never started (a file taken just as the stop came may have
    // been asked for), and no file was left half written under its name.
    EXPECT_LT(countLines(lines, "<RETR"), 9) << h.logText();
    for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
        if (item.is_regular_file()) {
            const std::string relative = fs::relative(item.path(), temp.path()).string();
            EXPECT_TRUE(readFile(item.path().string()) ==
                        readFile(server.root() + "/files/" + relative))
                << relative;
        }
    }
}

TEST_F(SlowBatchTest, FilesStoppedOnEveryConnectionAreResumedByTheNextGet) {
    keepStoppedFiles();
    makeTree(server.root() + "/files/tree", 6, 200000);
    connect();
    ASSERT_TRUE(session->enqueue(test::namedGet(temp.path(), "tree", test::kImage)));
    const auto parts = [&] {
        std::vector<std::string> found;
        for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
            if (item.path().extension() == ".part" && fs::file_size(item.path()) > 0)
                found.push_back(item.path().string());
        }
        return found;
    };
    ASSERT_TRUE(waitFor([&] { return parts().size() >= 3; }, 30000)) << h.logText();
    session->abort();
    ASSERT_TRUE(waitFor([&] { return session->idle(); }, 30000)) << h.logText();
    // What arrived stays, on the walking session's connection and on the others.
    const size_t stopped = parts().size();
    EXPECT_GE(stopped, 3u) << h.logText();
    EXPECT_GE(countLines(h.log.Lines(), "] ... stopped; "), 2) << h.logText();

    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(test::countOf(h.logText(), "was left unfinished before; resuming what arrived then"),
              stopped)
        << h.logText();
    EXPECT_TRUE(parts().empty());
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 6);
    EXPECT_EQ(expectSameTree(temp.path() + "/tree", server.root() + "/files/tree"), 6);
    db.freeSlot();
}

// A running file stopped alone (the pane's "Stop this one"): its connection ends that
// transfer with ABOR, keeps what arrived for a later Get, and goes on with the next file;
// every other file of the batch arrives whole.
TEST_F(SlowBatchTest, ARunningFileStoppedAloneKeepsWhatArrivedWhileTheOthersGoOn) {
    keepStoppedFiles();
    h.simultaneousTransfers = 2;
    makeTree(server.root() + "/files/tree", 6, 120000);
    connect();
    ASSERT_TRUE(session->enqueue(test::namedGet(temp.path(), "tree", test::kImage)));
    // The first file that has moved some bytes on its connection.
    TaskInfo moving;
    ASSERT_TRUE(waitFor(
        [&] {
            for (const TaskInfo& task : h.queue.tasks(TaskState::Active)) {
                if (task.bytes > 0) {
                    moving = task;
                    return true;
                }
            }
            return false;
        },
        30000))
        << h.logText();
    ASSERT_TRUE(session->withdrawPoolTask(moving.id)) << h.logText();
    ASSERT_TRUE(waitFor([&] { return session->idle(); }, 60000)) << h.logText();
    const std::string name = moving.spec.name;
    TaskInfo ended;
    ASSERT_TRUE(h.queue.task(moving.id, &ended));
    EXPECT_EQ(ended.state, TaskState::Stopped) << h.logText();
    const TaskCounts counts = h.queue.counts();
    EXPECT_EQ(counts.done, 5) << h.logText();
    EXPECT_EQ(counts.stopped, 1);
    EXPECT_EQ(countLines(h.log.Lines(), "... stopped; "), 1) << h.logText();
    // One connection stopped one file: no second ABOR, no connection given up.
    EXPECT_EQ(countLines(h.log.Lines(), "<ABOR"), 1) << h.logText();
    EXPECT_EQ(countLines(h.log.Lines(), "logging in again"), 0) << h.logText();
    std::vector<fs::path> parts;
    for (const auto& item : fs::recursive_directory_iterator(temp.path())) {
        if (item.path().extension() == ".part")
            parts.push_back(item.path());
    }
    ASSERT_EQ(parts.size(), 1u) << h.logText();
    EXPECT_GT(fs::file_size(parts[0]), 0u);
    EXPECT_NE(parts[0].filename().string().find(name), std::string::npos) << parts[0];

    // The next Get of the tree goes on from what arrived.
    run(test::namedGet(temp.path(), "tree", test::kImage));
    EXPECT_EQ(test::countOf(h.logText(), "was left unfinished before; resuming what arrived then"),
              1u)
        << h.logText();
    EXPECT_EQ(expectSameTree(server.root() + "/files/tree", temp.path() + "/tree"), 6);
    EXPECT_FALSE(fs::exists(parts[0]));
    db.freeSlot();
}

// Files whose partial names would meet, moving at once on several connections: slow
// data connections keep them all in flight together.
class CollidingNamesBatchTest : public TransferPoolTest {
  protected:
    CollidingNamesBatchTest() : TransferPoolTest({"--rate", "40000", "--list-twice", "dup.dat"}) {}
    // Serves the files in the folder `name` of the server's "files", downloads the
    // folder and compares it whole: nothing else is left in it.
    void expectFetchedWhole(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& files) {
        fs::create_directories(server.root() + "/files/" + name);
        for (const auto& [file, content] : files) {
            writeFile(server.root() + "/files/" + name + "/" + file, content);
        }
        connect();
        run(test::namedGet(temp.path(), name, test::kImage));
        EXPECT_EQ(expectSameTree(server.root() + "/files/" + name, temp.path() + "/" + name),
                  static_cast<int>(files.size()));
        EXPECT_EQ(h.outlets.exitBits(), exitbit::kReceived) << h.logText();
        for (const auto& item : fs::directory_iterator(temp.path() + "/" + name)) {
            EXPECT_TRUE(fs::exists(server.root() + "/files/" + name + "/" +
                                   item.path().filename().string()))
                << item.path() << " is left behind";
        }
    }
};

TEST_F(CollidingNamesBatchTest, AFileAndItsDotPartNamesakeKeepTheirOwnBytes) {
    // "x.part" ends first, while "x" still gathers its bytes.
    expectFetchedWhole("mirror", {{"x", contentOf(1, 400000)}, {"x.part", contentOf(2, 100000)}});
}

TEST_F(CollidingNamesBatchTest, LongNamesSharingTheirStartGetPartialFilesOfTheirOwn) {
    const std::string common(250, 'n');
    expectFetchedWhole("long", {{common + "aaaaa", contentOf(3, 300000)},
                                {common + "bbbbb", contentOf(4, 300001)}});
}

TEST_F(CollidingNamesBatchTest, ANameListedTwiceIsFetchedOnce) {
    expectFetchedWhole("twice",
                       {{"dup.dat", contentOf(5, 300000)}, {"other.dat", contentOf(6, 100000)}});
    EXPECT_EQ(countLines(h.log.Lines(), "<RETR dup.dat"), 1) << h.logText();
}

}  // namespace
}  // namespace nubo
