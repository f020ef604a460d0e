// Command-line runs that lose their connection in a transfer: they log in again (after
// 2, 8 and 30 seconds) and resume through the restart record; a file given up waits for
// the next run of the command.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

class CommandLineRetryTest : public ::testing::Test {
  protected:
    // A server that breaks the first `drops` downloads of big.bin (0: every one) after
    // `after` bytes of each (a resumed one after `resumedAfter`, when not negative).
    void startServer(int drops, int after = 100000, int resumedAfter = -1) {
        server = std::make_unique<test::PyFtpdServer>(std::vector<std::string>{
            "--drop-file", "big.bin", "--drop-after", std::to_string(after), "--drop-times",
            std::to_string(drops), "--drop-resumed-after", std::to_string(resumedAfter)});
        ASSERT_TRUE(server->running()) << server->startError();
        fs::create_directories(server->root() + "/pub");
        fs::create_directories(home.work() + "/in");
        // The session's own retries: one connection, as a batch set to one uses. (A
        // batch over several connections resumes its files itself: transfer_pool_test.)
        fs::create_directories(home.config() + "/Tkwa");
        writeFile(home.settingsFile(), "[Settings]\nSimultaneousTransfers=dword:00000001\n");
        writeFile(server->root() + "/pub/before.txt", "first\n");
        writeFile(server->root() + "/pub/after.txt", "last\n");
    }
    ProgramResult get(const std::string& url) {
        ProgramResult result = runNubopro(home,
                                          {"-g", "-u", url, "-d", home.work() + "/in", "-xi",
                                           "before.txt", "big.bin", "after.txt"},
                                          180);
        EXPECT_NE(result.exitCode, -1) << result.errorText;
        return result;
    }
    std::string local(const std::string& name) const { return home.work() + "/in/" + name; }

    test::TestHome home;
    std::unique_ptr<test::PyFtpdServer> server;
};

TEST_F(CommandLineRetryTest, TwoBrokenDownloadsAreResumedToAWholeFile) {
    startServer(2);
    writeFile(server->root() + "/pub/big.bin", patternBytes(350000));
    const ProgramResult result = get(server->url("/pub"));
    EXPECT_EQ(result.exitCode, 0) << result.errorText;
    EXPECT_TRUE(readFile(local("big.bin")) == patternBytes(350000));
    EXPECT_FALSE(fs::exists(local("big.bin.part")));
    const std::string& log = result.errorText;
    EXPECT_EQ(test::countOf(log, "Network error, queue flushed"), 2u) << log;
    // Each attempt moved bytes: the second break counts as a first attempt again.
    EXPECT_EQ(test::countOf(log, "... connection lost; logging in again in 2 seconds (1 of 3)"),
              2u);
    EXPECT_EQ(test::countOf(log, "Restarting GET of big.bin"), 2u);
    EXPECT_NE(log.find("<REST 100000\n"), std::string::npos);
    EXPECT_NE(log.find("<REST 200000\n"), std::string::npos);
    // What came before the break is not fetched again; what came after is fetched once.
    EXPECT_EQ(test::countOf(log, "<RETR before.txt"), 1u);
    EXPECT_EQ(test::countOf(log, "<RETR after.txt"), 1u);
    EXPECT_EQ(readFile(local("before.txt")), "first\n");
    EXPECT_EQ(readFile(local("after.txt")), "last\n");
}

TEST_F(CommandLineRetryTest, BreaksThatEachMoveBytesAreRetriedUntilTheFileIsWhole) {
    // More breaks than a run has attempts: each one moved bytes, so each starts the count
    // of attempts again.
    startServer(4);
    writeFile(server->root() + "/pub/big.bin", patternBytes(450000));
    const ProgramResult result = get(server->url("/pub"));
    EXPECT_EQ(result.exitCode, 0) << result.errorText;
    EXPECT_TRUE(readFile(local("big.bin")) == patternBytes(450000));
    const std::string& log = result.errorText;
    EXPECT_EQ(test::countOf(log, "Restarting GET of big.bin"), 4u) << log;
    EXPECT_EQ(test::countOf(log, "... connection lost; logging in again in 2 seconds (1 of 3)"),
              4u);
    EXPECT_EQ(test::countOf(log, "<RETR after.txt"), 1u);
}

