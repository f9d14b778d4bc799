// Catalogs whose texts are 8-bit bytes of any kind (UTF-8, Windows-1252, bytes that are neither):
// what the window shows, and what Edit Entry writes back with nothing changed and with changes.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "core/CatalogFile.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/UiText.h"

namespace {

// One text as stored, as it must show, and the bytes of the shown text with "é" typed at its end.
struct Sample {
    // Goes through a printf-style format into the test row names, so it has to stay plain ASCII
    // text without a null pointer.
    const char* label;
    std::string bytes;
    QString shown;
    // Shows which encoding the edit must choose: plain ASCII and UTF-8 texts gain the two bytes C3
    // A9, the other three samples gain the single byte E9.
    std::string withAcute;
};

// Builds the list anew on each call. Callers pick samples by position, and
// browsedPathKeepsTheBytesOnDisk relies on index 2 being the Windows-1252 one, so new samples
// belong at the end. Literals such as "\xC3\x9C" "ber" are split because a hex escape swallows
// every hex digit after it, and "b" and "e" are hex digits.
std::vector<Sample> samples() {
    return {
        {"ASCII", "Keen", QStringLiteral("Keen"), "Keen\xC3\xA9"},
        {"UTF-8", "\xC3\x9C" "ber Caf\xC3\xA9", QString::fromUtf8("\xC3\x9C" "ber Caf\xC3\xA9"),
         "\xC3\x9C" "ber Caf\xC3\xA9\xC3\xA9"},
        {"Windows-1252", "Caf\xE9 \x80 D\xE9j\xE0", QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC D\xC3\xA9j\xC3\xA0"),
         "Caf\xE9 \x80 D\xE9j\xE0\xE9"},
        // 0x81 and 0x8D have no Windows-1252 letter: they show as their Latin-1 control characters.
        {"neither", "\x81\x8D x", QString(QChar(0x81)) + QChar(0x8D) + QStringLiteral(" x"), "\x81\x8D x\xE9"},
        // UTF-8 and a lone Latin-1 byte in one text: the whole text reads as Windows-1252.
        {"mixed", "\xC3\xA9t\xE9", QString::fromUtf8("\xC3\x83\xC2\xA9t\xC3\xA9"), "\xC3\xA9t\xE9\xE9"},
    };
}

// A folder on disk named with the sample's bytes (outside Windows names are bytes), holding the
// program, its icon and its manual.
struct SampleFolder {
    // Byte strings rather than QString, so that they can go into a catalog and be compared with it
    // without any decoding.
    std::string folder, program, otherProgram, icon, manual;
};

// Creates the folder below the base folder and fills it. The icon source must already exist,
// because copy_file throws otherwise; it also throws if the target is there already, so each base
// folder takes a given sample once.
SampleFolder makeSampleFolder(const TestFolder& base, const Sample& sample, const QString& iconSource) {
    namespace fs = std::filesystem;
    SampleFolder made;
    made.folder = base.bytes() + "/" + sample.bytes;
    fs::create_directories(fs::path(made.folder));
    made.program = made.folder + "/GAME.EXE";
    made.otherProgram = made.folder + "/GAME2.EXE";
    made.icon = made.folder + "/GAME.ICO";
    made.manual = made.folder + "/MANUAL.TXT";
    for (const std::string& file : {made.program, made.otherProgram, made.manual}) std::ofstream(fs::path(file)) << "MZ";
    // The source path holds none of the sample's bytes, so it can pass through a QString; the
    // target path is built from bytes alone.
    fs::copy_file(fs::path(iconSource.toStdString()), fs::path(made.icon));
    return made;
}

// Moving the cursor with end(false) also drops any selection. Without it, insert would replace a
// selected text instead of adding to it.
void typeAtEnd(QLineEdit* edit, const QString& text) {
    edit->end(false);
    edit->insert(text);  // as typed: letters beyond ASCII have no key of their own in the test's keyboard
}

}  // namespace

