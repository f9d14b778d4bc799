// The Game Info dialog: what it shows and gives back, what OK and Cancel leave in game.ini, the
// favourite command, and the dialog reached from the entry dialog.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/EntryFolder.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/EntryListView.h"
#include "ui/GameInfoDialog.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

namespace {

// A file that is missing or cannot be opened gives an empty string, not an error.
// entryDialogButton relies on this when it looks for text in a game.ini that may not have been
// written.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The parent folders are made first because ofstream does not create them. The stream is a
// temporary, so the file is flushed and closed when the statement ends and can be read by the next
// one. Binary mode keeps the CR LF and LF line ends as given.
void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Name and program together pick the entry's folder through EntryFolderFor, so both must match the
// catalog entry that setUpKeen writes.
const char* const kKeen = "Keen";
const char* const kKeenProgram = "/dos/KEEN/KEEN1.EXE";

// Written by hand: a comment, a key the program does not know, texts that are not UTF-8.
const std::string kHandWritten =
    "# mine\r\n"
    "[game]\r\n"
    "name=Keen\r\n"
    "program=/dos/KEEN/KEEN1.EXE\r\n"
    "genre=Jump'n'run\r\n"
    "developer=Caf\xe9 Soft\r\n"
    "mood=sunny\r\n"
    "notes=Level 1\\nCaf\xe9\r\n";

}  // namespace

// Each test builds its own TestFolder, writes files into it, and then opens a MainWindow on it, or
// drives a GameInfoDialog directly. The two members are shared by all tests and are reset before
// and checked after each run.
class GameInfoDialogTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    // Holds the handlers given to whenModalOpens. A handler is registered before the action that
    // opens its dialog, because a modal dialog keeps that call from returning until it is closed.
    ModalHelpers modals_;

    // Must run before the MainWindow is made on the same folder. The catalog holds a single entry,
    // which is why the tests select row 0.
    static void setUpKeen(TestFolder& folder) {
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry(kKeen, 0, kKeenProgram)};
        folder.writeCatalogFile(catalog);
    }
    // The result has to end in a separator, since okWritesGameIni appends a file name straight to
    // it.
    static std::string keenFolder(const TestFolder& folder) {
        return EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), kKeen, kKeenProgram);
    }
    static std::string keenInfoFile(const TestFolder& folder) { return GameInfoFilePath(keenFolder(folder)); }

