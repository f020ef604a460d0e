// The Host page against a real pyftpdlib server, offscreen, in both layouts.
#include "sites/ui/host_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "base/app_log.h"
#include "base/config_store.h"
#include "engine/ftp_session.h"
#include "engine/trusted_certificates.h"
#include "platform/registry_key.h"
#include "shell/ui/main_sheet.h"
#include "shell/ui/options_page.h"
#include "shell/ui/sheet_pages.h"
#include "shellext/shortcut_library.h"
#include "sites/ui/qt_diagnostics_sink.h"
#include "tests/gui/gui_test_util.h"
#include "tests/gui/live_host.h"
#include "tests/gui/view_input.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/recording_ports.h"
#include "tests/support/requests.h"
#include "tests/support/restart_slot.h"
#include "tests/support/test_home.h"
#include "tests/support/test_util.h"
#include "tests/support/tls_certificate.h"
#include "views/graph_scale.h"
#include "views/local_directory_model.h"
#include "views/remote_directory_model.h"
#include "views/ui/history_graph.h"
#include "views/ui/remote_page.h"

namespace nubo {
namespace {

using test::pumpUntil;

namespace fs = std::filesystem;

// Whether a widget is the URL box or its edit field (the box takes the focus for its
// field).
bool inUrlBox(QWidget* widget) {
    return widget != nullptr &&
           (widget->objectName() == "hostUrl" || widget->parentWidget()->objectName() == "hostUrl");
}

// Who has the keyboard, for failure messages.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return "nobody";
    return std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString() +
           " in " +
           (focus->parentWidget() ? focus->parentWidget()->objectName().toStdString() : "");
}

// The diagnostics' sink, able to hold a worker once it has resolved its target, so that a
// test can act at a known moment of the run.
class GatedSink : public QtDiagnosticsSink {
  public:
    void targetText(Operation operation, const std::string& text) override {
        {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return open_; });
        }
        QtDiagnosticsSink::targetText(operation, text);
    }
    void close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = true;
};

class HostPageTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << server.startError();
        config.SetInt("Classic", GetParam() ? 1 : 0);
        test::writeFile(server.root() + "/hello.txt", "hello");
        build();
    }
    void TearDown() override {
        sink.open();
        tearDownPage();
    }
    void build() {
        live.start();
        page = std::make_unique<HostPage>(*live.host, sink, GetParam());
        page->show();
    }
    void tearDownPage() {
        if (live.host != nullptr && live.host->control().sessionActive()) {
            live.host->control().logoff();
            pumpUntil([&] { return !live.host->control().sessionActive(); });
        }
        page.reset();
        live.stop();
    }
    // Typing into the URL box, as a user does.
    void type(const std::string& url) {
        page->urlBox()->lineEdit()->setText(QString::fromStdString(url));
        emit page->urlBox()->lineEdit()->textEdited(page->urlBox()->lineEdit()->text());
    }
    bool logHas(const std::string& start) const { return live.logHas(start); }
    std::string logText() const { return live.logText(); }
    QToolButton* toolButton(const QString& tip) const {
        for (QToolButton* button : page->findChildren<QToolButton*>()) {
            if (button->toolTip() == tip)
                return button;
        }
        return nullptr;
    }
    // Queues the download of a file of the server's root into folder.
    bool getFile(const std::string& name, const std::string& folder) {
        return host->control().session()->enqueue(test::namedGet(folder, name));
    }
    template <class Widget>
    Widget* named(const char* name) const {
        return page->findChild<Widget*>(name);
    }
    QLineEdit* urlEdit() const { return named<QComboBox>("hostUrl")->lineEdit(); }
    QLineEdit* userField() const { return named<QLineEdit>("hostUser"); }
    QLineEdit* passwordField() const { return named<QLineEdit>("hostPassword"); }
    QString message() const {
        auto* line = named<QLabel>("hostMessage");
        return line != nullptr ? line->text() : "<no message line>";
    }
    // Clicks into a field and types over its text, as a person does.
    static void typeOver(QLineEdit* field, const std::string& text) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromStdString(text));
    }
    void click(const char* name) const {
        auto* button = named<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The large layout's inner tabs are chosen on their tab bar.
    void clickTab(int index) const {
        if (page->innerTabs() == nullptr)
            return;
        QTabBar* bar = page->innerTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // Runs what was posted before this call (settings notifications, session events).
    void drain() {
        bool done = false;
        context.poster([&done] { done = true; });
        pumpUntil([&] { return done; });
    }
    // Connects to the server's root and waits for the login.
    bool logIn() {
        type(server.url("/", true));
        page->runCurrentAction();
        return pumpUntil([&] { return page->logoffButton()->isEnabled(); });
    }

    GatedSink sink;
    test::LiveHost live{&sink};
    test::TestHome& home = live.home;
    test::PyFtpdServer& server = live.server;
    AppLog& log = live.log;
    ConfigStore& config = live.config;
    test::RecordingOutlets& outlets = live.outlets;
    HostController::Context& context = live.context;
    std::unique_ptr<HostController>& host = live.host;
    std::unique_ptr<HostPage> page;
};

// What only the large layout has: tabs, graphs, statistics.
using LargeHostPageTest = HostPageTest;

TEST_P(HostPageTest, EnterInTheUrlBoxConnectsAndLogoffEnds) {
    EXPECT_TRUE(page->connectButton()->isEnabled());
    EXPECT_FALSE(page->logoffButton()->isEnabled());
    page->urlBox()->setFocus();
    page->urlBox()->lineEdit()->setText(QString::fromStdString(server.url("/", true)));
    emit page->urlBox()->lineEdit()->textEdited(page->urlBox()->lineEdit()->text());
    QTest::keyClick(page->urlBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << log.Lines().back();
    EXPECT_FALSE(page->connectButton()->isEnabled());
    EXPECT_TRUE(page->connectedToEdit()->text().startsWith("127.0.0.1 [127.0.0.1:"))
        << page->connectedToEdit()->text().toStdString();
    page->logoffButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    EXPECT_FALSE(page->logoffButton()->isEnabled());
    EXPECT_EQ(page->connectedToEdit()->text(), "");
}

// A URL typed with its password, for a site the box already lists: once connected the
// box shows the site's name, never the password as typed (a first visit did already).
TEST_P(HostPageTest, APasswordTypedInTheUrlOfAKnownSiteDoesNotStayOnScreen) {
    const std::string typed = server.url("/", true);
    ASSERT_NE(typed.find(":wonderland@"), std::string::npos) << typed;
    ASSERT_TRUE(logIn()) << log.Lines().back();
    EXPECT_EQ(urlEdit()->text().indexOf("wonderland"), -1) << urlEdit()->text().toStdString();
    click("hostLogoff");
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    typeOver(urlEdit(), typed);
    QTest::keyClick(urlEdit(), Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << log.Lines().back();
    EXPECT_EQ(urlEdit()->text().indexOf("wonderland"), -1) << urlEdit()->text().toStdString();
    EXPECT_EQ(passwordField()->text(), "wonderland");
}

TEST_P(HostPageTest, AnIpv6LiteralInTheUrlBoxConnects) {
    test::PyFtpdServer v6({"--ipv6"});
    ASSERT_TRUE(v6.running()) << v6.startError();
    page->urlBox()->setFocus();
    page->urlBox()->lineEdit()->setText(QString::fromStdString(v6.url("", true)));
    emit page->urlBox()->lineEdit()->textEdited(page->urlBox()->lineEdit()->text());
    QTest::keyClick(page->urlBox()->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << log.Lines().back();
    const std::string port = std::to_string(v6.port());
    EXPECT_EQ(page->connectedToEdit()->text().toStdString(), "::1 [::1]:" + port);
    // The site keeps its literal in brackets, without the credentials.
    EXPECT_EQ(page->urlBox()->currentText().toStdString(), "ftp://[::1]:" + port);
    page->logoffButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
}

TEST_P(HostPageTest, AProxyTakesPingAndTraceAwayAndBack) {
    // The large layout drops its two tabs, the classic one disables "&Ping".
    const auto offered = [&] {
        if (page->innerTabs() != nullptr)
            return page->innerTabs()->count() == 3;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == "&Ping")
                return button->isEnabled();
        }
        return false;
    };
    ASSERT_TRUE(offered()) << "no ICMP here";
    config.SetInt("ProxyType", 1);
    page->hostStateChanged();
    EXPECT_FALSE(offered());
    config.SetInt("ProxyType", 0);
    page->hostStateChanged();
    EXPECT_TRUE(offered());
}

TEST_P(HostPageTest, CredentialsAreLimitedInBytesNotLetters) {
    // 40 two-byte letters are 80 bytes: cut to the 31 letters that fit 63 bytes.
    page->userEdit()->setText(QString(40, QChar(0x00e9)));
    emit page->userEdit()->textEdited(page->userEdit()->text());  // as typing does
    EXPECT_LE(page->userEdit()->text().toUtf8().size(), 63);
    EXPECT_EQ(page->userEdit()->text().size(), 31);
}

TEST_P(HostPageTest, PingShowsItsResultsWhereTheLayoutSaysAndABadUrlIsLogged) {
    type("ftp://");
    page->runCurrentAction();
    EXPECT_EQ(log.Lines().back(), "... malformed URL");
    EXPECT_EQ(named<QLabel>("hostMessage")->text(),
              "\"ftp://\" is not an address to connect to, as in ftp://ftp.example.com/");
    EXPECT_TRUE(page->connectButton()->isEnabled());

    type("ftp://127.0.0.1/");
    QPushButton* ping = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == "&Ping")
            ping = button;
    }
    ASSERT_NE(ping, nullptr);
    if (page->innerTabs() != nullptr) {
        page->innerTabs()->setCurrentIndex(1);  // "Pinging": Enter pings
        page->runCurrentAction();
        ASSERT_TRUE(pumpUntil([&] { return page->pingList()->topLevelItemCount() == 4; }, 20000))
            << page->pingList()->topLevelItemCount();
        EXPECT_EQ(page->pingList()->topLevelItem(0)->text(0), "127.0.0.1");
        ASSERT_TRUE(pumpUntil([&] { return ping->isEnabled(); }));
        // The target stays readable, greyed once the ping is over.
        EXPECT_EQ(page->pingTargetEdit()->text(), "localhost [127.0.0.1]");
        EXPECT_FALSE(page->pingTargetEdit()->isEnabled());
        return;
    }
    // Classic: a running status line, and Connect held until 1.5 s after the end. What
    // the page did at the end is read right after its own handler ran.
    bool heldAtTheEnd = false;
    QObject::connect(&sink, &QtDiagnosticsSink::operationFinished, page.get(), [&](bool) {
        heldAtTheEnd = ping->isEnabled() && !page->connectButton()->isEnabled();
    });
    ASSERT_TRUE(ping->isEnabled()) << "no ICMP, or a ping still running";
    ping->click();
    EXPECT_FALSE(page->connectButton()->isEnabled());
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }, 20000));
    EXPECT_TRUE(heldAtTheEnd);
    EXPECT_EQ(page->pingStatusLine()->text(), "");
    const QRegularExpression line(R"(^\[127\.0\.0\.1\]: \d+, \d+, \d+, \d+$)");
    const std::vector<std::string> statuses = outlets.statuses();
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses.front(), "localhost [127.0.0.1]");
    EXPECT_TRUE(line.match(QString::fromStdString(statuses[statuses.size() - 2])).hasMatch())
        << statuses[statuses.size() - 2];
    EXPECT_EQ(statuses.back(), "");
}

