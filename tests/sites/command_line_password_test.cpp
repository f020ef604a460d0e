#include "sites/command_line_password.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/app_log.h"
#include "base/netrc.h"
#include "engine/ftp_url.h"
#include "tests/support/test_util.h"

namespace nubo {
namespace {

class CommandLinePasswordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::writeFile(netrc,
                        "machine ftp.example.org login alice password fromnetrc\n"
                        "default login guest password guestpw\n");
        ASSERT_EQ(chmod(netrc.c_str(), 0600), 0);
    }
    // The user and password a command line's URL logs in with.
    std::string credentials(const std::string& text, const std::string& handed = "",
                            bool defaultServes = true) {
        FtpUrl url(text, UrlDefaults::standard("me@example.org"));
        CommandLinePassword(log, handed, netrc, defaultServes).complete(text, &url);
        return url.user + ":" + url.password + (url.userDefaulted ? " (defaulted)" : "");
    }

    test::TempFolder home{"nubo-netrc-home"};
    const std::string netrc = home.path() + "/.netrc";
    AppLog log;
};

TEST_F(CommandLinePasswordTest, APasswordWrittenInTheUrlIsKept) {
    EXPECT_EQ(credentials("ftp://alice:typed@ftp.example.org/", "handed"), "alice:typed");
    // Written empty is written: neither the handed one nor the netrc's.
    EXPECT_EQ(credentials("ftp://alice:@ftp.example.org/", "handed"), "alice:");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CommandLinePasswordTest, TheHandedPasswordServesAUrlThatNamesItsUser) {
    // Handed as the URL wrote it: escapes are read as the URL's would be.
    EXPECT_EQ(credentials("ftp://bob@ftp.example.org/", "p%40ss"), "bob:p@ss");
    // A URL without a user logs in anonymously, whatever was handed.
    EXPECT_EQ(credentials("ftp://other.example.org/", "handed"), "guest:guestpw");
}

TEST_F(CommandLinePasswordTest, TheNetrcGivesTheHostsLoginAndPassword) {
    EXPECT_EQ(credentials("ftp://FTP.example.org/pub"), "alice:fromnetrc");
    EXPECT_EQ(credentials("ftp.example.org"), "alice:fromnetrc");
    EXPECT_EQ(credentials("ftp://alice@ftp.example.org/"), "alice:fromnetrc");
    EXPECT_EQ(log.Lines().at(0), "... user alice and password from " + netrc);
    // Another user's entry: not this user's password. The default's login is guest.
    EXPECT_EQ(credentials("ftp://bob@ftp.example.org/"), "bob:");
    EXPECT_EQ(credentials("ftp://elsewhere.example.org/"), "guest:guestpw");
}

// A run started on a shortcut file gets only a "machine" entry that names its host: the
// default login would go to whatever host the shortcut names.
TEST_F(CommandLinePasswordTest, WithoutTheDefaultOnlyTheHostsOwnEntryServes) {
    EXPECT_EQ(credentials("ftp://elsewhere.example.org/", "", false),
              "anonymous:me@example.org (defaulted)");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "... " + netrc +
                                  "'s \"default\" login not used for elsewhere.example.org: a run "
                                  "started on a shortcut uses only a \"machine\" entry that names "
                                  "its host");
    EXPECT_EQ(credentials("ftp://bob@elsewhere.example.org/", "", false), "bob:");
    EXPECT_EQ(credentials("ftp://ftp.example.org/", "", false), "alice:fromnetrc");
    Netrc file;
    file.parse("default login guest password guestpw\n");
    std::string login, password;
    EXPECT_TRUE(file.find("any.example.org", "", &login, &password));
    EXPECT_FALSE(file.find("any.example.org", "", &login, &password, false));
}

TEST_F(CommandLinePasswordTest, ANetrcOthersCanReadIsRefusedWithOneLine) {
    ASSERT_EQ(chmod(netrc.c_str(), 0644), 0);
    EXPECT_EQ(credentials("ftp://ftp.example.org/"), "anonymous:me@example.org (defaulted)");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "*** " + netrc + " not used: it is readable by group or others (mode 0644)");
    // No netrc at all says nothing.
    std::remove(netrc.c_str());
    EXPECT_EQ(credentials("ftp://alice@ftp.example.org/"), "alice:");
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace nubo
