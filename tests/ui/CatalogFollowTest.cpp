// Another program changes the catalog file while the window is open (a sync tool renames a new
// file over it, an editor rewrites it): the window shows the new catalog, its own commands apply
// to it and never write over the other program's change. A save that fails says so once, keeps
// the changes and saves them when it can.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

#include "core/CatalogFile.h"
#include "core/ProgramScan.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/MainWindow.h"

namespace {

Catalog readBack(const std::string& path) {
    Catalog catalog;
    ReadCatalog(path, catalog);
    return catalog;
}

std::vector<std::string> namesIn(const Catalog& catalog) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) names.emplace_back(catalog.entries.View(i).name);
    return names;
}

// What a file sync tool does: a new file written beside the catalog and renamed over it.
void replaceByRename(const std::string& path, const Catalog& catalog) {
    QVERIFY(WriteCatalog(path + ".synced", catalog));
    QCOMPARE(std::rename((path + ".synced").c_str(), path.c_str()), 0);
}

// What an editor or a sync tool that keeps the time does: the same file rewritten in place, its
// modification time set back. Only the bytes tell the change.
void rewriteInPlaceKeepingTime(const std::string& path, const QByteArray& bytes) {
    struct stat before {};
    QCOMPARE(stat(path.c_str(), &before), 0);
    QFile file(QString::fromLocal8Bit(path));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Games: Keen, Doom; Tools: Editor.
Catalog startingCatalog(const TestFolder& folder) {
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    const std::string exe = folder.bytes(QStringLiteral("GAME.EXE"));
    catalog.entries = {makeEntry("Keen", 0, exe), makeEntry("Doom", 0, exe), makeEntry("Editor", 1, exe)};
    return catalog;
}

// The starting catalog written in a folder of its own below the test folder (which the test may
// take away), with the settings and GAME.EXE in the test folder.
FileLocations catalogInFolder(TestFolder& folder, const QString& subfolder) {
    folder.writeSettings();
    folder.makeFile(QStringLiteral("GAME.EXE"));
    FileLocations locations = folder.locations();
    locations.catalogFile = folder.bytes(subfolder + QStringLiteral("/apps.txt"));
    WriteCatalog(locations.catalogFile, startingCatalog(folder));
    return locations;
}

// What the other program wrote: its own group first, an entry of its own in Tools and one in
// Games, Keen's description changed.
Catalog theirCatalog(const TestFolder& folder) {
    Catalog catalog;
    catalog.groups = {"Theirs", "Games", "Tools"};
    const std::string exe = folder.bytes(QStringLiteral("GAME.EXE"));
    catalog.entries = {makeEntry("Zip", 2, exe),    makeEntry("Keen", 1, exe, {}, {}, {}, "by them"),
                       makeEntry("Doom", 1, exe),   makeEntry("Editor", 2, exe),
                       makeEntry("Mine", 0, exe),   makeEntry("Wolf", 1, exe)};
    return catalog;
}

QString statusText(const MainWindow& window) { return window.statusBar()->currentMessage(); }

bool unsavedMarkShown(const MainWindow& window) {
    const QLabel* mark = child<QLabel>(window, "unsavedLabel");
    return mark != nullptr && !mark->isHidden() && mark->text() == QStringLiteral("Changes not saved");
}

ProgramCandidate candidate(const TestFolder& folder, const std::string& name) {
    ProgramCandidate found;
    found.name = name;
    found.executable = folder.bytes(QStringLiteral("GAME.EXE"));
    return found;
}

}  // namespace

class CatalogFollowTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    void whenEntryDialogOpens(std::function<void(EntryDialog&)> act) {
        whenModalOpens<EntryDialog>(modals_, std::move(act));
    }

    void start(TestFolder& folder) {
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
    }