TEST_P(HostPageTest, TheRestartQuestionsThreeAnswers) {
    const std::string url = server.url("/");
    const std::string expected =
        "Preserve restart info for '" + url + "'?\n\n(NO will discard restart info!)";
    for (QMessageBox::StandardButton answer :
         {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer);
        tearDownPage();
        test::leaveRestartSlot(home.appData(), url);
        build();
        ASSERT_TRUE(page->restartButton()->isVisible());
        const uint32_t slotsBefore = host->control().restartDatabase().inUseMask();
        QString title, text;
        page->setQuestionBox([&](const QString& t, const QString& x) {
            title = t;
            text = x;
            return answer;
        });
        type(url);
        page->connectButton()->click();
        EXPECT_EQ(title, "Restart Question");
        EXPECT_EQ(text.toStdString(), expected);
        if (answer == QMessageBox::Cancel) {
            EXPECT_FALSE(host->control().sessionActive());
            EXPECT_TRUE(page->connectButton()->isEnabled());
            EXPECT_TRUE(page->restartButton()->isVisible());
            continue;
        }
        ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
        if (answer == QMessageBox::No) {
            // Dropped: the slot serves this session and waits for nothing.
            EXPECT_EQ(host->control().restartDatabase().getInProgress(), 0);
            EXPECT_EQ(host->control().restartDatabase().inUseMask(), slotsBefore);
        } else {
            // Kept for a later run: this session works in a slot of its own.
            EXPECT_NE(host->control().restartDatabase().inUseMask(), slotsBefore);
            EXPECT_EQ(host->control().restartDatabase().getInProgress(), 0);
        }
        EXPECT_FALSE(page->restartButton()->isVisible());
    }
}

