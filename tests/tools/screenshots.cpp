// Renders every page of the main window, in both interfaces, idle and with a log, and
// the Host page with a live session against pyftpdlib (connected, a throttled download
// on the graphs, ping and trace results), to PNG files for a person to look at:
// nubo_screenshots OUTPUT_FOLDER HELP_FOLDER.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>

#include "base/app_log.h"
#include "base/config_store.h"
#include "engine/ftp_session.h"
#include "platform/registry_key.h"
#include "setup/install_plan.h"
#include "setup/ui/setup_run.h"
#include "setup/uninstall_plan.h"
#include "shell/log_banner.h"
#include "shell/progress_display.h"
#include "shell/ui/help_page.h"
#include "shell/ui/main_sheet.h"
#include "shell/ui/options_page.h"
#include "shell/ui/program_icons.h"
#include "shell/ui/sheet_pages.h"
#include "shell/ui/theme_icon.h"
#include "shellext/shortcut_properties.h"
#include "shellext/ui/shortcut_properties_dialog.h"
#include "sites/host_controller.h"
#include "sites/site_list.h"
#include "sites/ui/certificate_dialog.h"
#include "sites/ui/download_conflict_dialog.h"
#include "sites/ui/host_exchange_dialog.h"
#include "sites/ui/host_page.h"
#include "sites/ui/qt_diagnostics_sink.h"
#include "sites/ui/statistics_dialog.h"
#include "sites/ui/upload_conflict_dialog.h"
#include "tests/gui/gui_test_util.h"
#include "tests/support/pyftpd_fixture.h"
#include "tests/support/requests.h"
#include "tests/support/test_home.h"
#include "tests/support/test_util.h"
#include "views/entry_properties.h"
#include "views/local_directory_model.h"
#include "views/remote_directory_model.h"
#include "views/type_table.h"
#include "views/ui/directory_views.h"
#include "views/ui/files_page.h"
#include "views/ui/history_graph.h"
#include "views/ui/local_table_model.h"
#include "views/ui/local_view.h"
#include "views/ui/properties_dialog.h"
#include "views/ui/remote_page.h"
#include "views/ui/remote_table_model.h"
#include "views/ui/transfers_pane.h"

namespace {

using nubo::test::pumpUntil;

bool save(QWidget& widget, const QString& path, int* written) {
    QApplication::processEvents();
    // On an X server a window is taken as the server shows it (as "import -window" does);
    // offscreen, as Qt draws it.
    const bool onX = QGuiApplication::platformName() == "xcb" && widget.isWindow();
    const QPixmap picture = onX ? widget.screen()->grabWindow(widget.winId()) : widget.grab();
    if (!picture.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    ++*written;
    return true;
}

// A left click at a point of a widget, as the mouse sends it.
void clickAt(QWidget* widget, const QPointF& at) {
    const QPointF global = widget->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// A left click on the item named name, as the mouse sends it; false when none shows it.
bool clickItem(QAbstractItemView* view, const QString& name) {
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() != name)
            continue;
        view->scrollTo(index);
        clickAt(view->viewport(), view->visualRect(index).center());
        return true;
    }
    return false;
}

// The Files page in each view mode with an item clicked on both sides (the status parts
// count it), during a drag over a local folder, and the local properties box.
void shootFilesPage(nubo::MainSheet& sheet, nubo::FilesPage& files, const QString& output,
                    int* written) {
    nubo::LocalView* local = files.localView();
    nubo::RemotePage* remote = files.remotePage();
    pumpUntil([&] { return local->tableModel()->rowCount() >= 4; });
    for (const auto& [mode, name] : {std::pair{nubo::DirectoryViews::kDetails, "details"},
                                     std::pair{nubo::DirectoryViews::kLargeIcons, "icons"},
                                     std::pair{nubo::DirectoryViews::kSmallIcons, "small"},
                                     std::pair{nubo::DirectoryViews::kList, "list"}}) {
        local->views()->setViewMode(mode);
        remote->setViewMode(mode);
        QApplication::processEvents();
        if (!clickItem(local->views()->current(), "notes.txt") ||
            !clickItem(remote->currentView(), "report.pdf"))
            std::fprintf(stderr, "nothing to click in the %s mode\n", name);
        save(sheet, output + "/large-files-" + name + ".png", written);
    }
    // A narrow window in Details: names stay readable, the other columns give way.
    const QSize wide = sheet.size();
    remote->setViewMode(nubo::RemotePage::kDetails);
    local->views()->setViewMode(nubo::DirectoryViews::kDetails);
    sheet.resize(760, wide.height());
    QApplication::processEvents();
    clickItem(local->views()->current(), "holiday.jpg");
    clickItem(remote->currentView(), "nubopro-2.2.tar.gz");
    save(sheet, output + "/large-files-narrow-details.png", written);
    sheet.resize(wide);
    QApplication::processEvents();
    // A remote file dragged over the local folder "photos": the folder is highlighted.
    nubo::LocalTableModel* table = local->tableModel();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->index(row, 0).data().toString() == "photos")
            table->setDropTarget(row);
    }
    save(sheet, output + "/large-files-drag.png", written);
    table->setDropTarget(-1);
    local->setPropertiesBox([&](const nubo::EntryProperties& properties, const QIcon& icon) {
        nubo::PropertiesDialog dialog(properties, icon);
        dialog.show();
        save(dialog, output + "/tool-local-properties.png", written);
    });
    clickItem(local->views()->current(), "budget.ods");
    local->showProperties();
}

