// Games that come as archives, through the window: a dropped ZIP or 7z unpacked into the games
// folder and offered in the import dialog, its entry added by OK; Cancel in the import dialog,
// a refused archive and a cancelled unpacking leave nothing in the games folder.
#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <filesystem>

#include "../core/ArchiveMaker.h"
#include "core/EntryOptions.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/ImportDialog.h"
#include "ui/MainWindow.h"

namespace {

namespace fs = std::filesystem;

// Sends the enter and the drop event straight to the window, with no real mouse drag. Both are
// handled before sendEvent returns, so the local MIME data lives long enough, but the unpacking
// may still be going on when this function returns: callers wait for its result with QTRY macros.
void drop(MainWindow& window, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths) urls.append(QUrl::fromLocalFile(p));
    mime.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &dropped);
    QVERIFY(dropped.isAccepted());
}

// Gives null both when there is no import dialog and when one exists but is hidden, so a closed
// dialog that isn't deleted yet doesn't count as open. Callers poll it, since the dialog turns up
// some time after the drop.
ImportDialog* openImportDialog(MainWindow& window) {
    auto* dialog = window.findChild<ImportDialog*>();
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// Names of what lies directly in the games folder. The error code makes a folder that doesn't
// exist give an empty list instead of an exception, so an empty result means "nothing left"
// whether or not the folder was ever made. The names are sorted because a directory is read in no
// fixed order.
std::vector<std::string> gamesFolderListing(const TestFolder& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder.bytes(QStringLiteral("games")), ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Each test has its own folder and window, builds an archive there, hands it to the window and
// answers the import dialog by keyboard, then compares the catalog and the games folder with what
// should be left. The fake dialogs are shared by all the tests, so their recorded calls carry over
// from one to the next unless cleared.
class ArchiveInstallTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;

    // The settings and the empty catalog are written before the window is made, so that it starts
    // with them. Gives null when the window doesn't become active in time, which callers check
    // before using it. The folder is the caller's and has to outlive the window.
    static std::unique_ptr<MainWindow> openWindow(TestFolder& folder) {
        folder.writeSettings({QStringLiteral("GamesFolder=") + folder.path(QStringLiteral("games"))});
        folder.writeCatalogFile(Catalog{});
        auto window = std::make_unique<MainWindow>(folder.locations());
        window->show();
        if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
        return window;
    }

private slots:
    void droppedArchiveBecomesAnEntryByOk() {
        // Each format gets a fresh folder and window, so the second round also starts from an
        // empty catalog.
        for (const char* format : {"zip", "7z"}) {
            TestFolder folder;
            auto window = openWindow(folder);
            QVERIFY(window);
            QCOMPARE(window->gamesFolder(), folder.bytes(QStringLiteral("games")));
            const QString archive = folder.path(QStringLiteral("Keen Dreams.") + QLatin1String(format));
            archive_test::WriteArchive(archive.toStdString(), format,
                                       {{"KDREAMS/KDREAMS.EXE", "MZ"}, {"KDREAMS/SETUP.EXE", "MZ"},
                                        {"KDREAMS/README.TXT", "read me"}});
            drop(*window, {archive});
            QTRY_VERIFY(openImportDialog(*window));
            ImportDialog* dialog = openImportDialog(*window);
            // Two programs in the archive still make one row: the game is offered once, with
            // KDREAMS.EXE as its program and not SETUP.EXE, as the path checked below shows.
            QCOMPARE(dialog->candidatesTable->rowCount(), 1);
            QTest::keyClick(dialog, Qt::Key_Return);
            QTRY_COMPARE(window->catalog().entries.size(), std::size_t(1));
            QCOMPARE(window->catalog().entries[0].pathToExecutable,
                     folder.bytes(QStringLiteral("games/Keen Dreams/KDREAMS.EXE")));
            // The other files move up out of KDREAMS together with the program, not the program
            // alone.
            QVERIFY(fs::exists(folder.bytes(QStringLiteral("games/Keen Dreams/README.TXT"))));
        }
    }

    void cancelInTheImportDialogRemovesWhatWasUnpacked() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        const QString archive = folder.path(QStringLiteral("game.zip"));
        archive_test::WriteArchive(archive.toStdString(), "zip", {{"GAME.EXE", "MZ"}});
        drop(*window, {archive});
        QTRY_VERIFY(openImportDialog(*window));
        // The files are in the games folder already while the dialog is still asking, in a folder
        // named after the archive without its ending: game.zip gives "game". Cancel therefore has
        // something to remove, and the empty listing below means more than that nothing was ever
        // unpacked.
        QCOMPARE(gamesFolderListing(folder), std::vector<std::string>{"game"});
        QTest::keyClick(openImportDialog(*window), Qt::Key_Escape);
        QTRY_VERIFY(!openImportDialog(*window));
        QVERIFY(gamesFolderListing(folder).empty());
        QCOMPARE(window->catalog().entries.size(), std::size_t(0));
    }

    void refusedArchiveIsToldAndLeavesNothing() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        const QString archive = folder.path(QStringLiteral("evil.zip"));
        // The second name climbs out of the games folder: from games/evil, two steps up lead to
        // EVIL.EXE in the test folder itself, the path checked at the end. The ordinary GAME.EXE
        // before it shows that one bad name refuses the whole archive, not just that file.
        archive_test::WriteArchive(archive.toStdString(), "zip", {{"GAME.EXE", "MZ"}, {"../../EVIL.EXE", "MZ"}});
        // Calls recorded by earlier tests would spoil the count below. The answer is queued before
        // the drop so that it is ready when the message comes.
        dialogs_.calls.clear();
        dialogs_.queueMessage(QMessageBox::Ok);
        drop(*window, {archive});
        QTRY_COMPARE(dialogs_.calls.size(), 1);
        QVERIFY(dialogs_.calls[0].text.contains(QStringLiteral("not installed")));
        // The message can come before the unpacking is wound up, so the folder is looked at only
        // once the progress is gone.
        QTRY_VERIFY(!window->unpackProgress());
        QVERIFY(gamesFolderListing(folder).empty());
        QVERIFY(!fs::exists(folder.bytes(QStringLiteral("EVIL.EXE"))));
    }

    // Import Folder offers the archives it meets unticked; OK on a ticked one installs it as a
    // drop does, an unticked one stays packed.
    void archivesMetByImportFolderAreInstalledWhenTicked() {
        for (const bool tick : {false, true}) {
            TestFolder folder;
            auto window = openWindow(folder);
            QVERIFY(window);
            folder.makeFolder(QStringLiteral("found/GAME"));
            folder.writeRaw(QStringLiteral("found/GAME/GAME.EXE"), "MZ");
            archive_test::WriteArchive(folder.bytes(QStringLiteral("found/Bonus Game.zip")), "zip",
                                       {{"BONUS/BONUS.EXE", "MZ"}});
            // The folder found holds one plain game and one archive beside it, which makes the two
            // rows expected below.
            window->startImport({folder.bytes(QStringLiteral("found"))});
            QTRY_VERIFY(openImportDialog(*window));
            ImportDialog* dialog = openImportDialog(*window);
            QTableWidget* table = dialog->candidatesTable;
            QCOMPARE(table->rowCount(), 2);
            // The test doesn't rely on the order of the rows: if row 0 isn't the archive, row 1
            // has to be, and the next check confirms it. With two rows, 1 - archiveRow is the
            // other one.
            const int archiveRow = table->item(0, ImportDialog::ProgramColumn)->text() == QLatin1String("Bonus Game.zip") ? 0 : 1;
            QCOMPARE(table->item(archiveRow, ImportDialog::ProgramColumn)->text(), QStringLiteral("Bonus Game.zip"));
            QCOMPARE(table->item(archiveRow, ImportDialog::KindColumn)->text(), QStringLiteral("Archive"));
            QCOMPARE(table->item(archiveRow, ImportDialog::NameColumn)->checkState(), Qt::Unchecked);
            QCOMPARE(table->item(1 - archiveRow, ImportDialog::NameColumn)->checkState(), Qt::Checked);
            if (tick) table->item(archiveRow, ImportDialog::NameColumn)->setCheckState(Qt::Checked);
            QTest::keyClick(dialog, Qt::Key_Return);
            // OK adds the plain game in both rounds. A ticked archive adds nothing yet, since its
            // entry waits for a second import dialog.
            QTRY_COMPARE(window->catalog().entries.size(), std::size_t(1));
            QCOMPARE(window->catalog().entries[0].pathToExecutable, folder.bytes(QStringLiteral("found/GAME/GAME.EXE")));
            if (!tick) {
                // Nothing is expected to happen here, so there is no result to wait for. The pause
                // gives an unpacking started by mistake the time to show itself.
                QTest::qWait(200);
                QVERIFY(!window->unpackProgress());
                QVERIFY(!openImportDialog(*window));
                QVERIFY(gamesFolderListing(folder).empty());
                continue;
            }
            // The archive's own import dialog, once it is unpacked.
            QTRY_VERIFY(openImportDialog(*window) && openImportDialog(*window) != dialog);
            QCOMPARE(openImportDialog(*window)->candidatesTable->rowCount(), 1);
            QTest::keyClick(openImportDialog(*window), Qt::Key_Return);
            QTRY_COMPARE(window->catalog().entries.size(), std::size_t(2));
            // The archive's entry comes after the plain game's, and its program lies in the games
            // folder, while the plain game stays where it was found.
            QCOMPARE(window->catalog().entries[1].pathToExecutable, folder.bytes(QStringLiteral("games/Bonus Game/BONUS.EXE")));
            QVERIFY(fs::exists(folder.bytes(QStringLiteral("found/Bonus Game.zip"))));  // the archive stays
        }
    }

    // With no program in the archive, the image itself becomes the entry's path, and the command
    // that mounts it is kept in the entry's stored options.
    void anArchiveOfOneCdImageGivesAnEntryThatMountsIt() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        const QString archive = folder.path(QStringLiteral("Cd Game.zip"));
        archive_test::WriteArchive(archive.toStdString(), "zip", {{"GAME.ISO", std::string(2048, 'I')}});
        drop(*window, {archive});
        QTRY_VERIFY(openImportDialog(*window));
        QTest::keyClick(openImportDialog(*window), Qt::Key_Return);
        QTRY_COMPARE(window->catalog().entries.size(), std::size_t(1));
        const std::string image = folder.bytes(QStringLiteral("games/Cd Game/GAME.ISO"));
        QCOMPARE(window->catalog().entries[0].pathToExecutable, image);
        // The options are looked up by catalog file, entry name and program path together, so the
        // name has to be the one the import took from "Cd Game.zip".
        const StoredOptions stored = ReadEntryOptions(folder.locations().catalogFile, "Cd Game", image);
        QCOMPARE(int(stored.state), int(OptionsState::Present));
        // The path is in quotes because it holds a space, in "Cd Game"; without them the command
        // would see two arguments.
        QCOMPARE(stored.options.AutoexecLines().front(), "imgmount D \"" + image + "\" -t iso");
    }
};

QTEST_MAIN(ArchiveInstallTest)
#include "ArchiveInstallTest.moc"