TEST_P(HostPageTest, CloneRemoveDownToAnEmptyBoxAndAShortcutOnTheDesktop) {
    type("ftp://alpha.example.org/pub");
    page->userEdit()->setText("ann");
    host->selection().acceptTypedUrl();
    QToolButton* shortcut = toolButton("Create Nubo Shortcut to selected host entry");
    QToolButton* clone = toolButton("Clone (duplicate) selected host entry");
    QToolButton* remove = toolButton("Remove selected host entry");
    ASSERT_TRUE(shortcut && clone && remove);
    ASSERT_TRUE(shortcut->isEnabled());
    shortcut->click();
    EXPECT_EQ(test::readFile(context.desktopFolder + "/alpha.example.org.nubo"),
              "[NuboShortcut]\nURL=ftp://alpha.example.org/pub");

    host->selection().sites().storeSite("ftp://alpha.example.org/pub", "ann", "", 0);
    const int before = page->urlBox()->count();
    clone->click();
    EXPECT_EQ(page->urlBox()->currentText(), "ftp://alpha.example.org/pub/1");
    EXPECT_TRUE(page->urlBox()->lineEdit()->hasSelectedText());
    host->selection().acceptTypedUrl();
    page->hostStateChanged();
    EXPECT_EQ(page->urlBox()->count(), before + 1);

    // Remove asks first, naming the site and, when one is saved, its password; No keeps it.
    host->selection().sites().storeSite("ftp://alpha.example.org/pub/1", "ann", "pw", 0);
    const auto clickRemove = [&] { QTest::mouseClick(remove, Qt::LeftButton); };
    test::BoxSeen seen = test::closeNextBox(clickRemove, QMessageBox::No);
    EXPECT_EQ(seen.objectName, "hostRemoveQuestion");
    EXPECT_EQ(seen.text, "Remove \"ftp://alpha.example.org/pub/1\" and its saved password?");
    EXPECT_EQ(page->urlBox()->count(), before + 1);
    EXPECT_TRUE(host->selection().sites().hasSite("ftp://alpha.example.org/pub/1"));
    seen = test::closeNextBox(clickRemove, QMessageBox::Yes);
    EXPECT_EQ(page->urlBox()->count(), before);
    EXPECT_FALSE(host->selection().sites().hasSite("ftp://alpha.example.org/pub/1"));

    for (int guard = 0; page->urlBox()->count() > 0 && guard < 1000; ++guard) {
        const QString shown = page->urlBox()->currentText();
        seen = test::closeNextBox(clickRemove, QMessageBox::Yes);
        if (shown == "ftp://alpha.example.org/pub")
            EXPECT_EQ(seen.text, "Remove \"ftp://alpha.example.org/pub\"?");  // no password
        ASSERT_FALSE(seen.title.isEmpty()) << shown.toStdString();
    }
    EXPECT_EQ(page->urlBox()->count(), 0);
    EXPECT_EQ(page->urlBox()->currentText(), "");
    EXPECT_EQ(page->userEdit()->text(), "");
    EXPECT_EQ(page->passwordEdit()->text(), "");
}

TEST_P(LargeHostPageTest, EscapeDuringATraceGivesAborted) {
    type("ftp://127.0.0.1/");
    page->innerTabs()->setCurrentIndex(2);  // "Tracing Routes"
    sink.close();                           // the worker waits after resolving
    page->runCurrentAction();
    EXPECT_FALSE(page->findChildren<QPushButton*>().isEmpty());
    QTest::keyClick(page.get(), Qt::Key_Escape);
    sink.open();
    ASSERT_TRUE(pumpUntil([&] { return page->traceList()->topLevelItemCount() == 1; }, 10000));
    EXPECT_EQ(page->traceList()->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(page->traceList()->topLevelItem(0)->text(4), "<aborted>");
    EXPECT_TRUE(logHas("#01: <aborted>"));
}

TEST_P(LargeHostPageTest, TheGraphsFollowARealDownload) {
    const int64_t size = 50 * 1000 * 1000;
    test::writeFile(server.root() + "/big.bin", std::string(static_cast<size_t>(size), 'x'));
    const std::string folder = home.root() + "/downloads";
    fs::create_directories(folder);
    ASSERT_TRUE(logIn());
    // The smallest fixed scale: a loopback download is far above it.
    page->dataScaleBox()->setCurrentIndex(1);
    emit page->dataScaleBox()->activated(1);
    ASSERT_TRUE(getFile("big.bin", folder));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return fs::exists(folder + "/big.bin") &&
                   static_cast<int64_t>(fs::file_size(folder + "/big.bin")) == size &&
                   !page->rateField()->text().isEmpty();
        },
        60000));
    ASSERT_TRUE(pumpUntil([&] { return logHas("... received 50000000 bytes"); }, 10000))
        << logText();
    // The window hears of the bytes a few times a second; the transfer's end brings the
    // last count, after the log line.
    ASSERT_TRUE(pumpUntil([&] {
        QString digits = page->totalField()->text();
        digits.remove(QRegularExpression("[^0-9]"));
        return digits.toLongLong() >= size;  // the session's bytes: the listing's too
    })) << page->totalField()->text().toStdString();
    bool finite = false;
    const double rate = page->rateField()->text().toDouble(&finite);
    EXPECT_TRUE(finite) << page->rateField()->text().toStdString();
    EXPECT_GT(rate, 100.0);        // KB/s: a loopback moves far more
    EXPECT_LT(rate, 100000000.0);  // and not 100 GB/s
    page->sampleGraphs();          // the tick that sees the download's bytes
    const HistorySeries& series = page->dataGraph()->data();
    const int newest = (series.capacity() - 1) * 2;
    ASSERT_FALSE(series.points(0).empty());
    EXPECT_EQ(series.points(0).back().x, newest);
    EXPECT_EQ(series.points(0).back().y, 0);  // over the scale: on the top edge
    const QImage image = page->dataGraph()->grab().toImage();
    EXPECT_EQ(image.pixelColor(newest, 0), QColor(Qt::green));
}

