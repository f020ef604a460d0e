#include "engine/ftp_url.h"

#include <gtest/gtest.h>

#include "base/config_store.h"
#include "engine/url_defaults.h"

namespace nubo {
namespace {

class FtpUrlTest : public ::testing::Test {
  protected:
    const UrlDefaults d = UrlDefaults::standard("me@example.org");
};

TEST_F(FtpUrlTest, HostAloneTakesEveryDefault) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp.example.org", d));
    EXPECT_EQ(url.scheme, "ftp");
    EXPECT_EQ(url.user, "anonymous");
    EXPECT_EQ(url.password, "me@example.org");
    EXPECT_EQ(url.host, "ftp.example.org");
    EXPECT_EQ(url.port, "21");
    EXPECT_EQ(url.path, "");
    EXPECT_EQ(url.type, 0);
    EXPECT_TRUE(url.schemeDefaulted && url.userDefaulted && url.portDefaulted);
    EXPECT_EQ(url.toString(), "ftp.example.org");
    EXPECT_EQ(url.portNumber(), 21u);
}

TEST_F(FtpUrlTest, FullUrlKeepsPathEscapedAndHidesCredentials) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp://bob:p%40ss@host.example:2121/pub/a%20b;type=i", d));
    EXPECT_EQ(url.user, "bob");
    EXPECT_EQ(url.password, "p@ss");
    EXPECT_EQ(url.host, "host.example");
    EXPECT_EQ(url.port, "2121");
    EXPECT_EQ(url.portNumber(), 2121u);
    EXPECT_EQ(url.path, "pub/a%20b");
    EXPECT_EQ(url.decodedPath(), "pub/a b");
    EXPECT_EQ(url.type, 'i');
    EXPECT_FALSE(url.schemeDefaulted || url.userDefaulted || url.portDefaulted);
    EXPECT_EQ(url.toString(), "ftp://host.example:2121/pub/a%20b");
}

TEST_F(FtpUrlTest, Ipv6LiteralsStandInBrackets) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp://bob@[2001:db8::7]:2121/pub", d));
    EXPECT_EQ(url.host, "2001:db8::7");
    EXPECT_EQ(url.port, "2121");
    EXPECT_EQ(url.path, "pub");
    EXPECT_EQ(url.toString(), "ftp://[2001:db8::7]:2121/pub");
    ASSERT_TRUE(url.parse("[::1]", d));
    EXPECT_EQ(url.host, "::1");
    EXPECT_TRUE(url.portDefaulted);
    EXPECT_EQ(url.toString(), "[::1]");
    for (const char* text : {"ftp://[::1", "ftp://[]:21", "ftp://[::1]x:21", "ftp://[::1]21"}) {
        EXPECT_FALSE(url.parse(text, d)) << text;
    }
}

TEST_F(FtpUrlTest, MalformedTextsFail) {
    for (const char* text :
         {"", "://host", "@host", "ftp://", "ftp://host;", "ftp://@host", "ftp://host/dir;type=x",
          "ftp://host/dir;t=d", "ftp://user@", "ftp:///path", "ftp://host;type=dd"}) {
        FtpUrl url;
        EXPECT_FALSE(url.parse(text, d)) << text;
        EXPECT_FALSE(FtpUrl(text, d).isValid()) << text;
    }
}

TEST_F(FtpUrlTest, PathAndTypeForms) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp://host/", d));
    EXPECT_EQ(url.path, "");
    EXPECT_EQ(url.toString(), "ftp://host");

    ASSERT_TRUE(url.parse("ftp://host/dir;", d));
    EXPECT_EQ(url.path, "dir");
    EXPECT_EQ(url.type, 0);

    ASSERT_TRUE(url.parse("ftp://host;type=d", d));
    EXPECT_EQ(url.path, "");
    EXPECT_EQ(url.type, 'd');

    // Only the length and the last character of the suffix are looked at.
    ASSERT_TRUE(url.parse("host/x;xxxxxa", d));
    EXPECT_EQ(url.type, 'a');
}

TEST_F(FtpUrlTest, FirstAtSignEndsTheUserPartEvenInThePath) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp://host/a@b", d));
    EXPECT_EQ(url.user, "host/a");
    EXPECT_EQ(url.host, "b");
    EXPECT_FALSE(url.userDefaulted);
}