// A download as fast as the loopback goes, from a server of its own without a rate limit
// (a sparse file of 8 GB: nothing of it is on the disk), drawn by Auto: the data graph
// alone and the page, while the download runs; it is then aborted.
template <typename Type>
void shootFastDownload(nubo::MainSheet& sheet, nubo::HostPage& page, nubo::HostController& host,
                       const Type& type, const QString& prefix, int* written) {
    nubo::test::PyFtpdServer fast;
    if (!fast.running())
        return;
    const std::string huge = fast.root() + "/huge.bin";
    nubo::test::writeFile(huge, "");
    std::filesystem::resize_file(huge, 8ULL << 30);
    const std::string folder = fast.root() + "/../fast";
    QDir().mkpath(QString::fromStdString(folder));
    type(fast.url("", true) + "/");
    page.runCurrentAction();
    if (!pumpUntil([&] { return page.logoffButton()->isEnabled(); }))
        return;
    page.dataScaleBox()->setCurrentIndex(0);
    emit page.dataScaleBox()->activated(0);  // Auto
    host.control().session()->enqueue(nubo::test::namedGet(folder, "huge.bin"));
    for (int tick = 0; tick < 40; ++tick) {
        pumpUntil([] { return false; }, 150);
        page.sampleGraphs();
    }
    save(*page.dataGraph(), prefix + "graph-fast.png", written);
    save(sheet, prefix + "transfer-fast.png", written);
    host.control().session()->abort();
    host.control().logoff();
    pumpUntil([&] { return !host.control().sessionActive(); }, 30000);
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// The Host page at work: logged in to the server, a download drawn on the graphs, then
// ping and trace of the loopback address.
void shootLiveHost(nubo::MainSheet& sheet, nubo::HostPage& page, nubo::HostController& host,
                   nubo::test::PyFtpdServer& server, bool classic, const QString& output,
                   int* written) {
    const QString prefix = output + (classic ? "/classic-host-" : "/large-host-");
    sheet.tabs()->setCurrentIndex(0);
    const auto type = [&page](const std::string& url) {
        page.urlBox()->lineEdit()->setText(QString::fromStdString(url));
        emit page.urlBox()->lineEdit()->textEdited(page.urlBox()->lineEdit()->text());
    };
    // A refused password first: the message line says why.
    type("ftp://alice:wrong@127.0.0.1:" + std::to_string(server.port()) + "/");
    page.runCurrentAction();
    pumpUntil([&] { return !host.control().sessionActive(); });
    save(sheet, prefix + "failed-login.png", written);
    type(server.url("", true) + "/");
    page.runCurrentAction();
    if (!pumpUntil([&] { return page.logoffButton()->isEnabled(); })) {
        std::fprintf(stderr, "no login to %s\n", server.url("/").c_str());
        return;
    }
    save(sheet, prefix + "connected.png", written);
    // The remote view beside it: the listing in details, one entry selected.
    sheet.tabs()->setCurrentIndex(1);
    auto* files = qobject_cast<nubo::FilesPage*>(sheet.tabs()->currentWidget());
    auto* remote = files != nullptr
                       ? files->remotePage()
                       : qobject_cast<nubo::RemotePage*>(sheet.tabs()->currentWidget());
    if (remote != nullptr) {
        pumpUntil([&] {
            return remote->tableModel()->rowCount() >= 8 && host.control().session()->idle();
        });
        remote->setTransferMode(1);  // FORCE Image on, to show a checked button
        remote->setViewMode(nubo::RemotePage::kDetails);
        clickItem(remote->currentView(), "docs");
        save(sheet, output + (classic ? "/classic-remote.png" : "/large-files-connected.png"),
             written);
        // The filter set as a person types it: the rows it shows and the count.
        if (auto* filter = remote->findChild<QLineEdit*>("remoteFilter")) {
            filter->setText("*.txt;*.sh;!b*");
            pumpUntil([&] { return remote->tableModel()->rowCount() < 8; });
            save(sheet,
                 output + (classic ? "/classic-remote-filter.png" : "/large-files-filter.png"),
                 written);
            filter->clear();
            pumpUntil([&] { return remote->tableModel()->rowCount() >= 8; });
        }
        if (files != nullptr) {
            shootFilesPage(sheet, *files, output, written);
        } else {
            remote->setViewMode(nubo::RemotePage::kLargeIcons);
            save(sheet, output + "/classic-remote-icons.png", written);
            // Everything selected: the status part counts it, in full.
            remote->setViewMode(nubo::RemotePage::kList);
            clickItem(remote->currentView(), "README.txt");
            remote->currentView()->setFocus();
            QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(remote->currentView(), &selectAll);
            save(sheet, output + "/classic-remote-list.png", written);
            remote->setViewMode(nubo::RemotePage::kDetails);
            remote->setPropertiesBox([&](const nubo::EntryProperties& properties) {
                nubo::PropertiesDialog dialog(properties, nubo::themeIcon("text-x-generic"));
                dialog.show();
                save(dialog, output + "/tool-properties.png", written);
            });
            remote->showProperties();
        }
    }
    sheet.tabs()->setCurrentIndex(0);
    if (!classic) {
        host.control().session()->enqueue(
            nubo::test::namedGet(server.root() + "/../downloads", "big.bin"));
        // Ticks faster than the page's 2 s, so that the picture shows a stretch of curve.
        for (int tick = 0; tick < 20; ++tick) {
            pumpUntil([] { return false; }, 400);
            page.sampleGraphs();
        }
        save(sheet, prefix + "transfer.png", written);
        host.control().logoff();
        pumpUntil([&] { return !host.control().sessionActive(); });
        shootFastDownload(sheet, page, host, type, prefix, written);
    }
    host.control().logoff();
    pumpUntil([&] { return !host.control().sessionActive(); });
    type("ftp://127.0.0.1/");
    if (classic) {
        for (QPushButton* button : page.findChildren<QPushButton*>()) {
            if (button->text() == "&Ping")
                button->click();
        }
        pumpUntil([&] { return page.pingStatusLine()->text().count(',') == 3; });
        save(sheet, prefix + "ping.png", written);
        return;
    }
    page.innerTabs()->setCurrentIndex(1);
    page.runCurrentAction();
    pumpUntil([&] { return page.pingList()->topLevelItemCount() == 4; });
    save(sheet, prefix + "ping.png", written);
    page.innerTabs()->setCurrentIndex(2);
    page.runCurrentAction();
    pumpUntil([&] { return page.traceList()->topLevelItemCount() >= 1; });
    save(sheet, prefix + "trace.png", written);
    page.innerTabs()->setCurrentIndex(0);
}

// The statistics tool over a few made-up hosts besides the one just used.
void shootStatistics(nubo::StatisticsDatabase& database, const QString& output, int* written) {
    const struct {
        const char* host;
        int connects;
        int64_t bytes;
        int64_t ms;
    } hosts[] = {{"ftp.example.org", 42, 734003200, 91000},
                 {"mirror.example.net", 17, 2147483648LL, 160000},
                 {"files.example.com", 5, 5242880, 12000},
                 {"backup.example.org", 9, 0, 0}};
    for (const auto& h : hosts) {
        database.selectHost(h.host);
        for (int i = 0; i < h.connects; ++i)
            database.countConnect();
        if (h.bytes > 0)
            database.countTransfer(h.bytes, h.ms);
    }
    nubo::StatisticsDialog dialog(database);
    dialog.show();
    dialog.showKind(nubo::StatisticsDatabase::kBytes);
    if (dialog.list()->count() < 2) {
        std::fprintf(stderr, "the statistics list has %d lines\n", dialog.list()->count());
        return;
    }
    dialog.list()->item(1)->setSelected(true);
    save(dialog, output + "/tool-statistics.png", written);
}

// The Transfers pane in the middle of a batch of 300 files (active ones moving, failed
// ones with their reasons, done ones), each list, then at its end, in a narrow window,
// and folded.
void shootTransfers(nubo::MainSheet& sheet, nubo::RemotePage& remote, QWidget& tab,
                    nubo::TransferQueue& queue, const QString& prefix, int* written) {
    sheet.tabs()->setCurrentWidget(&tab);
    nubo::TransfersPane* pane = remote.transfersPane();
    const std::string local = "/home/me/Downloads/photos/2024";
    queue.beginBatch();
    std::vector<uint64_t> ids;
    for (int i = 1; i <= 300; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%04d.jpg", i);
        const std::string folder = i <= 200 ? "/pub/photos/2024" : "/pub/photos/2024/raw";
        ids.push_back(queue.add(
            {true, folder, name, local + (i <= 200 ? "/" : "/raw/") + name, 2'400'000 + i * 7919}));
    }
    const char* const reasons[] = {
        "550 Permission denied.", "the connection was lost; not resumed after 3 attempts",
        "550 No such file or directory.", "426 Connection closed; transfer aborted."};
    for (size_t i = 0; i < 300; ++i) {
        if (i < 120 && i % 37 == 5)
            queue.finish(ids[i], nubo::TaskState::Failed, reasons[i % 4]);
        else if (i == 118)
            queue.finish(ids[i], nubo::TaskState::Skipped, "Update-ONLY: the copy here is as new");
        else if (i < 120)
            queue.finish(ids[i], nubo::TaskState::Done, {});
    }
    for (size_t i = 120; i < 124; ++i)
        queue.activate(ids[i], static_cast<int>(i - 119));
    // Two looks at the moving files, so that their speeds show.
    for (int step = 1; step <= 3; ++step) {
        for (size_t i = 120; i < 124; ++i)
            queue.progress(ids[i], static_cast<int64_t>(step * (150'000 + (i - 120) * 180'000)));
        pumpUntil([] { return false; }, 400);
    }
    const QSize wide = sheet.size();
    for (auto [list, name] : {std::pair{nubo::TransferPaneModel::List::Queued, "queued"},
                              std::pair{nubo::TransferPaneModel::List::Failed, "failed"},
                              std::pair{nubo::TransferPaneModel::List::Successful, "successful"}}) {
        pane->tabBar()->setCurrentIndex(static_cast<int>(list));
        // The successful list at its end, where the skipped file follows the others.
        if (list == nubo::TransferPaneModel::List::Successful)
            pane->view(list)->scrollToBottom();
        pumpUntil([] { return false; }, 250);
        save(sheet, prefix + "transfers-" + name + ".png", written);
    }
    // A narrow window: the views and the pane give way, the counts stay readable, and the
    // failed files' reasons take the width beside their names.
    clickAt(pane->tabBar(), pane->tabBar()->tabRect(0).center());
    sheet.resize(std::max(sheet.minimumSizeHint().width(), std::min(560, wide.width())),
                 wide.height());
    pumpUntil([] { return false; }, 250);
    save(sheet, prefix + "transfers-narrow.png", written);
    clickAt(pane->tabBar(), pane->tabBar()->tabRect(1).center());
    pumpUntil([] { return false; }, 250);
    save(sheet, prefix + "transfers-narrow-failed.png", written);
    sheet.resize(wide);
    // The batch's end: its outcome in the pane's header and in the status bar.
    for (size_t i = 120; i < 300; ++i)
        queue.finish(ids[i], nubo::TaskState::Done, {});
    // Worded as the session words it.
    queue.endBatch(nubo::TransferQueue::summaryLine(queue.counts(ids.front()), false).substr(4));
    clickAt(pane->tabBar(), pane->tabBar()->tabRect(1).center());
    pumpUntil([] { return false; }, 400);
    save(sheet, prefix + "transfers-done.png", written);
    pane->setCollapsed(true);
    pumpUntil([] { return false; }, 250);
    save(sheet, prefix + "transfers-folded.png", written);
    pane->setCollapsed(false);
}

// A question box as it shows, made of the facts it asks about.
template <class Dialog, class Facts>
void shootQuestion(const Facts& facts, const QString& path, int* written) {
    Dialog dialog(facts);
    dialog.show();
    QApplication::processEvents();
    save(dialog, path, written);
}

// The setup pages: the install page, the uninstall page after an install into a
// temporary home, and "Read Me" with the archive's ReadMe.
void shootSetup(const QString& output, int* written) {
    nubo::test::TestHome home;
    nubo::SetupFolders folders;
    folders.dataHome = home.data();
    folders.configHome = home.config();
    folders.desktop = home.root() + "/Desktop";
    folders.programFolder = home.root() + "/nubopro-2.2.0-linux-x86_64";
    folders.programPath = folders.programFolder + "/bin/nubopro";
    std::filesystem::create_directories(folders.programFolder + "/bin");
    std::filesystem::copy_file(NUBO_SOURCE_DIR "/resources/linux/ReadMe.txt",
                               folders.programFolder + "/ReadMe.txt");
    {
        nubo::ConfigStore config;
        nubo::MainSheet sheet(config);
        nubo::InstallPlan install(folders);
        nubo::SetupRun::build(sheet, &install, nullptr);
        sheet.show();
        save(sheet, output + "/setup-install.png", written);
        sheet.tabs()->setCurrentIndex(1);
        save(sheet, output + "/setup-readme.png", written);
        sheet.tabs()->setCurrentIndex(0);
        install.setLinkTruster({});
        sheet.findChild<QPushButton*>("setupAction")->click();
        save(sheet, output + "/setup-install-done.png", written);
    }
    nubo::ConfigStore config;
    nubo::MainSheet sheet(config);
    nubo::UninstallPlan uninstall(folders, "1", folders.programFolder, folders.menuFile(),
                                  folders.desktop + "/Nubo 2.2.desktop");
    nubo::SetupRun::build(sheet, nullptr, &uninstall);
    sheet.show();
    save(sheet, output + "/setup-uninstall.png", written);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    nubo::setUpIconTheme();
    if (argc < 3) {
        std::fprintf(stderr, "usage: nubo_screenshots OUTPUT_FOLDER HELP_FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    int written = 0;
    // A server that moves 4 MB/s, so that a download lasts long enough to be drawn.
    nubo::test::PyFtpdServer server({"--rate", "4000000"});
    if (server.running()) {
        nubo::test::writeFile(server.root() + "/big.bin", std::string(40000000, 'x'));
        for (const char* name :
             {"README.txt", "photo.jpg", "nubopro-2.2.tar.gz", "build.sh", "report.pdf"})
            nubo::test::writeFile(server.root() + "/" + name, std::string(12345, 'x'));
        QDir().mkpath(QString::fromStdString(server.root() + "/docs"));
        QDir().mkpath(QString::fromStdString(server.root() + "/pub"));
    } else
        std::fprintf(stderr, "no pyftpdlib: %s\n", server.startError().c_str());
    QDir().mkpath(QString::fromStdString(server.root() + "/../downloads"));
    for (int classic : {0, 1}) {
        nubo::AppLog log;
        nubo::ConfigStore config;
        config.SetInt("Classic", classic);
        config.SetInt("Statistics", 1);
        // The Files page's local view opens in a folder made for the pictures.
        const QString localFolder = QDir(output).absolutePath() + "/data/local";
        for (const char* folder : {"photos", "projects", "music"})
            QDir().mkpath(localFolder + "/" + folder);
        for (const char* file : {"notes.txt", "budget.ods", "holiday.jpg", "setup.sh"})
            nubo::test::writeFile((localFolder + "/" + file).toStdString(), std::string(2345, 'x'));
        config.SetString("CLXDir", localFolder.toStdString());
        nubo::LogBanner::append(log);
        log.LogExtended("Connecting to ftp.example.org");
        log.LogCommand(">", "220 ProFTPD Server (Example) [203.0.113.7]");
        log.LogCommand("<", "USER anonymous");
        log.LogCommand(">",
                       "331 Anonymous login ok, send your complete email address as your password");
        log.LogCommand("<", "PASS ****");
        log.LogCommand(">", "230 Anonymous access granted, restrictions apply");
        log.LogExtended("Connected to ftp.example.org [203.0.113.7:21]");
        nubo::TypeTable types;
        nubo::RemoteDirectoryModel remoteView(log);  // the models outlive the window's pages
        nubo::LocalDirectoryModel localView;
        nubo::MainSheet sheet(config);
        // A Host page over its own settings and data in the output folder.
        const std::string data = output.toStdString() + "/data/";
        QDir().mkpath(QString::fromStdString(data));
        nubo::RegistryKey appKey(data + "screenshots.conf");
        nubo::QtDiagnosticsSink sink;
        nubo::HostController::Context context;
        context.log = &log;
        context.config = &config;
        context.remoteView = &remoteView;
        context.appKey = &appKey;
        context.dataFolder = data;
        context.diagnosticsSink = &sink;
        context.poster = [&sheet](std::function<void()> work) {
            QMetaObject::invokeMethod(&sheet, std::move(work), Qt::QueuedConnection);
        };
        nubo::HostController host(context);
        host.startUp();
        if (!host.selection().urlBox().empty())
            host.selection().selectSite(0);
        const nubo::SheetPages pages = nubo::SheetPages::build(
            sheet, log, config, {host, remoteView, types, localView, sink}, argv[2]);
        sheet.reportProgress(
            {nubo::TransferProgress::Kind::Get, "nubopro-2.2.tar.gz", 3'880'000, 10'486'000, 37});
        sheet.show();
        for (int tab = 0; tab < sheet.tabs()->count(); ++tab) {
            sheet.tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            const QString name = QString("%1/%2-%3.png")
                                     .arg(output, classic ? "classic" : "large",
                                          sheet.tabs()->tabText(tab).toLower());
            save(sheet, name, &written);
            if (sheet.tabs()->currentWidget() != pages.options)
                continue;
            // The Options page's own tabs, each on its own picture.
            for (int inner = 0; inner < pages.options->tabs()->count(); ++inner) {
                pages.options->tabs()->setCurrentIndex(inner);
                QApplication::processEvents();
                const QString innerName =
                    QString("%1/%2-options-%3.png")
                        .arg(output, classic ? "classic" : "large",
                             pages.options->tabs()->tabText(inner).toLower().replace(' ', '-'));
                save(sheet, innerName, &written);
            }
        }
        // A help topic in the program's own help window.
        if (QTreeWidget* topics = pages.help->topicTree(); topics != nullptr) {
            pages.help->fillTopics();
            if (topics->topLevelItemCount() > 1) {
                pages.help->openTopic(topics->topLevelItem(1));
                if (auto* viewer = pages.help->findChild<QWidget*>("helpViewer")) {
                    save(*viewer, output + "/tool-help-viewer.png", &written);
                    viewer->close();
                }
            }
        }
        shootTransfers(sheet, *pages.remote, *pages.remoteTab, host.control().transferQueue(),
                       QString("%1/%2-").arg(output, classic ? "classic" : "large"), &written);
        if (server.running()) {
            shootLiveHost(sheet, *pages.host, host, server, classic != 0, output, &written);
            if (classic == 0)
                shootStatistics(host.control().statistics(), output, &written);
        }
        host.shutDown();
    }
    // The import/export tool over the default sites.
    {
        nubo::ConfigStore config;
        config.SetInt("XAppVersion", 0x02020000);
        QDir().mkpath(output + "/data");
        nubo::SiteList sites(nubo::RegistryKey((output + "/data/tool.conf").toStdString()), config);
        sites.loadSites();
        nubo::HostExchangeDialog dialog(sites);
        dialog.show();
        QApplication::processEvents();
        save(dialog, output + "/tool-import-export.png", &written);
    }
    // The question about a certificate that does not verify.
    {
        nubo::TlsCertificateFacts facts{"CN = files.example.org",
                                        "CN = files.example.org",
                                        "Dec  8 12:00:00 2026 GMT",
                                        "Dec 10 12:00:00 2026 GMT",
                                        "D3:32:61:DA:F2:88:F5:21:A8:C5:B4:F7:5A:AC:2E:FF:3F:B6:"
                                        "DC:FC:64:5B:6E:C6:53:70:56:E8:C5:DC:7A:30",
                                        "self-signed certificate"};
        nubo::CertificateDialog dialog("files.example.org", 21, facts);
        dialog.show();
        save(dialog, output + "/tool-certificate.png", &written);
    }
    // The questions before a transfer replaces a file: an upload onto the server's copy
    // (smaller, so it can be resumed), a download onto a file here with a stopped copy.
    shootQuestion<nubo::UploadConflictDialog>(
        nubo::UploadConflict{.name = "IMG_0042.jpg",
                             .remoteFolder = "/pub/photos/2024",
                             .localPath = "/home/me/Pictures/2024/IMG_0042.jpg",
                             .localSize = 2'733'118,
                             .remoteSize = 1'048'576,
                             .canResume = true,
                             .freeName = "IMG_0042 (1).jpg",
                             .localTime = 1'733'900'000,
                             .remoteDate = "Dec 10 14:02"},
        output + "/question-upload-conflict.png", &written);
    shootQuestion<nubo::DownloadConflictDialog>(
        nubo::DownloadConflict{.name = "nubopro-2.2.tar.gz",
                               .remoteFolder = "/pub/releases",
                               .localPath = "/home/me/Downloads/nubopro-2.2.tar.gz",
                               .localSize = 3'880'000,
                               .localTime = 1'733'900'000,
                               .remoteSize = 10'486'000,
                               .canResume = true,
                               .partialSize = 3'880'000},
        output + "/question-download-conflict.png", &written);
    shootSetup(output, &written);
    // The property dialog of a ".nubo" shortcut (nubosx properties).
    {
        const std::string path = (output + "/data/Example Mirror.nubo").toStdString();
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(
                "[NuboShortcut]\nURL=ftp://ftp.example.org/pub/releases/\n"
                "XDir=/home/me/Downloads/releases\nXMode=i\nUpdate=1");
            file.close();
        }
        nubo::ShortcutProperties properties;
        properties.load(path);
        nubo::ShortcutPropertiesDialog dialog(properties);
        dialog.show();
        QApplication::processEvents();
        save(dialog, output + "/tool-shortcut-properties.png", &written);
    }
    // The tray's icons, side by side: program, base, then progress 1 to 10.
    nubo::ProgramIcons icons;
    QPixmap strip(12 * 36, 36);
    strip.fill(Qt::white);
    {
        QPainter painter(&strip);
        for (int i = -1; i <= nubo::ProgressDisplay::kProgressIcons; ++i)
            painter.drawPixmap((i + 1) * 36 + 2, 2, icons.pixmap(i));
    }
    if (strip.save(output + "/tray-icons.png"))
        ++written;
    QDir(output + "/data").removeRecursively();
    std::printf("%d screenshots in %s\n", written, argv[1]);
    return written > 0 ? 0 : 1;
}