// On a LAN or the loopback a download moves far more than 1 MB/s: Auto follows it up
// the table instead of drawing a line along the top edge.
TEST_P(LargeHostPageTest, AutoFollowsAFastDownloadUpTheScale) {
    test::writeFile(server.root() + "/big.bin", std::string(50 * 1000 * 1000, 'x'));
    const std::string folder = home.root() + "/downloads";
    fs::create_directories(folder);
    ASSERT_TRUE(logIn());
    ASSERT_EQ(page->dataScaleBox()->currentIndex(), 0);  // "Auto"
    ASSERT_EQ(page->dataScaleBox()->itemText(24), "1 GB/s");
    ASSERT_TRUE(getFile("big.bin", folder));
    ASSERT_TRUE(pumpUntil([&] { return logHas("... received 50000000 bytes"); }, 60000))
        << logText();
    page->sampleGraphs();  // the tick that sees the download's bytes
    const HistorySeries& series = page->dataGraph()->data();
    const int64_t scale = series.scale();
    EXPECT_GT(scale, 1'000'000) << "50 MB in one tick is more than 1 MB/s";
    // On the top edge only beyond the top of the table.
    const std::vector<HistorySeries::Point> points = series.points(0);
    ASSERT_FALSE(points.empty());
    if (points.back().y == 0) {
        EXPECT_EQ(scale, GraphScale::kTable.back());
    }
}

TEST_P(LargeHostPageTest, TheStatisticsListShowsTheHostAfterLogin) {
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(pumpUntil([&] { return page->statisticsList()->count() == 6; }));
    EXPECT_TRUE(page->statisticsList()->isEnabled());
    EXPECT_EQ(page->statisticsList()->item(0)->text(), "0\t1.00\t1\tCONNECTS");
    EXPECT_EQ(page->statisticsList()->item(5)->text(), "5\t0.00\t0.00\tKB/FILE");
    EXPECT_EQ(page->statisticsList()->item(0)->data(Qt::UserRole).toUInt(),
              host->control().statistics().currentRecord());
}

TEST_P(LargeHostPageTest, PassiveChangedOnTheOptionsPageChangesTheNextDataConnection) {
    OptionsPage options(config, host->selection().sites(), [] { return std::string(); });
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(pumpUntil([&] { return logHas("... cached a copy of /"); })) << logText();
    const size_t before = log.Lines().size();
    options.activate();
    options.check("Passive")->setChecked(false);
    options.apply();
    ASSERT_TRUE(pumpUntil([&] { return !host->control().session()->passive(); }));
    ASSERT_TRUE(host->control().session()->enqueue(test::namedGet(home.root(), "hello.txt")));
    ASSERT_TRUE(pumpUntil([&] { return logHas("... received 5 bytes"); })) << logText();
    const std::vector<std::string> lines = log.Lines();
    const auto dataCommand = std::find_if(
        lines.begin() + static_cast<long>(before), lines.end(),
        [](const std::string& line) { return line.rfind("<PORT ", 0) == 0 || line == "<PASV"; });
    ASSERT_NE(dataCommand, lines.end()) << logText();
    EXPECT_EQ(dataCommand->substr(0, 6), "<PORT ");
    // The part file takes its name after the server's 226, a little after the log line.
    EXPECT_TRUE(pumpUntil([&] { return test::readFile(home.root() + "/hello.txt") == "hello"; }));
}