TEST_F(FtpUrlTest, EmptyUserWithPasswordAndUserWithoutPassword) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("ftp://:secret@host", d));
    EXPECT_EQ(url.user, "");
    EXPECT_EQ(url.password, "secret");
    EXPECT_FALSE(url.userDefaulted);

    ASSERT_TRUE(url.parse("ftp://bob@host", d));
    EXPECT_EQ(url.user, "bob");
    EXPECT_EQ(url.password, "");
}

TEST_F(FtpUrlTest, SchemeIsNotChecked) {
    FtpUrl url;
    ASSERT_TRUE(url.parse("http://host", d));
    EXPECT_EQ(url.scheme, "http");
    EXPECT_EQ(url.toString(), "http://host");
}

TEST_F(FtpUrlTest, UnescapeLeavesIncompleteEscapesAlone) {
    EXPECT_EQ(FtpUrl::unescape("a%41%4a%4A"), "aAJJ");
    EXPECT_EQ(FtpUrl::unescape("100%"), "100%");
    EXPECT_EQ(FtpUrl::unescape("%4"), "%4");
    EXPECT_EQ(FtpUrl::unescape("%zz%%41"), "%zz%A");
    EXPECT_EQ(FtpUrl::unescape("%00x"), std::string("\0x", 2));
}

TEST_F(FtpUrlTest, OnlyPortsFrom1To65535AreValid) {
    for (const char* text :
         {"host:abc", "host:21:22", "host:-21", "host:0", "host:65536", "host:", "host:21x",
          "ftp://bob:pw@host:+21/pub", "[::1]:0", "host:99999999999999999999", "host: 21"}) {
        FtpUrl url;
        EXPECT_FALSE(url.parse(text, d)) << text;
        EXPECT_FALSE(FtpUrl(text, d).isValid()) << text;
    }
    FtpUrl url;
    ASSERT_TRUE(url.parse("host:65535", d));
    EXPECT_EQ(url.portNumber(), 65535u);
    ASSERT_TRUE(url.parse("ftp://host:1/x", d));
    EXPECT_EQ(url.portNumber(), 1u);
    // Leading zeros write the same number.
    ASSERT_TRUE(url.parse("host:040051", d));
    EXPECT_EQ(url.portNumber(), 40051u);
    EXPECT_EQ(url.toString(), "host:040051");
}

TEST_F(FtpUrlTest, WithoutCredentialsDropsTheUserPart) {
    EXPECT_EQ(FtpUrl::withoutCredentials("ftp://bob:pw@host:abc/x"), "ftp://host:abc/x");
    EXPECT_EQ(FtpUrl::withoutCredentials("bob:pw@host"), "host");
    EXPECT_EQ(FtpUrl::withoutCredentials("ftp://host:0"), "ftp://host:0");
}

TEST_F(FtpUrlTest, SetCredentialsIgnoresAnEmptyUser) {
    FtpUrl url("host", d);
    url.setCredentials("", "x");
    EXPECT_EQ(url.user, "anonymous");
    EXPECT_TRUE(url.userDefaulted);
    url.setCredentials("carol", "pw");
    EXPECT_EQ(url.user, "carol");
    EXPECT_EQ(url.password, "pw");
    EXPECT_FALSE(url.userDefaulted);
}

// A proxy's text is read with its type's port while a site's URL keeps 21: the defaults
// belong to the parse, so neither can see the other's.
TEST_F(FtpUrlTest, EachParseTakesTheDefaultsItIsGiven) {
    UrlDefaults socks = d;
    socks.port = "1080";
    EXPECT_EQ(FtpUrl("proxy.example", socks).portNumber(), 1080u);
    EXPECT_EQ(FtpUrl("host", d).portNumber(), 21u);
    EXPECT_EQ(FtpUrl("ftps://host", socks).portNumber(), 990u);  // implicit TLS's own port
    EXPECT_TRUE(FtpUrl("host", socks).portDefaulted);

    ConfigStore config;
    config.SetString("EMail", "new@example.org");
    const FtpUrl url("host", UrlDefaults::of(config));
    EXPECT_EQ(url.user, "anonymous");
    EXPECT_EQ(url.password, "new@example.org");
}

}  // namespace
}  // namespace nubo