// The catalog tests write a catalog with chosen bytes, open a window on it, act through the real
// dialogs and compare bytes again. Letters on screen are compared as QString and stored texts as
// bytes, so a wrong decoding and a wrong encoding fail at different checks.
class EightBitTextTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    // One group and one entry, every text of both the sample's bytes (paths: in its folder).
    static Catalog sampleCatalog(const Sample& sample, const SampleFolder& files) {
        // Serves both as the input and as the base of the expected result. The parameters get a
        // leading slash, so for the sample "Keen" they read "/Keen".
        Catalog catalog;
        catalog.groups = {sample.bytes};
        catalog.entries = {makeEntry(sample.bytes, 0, files.program, "/" + sample.bytes, files.icon, files.manual,
                                     sample.bytes)};
        return catalog;
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so no queued answer or
    // recorded call carries over from one row to the next.
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    // Runs after each row, also after one that failed a check.
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    // Crosses the five samples with both modes, giving ten rows. A row carries only the index, and
    // the test fetches the sample itself from samples().
    void shownThenStoredByteForByte_data() {
        QTest::addColumn<int>("sample");
        QTest::addColumn<bool>("change");
        for (int i = 0; i < int(samples().size()); ++i) {
            QTest::addRow("%s, nothing changed", samples()[std::size_t(i)].label) << i << false;
            QTest::addRow("%s, every field changed", samples()[std::size_t(i)].label) << i << true;
        }
    }
    void shownThenStoredByteForByte() {
        QFETCH(int, sample);
        QFETCH(bool, change);
        const Sample s = samples()[std::size_t(sample)];
        TestFolder folder;
        folder.writeSettings();
        const SampleFolder files = makeSampleFolder(folder, s, folder.makeIcon(QStringLiteral("source.ico"), Qt::red));
        folder.writeCatalogFile(sampleCatalog(s, files));
        // Taken before the window opens, as the reference for the rows that change nothing.
        const QByteArray before = folder.readRaw(QStringLiteral("apps.txt"));

        MainWindow window(folder.locations());
        // Shown as letters: the tab, the list item, and the paths reach their files.
        QCOMPARE(window.groupTabText(0), s.shown);
        QCOMPARE(listCaptionList(window), QStringList{s.shown});
        const QAbstractItemView* view = window.entryList().currentView();
        QCOMPARE(view->model()->index(0, 0).data().toString(), s.shown);
        QVERIFY(!window.entryList().listItemGhosted(0));
        QVERIFY(window.entryList().listItemImage(0) != 0);
        // Both Open Manual and Edit Entry work on the selected row, so the selection has to come
        // first.
        window.entryList().selectRow(0);
        QVERIFY(child<QAction>(window, "openManualAction")->isEnabled());

        // Only the folder part holds the sample's bytes. The file names behind it are ASCII and
        // look the same in either encoding.
        const QString shownFolder = Local(files.folder);
        // The checks must be registered before the action is triggered, since they run while the
        // modal dialog is open. Capturing locals by reference works because the test goes on only
        // after the dialog has closed.
        whenModalOpens<EntryDialog>(modals_, [&](EntryDialog& dialog) {
            QCOMPARE(dialog.nameEdit->text(), s.shown);
            QCOMPARE(dialog.groupCombo->currentText(), s.shown);
            QCOMPARE(dialog.executableEdit->text(), shownFolder + QStringLiteral("/GAME.EXE"));
            QCOMPARE(dialog.parametersEdit->text(), QStringLiteral("/") + s.shown);
            QCOMPARE(dialog.descriptionEdit->text(), s.shown);
            QVERIFY(!dialog.iconPreview->pixmap().isNull());  // the icon path reaches its file
            if (change) {
                typeAtEnd(dialog.nameEdit, QString::fromUtf8("\xC3\xA9"));
                // The altered text matches no existing group, so OK has to create a second one.
                typeAtEnd(dialog.groupCombo->lineEdit(), QStringLiteral("!"));
                QLineEdit* path = dialog.executableEdit;
                path->setText(path->text().replace(QStringLiteral("GAME.EXE"), QStringLiteral("GAME2.EXE")));
                typeAtEnd(dialog.parametersEdit, QStringLiteral(" /x"));
                typeAtEnd(dialog.descriptionEdit, QString::fromUtf8(" \xCE\xA9"));  // Ω is in no 8-bit code page
            }
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "editEntryAction");
        // Pressing OK marks the catalog even when no field was touched.
        QVERIFY(window.catalog().modified);

        Catalog expected = sampleCatalog(s, files);
        if (change) {
            // A changed text keeps the encoding it was read in while every letter fits.
            const std::string omega = "\xCE\xA9";
            const bool legacy = EncodingOf(s.bytes) == TextEncoding::Windows1252;
            // The new group is appended and the entry moves to it as index 1. The old group stays
            // at index 0 although it has no entry left.
            expected.groups.push_back(s.bytes + "!");
            CatalogEntry e = expected.entries[0];
            e.name = s.withAcute;
            e.groupIndex = 1;
            e.pathToExecutable = files.otherProgram;
            e.parameters = "/" + s.bytes + " /x";
            // The omega does not fit Windows-1252, so a legacy description is converted as a
            // whole: its E9 becomes C3 A9, followed by a space and CE A9. A text that was ASCII or
            // UTF-8 keeps its bytes and just gains the new ones.
            e.description = legacy ? Bytes(s.shown + QString::fromUtf8(" \xCE\xA9")) : s.bytes + " " + omega;
            expected.entries = {e};
        }
        // A second folder lets the same helper write the expected catalog, so the comparison
        // covers the complete file. The paths inside still point into the first folder.
        const TestFolder expectedFolder;
        expectedFolder.writeCatalogFile(expected);
        // Read while the window is still open and with no separate save action triggered here, so
        // the comparison needs the edit itself to reach the disk.
        const QByteArray after = folder.readRaw(QStringLiteral("apps.txt"));
        QCOMPARE(after, expectedFolder.readRaw(QStringLiteral("apps.txt")));
        if (!change) QCOMPARE(after, before);
    }

    void filterMatchesLettersAsShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("matches");
        const QStringList both = {QString::fromUtf8("Caf\xC3\xA9 Quest"), QString::fromUtf8("CAF\xC3\x89 Tycoon")};
        QTest::newRow("é finds é of either encoding and É") << QString::fromUtf8("caf\xC3\xA9") << both;
        QTest::newRow("É finds é") << QString::fromUtf8("CAF\xC3\x89") << both;
        // An accent makes a different letter while case does not: "cafe" finds "Cafe Racer" but
        // neither of the two names with an accented e.
        QTest::newRow("plain e is another letter") << QStringLiteral("cafe") << QStringList{QStringLiteral("Cafe Racer")};
        QTest::newRow("ASCII in a text that is not UTF-8") << QStringLiteral("quest")
                                                         << QStringList{QString::fromUtf8("Caf\xC3\xA9 Quest")};
        // The sign stands only in the description of the Tycoon entry, so this row also shows that
        // the filter looks beyond the name.
        QTest::newRow("the euro sign of Windows-1252") << QString::fromUtf8("\xE2\x82\xAC")
                                                      << QStringList{QString::fromUtf8("CAF\xC3\x89 Tycoon")};
    }
    void filterMatchesLettersAsShown() {
        QFETCH(QString, typed);
        QFETCH(QStringList, matches);
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"Games"};
        // The same letter is stored as the single byte E9 in the first name and as UTF-8 in the
        // second one. The programs are only named, not created, as the filter does not need them.
        catalog.entries = {makeEntry("Caf\xE9 Quest", 0, folder.bytes(QStringLiteral("Q.EXE"))),
                           makeEntry("CAF\xC3\x89 Tycoon", 0, folder.bytes(QStringLiteral("T.EXE")), "", "", "",
                                     "costs 5 \xE2\x82\xAC"),
                           makeEntry("Cafe Racer", 0, folder.bytes(QStringLiteral("R.EXE")))};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        child<QLineEdit>(window, "filterEdit")->setText(typed);
        QStringList shown = listCaptionList(window);
        // Both lists are sorted, so the test checks which entries match and not their order.
        shown.sort();
        matches.sort();
        QCOMPARE(shown, matches);
    }

    void browsedPathKeepsTheBytesOnDisk() {
        // Qt's file dialog names a file in a folder that is not UTF-8 with replacement characters;
        // the field shows the folder's letters and the entry stores the bytes on disk.
        TestFolder folder;
        folder.writeSettings();
        // The Windows-1252 sample: its lone E9 and 80 bytes are not valid UTF-8, so a path through
        // it cannot survive a plain UTF-8 decoding.
        const Sample s = samples()[2];
        const SampleFolder files = makeSampleFolder(folder, s, folder.makeIcon(QStringLiteral("source.ico"), Qt::red));
        Catalog catalog;
        catalog.groups = {"Games"};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        // decodeName gives the name in the form Qt's own dialog would return it. It is queued
        // before the Browse click that consumes it.
        dialogs_.queueOpenFile(QFile::decodeName(QByteArray::fromStdString(files.program)));
        whenModalOpens<EntryDialog>(modals_, [&](EntryDialog& dialog) {
            typeAtEnd(dialog.nameEdit, QStringLiteral("Quest"));
            typeAtEnd(dialog.groupCombo->lineEdit(), QStringLiteral("Games"));
            QTest::mouseClick(dialog.browseExecutableButton, Qt::LeftButton);
            QCOMPARE(dialog.executableEdit->text(), Local(files.program));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "addEntryAction");
        QCOMPARE(window.catalog().entries.size(), std::size_t(1));
        // Compared as QByteArray, so that a mismatch is printed with its raw bytes.
        QCOMPARE(QByteArray::fromStdString(window.catalog().entries[0].pathToExecutable),
                 QByteArray::fromStdString(files.program));
    }

    // Needs no window and no modal run: values go in through setValues and come back through
    // values(). The byte 81 shows as the control character U+0081, and adding "/x" must leave the
    // bytes before it as they were.
    void settingsKeepTheDosboxFolderBytes() {
        SettingsDialog dialog;
        DosboxSettings values;
        values.dosboxFolder = "/opt/Caf\xE9 \x81";
        dialog.setValues(values);
        QCOMPARE(dialog.folderEdit->text(), QString::fromUtf8("/opt/Caf\xC3\xA9 \xC2\x81"));
        QCOMPARE(dialog.values().dosboxFolder, values.dosboxFolder);
        typeAtEnd(dialog.folderEdit, QStringLiteral("/x"));
        QCOMPARE(dialog.values().dosboxFolder, values.dosboxFolder + "/x");
    }

    void renameGroupKeepsOrReencodesBytes_data() {
        QTest::addColumn<QByteArray>("group");
        // Null and empty differ here, since the test asks isNull to decide whether to answer with
        // the shown name.
        QTest::addColumn<QString>("typed");  // null: OK on the name as shown
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("unchanged Windows-1252") << QByteArray("Caf\xE9s") << QString() << QByteArray("Caf\xE9s");
        QTest::newRow("unchanged, neither encoding") << QByteArray("\x81\x9D") << QString() << QByteArray("\x81\x9D");
        QTest::newRow("changed Windows-1252 stays so") << QByteArray("Caf\xE9s") << QString::fromUtf8("Caf\xC3\xA9s 2")
                                                       << QByteArray("Caf\xE9s 2");
        // One letter outside Windows-1252 converts the whole name, so the old E9 is stored as C3
        // A9 too.
        QTest::newRow("a letter beyond it: UTF-8") << QByteArray("Caf\xE9s") << QString::fromUtf8("Caf\xC3\xA9s \xCE\xA9")
                                                   << QByteArray("Caf\xC3\xA9s \xCE\xA9");
        QTest::newRow("changed UTF-8 stays so") << QByteArray("\xC3\x9C" "ber") << QString::fromUtf8("\xC3\x9C" "ber!")
                                                << QByteArray("\xC3\x9C" "ber!");
    }
    void renameGroupKeepsOrReencodesBytes() {
        QFETCH(QByteArray, group);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {group.toStdString()};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        // The answer must be queued before the action asks for it. For a null text it is the
        // decoded group name, as if OK were pressed on the prefilled field.
        dialogs_.queueInput(typed.isNull() ? Local(group.toStdString()) : typed);
        TRIGGER_ACTION(window, "renameGroupAction");
        QCOMPARE(QByteArray::fromStdString(window.catalog().groups[0]), stored);
    }
};

QTEST_MAIN(EightBitTextTest)
#include "EightBitTextTest.moc"