TEST_P(LargeHostPageTest, AnUntrustedCertificateIsAskedAboutThenTrusted) {
    const std::string pem = test::makeSelfSignedPem(home.root());
    ASSERT_FALSE(pem.empty());
    test::PyFtpdServer tls({"--tls-cert", pem});
    ASSERT_TRUE(tls.running()) << tls.startError();
    std::string url = tls.url("", true);
    url.replace(0, 3, "ftpes");
    std::vector<std::string> asked;
    SessionControl::TrustAnswer answer = SessionControl::TrustAnswer::Once;
    page->setCertificateBox(
        [&](const QString& host, unsigned port, const TlsCertificateFacts& facts) {
            asked.push_back(host.toStdString() + ":" + std::to_string(port) + " " +
                            facts.fingerprint + " " + facts.problem);
            return answer;
        });
    // Once: asked, then connected again at once without a second question.
    type(url + "/");
    page->runCurrentAction();
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("127.0.0.1:" + std::to_string(tls.port()) + " ", 0), 0u);
    EXPECT_NE(asked[0].find("self-signed"), std::string::npos) << asked[0];
    EXPECT_TRUE(
        logHas("... certificate not verified (self-signed certificate), trusted for "
               "this run"));
    page->logoffButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    // Once lasts the run: no question on the next connection either.
    page->runCurrentAction();
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    EXPECT_EQ(asked.size(), 1u);
    page->logoffButton()->click();
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    // A new run asks again; Always stores the fingerprint in a file only the owner reads,
    // and the run after that asks nothing.
    for (int run = 0; run < 2; ++run) {
        tearDownPage();
        build();
        page->setCertificateBox([&](const QString&, unsigned, const TlsCertificateFacts& facts) {
            asked.push_back(facts.fingerprint);
            return SessionControl::TrustAnswer::Always;
        });
        type(url + "/");
        page->runCurrentAction();
        ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    }
    EXPECT_EQ(asked.size(), 2u);
    const std::string file = home.appData() + TrustedCertificates::kFileName;
    EXPECT_NE(test::readFile(file).find(asked[1]), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_P(LargeHostPageTest, TheGraphTimerRunsFromAnInteractiveLoginToTheSessionEnd) {
    EXPECT_TRUE(page->dataGraph()->data().ready());
    EXPECT_FALSE(page->graphTimerActive());
    ASSERT_TRUE(logIn());
    EXPECT_TRUE(pumpUntil([&] { return page->graphTimerActive(); }));
    host->control().logoff();
    ASSERT_TRUE(pumpUntil([&] { return !host->control().sessionActive(); }));
    EXPECT_FALSE(page->graphTimerActive());
}

// A window started for a command-line transfer (minimised) has no live graphs: they are
// not set up, and its logins start no timer.
class CommandLineHostPageTest : public HostPageTest {
  protected:
    void SetUp() override {
        config.SetInt("CLConnect", 1);
        config.SetInt("CLStart", 1);
        config.SetString("CLXDir", home.root());
        config.SetInt("NoUIQuit", 0);  // the session stays after its transfer
        HostPageTest::SetUp();
    }
};

TEST_P(CommandLineHostPageTest, ACommandLineTransferRunsWithoutTheGraphs) {
    EXPECT_FALSE(page->dataGraph()->data().ready());
    ASSERT_TRUE(host->commandLine().connect(CommandLineMode::Fetch, server.url("/hello.txt")));
    ASSERT_TRUE(pumpUntil([&] {
        return fs::exists(home.root() + "/hello.txt") && page->logoffButton()->isEnabled() &&
               host->control().session() != nullptr && host->control().session()->idle();
    })) << logText();
    // The login's own posts have run by now.
    pumpUntil([] { return false; }, 200);
    EXPECT_FALSE(page->graphTimerActive());
    EXPECT_EQ(page->dataGraph()->data().stored(), 0);
}

TEST_P(HostPageTest, TypedCredentialsStayWhenThePageIsRefreshed) {
    ASSERT_TRUE(test::showActive(page.get()));
    typeOver(urlEdit(), server.url("/"));
    typeOver(userField(), "alice");  // leaving the URL box accepted the URL
    typeOver(passwordField(), "wonderland");
    const auto typed = [&](const char* user, const char* password) {
        return userField()->text() == user && passwordField()->text() == password;
    };

    // A setting changed on the Options page.
    OptionsPage options(config, host->selection().sites(), [] { return std::string(); });
    options.activate();
    options.check("Passive")->setChecked(false);
    options.apply();
    drain();
    EXPECT_TRUE(typed("alice", "wonderland"));

    // The end of a ping, with the password typed anew while it ran.
    auto* ping = named<QPushButton>("hostPing");
    ASSERT_TRUE(ping != nullptr && ping->isEnabled()) << "no ICMP here";
    clickTab(1);
    sink.close();  // the ping waits once it has resolved its target
    click("hostPing");
    ASSERT_TRUE(host->diagnostics().pingRunning());
    clickTab(0);
    typeOver(passwordField(), "typed during the ping");
    sink.open();
    ASSERT_TRUE(
        pumpUntil([&] { return !host->diagnostics().pingRunning() && ping->isEnabled(); }, 20000));
    drain();
    EXPECT_TRUE(typed("alice", "typed during the ping"));

    // The end of a session, with the user name typed while it ran.
    typeOver(urlEdit(), server.url("/"));
    typeOver(passwordField(), "wonderland");
    // The classic layout holds Connect a moment after a ping.
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    click("hostConnect");
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    typeOver(userField(), "bob");
    click("hostLogoff");
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    drain();
    EXPECT_TRUE(typed("bob", "wonderland"));

    // Picking a site does replace them: with its stored user and no password.
    auto* box = named<QComboBox>("hostUrl");
    const int site = box->findText(
        QString::fromStdString(FtpUrl(server.url("/"), UrlDefaults::of(live.config)).toString()));
    ASSERT_GE(site, 0);
    box->showPopup();
    ASSERT_TRUE(pumpUntil([&] { return box->view()->isVisible(); }));
    test::clickItem(box->view(), site);
    ASSERT_TRUE(pumpUntil([&] { return !box->view()->isVisible(); }));
    EXPECT_TRUE(typed("alice", ""));
}

TEST_P(HostPageTest, TabGoesFromTheUrlBoxToTheUserNameAndConnectReturnsToTheUrlBox) {
    ASSERT_TRUE(test::showActive(page.get()));
    urlEdit()->setFocus();
    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), userField());
    test::pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), passwordField());

    typeOver(urlEdit(), server.url("/", true));
    click("hostConnect");
    EXPECT_TRUE(inUrlBox(QApplication::focusWidget())) << focusName();
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    click("hostLogoff");
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    // Out of the Tab chain, the tool buttons still answer the mouse.
    typeOver(urlEdit(), "ftp://alpha.example.org/pub");
    test::pressKey(Qt::Key_Tab);
    click("hostClone");
    EXPECT_EQ(urlEdit()->text(), "ftp://alpha.example.org/pub/1");
}

