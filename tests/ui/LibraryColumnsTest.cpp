// The details view's library columns: what they show of each entry's game details and play
// history, their order on a header click (rows with no value last both ways), the header's menu
// that shows and hides them, and their keys in the settings file.
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include <cstdlib>
#include <ctime>

#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryListView.h"
#include "ui/LibraryColumns.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

namespace {

// This is the catalog's order, not the order shown: sorted by name, Delta and Epsilon come before
// Gamma.
const char* const Names[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};

// Five entries, their details and plays written before the window starts:
//   Alpha    Adventure, 1991, Sierra, rating 4, favourite; three runs, the last 2027-01-02 10:40 UTC, 1:25 in all
//   Beta     action, 1985, rating 2; never played
//   Gamma    no details; one run of unknown length (2026-06-01)
//   Delta    nothing
//   Epsilon  Adventure, 1991; one run of 45 minutes (2025-05-05)
void writeLibrary(const TestFolder& folder) {
    // The catalog, the details and the plays must agree on each entry's name and program, here
    // "Alpha" with "/dos/Alpha.EXE", because the library's files are found by them.
    Catalog catalog;
    catalog.groups = {"Games"};
    for (const char* name : Names) catalog.entries.push_back(makeEntry(name, 0, std::string("/dos/") + name + ".EXE"));
    folder.writeCatalogFile(catalog);
    const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
    const auto info = [&](const char* name, GameInfo details) {
        std::error_code ec;
        QVERIFY(WriteGameInfo(catalogFile, name, std::string("/dos/") + name + ".EXE", details, ec));
    };
    // A run without seconds is one whose length is not known; it still has a start and still
    // counts as played.
    const auto play = [&](const char* name, std::int64_t start, std::optional<std::int64_t> seconds) {
        std::error_code ec;
        const std::string entryFolder = EntryFolderFor(catalogFile, name, std::string("/dos/") + name + ".EXE");
        QVERIFY(EndRun(entryFolder, LibraryStore::machineName(), start, seconds, ec));
    };
    GameInfo alpha;
    alpha.genre = "Adventure";
    alpha.year = 1991;
    alpha.developer = "Sierra";
    alpha.rating = 4;
    alpha.favourite = true;
    info("Alpha", alpha);
    GameInfo beta;
    // The small letter is deliberate: compared byte by byte "action" would come after "Adventure",
    // while with case set apart it comes before.
    beta.genre = "action";
    beta.year = 1985;
    beta.rating = 2;
    info("Beta", beta);
    GameInfo epsilon;
    epsilon.genre = "Adventure";
    epsilon.year = 1991;
    info("Epsilon", epsilon);
    // The latest run is written second, so Last Played has to be the greatest start and not the
    // last one written. The lengths add up to 1800 + 2100 + 1200 = 5100 seconds, or 1:25.
    play("Alpha", 1798621200, 1800);  // 2026-12-30 09:00
    play("Alpha", 1798886400, 2100);  // 2027-01-02 10:40
    play("Alpha", 1798833600, 1200);  // 2027-01-01 20:00
    // One run of unknown length gives Gamma a count and a date but no play time.
    play("Gamma", 1780315200, std::nullopt);
    play("Epsilon", 1746432000, 2700);
}

// The window on the details view with narrow catalog columns, its library read.
struct LoadedWindow {
    // The settings, the catalog and the library's files must be in the folder before this runs, as
    // the window reads them from there.
    explicit LoadedWindow(const TestFolder& folder) : window(folder.locations()) {
        window.resize(900, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.afterFirstPaint();
        // The library is not loaded at once, so this keeps the event loop running until it is; the
        // columns have no values to compare before that.
        QTRY_VERIFY(window.library().isLoaded());
    }
    // Held by value, so the window is closed down when the LoadedWindow goes out of scope. The
    // tests of the settings file rely on this and read the file only after that.
    MainWindow window;
};

QStringList captions(const MainWindow& window) { return listCaptionList(window); }

// Reads the model and not the painted view, so a hidden column can be asked for too. Rows are in
// the order shown, the same as in captions().
QString shown(const MainWindow& window, int row, int column) {
    const EntryListModel& model = window.entryList().model();
    return model.data(model.index(row, column)).toString();
}

// The click goes to the header's viewport, the widget that receives its mouse events. The column
// must be shown and laid out, or there is no centre to click.
void clickHeader(MainWindow& window, int column) {
    QTest::mouseClick(child<QTreeView>(window, "detailsView")->header()->viewport(), Qt::LeftButton, {},
                      headerCentre(window, column));
}

// The event is sent, not posted, so the menu has been handled by the time this returns. The menu
// is left open, and each caller hides it.
QMenu* openColumnsMenu(MainWindow& window) {
    QHeaderView* header = child<QTreeView>(window, "detailsView")->header();
    const QPoint at = headerCentre(window, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
    QApplication::sendEvent(header->viewport(), &event);
    return child<QMenu>(window, "columnsMenu");
}

QString value(const QByteArray& ini, const char* key) {
    for (const QByteArray& line : ini.split('\n'))
        if (line.startsWith(QByteArray(key) + "=")) return QString::fromLatin1(line.mid(qstrlen(key) + 1).trimmed());
    return QStringLiteral("<none>");
}

// The five catalog columns take 90 + 40 + 30 + 30 + 30 = 220 pixels, which leaves most of the
// window's 900 for a library column, so its header can be clicked without scrolling.
const QStringList NarrowColumns{"IconsView=3", "00=90", "01=40", "02=30", "03=30", "04=30"};

}  // namespace

class LibraryColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Without a fixed zone the expected texts would depend on the machine: one hour east of
        // UTC, Alpha's 10:40 would read 11:40. tzset makes the C library take up the new value.
        qputenv("TZ", "UTC");  // Last Played shows the local time
        tzset();
    }