private slots:
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    // The watcher alone notices the rename; the tab, the selected entry and the filter text stay.
    void reloadKeepsWhatTheUserLooksAt_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("a group's list") << QString() << QStringList{"Editor", "Zip"};
        QTest::newRow("filter matches") << QStringLiteral("i") << QStringList{"Editor", "Mine", "Zip"};
    }
    void reloadKeepsWhatTheUserLooksAt() {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        TestFolder folder;
        start(folder);
        MainWindow window(folder.locations());
        child<GroupTabBar>(window, "groupTabs")->setCurrentIndex(1);
        if (!filter.isEmpty()) QTest::keyClicks(child<QLineEdit>(window, "filterEdit"), filter);
        window.entryList().selectRow(window.entryList().findListItem("Editor"));

        replaceByRename(folder.bytes(QStringLiteral("apps.txt")), theirCatalog(folder));
        QTRY_COMPARE_WITH_TIMEOUT(window.catalog().groups.size(), std::size_t(3), 10000);

        QCOMPARE(window.groupTabText(window.currentGroupIndex()), QStringLiteral("Tools"));
        QCOMPARE(child<QLineEdit>(window, "filterEdit")->text(), filter);
        QCOMPARE(listCaptionList(window), listed);
        QCOMPARE(window.entryList().selectedRow(), window.entryList().findListItem("Editor"));
        QCOMPARE(statusText(window), QStringLiteral("Catalog reloaded: changed on disk."));
        QVERIFY(!window.hasUnsavedChanges());
        // Reading is not writing: the other program's file is as it wrote it.
        QVERIFY(readBack(folder.bytes(QStringLiteral("apps.txt"))).entries == theirCatalog(folder).entries);
    }

    // An in-place rewrite that keeps the size and the time shows only in the bytes: the watcher's
    // notification has them compared.
    void inPlaceRewriteKeepingTheTimeIsNoticed() {
        TestFolder folder;
        start(folder);
        MainWindow window(folder.locations());
        QByteArray bytes = folder.readRaw(QStringLiteral("apps.txt"));
        bytes.replace("Doom", "Dune");
        rewriteInPlaceKeepingTime(folder.bytes(QStringLiteral("apps.txt")), bytes);
        QTRY_VERIFY_WITH_TIMEOUT(window.catalog().FindEntry("Dune").has_value(), 10000);
        QCOMPARE(listCaptions(window), (std::vector<std::string>{"Dune", "Keen"}));
    }

    // A long list keeps its scroll position through a reload.
    void reloadKeepsTheScrollPosition() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        Catalog catalog;
        catalog.groups = {"Games"};
        for (int i = 0; i < 300; ++i)
            catalog.AddEntry(makeEntry("Game " + std::to_string(1000 + i), 0, folder.bytes(QStringLiteral("GAME.EXE"))));
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.showDetails();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QScrollBar* bar = window.entryList().currentView()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 100);
        // The selected entry stays selected, scrolled out of sight.
        window.entryList().selectRow(0);
        bar->setValue(100);

        catalog.AddEntry(makeEntry("Game 9999", 0, folder.bytes(QStringLiteral("GAME.EXE"))));
        replaceByRename(folder.bytes(QStringLiteral("apps.txt")), catalog);
        QVERIFY(window.checkCatalogFile());
        QCOMPARE(window.entryList().listItemCount(), 301);
        QTest::qWait(50);
        QCOMPARE(bar->value(), 100);
        QCOMPARE(window.entryList().selectedRow(), 0);
    }

    // A change that comes while a dialog is open is taken when it closes, before the command
    // applies; the command then finds its entry or group again by name, or says it is gone.
    void changeWhileADialogIsOpen_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("theyRemoveIt");
        for (const char* command : {"edit", "delete", "rename group", "delete group", "add"}) {
            QTest::newRow((std::string(command) + ", still there").c_str()) << QString::fromLatin1(command) << false;
            if (std::string(command) != "add")
                QTest::newRow((std::string(command) + ", removed by them").c_str())
                    << QString::fromLatin1(command) << true;
        }
    }
    void changeWhileADialogIsOpen() {
        QFETCH(QString, command);
        QFETCH(bool, theyRemoveIt);
        TestFolder folder;
        start(folder);
        const std::string path = folder.bytes(QStringLiteral("apps.txt"));
        MainWindow window(folder.locations());
        window.entryList().selectRow(window.entryList().findListItem("Keen"));

        Catalog theirs = theirCatalog(folder);
        if (theyRemoveIt && command.contains(QLatin1String("group"))) theirs.DeleteGroup(1);  // Games
        else if (theyRemoveIt) theirs.DeleteEntry(1);                                           // Keen
        // The other program writes while the dialog is open; the window must not take it yet.
        const auto theyWrite = [&] {
            replaceByRename(path, theirs);
            QTest::qWait(2500);  // past a poll and the notification
            QCOMPARE(window.catalog().groups.size(), std::size_t(2));
        };
        if (command == QLatin1String("edit") || command == QLatin1String("add")) {
            if (theyRemoveIt) dialogs_.queueMessage(QMessageBox::Ok);  // "... was removed ..."
            whenEntryDialogOpens([&](EntryDialog& dialog) {
                theyWrite();
                if (command == QLatin1String("add")) {
                    dialog.nameEdit->setText(QStringLiteral("Quake"));
                    dialog.groupCombo->setEditText(QStringLiteral("Games"));
                    dialog.executableEdit->setText(folder.path(QStringLiteral("GAME.EXE")));
                } else {
                    dialog.parametersEdit->setText(QStringLiteral("/nosound"));
                }
                QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            });
            findAction(&window, command == QLatin1String("add") ? "addEntryAction" : "editEntryAction")->trigger();
        } else {
            // The question (or the name prompt) is answered once the other program has written.
            if (command == QLatin1String("rename group")) {
                replaceByRename(path, theirs);
                dialogs_.queueInput(QStringLiteral("Arcade"));
            } else {
                replaceByRename(path, theirs);
                dialogs_.queueMessage(QMessageBox::Yes);
            }
            if (theyRemoveIt) dialogs_.queueMessage(QMessageBox::Ok);  // "... was removed ..."
            const char* action = command == QLatin1String("delete")         ? "deleteEntryAction"
                                 : command == QLatin1String("rename group") ? "renameGroupAction"
                                                                            : "deleteGroupAction";
            findAction(&window, action)->trigger();
        }
        QVERIFY(modals_.pending().isEmpty() && !modals_.leftOpen());
        modals_.settle();
        if (QTest::currentTestFailed()) return;

        const Catalog onDisk = readBack(path);
        QVERIFY(onDisk.groups == window.catalog().groups && onDisk.entries == window.catalog().entries);
        if (theyRemoveIt) {
            // Nothing changed: the file is theirs as they wrote it, and the message said why.
            QVERIFY(onDisk.entries == theirs.entries);
            QCOMPARE(onDisk.groups, theirs.groups);
            QVERIFY(dialogs_.calls.constLast().text.contains(QLatin1String("removed from the catalog by another program")));
            return;
        }
        // Their entries are all kept (Wolf goes with its group), and the window's change is made on
        // top of them.
        const std::vector<std::string> names = namesIn(onDisk);
        for (const char* theirsOnly : {"Zip", "Mine", command == QLatin1String("delete group") ? "Zip" : "Wolf"})
            QVERIFY2(std::find(names.begin(), names.end(), theirsOnly) != names.end(), theirsOnly);
        if (command == QLatin1String("edit")) {
            const CatalogEntry keen = onDisk.entries[*onDisk.FindEntry("Keen")];
            QCOMPARE(keen.parameters, std::string("/nosound"));
            QCOMPARE(onDisk.groups[std::size_t(keen.groupIndex)], std::string("Games"));
        } else if (command == QLatin1String("delete")) {
            QVERIFY(!onDisk.FindEntry("Keen"));
        } else if (command == QLatin1String("rename group")) {
            QCOMPARE(onDisk.groups, (std::vector<std::string>{"Theirs", "Arcade", "Tools"}));
        } else if (command == QLatin1String("delete group")) {
            QCOMPARE(onDisk.groups, (std::vector<std::string>{"Theirs", "Tools"}));
            QVERIFY(!onDisk.FindEntry("Wolf"));
        } else {
            QCOMPARE(onDisk.groups[std::size_t(onDisk.entries[*onDisk.FindEntry("Quake")].groupIndex)],
                     std::string("Games"));
        }
    }

    // A change that no look of the watcher has seen yet (an in-place rewrite that keeps the size
    // and the time, right before the command) is still read before the save writes.
    void saveNeverWritesOverAnUnseenChange() {
        TestFolder folder;
        start(folder);
        const std::string path = folder.bytes(QStringLiteral("apps.txt"));
        MainWindow window(folder.locations());
        QByteArray bytes = folder.readRaw(QStringLiteral("apps.txt"));
        bytes.replace("Doom", "Dune");  // as many bytes
        rewriteInPlaceKeepingTime(path, bytes);
        window.addImportedEntries(QStringLiteral("Tools"), {candidate(folder, "Quake")});
        const std::vector<std::string> names = namesIn(readBack(path));
        QCOMPARE(names, (std::vector<std::string>{"Keen", "Dune", "Editor", "Quake"}));
    }

    // A cut-short file is not taken and never written over; the window's changes wait and are
    // made on the file once it reads whole.
    void cutShortFileIsNotTakenNorWrittenOver() {
        TestFolder folder;
        start(folder);
        const std::string path = folder.bytes(QStringLiteral("apps.txt"));
        MainWindow window(folder.locations());
        QByteArray whole;
        {
            QVERIFY(WriteCatalog(path + ".whole", theirCatalog(folder)));
            QFile file(QString::fromLocal8Bit(path + ".whole"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            whole = file.readAll();
        }
        const QByteArray cut = whole.left(whole.size() - 3) + "x\r\n";  // the last group index is no number
        folder.writeRaw(QStringLiteral("apps.txt"), cut);
        QVERIFY(!window.checkCatalogFile());
        QVERIFY(window.catalogFileNotTaken());
        QCOMPARE(window.catalog().groups.size(), std::size_t(2));
        QVERIFY(statusText(window).contains(QLatin1String("does not read whole")));

        window.addImportedEntries(QStringLiteral("Games"), {candidate(folder, "Quake")});
        QCOMPARE(folder.readRaw(QStringLiteral("apps.txt")), cut);
        QVERIFY(window.hasUnsavedChanges());
        QVERIFY(unsavedMarkShown(window));

        // Closing now would ask first: the change is in this window only.
        window.show();
        dialogs_.queueMessage(QMessageBox::Cancel);
        QVERIFY(!window.close());
        verifyDialogsSettled(dialogs_);

        folder.writeRaw(QStringLiteral("apps.txt"), whole);
        QVERIFY(window.checkCatalogFile());
        QVERIFY(!window.hasUnsavedChanges());
        QVERIFY(!unsavedMarkShown(window));
        const std::vector<std::string> names = namesIn(readBack(path));
        QCOMPARE(names, (std::vector<std::string>{"Zip", "Keen", "Doom", "Editor", "Mine", "Wolf", "Quake"}));
    }

    // The folder of the catalog gone: the message once, the mark, the changes kept; saved by the
    // retry once the folder is back.
    void failedSaveIsReportedOnceAndRetried() {
        TestFolder folder;
        const QString data = folder.makeFolder(QStringLiteral("data"));
        const FileLocations locations = catalogInFolder(folder, QStringLiteral("data"));
        QVERIFY(FileExists(locations.catalogFile));
        MainWindow window(locations);
        QVERIFY(QDir(data).removeRecursively());

        dialogs_.queueMessage(QMessageBox::Ok);
        window.addImportedEntries(QStringLiteral("Games"), {candidate(folder, "Quake")});
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].text,
                 QStringLiteral("The catalog could not be saved: No such file or directory. Your changes are kept in "
                                "this window and will be saved when it becomes possible."));
        QCOMPARE(dialogs_.calls[0].caption, QStringLiteral("Error"));
        QVERIFY(dialogs_.calls[0].owner == &window);
        QVERIFY(unsavedMarkShown(window) && window.saveFailed());

        window.addImportedEntries(QStringLiteral("Games"), {candidate(folder, "Wolf")});  // no second message
        QCOMPARE(dialogs_.calls.size(), 1);

        QVERIFY(QDir().mkpath(data));
        QTRY_VERIFY_WITH_TIMEOUT(!unsavedMarkShown(window), 10000);
        QVERIFY(!window.hasUnsavedChanges());
        QCOMPARE(namesIn(readBack(locations.catalogFile)),
                 (std::vector<std::string>{"Keen", "Doom", "Editor", "Quake", "Wolf"}));
    }

    // A catalog file the user made read-only keeps its changes out in silence, as ever.
    void readOnlyCatalogStaysSilent() {
        TestFolder folder;
        start(folder);
        const QByteArray before = folder.readRaw(QStringLiteral("apps.txt"));
        QVERIFY(QFile::setPermissions(folder.path(QStringLiteral("apps.txt")), QFile::ReadOwner));
        MainWindow window(folder.locations());
        window.addImportedEntries(QStringLiteral("Games"), {candidate(folder, "Quake")});
        QCOMPARE(dialogs_.calls.size(), 0);
        QVERIFY(!unsavedMarkShown(window));
        QCOMPARE(folder.readRaw(QStringLiteral("apps.txt")), before);
        QVERIFY(window.close());  // no question either
    }

    // Closing with changes a failed save left asks: try again, save to another file, or lose them.
    void closeWithUnsavedChangesAsks() {
        TestFolder folder;
        const QString data = folder.makeFolder(QStringLiteral("data"));
        const FileLocations locations = catalogInFolder(folder, QStringLiteral("data"));
        QVERIFY(FileExists(locations.catalogFile));
        MainWindow window(locations);
        window.show();
        QVERIFY(QDir(data).removeRecursively());
        dialogs_.queueMessage(QMessageBox::Ok);
        window.addImportedEntries(QStringLiteral("Games"), {candidate(folder, "Quake")});
        dialogs_.clear();

        dialogs_.queueMessage(QMessageBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(dialogs_.calls.constLast().buttons,
                 QMessageBox::Retry | QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        dialogs_.clear();

        // Retry fails again and asks again; Save writes the catalog to the chosen file and closes.
        const QString elsewhere = folder.path(QStringLiteral("saved.txt"));
        dialogs_.queueMessage(QMessageBox::Retry);
        dialogs_.queueMessage(QMessageBox::Save);
        dialogs_.queueSaveFile(elsewhere);
        QVERIFY(window.close());
        QCOMPARE(namesIn(readBack(elsewhere.toStdString())), (std::vector<std::string>{"Keen", "Doom", "Editor", "Quake"}));
    }
};

QTEST_MAIN(CatalogFollowTest)
#include "CatalogFollowTest.moc"