TEST_P(HostPageTest, AFailedLoginOrConnectSaysWhyOnThePage) {
    const struct {
        std::string url;
        QString said;
    } cases[] = {
        {"ftp://alice:wrong@127.0.0.1:" + std::to_string(server.port()) + "/",
         "530 Authentication failed."},
        {"ftp://no-such-host.invalid/", "Host not found: no-such-host.invalid"},
        // Port 1 on the loopback: nobody listens there.
        {"ftp://127.0.0.1:1/", "Connection refused: 127.0.0.1"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.url);
        typeOver(urlEdit(), failure.url);
        click("hostConnect");
        ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); })) << logText();
        EXPECT_EQ(message(), failure.said) << logText();
        EXPECT_EQ(page->connectedToEdit()->text(), "");
    }
    // Typing another site means the user has moved on: the old failure goes.
    typeOver(urlEdit(), "ftp://elsewhere.example/");
    EXPECT_EQ(message(), "");
    // A login that works takes the line away; so does the Logoff that ends it.
    typeOver(urlEdit(), server.url("/", true));
    click("hostConnect");
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    EXPECT_EQ(message(), "");
    click("hostLogoff");
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(inUrlBox(QApplication::focusWidget())) << focusName();
    // The log keeps its own words.
    EXPECT_TRUE(logHas(">530 Authentication failed."));
    EXPECT_TRUE(logHas("... failed to connect, WinSock err = WSAHOST_NOT_FOUND"));
}

TEST_P(HostPageTest, RestartLogsInWithThePasswordTypedInTheBox) {
    test::PyFtpdServer dropping({"--drop-file", "big.bin", "--drop-after", "100000"});
    ASSERT_TRUE(dropping.running()) << dropping.startError();
    const std::string content = test::patternBytes(500000);
    test::writeFile(dropping.root() + "/big.bin", content);
    const std::string folder = home.root() + "/downloads";
    fs::create_directories(folder);
    // One connection: a lost one ends the session and leaves the file to Restart (a
    // batch over several connections takes it up again itself).
    config.SetInt("SimultaneousTransfers", 1);
    // A site whose password is typed, not saved.
    ASSERT_TRUE(test::showActive(page.get()));
    typeOver(urlEdit(), dropping.url("/"));
    typeOver(userField(), test::PyFtpdServer::kUser);
    typeOver(passwordField(), test::PyFtpdServer::kPassword);
    click("hostConnect");
    ASSERT_TRUE(pumpUntil([&] { return page->logoffButton()->isEnabled(); })) << logText();
    ASSERT_TRUE(host->control().session()->enqueue(test::namedGet(folder, "big.bin")));
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }, 20000));
    ASSERT_TRUE(fs::exists(folder + "/big.bin.part")) << logText();

    // The next start: the site comes back with its user name and without the password.
    tearDownPage();
    build();
    ASSERT_TRUE(test::showActive(page.get()));
    auto* restart = named<QPushButton>("hostRestart");
    ASSERT_TRUE(restart->isVisible());
    EXPECT_EQ(userField()->text(), "alice");
    EXPECT_EQ(passwordField()->text(), "");
    // Restart with no password cannot log in, and leaves the transfer waiting.
    click("hostRestart");
    // Connect may still be on the moment after the click: wait for the refusal itself
    // (pyftpdlib holds a refused password's reply for a few seconds).
    ASSERT_TRUE(pumpUntil(
        [&] {
            return page->connectButton()->isEnabled() && message() == "530 Authentication failed.";
        },
        30000))
        << logText() << message().toStdString();
    EXPECT_TRUE(restart->isVisible());
    // With the password typed it resumes the download.
    typeOver(passwordField(), test::PyFtpdServer::kPassword);
    click("hostRestart");
    ASSERT_TRUE(pumpUntil(
        [&] {
            return test::readFile(folder + "/big.bin").size() == content.size() &&
                   host->control().session() != nullptr && host->control().session()->idle();
        },
        20000))
        << logText();
    EXPECT_TRUE(test::readFile(folder + "/big.bin") == content);
    EXPECT_TRUE(logHas("Restarting GET of big.bin"));
    EXPECT_EQ(message(), "");
    click("hostLogoff");
    ASSERT_TRUE(pumpUntil([&] { return page->connectButton()->isEnabled(); }));
    EXPECT_FALSE(restart->isVisible());
}

