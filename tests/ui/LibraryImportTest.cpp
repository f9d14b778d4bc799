// File > Import Library: each kind's page reads a tiny library made as the kind lays its files
// out, offers its games (one already in the catalog unticked), and imports the ticked ones into
// their groups with their options, details, plays and pictures; a second read offers only what is
// new. A read can be cancelled, a stopped import adds only the games whose files it wrote, a
// damaged file is shown with its place, and the real D-Fend Reloaded sample beside the project
// reads.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "helpers/FakeDialogs.h"
#include "helpers/LibraryFixtures.h"
#include "helpers/MainWindowKit.h"
#include "ui/CatalogDocument.h"
#include "ui/LibraryImportDialog.h"
#include "ui/LibraryImporter.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

// Tests the import at three depths: through the whole window and its files, through the window's
// importer alone, and through a dialog built without a window. The dialog tests share one path, in
// which a page is chosen by kind, given a folder, told to read and then inspected once its read
// has ended. Reading and writing go on while the event loop runs, so results are waited for and
// not expected straight after a click. Imported data is checked in the catalog in memory and in
// the entry's folder on disk, which is found from the catalog file, the name and the program.
Q_DECLARE_METATYPE(LibraryKind)

namespace {

// Shows the kind's page, enters the folder and waits up to 20 seconds for the read to end. A
// timeout gives a warning and the page is still returned, so a caller has to check isReading or
// the rows itself.
LibraryPage* readPage(LibraryImportDialog& dialog, LibraryKind kind, const std::string& root) {
    LibraryPage* page = dialog.page(kind);
    for (int row = 0; row < dialog.kindList->count(); ++row)
        if (dialog.pages->widget(row) == page) dialog.kindList->setCurrentRow(row);
    page->folderEdit->setText(QString::fromStdString(root));
    page->readButton->click();
    if (!QTest::qWaitFor([page] { return !page->isReading(); }, 20000)) qWarning("the library was not read in time");
    return page;
}

// The row must exist: topLevelItem gives null for a row out of range, so callers compare the row
// count first or rely on a fixture of known size.
Qt::CheckState tickOf(const LibraryPage& page, int row) {
    return page.gamesList->topLevelItem(row)->checkState(LibraryPage::NameColumn);
}

}  // namespace

class LibraryImportTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;