    void values_data();
    void values();
    void order_data();
    void order();
    void headerMenuShowsAndHides();
    void keysRoundTrip();
    void keysOnlyOnceChosen();
};

void LibraryColumnsTest::values_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");  // Alpha, Beta, Delta, Epsilon, Gamma (the name order)
    // The genre is shown as it was written, small letter included; only the sorting sets case
    // apart.
    QTest::newRow("genre") << int(GenreColumn) << QStringList{"Adventure", "action", "", "Adventure", ""};
    QTest::newRow("year") << int(YearColumn) << QStringList{"1991", "1985", "", "1991", ""};
    QTest::newRow("developer") << int(DeveloperColumn) << QStringList{"Sierra", "", "", "", ""};
    // An entry with no rating shows an empty text, not 0; the same holds below for an entry that
    // was never played.
    QTest::newRow("rating") << int(RatingColumn) << QStringList{"4", "2", "", "", ""};
    QTest::newRow("favourite") << int(FavouriteColumn) << QStringList{"Yes", "", "", "", ""};
    QTest::newRow("times played") << int(TimesPlayedColumn) << QStringList{"3", "", "", "1", "1"};
    QTest::newRow("last played") << int(LastPlayedColumn)
                                 << QStringList{"2027-01-02 10:40", "", "", "2025-05-05 08:00", "2026-06-01 12:00"};
    QTest::newRow("play time: none known for Gamma") << int(PlayTimeColumn) << QStringList{"1:25", "", "", "0:45", ""};
}