private slots:
    void initTestCase() {
        // Two hours east of UTC, so that the play history's local time shows.
        qputenv("TZ", "QVT-2");
        // Changing the variable is not enough: tzset makes the C library read TZ again. A POSIX
        // offset is what is added to local time to reach UTC, so -2 lies east and 10:40 UTC shows
        // as 12:40.
        tzset();
    }
    // Qt Test runs this before every test function and every data row, so no handler or recorded
    // dialog carries over from one row to the next.
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    // Runs even after a failed check has left the test function early.
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void givesBackTheBytesItWasGiven() {
        const GameInfo given = GameInfoFromBytes(kHandWritten);
        GameInfoDialog dialog;
        dialog.setInfo(given, {});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Game Info - Keen"));
        QCOMPARE(dialog.developerEdit->text(), QStringLiteral("Caf\u00e9 Soft"));
        QCOMPARE(dialog.notesEdit->toPlainText(), QStringLiteral("Level 1\nCaf\u00e9"));
        // Untouched texts must come back as the single byte e9 they were read from, not as the two
        // bytes UTF-8 has for the same letter.
        QCOMPARE(dialog.info(), given);
        // A changed text takes the encoding of the texts it stands among.
        dialog.seriesEdit->setText(QStringLiteral("Caf\u00e9 Tales"));
        // The line break at the end is there on purpose: the notes expected below come back
        // without it.
        dialog.notesEdit->setPlainText(QStringLiteral("\u00e9t\u00e9\n"));
        const GameInfo changed = dialog.info();
        QCOMPARE(changed.series, std::string("Caf\xe9 Tales"));
        QCOMPARE(changed.notes, std::string("\xe9t\xe9"));
        QCOMPARE(changed.developer, given.developer);
    }

    // Rows with typed text start from year 0 and rating 0. With the letters dropped, "19a9x0"
    // leaves 1990. With the zero refused, "0991" leaves 991, three digits as in the last row, so
    // the year reads as 0 and OK is off. A stored year or rating out of range also reads as 0 but
    // leaves OK on.
    void yearAndRatingLimits_data() {
        QTest::addColumn<int>("givenYear");
        QTest::addColumn<int>("givenRating");
        QTest::addColumn<QString>("typed");  // into the emptied year field; nothing typed: as given
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("as given") << 1991 << 5 << QString() << 1991 << 5 << true;
        QTest::newRow("out of range shows none") << 99 << 7 << QString() << 0 << 0 << true;
        QTest::newRow("four digits") << 0 << 0 << "1987" << 1987 << 0 << true;
        QTest::newRow("a fifth digit is refused") << 0 << 0 << "19875" << 1987 << 0 << true;
        QTest::newRow("letters are refused") << 0 << 0 << "19a9x0" << 1990 << 0 << true;
        QTest::newRow("a leading zero is refused") << 0 << 0 << "0991" << 0 << 0 << false;
        QTest::newRow("three digits cannot be kept") << 0 << 0 << "199" << 0 << 0 << false;
    }
    void yearAndRatingLimits() {
        QFETCH(int, givenYear);
        QFETCH(int, givenRating);
        QFETCH(QString, typed);
        QFETCH(int, year);
        QFETCH(int, rating);
        QFETCH(bool, okEnabled);
        GameInfo given;
        given.year = givenYear;
        given.rating = givenRating;
        GameInfoDialog dialog;
        dialog.setInfo(given, {});
        if (!typed.isEmpty()) {
            dialog.yearEdit->clear();
            // Real key presses are needed, since setText would get past a validator and put the
            // whole text in at once.
            QTest::keyClicks(dialog.yearEdit, typed);
        }
        QCOMPARE(dialog.info().year, year);
        QCOMPARE(dialog.info().rating, rating);
        QCOMPARE(dialog.okButton->isEnabled(), okEnabled);
        QCOMPARE(dialog.ratingCombo->count(), 6);  // None, 1 to 5
    }

    // 5100 seconds are 3600 + 1500, so 1 h 25 min. When one of two plays has no known length, the
    // 600 seconds become "at least 10 min"; when the only play has none, the length is left out
    // altogether.
    void playHistoryLine_data() {
        QTest::addColumn<qint64>("times");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("unknown");
        QTest::addColumn<QString>("shown");
        const QString last = QStringLiteral(", last on 2027-01-02 12:40");  // 10:40 UTC
        QTest::newRow("never") << qint64(0) << qint64(0) << qint64(0) << "Never played";
        QTest::newRow("once, length unknown") << qint64(1) << qint64(0) << qint64(1) << "Played once" + last;
        QTest::newRow("hours") << qint64(3) << qint64(5100) << qint64(0) << "Played 3 times" + last + ", 1 h 25 min in all";
        QTest::newRow("minutes, one unknown") << qint64(2) << qint64(600) << qint64(1)
                                              << "Played 2 times" + last + ", at least 10 min in all";
        QTest::newRow("seconds") << qint64(1) << qint64(59) << qint64(0) << "Played once" + last + ", under 1 min in all";
    }
    void playHistoryLine() {
        QFETCH(qint64, times);
        QFETCH(qint64, seconds);
        QFETCH(qint64, unknown);
        QFETCH(QString, shown);
        PlayHistory plays;
        plays.timesPlayed = times;
        plays.totalSeconds = seconds;
        plays.unknownLengths = unknown;
        // A history without plays keeps its default lastPlayed, as in the "never" row.
        if (times > 0) plays.lastPlayed = *ParseUtcTime("2027-01-02T10:40:00Z");
        GameInfoDialog dialog;
        dialog.setInfo({}, plays);
        QCOMPARE(dialog.playedEdit->text(), shown);
        QVERIFY(dialog.playedEdit->isReadOnly());
    }

    // The command from the main window: OK writes game.ini, changing only what was changed.
    void okWritesGameIni_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("no details yet") << false;
        QTest::newRow("details written by hand") << true;
    }
    void okWritesGameIni() {
        QFETCH(bool, fileThere);
        TestFolder folder;
        setUpKeen(folder);
        if (fileThere) writeFile(keenInfoFile(folder), kHandWritten);
        // One play of 5100 seconds, in place before the window is made. Writing it also creates
        // the entry's folder, so in the first row the folder exists but game.ini does not.
        writeFile(keenFolder(folder) + "plays-elsewhere.txt", "2027-01-02T10:40:00Z 5100\n");
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        QString history;
        // The text is copied out and compared after the dialog has closed, because a failing
        // QCOMPARE in here would return from the lambda only, not from the test.
        whenModalOpens<GameInfoDialog>(modals_, [&](GameInfoDialog& dialog) {
            history = dialog.playedEdit->text();
            dialog.genreEdit->setText(QStringLiteral("Platform"));
            dialog.yearEdit->setText(QStringLiteral("1991"));
            // Index 0 is None, so index and rating are the same number and 4 is written as
            // rating=4.
            dialog.ratingCombo->setCurrentIndex(4);
            dialog.okButton->click();
        });
        TRIGGER_ACTION(window, "gameInfoAction");
        QCOMPARE(history, QStringLiteral("Played once, last on 2027-01-02 12:40, 1 h 25 min in all"));
        const std::string written = readFile(keenInfoFile(folder));
        // Nothing in the dialog sets the name; in the row without a file it has to come from the
        // entry.
        for (const char* line : {"name=Keen\r\n", "genre=Platform\r\n", "year=1991\r\n", "rating=4\r\n"})
            QVERIFY2(written.find(line) != std::string::npos, written.c_str());
        if (fileThere)
            for (const char* kept : {"# mine\r\n", "mood=sunny\r\n", "developer=Caf\xe9 Soft\r\n", "notes=Level 1\\nCaf\xe9\r\n"})
                QVERIFY2(written.find(kept) != std::string::npos, kept);
        // The library in memory must follow the file without being loaded again.
        QCOMPARE(window.library().entry(kKeen, kKeenProgram).info.genre, std::string("Platform"));
    }

    void cancelOrNothingChangedWritesNothing_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel after typing, no details yet") << false << true;
        QTest::newRow("Cancel after typing, details there") << true << true;
        QTest::newRow("OK with nothing changed, no details yet") << false << false;
        QTest::newRow("OK with nothing changed, details there") << true << false;
    }
    void cancelOrNothingChangedWritesNothing() {
        QFETCH(bool, fileThere);
        QFETCH(bool, cancel);
        TestFolder folder;
        setUpKeen(folder);
        // There is no name line either, so an OK that filled one in would show as well.
        const std::string byHand = "[game]\ngenre=Puzzle\n";  // LF only: a rewrite would show
        if (fileThere) writeFile(keenInfoFile(folder), byHand);
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        whenModalOpens<GameInfoDialog>(modals_, [&](GameInfoDialog& dialog) {
            if (cancel) {
                dialog.genreEdit->setText(QStringLiteral("Racing"));
                dialog.favouriteCheck->setChecked(true);
                dialog.cancelButton->click();
            } else {
                dialog.okButton->click();
            }
        });
        TRIGGER_ACTION(window, "gameInfoAction");
        // Without a file beforehand the check is for the whole apps.d folder, so even an empty
        // folder left behind fails the test.
        if (fileThere)
            QCOMPARE(readFile(keenInfoFile(folder)), byHand);
        else
            QVERIFY(!std::filesystem::exists(std::filesystem::path(folder.bytes(QStringLiteral("apps.d")))));
    }

    void favouriteTogglesOnlyTheMark() {
        TestFolder folder;
        setUpKeen(folder);
        writeFile(keenInfoFile(folder), kHandWritten);
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        QAction* favourite = findAction(&window, "favouriteAction");
        QVERIFY(favourite && favourite->isCheckable() && !favourite->isChecked());
        // The first pass sets the mark and the second takes it away; the other lines must survive
        // both rewrites.
        for (const bool on : {true, false}) {
            TRIGGER_ACTION(window, "favouriteAction");
            const std::string written = readFile(keenInfoFile(folder));
            QCOMPARE(GameInfoFromBytes(written).favourite, on);
            QCOMPARE(favourite->isChecked(), on);
            for (const char* kept : {"# mine\r\n", "genre=Jump'n'run\r\n", "mood=sunny\r\n", "notes=Level 1\\nCaf\xe9\r\n"})
                QVERIFY2(written.find(kept) != std::string::npos, kept);
        }
        // Row -1 clears the selection, and both commands need a selected entry.
        window.entryList().selectRow(-1);
        QVERIFY(!favourite->isEnabled() && !findAction(&window, "gameInfoAction")->isEnabled());
    }

    // Edit Entry's button writes the details as stored at once; Add New Entry's waits for its OK
    // and writes them under the name and program the entry is added with.
    void entryDialogButton_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<bool>("entryOk");
        QTest::newRow("Edit Entry cancelled keeps the details") << false << false;
        QTest::newRow("Add New Entry, OK") << true << true;
        QTest::newRow("Add New Entry, Cancel") << true << false;
    }
    void entryDialogButton() {
        QFETCH(bool, adding);
        QFETCH(bool, entryOk);
        TestFolder folder;
        setUpKeen(folder);
        const std::string program = folder.makeFile(QStringLiteral("DOOM.EXE")).toStdString();
        // Worked out from the same name and program that are typed into the dialog below; if the
        // two differ, the test looks in the wrong folder.
        const std::string infoFile =
            adding ? GameInfoFilePath(EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Doom", program))
                   : keenInfoFile(folder);
        if (!adding) writeFile(infoFile, "[game]\r\ngenre=Puzzle\r\n");
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        QString shownGenre;
        bool writtenAtOnce = false;
        whenModalOpens<EntryDialog>(modals_, [&](EntryDialog& entry) {
            if (adding) {
                entry.nameEdit->setText(QStringLiteral("Doom"));
                entry.groupCombo->setEditText(QStringLiteral("Games"));
                entry.executableEdit->setText(QString::fromStdString(program));
            }
            // Registered from inside the outer handler, just before the click that opens the
            // second dialog on top of the first.
            whenModalOpens<GameInfoDialog>(modals_, [&](GameInfoDialog& dialog) {
                shownGenre = dialog.genreEdit->text();
                dialog.seriesEdit->setText(QStringLiteral("Episodes"));
                dialog.okButton->click();
            });
            entry.gameInfoButton->click();
            // Read while the entry dialog is still open, which tells writing at once from writing
            // on its OK. When adding, the file does not exist yet and the search finds nothing.
            writtenAtOnce = readFile(infoFile).find("series=Episodes") != std::string::npos;
            (entryOk ? entry.okButton : entry.cancelButton)->click();
        });
        if (adding)
            TRIGGER_ACTION(window, "addEntryAction");
        else
            TRIGGER_ACTION(window, "editEntryAction");
        QCOMPARE(shownGenre, adding ? QString() : QStringLiteral("Puzzle"));
        QCOMPARE(writtenAtOnce, !adding);
        const bool kept = readFile(infoFile).find("series=Episodes\r\n") != std::string::npos;
        // Edit cancelled gives true, since the button has already written; Add with OK gives true;
        // Add cancelled gives false.
        QCOMPARE(kept, !adding || entryOk);
    }
};

// Supplies main, which runs the private slots as tests. The moc output is included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GameInfoDialogTest)
#include "GameInfoDialogTest.moc"