private slots:
    // Runs after every data row as well as every test. An answer queued but not used fails it, and
    // so does a dialog that came up with no answer queued.
    void cleanup() {
        QCOMPARE(dialogs_.unused(), 0);
        QCOMPARE(dialogs_.unanswered(), 0);
        dialogs_.clear();
    }

    void importsTheTickedGames_data() {
        QTest::addColumn<LibraryKind>("kind");
        QTest::newRow("LaunchBox / eXoDOS") << LibraryKind::LaunchBox;
        QTest::newRow("D-Fend Reloaded") << LibraryKind::Dfend;
        QTest::newRow("DBGL") << LibraryKind::Dbgl;
        QTest::newRow("Lutris") << LibraryKind::Lutris;
        QTest::newRow("Boxer") << LibraryKind::Boxer;
    }
    void importsTheTickedGames() {
        QFETCH(LibraryKind, kind);
        TestFolder folder;
        folder.writeSettings();
        const LibraryFixture lib = makeLibrary(kind, folder.bytes(QStringLiteral("library")));
        // The third game's program is in the catalog already.
        Catalog catalog;
        catalog.groups = {"Mine"};
        // The program path comes from the fixture while the entry's name is set here, so the page
        // has to recognise the game by its program.
        catalog.entries = {makeEntry("Old Gamma", 0, lib.programs[2])};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        TRIGGER_ACTION(window, "importLibraryAction");
        auto* dialog = child<LibraryImportDialog>(window, "libraryImportDialog");
        QVERIFY(dialog);
        LibraryPage* page = readPage(*dialog, kind, lib.root);
        QVERIFY(!page->isReading());
        QCOMPARE(page->gamesList->topLevelItemCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(page->gamesList->topLevelItem(row)->text(LibraryPage::NameColumn).toStdString(), lib.names[std::size_t(row)]);
        QCOMPARE(tickOf(*page, 2), Qt::Unchecked);
        QCOMPARE(page->gamesList->topLevelItem(2)->text(LibraryPage::NoteColumn), QStringLiteral("already in the catalog"));
        const QString brings = page->gamesList->topLevelItem(0)->text(LibraryPage::BringsColumn);
        // Both sides are compared as true or false, so the check also fails when the text promises
        // details or plays that the fixture does not have.
        QVERIFY2(brings.contains(QLatin1String("details")) == (lib.info != GameInfo()) &&
                     brings.contains(QLatin1String("plays")) == (lib.playSeconds > 0),
                 qPrintable(brings));
        // A lower bound, because the list can hold problems of this library besides the fixed
        // notes on what the kind does not bring over.
        QVERIFY(page->problemsList->count() >= int(NotBroughtOver(kind).size()));
        QVERIFY2(page->countLabel->text().startsWith(QStringLiteral("3 games found, 2 ticked, 1 already in the catalog")),
                 qPrintable(page->countLabel->text()));

        // The second game unticked, the third ticked after all: it goes into the current group.
        page->gamesList->topLevelItem(1)->setCheckState(LibraryPage::NameColumn, Qt::Unchecked);
        page->gamesList->topLevelItem(2)->setCheckState(LibraryPage::NameColumn, Qt::Checked);
        page->importButton->click();
        // The dialog going away is the sign that the import has ended; the catalog and the files
        // are looked at only after it.
        QTRY_VERIFY(!child<LibraryImportDialog>(window, "libraryImportDialog"));

        const Catalog& after = window.document().catalog();
        QCOMPARE(after.entries.size(), std::size_t(3));
        // Looks up the group by way of the entry's group index. A missing entry gives a text that
        // matches no expected group, so the comparison fails with a clear message instead of
        // reading an empty optional.
        const auto groupOf = [&](const std::string& name) {
            const std::optional<std::size_t> at = after.FindEntry(name);
            return at ? after.groups[std::size_t(after.entries[*at].groupIndex)] : std::string("(missing)");
        };
        // A game for which the library names no group goes into the current group, which is Mine,
        // the one group the catalog started with.
        QCOMPARE(groupOf(lib.names[0]), lib.groups[0].empty() ? std::string("Mine") : lib.groups[0]);
        QCOMPARE(groupOf(lib.names[2]), std::string("Mine"));
        QVERIFY(!after.FindEntry(lib.names[1]));
        // Reading through the optional is allowed here because the group check above has already
        // returned from the test if the entry was not found.
        QCOMPARE(after.entries[*after.FindEntry(lib.names[0])].userManual, lib.manual);

        const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
        const StoredOptions options = ReadEntryOptions(catalogFile, lib.names[0], lib.programs[0]);
        QCOMPARE(options.state, OptionsState::Present);
        QCOMPARE(options.options.Name(), lib.names[0]);
        QCOMPARE(options.options.Program(), lib.programs[0]);
        QCOMPARE(options.options.Value("dosbox", "memsize"), std::string("8"));
        const std::string entryFolder = EntryFolderFor(catalogFile, lib.names[0], lib.programs[0]);
        GameInfo info = GameInfoFromBytes(readFileBytes(GameInfoFilePath(entryFolder)));
        // The info file carries the name and program of its entry. They are compared just for the
        // kinds that bring details, as the others have nothing to put in such a file.
        if (lib.info != GameInfo()) {
            QCOMPARE(info.name, lib.names[0]);
            QCOMPARE(info.program, lib.programs[0]);
        }
        info.name.clear();
        info.program.clear();
        QCOMPARE(info.genre, lib.info.genre);
        QCOMPARE(info.developer, lib.info.developer);
        QCOMPARE(info.year, lib.info.year);
        QCOMPARE(info.favourite, lib.info.favourite);
        const PlayHistory plays = ReadPlayHistory(entryFolder);
        QCOMPARE(plays.timesPlayed, std::int64_t(lib.plays));
        QCOMPARE(plays.totalSeconds, std::int64_t(lib.playSeconds));
        // The same count is asked of the window's store, which shows that the running window has
        // taken in the imported plays and not merely that the file holds them.
        QCOMPARE(window.library().entry(lib.names[0], lib.programs[0]).plays.timesPlayed, std::int64_t(lib.plays));
        QCOMPARE(readFileBytes(entryFolder + "cover.jpg"), lib.cover);
        if (!lib.screenshot.empty())
            QCOMPARE(readFileBytes(CapturesFolderPath(entryFolder) + "/" + lib.screenshot), std::string("PNG shot"));

        // Read again, only the game left behind is offered.
        TRIGGER_ACTION(window, "importLibraryAction");
        dialog = child<LibraryImportDialog>(window, "libraryImportDialog");
        QVERIFY(dialog);
        page = readPage(*dialog, kind, lib.root);
        // Rows 0 and 2 were imported above and are now known by their programs. Row 1 was left
        // unticked then, so it is still new and comes up ticked.
        QCOMPARE(tickOf(*page, 0), Qt::Unchecked);
        QCOMPARE(tickOf(*page, 1), Qt::Checked);
        QCOMPARE(tickOf(*page, 2), Qt::Unchecked);
        dialog->reject();
    }

    // The files are written on a worker; stopped, only the games whose files were written become
    // entries, all of them with their files.
    void aStoppedImportAddsWhatWasWritten() {
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"Mine"};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* importer = window.findChild<LibraryImporter*>();
        QVERIFY(importer);
        // With 2000 games the writing lasts long enough for a cancel sent straight afterwards to
        // arrive before the end. If a machine still finished them all, the check on added below
        // would say so.
        std::vector<ImportedGame> games(2000);
        for (std::size_t i = 0; i < games.size(); ++i) {
            games[i].name = "Game " + std::to_string(i);
            games[i].program = "/games/G" + std::to_string(i) + "/RUN.BAT";
            games[i].options.SetValue("dosbox", "memsize", "8");
        }
        QSignalSpy imported(importer, &LibraryImporter::imported);
        importer->importGames(games);
        // No event loop has run since the call, so the writing state must be set inside
        // importGames itself.
        QVERIFY(importer->isWriting());
        importer->cancelWriting();
        QTRY_COMPARE(imported.count(), 1);
        QVERIFY(!importer->isWriting());
        // The signal carries the number of games added first and the number asked for second.
        const std::size_t added = imported[0][0].value<std::size_t>();
        QCOMPARE(imported[0][1].value<std::size_t>(), games.size());
        QVERIFY2(added < games.size(), "the import was not stopped");
        const Catalog& after = window.document().catalog();
        QCOMPARE(after.entries.size(), added);
        const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
        // Games are written in order, so the stop leaves a leading run. With added = 5, games 0 to
        // 4 must be in the catalog with their options and game 5 must be in neither; the second
        // condition keeps the index inside the list.
        for (std::size_t i = 0; i <= added && i < games.size(); ++i) {
            QCOMPARE(after.FindEntry(games[i].name).has_value(), i < added);
            QCOMPARE(ReadEntryOptions(catalogFile, games[i].name, games[i].program).state == OptionsState::Present, i < added);
        }
    }

    void aCancelledReadIsDropped() {
        std::atomic<bool> release = false;
        std::atomic<int> reads = 0;
        // The last argument replaces the real reader with one that holds until release is set, so
        // the test decides when the read ends. It runs beside the test's own thread, hence the
        // atomic flag and counter, and both are declared before the dialog so that they outlive
        // it.
        LibraryImportDialog dialog({}, "/nonexistent-home", nullptr, [&](LibraryKind, const std::string&) {
            ++reads;
            while (!release) QThread::msleep(5);
            LibraryRead read;
            ImportedGame late;
            late.name = "Late";
            late.program = "/x/LATE.EXE";
            read.games.push_back(late);
            return read;
        });
        LibraryPage* page = dialog.currentPage();
        QVERIFY(page->folderEdit->text().isEmpty());  // nothing found in that home
        page->readButton->click();  // no folder: nothing read
        QCOMPARE(page->isReading(), false);
        page->folderEdit->setText(QStringLiteral("/somewhere"));
        page->readButton->click();
        QVERIFY(page->isReading());
        QVERIFY(!page->progressBar->isHidden());
        QVERIFY(!page->importButton->isEnabled());
        page->cancelButton->click();
        QVERIFY(!page->isReading());
        QVERIFY(page->progressBar->isHidden());
        QCOMPARE(page->countLabel->text(), QStringLiteral("Reading cancelled."));
        release = true;
        // The count goes up when the reader is entered, so this proves that a read had really
        // started. The pause after it gives the late result time to arrive and be dropped.
        QTRY_COMPARE(reads.load(), 1);
        QTest::qWait(100);
        QCOMPARE(page->gamesList->topLevelItemCount(), 0);  // the cancelled read's result never shows
        // The flag is still set, so the same reader now returns at once. Its game showing up
        // proves that the empty list above came from the cancel and not from the reader's result.
        page->readButton->click();
        QTRY_COMPARE(page->gamesList->topLevelItemCount(), 1);
        QVERIFY(page->importButton->isEnabled());
    }

    void damagedFilesAndTheRealSample() {
        TestFolder folder;
        // A platform file cut short: no game, its place shown.
        const std::string lb = folder.bytes(QStringLiteral("lb"));
        std::filesystem::create_directories(lb + "/Data/Platforms");
        // Written in binary so that the line ends stay exactly as given; the text breaks off
        // inside an open title element.
        std::ofstream(lb + "/Data/Platforms/MS-DOS.xml", std::ios::binary)
            << "<?xml version=\"1.0\"?>\r\n<LaunchBox>\r\n  <Game>\r\n    <Title>Cut";
        LibraryImportDialog dialog({}, "/nonexistent-home");
        LibraryPage* page = readPage(dialog, LibraryKind::LaunchBox, lb);
        QCOMPARE(page->gamesList->topLevelItemCount(), 0);
        QVERIFY(!page->importButton->isEnabled());
        bool placed = false;
        // The colon after the path is part of the match, so a message that merely names the file
        // is not enough: a place has to follow it.
        for (int i = 0; i < page->problemsList->count(); ++i)
            placed |= page->problemsList->item(i)->text().startsWith(QString::fromStdString(lb + "/Data/Platforms/MS-DOS.xml:"));
        QVERIFY2(placed, "the damaged file is not named with its line");

        // D-Fend Reloaded's own profile, read from the samples beside the project.
        const std::filesystem::path sample = std::filesystem::path(QV_SOURCE_DIR) / ".." / "shared" / "collections" /
                                             "samples" / "dfend" / "autosetup-arctic-adventure-shareware.prof";
        // The skip comes after the checks on the damaged file, so those have run even where the
        // sample is absent.
        if (!std::filesystem::exists(sample)) QSKIP("the samples are kept in ../shared beside the project");
        const std::string df = folder.bytes(QStringLiteral("D-Fend Reloaded"));
        // The profile is put into a Confs folder under a new root, so the page reads it as part of
        // a library and not as a loose file.
        std::filesystem::create_directories(df + "/Confs");
        std::filesystem::copy_file(sample, df + "/Confs/Arctic Adventure.prof");
        page = readPage(dialog, LibraryKind::Dfend, df);
        QCOMPARE(page->gamesList->topLevelItemCount(), 1);
        QVERIFY(!page->gamesList->topLevelItem(0)->text(LibraryPage::NameColumn).isEmpty());
        QCOMPARE(tickOf(*page, 0), Qt::Checked);
    }
};

QTEST_MAIN(LibraryImportTest)
#include "LibraryImportTest.moc"
