// Login against a real server (pyftpdlib).
#include <gtest/gtest.h>

#include <string>

#include "engine/ftp_session.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/session_harness.h"

namespace nubo {
namespace {

using test::PyFtpdServer;
using test::SessionHarness;

class RealServerLoginTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.running()) << server.startError(); }

    bool login(const std::string& url) {
        session = h.makeSession(url);
        bool ok = session->start();
        if (ok) {
            session->control().sendCommand("QUIT");
            session->control().readReply();
        }
        session->closeControl();
        return ok;
    }

    PyFtpdServer server;
    SessionHarness h;
    std::unique_ptr<FtpSession> session;
};

TEST_F(RealServerLoginTest, Anonymous) {
    ASSERT_TRUE(login(server.url())) << h.logText() << server.serverLog();
    EXPECT_TRUE(h.logHas(">220 NuboPRO test server ready."));
    EXPECT_TRUE(h.logHas("<USER anonymous"));
    EXPECT_TRUE(h.logHas("<PASS ****"));
    EXPECT_TRUE(h.logHas("... user anonymous logged in"));
    EXPECT_EQ(session->systemText(), "UNIX Type: L8");
    EXPECT_TRUE(
        h.logHas("Connected to 127.0.0.1 [127.0.0.1:" + std::to_string(server.port()) + "]"));
    // The e-mail default went out as the password.
    EXPECT_NE(server.serverLog().find("USER 'anonymous' logged in"), std::string::npos);
    EXPECT_EQ(h.outlets.exitBits(), 0u);
}

TEST_F(RealServerLoginTest, NamedUser) {
    ASSERT_TRUE(login(server.url("", true))) << h.logText();
    EXPECT_TRUE(h.logHas("<USER alice"));
    EXPECT_TRUE(h.logHas("... user alice logged in"));
    EXPECT_EQ(h.observer.events().size(), 1u);
}

TEST_F(RealServerLoginTest, WrongPassword) {
    EXPECT_FALSE(login("ftp://alice:wrong@127.0.0.1:" + std::to_string(server.port())));
    EXPECT_TRUE(h.logHas("... user alice NOT logged in")) << h.logText();
    EXPECT_TRUE(h.logHas("... failed to log in"));
    EXPECT_EQ(h.outlets.exitBits(), 64u);
}

TEST_F(RealServerLoginTest, TypeChangesAgainstARealServer) {
    session = h.makeSession(server.url());
    ASSERT_TRUE(session->start()) << h.logText();
    EXPECT_EQ(session->control().setType(1), 200);
    EXPECT_EQ(session->control().setType(1), 200);
    EXPECT_EQ(session->control().setType(0), 200);
    session->closeControl();
    std::string log = h.logText();
    EXPECT_EQ(log.find("<TYPE I"), log.rfind("<TYPE I"));  // sent once
    EXPECT_NE(log.find("<TYPE A N"), std::string::npos);
}

TEST(RealServerConnectTest, NothingListening) {
    unsigned port = 0;
    {
        PyFtpdServer gone;
        ASSERT_TRUE(gone.running()) << gone.startError();
        port = gone.port();
    }
    SessionHarness h;
    auto session = h.makeSession("ftp://127.0.0.1:" + std::to_string(port));
    EXPECT_FALSE(session->start());
    EXPECT_TRUE(h.logHas("... failed to connect, WinSock err = WSAECONNREFUSED")) << h.logText();
    EXPECT_EQ(h.outlets.exitBits(), 128u);
}

TEST(RealServerConnectTest, UnresolvableHost) {
    SessionHarness h;
    auto session = h.makeSession("ftp://no-such-host.invalid/pub");
    EXPECT_FALSE(session->start());
    EXPECT_TRUE(h.logHas("Connecting to no-such-host.invalid"));
    EXPECT_TRUE(h.logHas("... failed to connect, WinSock err = WSAHOST_NOT_FOUND")) << h.logText();
    EXPECT_EQ(h.outlets.exitBits(), 128u);
}

}  // namespace
}  // namespace nubo