void LibraryColumnsTest::values() {
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    TestFolder folder;
    folder.writeSettings(NarrowColumns);
    writeLibrary(folder);
    LoadedWindow loaded(folder);
    // The expected texts are matched by row, so the order of the rows is checked before them.
    QCOMPARE(captions(loaded.window), (QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
    QStringList actual;
    for (int row = 0; row < 5; ++row) actual << shown(loaded.window, row, column);
    QCOMPARE(actual, texts);
    QCOMPARE(loaded.window.entryList().model().headerData(column, Qt::Horizontal).toString(),
             libraryColumnCaption(column));
}

void LibraryColumnsTest::order_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");   // one click, from the name order
    QTest::addColumn<QStringList>("descending");  // a second click
    // Alpha and Epsilon share a genre and stay in name order both ways, so descending is not
    // simply ascending reversed. Delta and Gamma have no genre and stay last.
    QTest::newRow("genre: case apart, ties keep their order")
        << int(GenreColumn) << QStringList{"Beta", "Alpha", "Epsilon", "Delta", "Gamma"}
        << QStringList{"Alpha", "Epsilon", "Beta", "Delta", "Gamma"};
    QTest::newRow("year") << int(YearColumn) << QStringList{"Beta", "Alpha", "Epsilon", "Delta", "Gamma"}
                          << QStringList{"Alpha", "Epsilon", "Beta", "Delta", "Gamma"};
    // Epsilon and Gamma have one run each and Alpha three; Beta and Delta have none, which counts
    // as no value and not as the smallest number.
    QTest::newRow("times played") << int(TimesPlayedColumn) << QStringList{"Epsilon", "Gamma", "Alpha", "Beta", "Delta"}
                                  << QStringList{"Alpha", "Epsilon", "Gamma", "Beta", "Delta"};
    QTest::newRow("last played: times, not texts")
        << int(LastPlayedColumn) << QStringList{"Epsilon", "Gamma", "Alpha", "Beta", "Delta"}
        << QStringList{"Alpha", "Gamma", "Epsilon", "Beta", "Delta"};
    // Epsilon's 2700 seconds come before Alpha's 5100. Gamma was played, but with no known length
    // it joins Beta and Delta at the end.
    QTest::newRow("play time: unknown length last") << int(PlayTimeColumn)
                                                    << QStringList{"Epsilon", "Alpha", "Beta", "Delta", "Gamma"}
                                                    << QStringList{"Alpha", "Epsilon", "Beta", "Delta", "Gamma"};
    // Only a favourite has a value here; the others count as having none, so both directions give
    // the same list.
    QTest::newRow("favourite first both ways") << int(FavouriteColumn)
                                               << QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}
                                               << QStringList{"Alpha", "Beta", "Delta", "Epsilon", "Gamma"};
}

void LibraryColumnsTest::order() {
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    TestFolder folder;
    folder.writeSettings(NarrowColumns);
    writeLibrary(folder);
    LoadedWindow loaded(folder);
    // Library columns start hidden, so the column is shown first, and the events are processed to
    // let the header place it before its centre is clicked.
    loaded.window.entryList().showLibraryColumns({column});
    QApplication::processEvents();
    clickHeader(loaded.window, column);
    QCOMPARE(captions(loaded.window), ascending);
    QCOMPARE(loaded.window.entryList().sortColumn(), column);
    clickHeader(loaded.window, column);
    QCOMPARE(captions(loaded.window), descending);
    // For the favourites both orders look alike, so only this shows that the second click turned
    // the direction.
    QVERIFY(loaded.window.entryList().sortDescending());
}

void LibraryColumnsTest::headerMenuShowsAndHides() {
    TestFolder folder;
    folder.writeSettings(NarrowColumns);
    writeLibrary(folder);
    LoadedWindow loaded(folder);
    QHeaderView* header = child<QTreeView>(loaded.window, "detailsView")->header();
    // The settings name no library columns, so all of them start hidden.
    for (int column = EntryColumnCount; column < ListColumnCount; ++column) QVERIFY(header->isSectionHidden(column));

    QMenu* menu = openColumnsMenu(loaded.window);
    QVERIFY(menu && menu->isVisible());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        QVERIFY(action->isCheckable() && !action->isChecked());
        items << action->text();
    }
    QCOMPARE(items, (QStringList{"Genre", "Year", "Developer", "Publisher", "Series", "Rating", "Favourite",
                                 "Times Played", "Last Played", "Play Time"}));
    // Triggering the action directly does not close the menu as a click would, so it is hidden by
    // hand.
    child<QAction>(loaded.window, "lastPlayedColumnAction")->trigger();
    menu->hide();
    QVERIFY(!header->isSectionHidden(LastPlayedColumn));
    // No width was saved for this column, so it appears at its default one.
    QCOMPARE(header->sectionSize(LastPlayedColumn), libraryColumnDefaultWidth(LastPlayedColumn));
    QCOMPARE(loaded.window.entryList().shownLibraryColumns(), std::vector<int>{LastPlayedColumn});
    for (int column = 0; column < EntryColumnCount; ++column) QVERIFY(!header->isSectionHidden(column));

    menu = openColumnsMenu(loaded.window);
    // The action is looked up by name again instead of being kept from before, so the test holds
    // whether the menu is reused or built anew.
    QVERIFY(child<QAction>(loaded.window, "lastPlayedColumnAction")->isChecked());
    child<QAction>(loaded.window, "lastPlayedColumnAction")->trigger();
    menu->hide();
    QVERIFY(header->isSectionHidden(LastPlayedColumn));
    QVERIFY(loaded.window.entryList().shownLibraryColumns().empty());
}