TEST_P(HostPageTest, WithoutIcmpPingAndTraceStayDisabledAndSayWhy) {
    tearDownPage();
    const std::string why = "no ping sockets for this group (net.ipv4.ping_group_range)";
    context.icmpProbe = [why](std::string* reason) {
        *reason = why;
        return false;
    };
    build();
    for (const char* name : {"hostPing", "hostTrace"}) {
        auto* button = named<QPushButton>(name);
        if (button == nullptr && GetParam())
            continue;  // the classic layout has no trace route
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
        EXPECT_NE(button->toolTip().toStdString().find(why), std::string::npos) << name;
    }
    if (page->innerTabs() == nullptr)
        return;
    // The tabs stay; only a proxy takes them away.
    EXPECT_EQ(page->innerTabs()->count(), 3);
    config.SetInt("ProxyType", 1);
    drain();
    EXPECT_EQ(page->innerTabs()->count(), 1);
    config.SetInt("ProxyType", 0);
    drain();
    EXPECT_EQ(page->innerTabs()->count(), 3);
    EXPECT_FALSE(named<QPushButton>("hostPing")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, HostPageTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Classic" : "Large");
                         });
INSTANTIATE_TEST_SUITE_P(Large, LargeHostPageTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Large, CommandLineHostPageTest, ::testing::Values(false));

// The Host page in the whole window, with the other pages beside it.
class HostWindowTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(live.server.running()) << live.server.startError();
        live.config.SetInt("Classic", GetParam() ? 1 : 0);
        live.start();
        sheet = std::make_unique<MainSheet>(live.config);
        pages = SheetPages::build(*sheet, live.log, live.config,
                                  {*live.host, live.remoteView, live.types, localView, sink}, "");
    }
    void TearDown() override {
        if (live.host != nullptr && live.host->control().sessionActive()) {
            live.host->control().logoff();
            pumpUntil([&] { return !live.host->control().sessionActive(); });
        }
        sheet.reset();
        live.stop();
    }
    QLineEdit* urlEdit() const { return pages.host->findChild<QComboBox*>("hostUrl")->lineEdit(); }
    QString hostText(const char* name) const {
        auto* line = pages.host->findChild<QLabel*>(name);
        return line != nullptr ? line->text() : "<missing>";
    }

    QtDiagnosticsSink sink;
    test::LiveHost live{&sink};
    LocalDirectoryModel localView;
    std::unique_ptr<MainSheet> sheet;
    SheetPages pages;
};

TEST_P(HostWindowTest, TheKeyboardStartsInTheUrlBox) {
    // The Host page stays in front after Connect (the files are not brought forward).
    live.config.SetInt("ShowFiles", 0);
    // The box opens with the last site in it; what is typed replaces it.
    urlEdit()->setText("ftp://last.example/");
    ASSERT_TRUE(test::showActive(sheet.get()));
    EXPECT_TRUE(inUrlBox(QApplication::focusWidget())) << focusName();
    test::typeText(QString::fromStdString(live.server.url("/", true)));
    test::pressKey(Qt::Key_Return);
    EXPECT_TRUE(pumpUntil([&] { return live.host->control().logoffEnabled(); })) << live.logText();
    // And after Connect the next site is typed over the last one, not after it.
    EXPECT_TRUE(inUrlBox(QApplication::focusWidget())) << focusName();
    EXPECT_EQ(urlEdit()->selectedText(), urlEdit()->text());
}

TEST_P(HostWindowTest, AServerThatDiesIsShownOnTheHostPageAndInTheStatusBar) {
    auto dying = std::make_unique<test::PyFtpdServer>(std::vector<std::string>{"--rate", "100000"});
    ASSERT_TRUE(dying->running()) << dying->startError();
    test::writeFile(dying->root() + "/big.bin", std::string(5000000, 'x'));
    const std::string folder = live.home.root() + "/downloads";
    fs::create_directories(folder);
    ASSERT_TRUE(live.logIn(dying->url("/", true))) << live.logText();
    auto* connectedTo = pages.host->findChild<QLineEdit*>("hostConnectedTo");
    ASSERT_TRUE(pumpUntil([&] { return !connectedTo->text().isEmpty(); }));
    ASSERT_TRUE(live.host->control().session()->enqueue(test::namedGet(folder, "big.bin")));
    auto* echo = pages.remote->findChild<QLabel*>("echoStatus");
    ASSERT_NE(echo, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return echo->text().startsWith(">150"); })) << live.logText();
    auto* rate = pages.host->findChild<QLabel*>("hostRate");
    if (rate != nullptr) {  // the large layout's rate fields
        ASSERT_TRUE(pumpUntil([&] { return !rate->text().isEmpty(); }, 20000));
    }
    dying.reset();
    ASSERT_TRUE(pumpUntil([&] { return !live.host->control().sessionActive(); }, 20000))
        << live.logText();
    EXPECT_EQ(connectedTo->text(), "");
    EXPECT_EQ(hostText("hostMessage"), "Connection lost: connection reset") << live.logText();
    EXPECT_EQ(echo->text(), hostText("hostMessage"));
    EXPECT_TRUE(live.logHas(">150"));  // the log keeps what it had
    if (rate != nullptr) {
        EXPECT_EQ(rate->text(), "");
        EXPECT_EQ(hostText("hostRemaining"), "");
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, HostWindowTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Classic" : "Large");
                         });

}  // namespace
}  // namespace nubo
