// The filter field's library words: genre:, year:, rating: and is: words matched against each
// entry's game details and play history, each plain word beside them found on its own; the
// matches follow the library's load and its changes; the field's menu puts the library's filters in.
#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <ctime>
#include <memory>
#include <system_error>

#include "core/EntryFolder.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "helpers/MainWindowKit.h"
#include "ui/LibraryStore.h"
#include "ui/LibraryColumns.h"
#include "ui/MainWindow.h"

namespace {

struct Game {
    const char* name;
    const char* program;
    const char* description;
    const char* genre;  // nullptr: no game.ini
    int year;
    int rating;
    bool favourite;
    bool played;
};

// Games: Doom, Keen, Monkey; Tools: Commander, which has no details and was never played.
const Game kGames[] = {
    {"Keen", "/dos/KEEN/KEEN4.EXE", "", "Platform Adventure", 1991, 4, true, false},
    {"Doom", "/dos/DOOM/DOOM.EXE", "Hell on Mars", "Shooter", 1993, 5, false, true},
    {"Monkey", "/dos/MI/MONKEY.EXE", "needs mode:vga", "Adventure", 1990, 3, false, false},
    {"Commander", "/dos/NC/NC.EXE", "", nullptr, 0, 0, false, false},
};

// Writes the catalog, the games' details and plays, and opens the window on them (the library
// not read yet).
std::unique_ptr<MainWindow> openLibrary(const TestFolder& folder) {
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
    for (const Game& game : kGames) {
        catalog.entries.push_back(makeEntry(game.name, game.genre ? 0 : 1, game.program, "", "", "", game.description));
        std::error_code ec;
        if (game.genre) {
            GameInfo info;
            info.genre = game.genre;
            info.year = game.year;
            info.rating = game.rating;
            info.favourite = game.favourite;
            if (!WriteGameInfo(catalogFile, game.name, game.program, info, ec)) return nullptr;
        }
        if (game.played && !EndRun(EntryFolderFor(catalogFile, game.name, game.program), LibraryStore::machineName(),
                                   std::int64_t(std::time(nullptr)) - 3600, 600, ec))
            return nullptr;
    }
    folder.writeSettings();
    folder.writeCatalogFile(catalog);
    return std::make_unique<MainWindow>(folder.locations());
}

QLineEdit* field(const MainWindow& window) { return child<QLineEdit>(window, "filterEdit"); }

}  // namespace

class LibraryFilterTest : public QObject {
    Q_OBJECT

private slots:
    void matches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");  // sorted by name
        QTest::newRow("genre substring, any case") << "GENRE:adv" << QStringList{"Keen", "Monkey"};
        QTest::newRow("year range") << "year:1990-1991" << QStringList{"Keen", "Monkey"};
        QTest::newRow("one year") << "year:1993" << QStringList{"Doom"};
        QTest::newRow("rating from") << "rating:4-" << QStringList{"Doom", "Keen"};
        QTest::newRow("favourite") << "is:favourite" << QStringList{"Keen"};
        QTest::newRow("played") << "is:played" << QStringList{"Doom"};
        QTest::newRow("unplayed, with no details too") << "is:unplayed" << QStringList{"Commander", "Keen", "Monkey"};
        QTest::newRow("a plain word and a condition") << "keen genre:adv" << QStringList{"Keen"};
        QTest::newRow("a word of the description") << "mars rating:5" << QStringList{"Doom"};
        QTest::newRow("plain words each on their own") << "mars hell year:1993" << QStringList{"Doom"};
        QTest::newRow("a word that no entry holds") << "genre:adv zork" << QStringList{};
        QTest::newRow("an unknown field is a plain word") << "mode:vga genre:adv" << QStringList{"Monkey"};
        QTest::newRow("two conditions") << "genre:adv is:favourite" << QStringList{"Keen"};
        // Without library words the text is also looked for in the details: Keen and Monkey by
        // their genre, Doom by its name as before; a year as a text.
        QTest::newRow("plain text in a genre") << "adventure" << QStringList{"Keen", "Monkey"};
        QTest::newRow("plain text in a name and a genre") << "oo" << QStringList{"Doom"};
        QTest::newRow("plain text as a year") << "1993" << QStringList{"Doom"};
        QTest::newRow("plain text in neither") << "zork" << QStringList{};
        QTest::newRow("no library word: the text as one") << "hell on" << QStringList{"Doom"};
    }
    void matches() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        TestFolder folder;
        const std::unique_ptr<MainWindow> window = openLibrary(folder);
        QVERIFY(window);
        window->afterFirstPaint();
        QTRY_VERIFY(window->library().isLoaded());
        field(*window)->setText(text);
        QCOMPARE(listCaptionList(*window), shown);
        QCOMPARE(child<QLabel>(*window, "filterCountLabel")->text(), QStringLiteral("%1 of 4 entries").arg(shown.size()));
    }

    // Typed before the library is in, then the details of an entry change: the list follows.
    void followsTheLibrary() {
        TestFolder folder;
        const std::unique_ptr<MainWindow> window = openLibrary(folder);
        QVERIFY(window);
        field(*window)->setText(QStringLiteral("genre:adv"));
        QCOMPARE(listCaptionList(*window), QStringList{});
        window->afterFirstPaint();
        QTRY_COMPARE(listCaptionList(*window), (QStringList{"Keen", "Monkey"}));

        GameInfo info;
        info.genre = "Text adventure";
        std::error_code ec;
        QVERIFY(window->library().writeInfo("Commander", "/dos/NC/NC.EXE", info, ec));
        QCOMPARE(listCaptionList(*window), (QStringList{"Commander", "Keen", "Monkey"}));
    }

    void menuPutsLibraryWords_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("sortColumn");  // Recently Played puts the last played first
        QTest::addColumn<bool>("descending");
        QTest::newRow("Favourites") << "filterFavouritesAction" << "is:favourite" << QStringList{"Keen"}
                                    << int(EntryListView::NameColumn) << false;
        QTest::newRow("Recently Played") << "filterPlayedAction" << "is:played" << QStringList{"Doom"}
                                         << int(LastPlayedColumn) << true;
    }
    void menuPutsLibraryWords() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(int, sortColumn);
        QFETCH(bool, descending);
        TestFolder folder;
        const std::unique_ptr<MainWindow> window = openLibrary(folder);
        QVERIFY(window);
        window->afterFirstPaint();
        QTRY_VERIFY(window->library().isLoaded());
        field(*window)->setText(QStringLiteral("doom"));
        QAction* command = findAction(window.get(), action.toLatin1().constData());
        QVERIFY(command);
        command->trigger();
        QCOMPARE(field(*window)->text(), text);
        QCOMPARE(listCaptionList(*window), shown);
        QCOMPARE(window->entryList().sortColumn(), sortColumn);
        QCOMPARE(window->entryList().sortDescending(), descending);
    }
};

QTEST_MAIN(LibraryFilterTest)
#include "LibraryFilterTest.moc"