void LibraryColumnsTest::keysRoundTrip() {
    TestFolder folder;
    // A width for Year, column 6, with no key that shows the column: it must be kept while the
    // column stays hidden.
    folder.writeSettings(NarrowColumns + QStringList{"06=77"});
    writeLibrary(folder);
    {
        LoadedWindow loaded(folder);
        openColumnsMenu(loaded.window)->hide();
        // Play Time is chosen before Genre, yet the file must list them in column order, as
        // "genre,play-time".
        child<QAction>(loaded.window, "playTimeColumnAction")->trigger();
        child<QAction>(loaded.window, "genreColumnAction")->trigger();
        child<QTreeView>(loaded.window, "detailsView")->header()->resizeSection(GenreColumn, 150);
    }
    // The window is gone by now, so the file holds what it saved on closing.
    const QByteArray ini = folder.readRaw("Quorvane.ini");
    QCOMPARE(value(ini, "LibraryColumns"), QStringLiteral("genre,play-time"));
    QStringList widths;
    // Once a column has been chosen, hidden ones have their widths saved too: 05 is the resized
    // Genre, 06 keeps the 77 it was given, and 07, 13 and 14 were never resized.
    for (const char* key : {"05", "06", "07", "13", "14"}) widths << value(ini, key);
    QCOMPARE(widths, (QStringList{"150", "77", "120", "120", "70"}));

    LoadedWindow again(folder);
    QHeaderView* header = child<QTreeView>(again.window, "detailsView")->header();
    QCOMPARE(again.window.entryList().shownLibraryColumns(), (std::vector<int>{GenreColumn, PlayTimeColumn}));
    QCOMPARE(header->sectionSize(GenreColumn), 150);
    // Year was hidden throughout the first run, so its 77 has come through a save and a second
    // load.
    again.window.entryList().showLibraryColumns({YearColumn});
    QCOMPARE(header->sectionSize(YearColumn), 77);
}

void LibraryColumnsTest::keysOnlyOnceChosen() {
    TestFolder folder;
    folder.writeSettings(NarrowColumns);
    writeLibrary(folder);
    {
        LoadedWindow loaded(folder);
        // Sorting by a catalog column and opening the menu both use the header without choosing a
        // library column, so neither may write the library's keys.
        clickHeader(loaded.window, 1);
        openColumnsMenu(loaded.window)->hide();  // looked at, nothing chosen
    }
    const QByteArray ini = folder.readRaw("Quorvane.ini");
    QVERIFY2(!ini.contains("LibraryColumns="), ini.constData());
    // The number is padded to two digits, and the newline before it ties the match to the start of
    // a line: column 5 is looked for as "05=" there.
    for (int column = EntryColumnCount; column < ListColumnCount; ++column)
        QVERIFY2(!ini.contains("\n" + QByteArray::number(column).rightJustified(2, '0') + "="), ini.constData());
    // The widths of the catalog columns are still saved, so the missing keys do not come from a
    // file that was never filled.
    QCOMPARE(value(ini, "04"), QStringLiteral("30"));
}

QTEST_MAIN(LibraryColumnsTest)
#include "LibraryColumnsTest.moc"