TEST_F(CommandLineRetryTest, ThreeAttemptsInARowWithoutHeadwayEndTheRun) {
    startServer(0, 0);
    writeFile(server->root() + "/pub/big.bin", patternBytes(100000));
    writeFile(local("big.bin"), "the old copy");
    const ProgramResult result = get(server->url("/pub"));
    EXPECT_EQ(result.exitCode, 1 | 8) << "a failed download over a lost connection\n"
                                      << result.errorText;
    const std::string& log = result.errorText;
    EXPECT_EQ(test::countOf(log, "Restarting GET of big.bin"), 3u) << log;
    EXPECT_NE(log.find("... connection lost; logging in again in 30 seconds (3 of 3)"),
              std::string::npos);
    EXPECT_NE(log.find("... transfer not resumed after 3 attempts"), std::string::npos);
    // No attempt brought a byte: the old copy stays as it was.
    EXPECT_EQ(readFile(local("big.bin")), "the old copy") << "no part of it replaced the old copy";
    // The batch goes on with the other files while the broken one waits for its tries.
    EXPECT_EQ(test::countOf(log, "<RETR after.txt"), 1u) << log;
    EXPECT_EQ(readFile(local("after.txt")), "last\n");
}

TEST_F(CommandLineRetryTest, AFileGivenUpIsResumedByTheNextRunOfTheSameCommand) {
    // The first try breaks after 100,000 bytes, the three resumptions before a byte.
    startServer(4, 100000, 0);
    writeFile(server->root() + "/pub/big.bin", patternBytes(350000));
    const ProgramResult first = get(server->url("/pub"));
    EXPECT_EQ(first.exitCode, 1 | 8) << first.errorText;
    EXPECT_EQ(fs::file_size(local("big.bin.part")), 100000u);
    EXPECT_FALSE(fs::exists(local("big.bin")));

    const ProgramResult second = get(server->url("/pub"));
    EXPECT_EQ(second.exitCode, 0) << second.errorText;
    const std::string& log = second.errorText;
    EXPECT_NE(log.find("... big.bin was left unfinished before; resuming what arrived then"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("<REST 100000\n"), std::string::npos) << log;
    EXPECT_TRUE(readFile(local("big.bin")) == patternBytes(350000));
    EXPECT_FALSE(fs::exists(local("big.bin.part")));
}

TEST_F(CommandLineRetryTest, ABrokenUploadIsAppendedTo) {
    startServer(1);
    fs::create_directories(home.work() + "/out");
    writeFile(home.work() + "/out/big.bin", patternBytes(300000));
    writeFile(home.work() + "/out/next.txt", "next\n");
    const ProgramResult result = runNubopro(
        home,
        {"-p", "-u", server->url("/pub"), "-d", home.work() + "/out", "-xi", "big.bin", "next.txt"},
        180);
    EXPECT_EQ(result.exitCode, 0) << result.errorText;
    EXPECT_TRUE(readFile(server->root() + "/pub/big.bin") == patternBytes(300000));
    EXPECT_EQ(readFile(server->root() + "/pub/next.txt"), "next\n");
    const std::string& log = result.errorText;
    EXPECT_EQ(test::countOf(log, "Restarting PUT of big.bin"), 1u) << log;
    EXPECT_EQ(test::countOf(log, "<APPE big.bin"), 1u);
    EXPECT_EQ(test::countOf(log, "<STOR next.txt"), 1u);
}

TEST_F(CommandLineRetryTest, UploadBreaksTheServerKeptAreResumedUntilTheFileIsWhole) {
    // The next run learns from the restart record where the broken attempt began, and
    // finds the server's copy grown beyond it each time.
    startServer(4, 60000);
    fs::create_directories(home.work() + "/out");
    writeFile(home.work() + "/out/big.bin", patternBytes(1000000));
    const ProgramResult result = runNubopro(
        home, {"-p", "-u", server->url("/pub"), "-d", home.work() + "/out", "-xi", "big.bin"}, 180);
    EXPECT_EQ(result.exitCode, 0) << result.errorText;
    EXPECT_TRUE(readFile(server->root() + "/pub/big.bin") == patternBytes(1000000));
    const std::string& log = result.errorText;
    EXPECT_EQ(test::countOf(log, "<APPE big.bin"), 4u) << log;
    EXPECT_EQ(test::countOf(log, "... connection lost; logging in again in 2 seconds (1 of 3)"),
              4u);
}

TEST_F(CommandLineRetryTest, AWrongPasswordIsNotRetried) {
    startServer(2);
    const ProgramResult result =
        get("ftp://alice:wrong@127.0.0.1:" + std::to_string(server->port()) + "/pub");
    EXPECT_EQ(result.exitCode, 4) << "login failed (64 >> 4)\n" << result.errorText;
    EXPECT_EQ(result.errorText.find("logging in again"), std::string::npos) << result.errorText;
}

}  // namespace
}  // namespace nubo
