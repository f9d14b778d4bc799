// The DOSBox Options dialog: what it shows and gives back, what OK and Cancel leave on disk, and
// the command that opens it from the main window.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/EntryOptions.h"
#include "core/ProcessInterfaces.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/EntryOptionsDialog.h"
#include "ui/EntryListView.h"
#include "ui/EntryList.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

namespace {

// Takes the place of the real process starter, so that a run from the window launches nothing on
// the machine. The window's runner is given its address, and the starter is a member of the test
// class, so it outlives the window local to a test.
class RecordingStarter final : public DetachedStarter {
public:
    int starts = 0;
    bool StartDetached(const std::string&, const std::vector<std::string>&, const std::string&) override {
        // The count rises and success is reported, so the run goes on as it would after a real
        // start, and a test can tell one start from none or two.
        ++starts;
        return true;
    }
};

// Keeps what it is asked to open in call order, so that one comparison of the vector checks the
// paths, their order and their number. A request for the text viewer is dropped and leaves no
// trace in the vector.
class RecordingOpener final : public DocumentOpener {
public:
    std::vector<std::string> documents;
    void OpenDocument(const std::string& pathOrAddress) override { documents.push_back(pathOrAddress); }
    void OpenInTextViewer(const std::string&) override {}
};

// Answers that no version is known whatever path it is asked about, so the tests need no DOSBox
// that can be started and asked.
class NoVersion final : public DosboxVersionQuery {
public:
    std::optional<std::string> VersionOutput(const std::string&) override { return std::nullopt; }
};

// Reads in binary mode, so that \r\n reaches the checks as it is on disk on every platform. A file
// that cannot be opened gives an empty string, so a later search for a line fails with a message
// instead of a crash.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the missing folders first, since a stream cannot create them, and replaces a file already
// there. The stream is a temporary that closes at the end of its statement, so the bytes are on
// disk when the function returns.
void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fragment with what the dialog shows and what it does not know: comments, a key of its own
// section it has no field for, another section, and paths that are not UTF-8.
const std::string kHandWritten =
    "# written by hand\r\n"
    "[quorvane]\r\n"
    "name=Keen\r\n"
    "program=/dos/KEEN/KEEN1.EXE\r\n"
    "dosbox=/opt/dosbox-\xe9t\xe9/dosbox\r\n"
    "cd=disc1.iso;/isos/Caf\xe9.cue\r\n"
    "floppy=\"/disks/one.img\"\r\n"
    "programfolder=/dos/Caf\xe9\r\n"
    "linked=yes\r\n"
    "[sdl]\r\n"
    "fullscreen=false\r\n"
    "[cpu]\r\n"
    "cycles=fixed 6000\r\n"
    "[dosbox]\r\n"
    "machine=svga_s3\r\n"
    "[autoexec]\r\n"
    "SET BLASTER=A220 I7 D1\r\n"
    "ECHO Caf\xe9\r\n";

// Reads the text of the edit field rather than the current index, because a typed value need not
// be an item of the list.
QString comboValue(const QComboBox* combo) { return combo->currentText(); }

}  // namespace

// Qt Test finds the private slots through the class's meta-object and runs them in the order they
// are declared. A slot whose name ends in _data fills the table for the slot named before it,
// which then runs once for each row and takes its values with QFETCH.
class EntryOptionsDialogTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;
    // Shared by the tests and set back by init(), so a count never carries over from one row to
    // the next.
    RecordingStarter starter_;
    NoVersion noVersion_;

    // One entry "Keen" in group "Games"; a DOSBox folder with its own configuration, so that a run
    // asks nothing.
    static void setUpKeen(TestFolder& folder) {
        // memsize=16 is there to be overridden: a run that ignored the entry's own memsize=8 would
        // still show 16 in the result.
        folder.writeRaw(QStringLiteral("dosbox.conf"), "[dosbox]\r\nmemsize=16\r\n[autoexec]\r\n");
        folder.makeFile(QStringLiteral("dosbox"));
        folder.writeSettings();
        Catalog catalog;
        catalog.groups = {"Games"};
        // The 0 places the entry in the first group, "Games". The argument /nosound is looked for
        // later behind the program name in the run's configuration.
        catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE", "/nosound")};
        folder.writeCatalogFile(catalog);
    }
    // Derives the path from the catalog file, the entry's name and its program, so name and
    // program must stay the same as in setUpKeen(). It creates nothing: the file may or may not
    // exist.
    static std::string keenOptionsFile(const TestFolder& folder) {
        return OptionsFilePath(EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE"));
    }

private slots:
    // Runs before each test function and before each row of a table, not once for the class.
    void init() {
        dialogs_.clear();
        // Assigning a new object sets the count to zero but keeps the address.
        starter_ = RecordingStarter();
        modals_.settle();
    }
    // Qt Test calls this after a failed test too, where QVERIFY or QCOMPARE has returned early and
    // skipped the rest of the function.
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void showsTheFieldsAndGivesBackWhatItWasGiven() {
        const EntryOptions given = EntryOptions::FromBytes(kHandWritten);
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setOptions(given);
        // The byte E9 alone is not valid UTF-8, and a plain UTF-8 conversion would show a
        // replacement character that cannot be turned back into the byte. The field shows it as é,
        // and the comparison of the whole fragment below proves the way back.
        QCOMPARE(dialog.dosboxEdit->text(), QStringLiteral("/opt/dosbox-\u00e9t\u00e9/dosbox"));
        // The one cd= line holds two paths parted by a semicolon, and each becomes an item.
        QCOMPARE(dialog.cdList->count(), 2);
        QCOMPARE(dialog.cdList->item(1)->text(), QStringLiteral("/isos/Caf\u00e9.cue"));
        // The quotes of the fragment are not part of the path and are not shown.
        QCOMPARE(dialog.floppyList->item(0)->text(), QStringLiteral("/disks/one.img"));
        QCOMPARE(dialog.programFolderEdit->text(), QStringLiteral("/dos/Caf\u00e9"));
        // The fragment says just "fixed 6000". The combo finds the preset with that value and
        // shows its label in front.
        QCOMPARE(comboValue(dialog.cyclesCombo), QStringLiteral("386DX-33: fixed 6000"));  // the preset
        QCOMPARE(comboValue(dialog.machineCombo), QStringLiteral("svga_s3"));
        // A key the fragment does not have is shown as an empty text, not as some default value.
        QCOMPARE(comboValue(dialog.memsizeCombo), QString());
        // The \r\n of the fragment become \n in the editor, and the line end after the last line
        // adds no empty line.
        QCOMPARE(dialog.autoexecEdit->toPlainText(), QStringLiteral("SET BLASTER=A220 I7 D1\nECHO Caf\u00e9"));
        // Left as shown, every byte stays, the unknown lines and the quotes around a path too.
        EntryOptions back = given;
        // applyChanges() returns whether the fields differ from what was shown at first. False
        // here means that filling the fields did not itself count as a change, not even for the
        // preset label or the unquoted floppy path.
        QVERIFY(!dialog.applyChanges(back));
        QCOMPARE(dialog.options().ToBytes(), kHandWritten);
    }

    // The field name picks the widget to type into. An empty "gone" means that nothing has to
    // disappear.
    void changedFieldsAreWrittenAndTheRestKept_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");  // a line the options must now hold
        QTest::addColumn<QByteArray>("gone");      // a line they must no longer hold
        // The label is for the eye: of "Pentium 90: fixed 50000" the part after the colon is
        // written.
        QTest::newRow("cycles preset") << "cycles" << "Pentium 90: fixed 50000" << QByteArray("cycles=fixed 50000")
                                       << QByteArray("cycles=fixed 6000");
        // A value without a preset label is written just as typed, and takes the place of the old
        // line instead of joining it.
        QTest::newRow("cycles typed") << "cycles" << "12000" << QByteArray("cycles=12000")
                                      << QByteArray("cycles=fixed 6000");
        // An emptied field removes its key, while the section header stays although nothing is
        // left under it.
        QTest::newRow("cycles emptied") << "cycles" << "" << QByteArray("[cpu]") << QByteArray("cycles=");
        // The new key goes below the last line of the [dosbox] section that is already there, so
        // no second [dosbox] header appears.
        QTest::newRow("memory added to its section") << "memsize" << "8" << QByteArray("machine=svga_s3\r\nmemsize=8")
                                                     << QByteArray();
        // The fragment has no [sblaster] section, so the header has to be written along with the
        // key.
        QTest::newRow("sound card in a new section") << "sbtype" << "sb16" << QByteArray("[sblaster]\r\nsbtype=sb16")
                                                     << QByteArray();
        // The expected line is a neighbour that must survive the removal. Searching for "dosbox="
        // is exact enough, because in the header [dosbox] the name is followed by a bracket.
        QTest::newRow("own DOSBox emptied") << "dosbox" << "" << QByteArray("programfolder=/dos/Caf\xe9")
                                            << QByteArray("dosbox=");
        // The typed text replaces the whole section: the old BLASTER line goes, the empty line
        // between the two commands is dropped, and \n is written as \r\n.
        QTest::newRow("start lines") << "autoexec" << "SET QV=1\n\nlh mouse" << QByteArray("[autoexec]\r\nSET QV=1\r\nlh mouse\r\n")
                                     << QByteArray("BLASTER");
    }
    void changedFieldsAreWrittenAndTheRestKept() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        QFETCH(QByteArray, gone);
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setOptions(EntryOptions::FromBytes(kHandWritten));
        // setEditText() puts in the text as typing would, without picking an item. One of these
        // five conditions holds in each row.
        if (field == QLatin1String("cycles")) dialog.cyclesCombo->setEditText(typed);
        if (field == QLatin1String("memsize")) dialog.memsizeCombo->setEditText(typed);
        if (field == QLatin1String("sbtype")) dialog.sbtypeCombo->setEditText(typed);
        if (field == QLatin1String("dosbox")) dialog.dosboxEdit->setText(typed);
        if (field == QLatin1String("autoexec")) dialog.autoexecEdit->setPlainText(typed);
        const QByteArray bytes = QByteArray::fromStdString(dialog.options().ToBytes());
        QVERIFY2(bytes.contains(expected), bytes.constData());
        // The guard is needed because a byte array always contains the empty one, so a row with
        // nothing to lose would fail here.
        if (!gone.isEmpty()) QVERIFY2(!bytes.contains(gone), bytes.constData());
        // What the dialog does not show, and the paths it was not asked to change, are kept.
        for (const char* kept : {"# written by hand\r\n", "linked=yes\r\n", "[sdl]\r\nfullscreen=false\r\n",
                                 "cd=disc1.iso;/isos/Caf\xe9.cue\r\n", "programfolder=/dos/Caf\xe9\r\n"})
            QVERIFY2(bytes.contains(kept), kept);
    }

    void imageListsAddRemoveAndOrder() {
        TestFolder folder;
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setOptions(EntryOptions::FromBytes("[quorvane]\r\ncd=/isos/Caf\xe9.iso\r\n"));
        // The answers are taken in the order they are queued, so they must match the clicks below:
        // a CD image, a cancelled dialog, then a floppy image.
        dialogs_.queueOpenFile(folder.makeFile(QStringLiteral("two.cue")));
        dialogs_.queueOpenFile(std::nullopt);  // Cancel adds nothing
        dialogs_.queueOpenFile(folder.makeFile(QStringLiteral("disk.img")));
        dialog.addCdButton->click();
        dialog.addCdButton->click();
        dialog.addFloppyButton->click();
        // One image came with the options and one was added. The cancelled dialog left no empty
        // item.
        QCOMPARE(dialog.cdList->count(), 2);
        QCOMPARE(dialogs_.calls[0].filter, QStringLiteral("CD Images (*.iso *.cue);;All Files (*)"));
        // An added image goes to the end, so row 1 is two.cue, and one step up makes it the first.
        dialog.cdList->setCurrentRow(1);
        dialog.cdUpButton->click();
        dialog.cdUpButton->click();  // already first: stays
        // The path shown with é must come back as the byte E9 after it has been moved down a row,
        // so the order changes but not the bytes.
        QCOMPARE(dialog.options().CdImages(),
                 (std::vector<std::string>{folder.bytes(QStringLiteral("two.cue")), "/isos/Caf\xe9.iso"}));
        // Row 0 is now two.cue, so its removal leaves the image that was given at the start.
        dialog.cdList->setCurrentRow(0);
        dialog.removeCdButton->click();
        QCOMPARE(dialog.options().CdImages(), std::vector<std::string>{"/isos/Caf\xe9.iso"});
        QCOMPARE(dialog.options().FloppyImages(), std::vector<std::string>{folder.bytes(QStringLiteral("disk.img"))});
        verifyDialogsSettled(dialogs_);
    }

    void listsFitTheDosbox() {
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setOptions(EntryOptions::FromBytes("[dosbox]\r\nmachine=pc98\r\n"));
        // -1 means that the list has no such item, so the text checked next can come from nowhere
        // but the given options.
        QCOMPARE(dialog.machineCombo->findText(QStringLiteral("pc98")), -1);
        QCOMPARE(dialog.machineCombo->currentText(), QStringLiteral("pc98"));  // a typed value stays
        dialog.fitListsTo(DosboxVariant::DosboxX);
        // Greater than 0 rules out two things at once: -1 for a missing item, and row 0, which is
        // the empty item.
        QVERIFY(dialog.machineCombo->findText(QStringLiteral("pc98")) > 0);
        QVERIFY(dialog.coreCombo->findText(QStringLiteral("dynamic_rec")) > 0);
        // A second change of lists in the same dialog: the items of DOSBox-X must not linger, and
        // the machine set before must survive both changes.
        dialog.fitListsTo(DosboxVariant::Staging);
        QVERIFY(dialog.sbtypeCombo->findText(QStringLiteral("ess")) > 0);
        QCOMPARE(dialog.machineCombo->findText(QStringLiteral("vgaonly")), -1);
        QCOMPARE(dialog.machineCombo->itemText(0), QString());  // "as in the base configuration" first
        // Changing the lists must not change the options, even when the text is no item of the new
        // list.
        QCOMPARE(dialog.options().Value("dosbox", "machine"), std::string("pc98"));
    }

    // The command from the main window: OK writes apps.d/<key>/dosbox.conf, the next run uses it.
    void okWritesTheOptionsTheRunUses_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("no options yet") << false;
        QTest::newRow("options written by hand") << true;
    }
    void okWritesTheOptionsTheRunUses() {
        QFETCH(bool, fileThere);
        TestFolder folder;
        setUpKeen(folder);
        const std::string file = keenOptionsFile(folder);
        // Written before the window exists, as a file left by hand before the program starts would
        // be.
        if (fileThere) writeFile(file, kHandWritten);
        MainWindow window(folder.locations());
        window.programRunner().setDetachedStarter(&starter_);
        window.entryList().selectRow(0);
        // The handler has to be registered before the action is triggered, because the modal
        // dialog holds up the call until it is closed. The handler does the typing and the
        // closing, and when the action returns the file can be read.
        whenModalOpens<EntryOptionsDialog>(modals_, [&](EntryOptionsDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("DOSBox Options - Keen"));
            dialog.dosboxEdit->clear();  // the DOSBox of Settings runs it
            // These are filled only in the row with the hand-written fragment. In the other row
            // they are empty already and clearing them changes nothing.
            dialog.cdList->clear();
            dialog.floppyList->clear();
            dialog.programFolderEdit->clear();
            dialog.memsizeCombo->setEditText(QStringLiteral("8"));
            dialog.autoexecEdit->setPlainText(QStringLiteral("SET QV=1"));
            dialog.okButton->click();
        });
        TRIGGER_ACTION(window, "entryOptionsAction");
        const std::string written = readFile(file);
        // Name and program must be there in both rows, also when there was no file before. They
        // come from the entry, since the dialog test typed neither.
        QVERIFY2(written.find("[quorvane]\r\nname=Keen\r\nprogram=/dos/KEEN/KEEN1.EXE\r\n") != std::string::npos,
                 written.c_str());
        QVERIFY2(written.find("memsize=8\r\n") != std::string::npos, written.c_str());
        if (fileThere)
            for (const char* kept : {"# written by hand\r\n", "linked=yes\r\n", "[sdl]\r\nfullscreen=false\r\n"})
                QVERIFY2(written.find(kept) != std::string::npos, kept);

        // The second half of the path: the run has to pick up the options just written without the
        // window being opened anew.
        TRIGGER_ACTION(window, "runAction");
        QCOMPARE(starter_.starts, 1);
        // setUpKeen() wrote this same file as the base configuration, and the run leaves its
        // result in it. The entry's memsize=8 must replace the line with 16, not stand beside it.
        const QByteArray run = folder.readRaw(QStringLiteral("dosbox.conf"));
        QVERIFY2(run.contains("memsize=8\r\n") && !run.contains("memsize=16"), run.constData());
        // The entry's start lines have to come before the line that starts the program, or they
        // would take effect only after the game has ended.
        QVERIFY2(run.indexOf("SET QV=1") >= 0 && run.indexOf("SET QV=1") < run.indexOf("KEEN1.EXE /nosound"),
                 run.constData());
    }

    void cancelOrNothingChangedWritesNothing_data() {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("Cancel after typing, no options yet") << false << true;
        QTest::newRow("Cancel after typing, options there") << true << true;
        QTest::newRow("OK with nothing set, no options yet") << false << false;
    }
    void cancelOrNothingChangedWritesNothing() {
        QFETCH(bool, fileThere);
        QFETCH(bool, cancel);
        TestFolder folder;
        setUpKeen(folder);
        const std::string file = keenOptionsFile(folder);
        if (fileThere) writeFile(file, "[cpu]\ncycles=max\n");  // LF only: a rewrite would show
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        whenModalOpens<EntryOptionsDialog>(modals_, [&](EntryOptionsDialog& dialog) {
            if (cancel) {
                // Two changes are typed, so that Cancel has something to throw away.
                dialog.autoexecEdit->setPlainText(QStringLiteral("SET QV=1"));
                dialog.cyclesCombo->setEditText(QStringLiteral("auto"));
                dialog.cancelButton->click();
            } else {
                dialog.okButton->click();
            }
        });
        TRIGGER_ACTION(window, "entryOptionsAction");
        // Comparing all bytes shows that the file was not even rewritten with the same content.
        // Without a file, the check is on apps.d itself, so an empty folder left behind would fail
        // it too.
        if (fileThere)
            QCOMPARE(readFile(file), std::string("[cpu]\ncycles=max\n"));
        else
            QVERIFY(!std::filesystem::exists(std::filesystem::path(folder.bytes(QStringLiteral("apps.d")))));
    }

    // From Add New Entry the options wait for its OK: they are written under the name and program
    // the entry is added with, and a cancelled Add New Entry leaves nothing. Each OK in the options
    // is a step; a later Cancel in them drops only its own changes.
    void addNewEntryOptionsWaitForOk_data() {
        QTest::addColumn<bool>("addOk");
        QTest::newRow("Add New Entry OK") << true;
        QTest::newRow("Add New Entry cancelled") << false;
    }
    void addNewEntryOptionsWaitForOk() {
        QFETCH(bool, addOk);
        TestFolder folder;
        setUpKeen(folder);
        // The program is a real file in the test folder, and its path is part of what the options
        // folder is derived from.
        folder.makeFile(QStringLiteral("DOOM.EXE"));
        const std::string program = folder.bytes(QStringLiteral("DOOM.EXE"));
        const std::string appsFolder = folder.bytes(QStringLiteral("apps.d"));
        MainWindow window(folder.locations());
        window.programRunner().setVersionQuery(&noVersion_);
        // Starts as true, so the test fails if the handler never runs. The empty shownAgain does
        // the same for the second opening.
        bool writtenTooSoon = true;
        QString shownAgain;
        whenModalOpens<EntryDialog>(modals_, [&](EntryDialog& entry) {
            entry.nameEdit->setText(QStringLiteral("Doom"));
            entry.groupCombo->setEditText(QStringLiteral("Games"));
            entry.executableEdit->setText(QString::fromStdString(program));
            // A handler inside a handler: the options dialog opens on top of Add New Entry, and
            // the click below returns only when it has closed. The handler must therefore be set
            // again before the second click.
            whenModalOpens<EntryOptionsDialog>(modals_, [&](EntryOptionsDialog& options) {
                options.memsizeCombo->setEditText(QStringLiteral("8"));
                options.okButton->click();
            });
            entry.optionsButton->click();
            // Looked at between the two OKs: the options have been accepted, but the entry has not
            // been added.
            writtenTooSoon = std::filesystem::exists(std::filesystem::path(appsFolder));
            whenModalOpens<EntryOptionsDialog>(modals_, [&](EntryOptionsDialog& options) {
                // Nothing is on disk at this point, so the 8 can come only from what the open Add
                // New Entry dialog still holds.
                shownAgain = comboValue(options.memsizeCombo);
                options.autoexecEdit->setPlainText(QStringLiteral("SET QV=1"));
                options.cancelButton->click();
            });
            entry.optionsButton->click();
            (addOk ? entry.okButton : entry.cancelButton)->click();
        });
        TRIGGER_ACTION(window, "addEntryAction");
        QVERIFY(!writtenTooSoon);
        QCOMPARE(shownAgain, QStringLiteral("8"));
        if (!addOk) {
            QVERIFY(!std::filesystem::exists(std::filesystem::path(appsFolder)));
            return;
        }
        // The path is built from the name and program typed in the dialog, so options stored under
        // another key would be read as an empty text and fail below.
        const std::string written = readFile(OptionsFilePath(EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Doom", program)));
        QVERIFY2(written.find("memsize=8\r\n") != std::string::npos, written.c_str());
        // The start line was typed in the second opening and cancelled there, so it must not reach
        // the file, while the 8 from the first opening must.
        QVERIFY2(written.find("SET QV=1") == std::string::npos, written.c_str());
    }

    // The list marks the entries that have their own options, in every view style, and the mark
    // follows the options dialog's OK.
    void theListMarksEntriesWithOptions() {
        TestFolder folder;
        setUpKeen(folder);
        Catalog catalog;
        catalog.groups = {"Games"};
        // Replaces the catalog of setUpKeen(). Keen keeps its name and program, so
        // keenOptionsFile() still gives its path.
        catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE", ""), makeEntry("Lemmings", 0, "/dos/LEM/LEM.EXE", "")};
        folder.writeCatalogFile(catalog);
        writeFile(keenOptionsFile(folder), "[cpu]\r\ncycles=max\r\n");
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EntryListModel& model = window.entryList().model();
        // Asks the model anew at each call, so the same lambda serves before and after the dialog.
        const auto marked = [&](int row) { return model.index(row, 0).data(EntryListModel::HasOptionsRole).toBool(); };
        // Rows are looked up by name, so the test does not rely on the list keeping the catalog's
        // order.
        const int keen = window.entryList().findListItem("Keen");
        const int lemmings = window.entryList().findListItem("Lemmings");
        QVERIFY(marked(keen));
        QVERIFY(!marked(lemmings));
        // Painted: the highlight colour shows at the icon of the marked entry only (nothing selected).
        for (QAction* style : {window.findChild<QAction*>(QStringLiteral("largeIconsAction")),
                               window.findChild<QAction*>(QStringLiteral("detailsAction"))}) {
            QVERIFY(style != nullptr);
            style->trigger();
            // Asked for after the style is triggered, because the current view may be another
            // widget from then on.
            QAbstractItemView* view = window.entryList().currentView();
            // A selected row is painted in the highlight colour as well, and its pixels would be
            // counted as a mark.
            view->clearSelection();
            // Lets pending layout and paint work finish, so that visualRect() below gives the
            // place the item really has.
            QApplication::processEvents();
            const QColor highlight = view->palette().color(QPalette::Highlight);
            // Grabs just the item's own rectangle and counts the pixels that have exactly the
            // highlight colour. Blended pixels at the edge of the mark do not count, so the checks
            // ask for more than zero or for zero, not for a fixed number.
            const auto highlighted = [&](int row) {
                const QImage image = view->viewport()->grab(view->visualRect(model.index(row, 0))).toImage();
                int count = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == highlight;
                return count;
            };
            QVERIFY2(highlighted(keen) > 0, qPrintable(style->objectName()));
            QCOMPARE(highlighted(lemmings), 0);
        }

        // Now the entry without a mark gets options through the dialog. The test does not refill
        // the list itself, so the mark has to come from the command.
        window.entryList().selectRow(lemmings);
        whenModalOpens<EntryOptionsDialog>(modals_, [&](EntryOptionsDialog& dialog) {
            dialog.memsizeCombo->setEditText(QStringLiteral("8"));
            dialog.okButton->click();
        });
        TRIGGER_ACTION(window, "entryOptionsAction");
        QVERIFY(marked(lemmings));
    }

    // Only a folder with more than the game library's files marks its entry, in the first paint
    // too, which comes before the library is read; a folder that another program gives options
    // marks its entry at the list's next fill.
    void onlyAFolderWithOptionsMarksItsEntry() {
        TestFolder folder;
        setUpKeen(folder);
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE", ""), makeEntry("Lemmings", 0, "/dos/LEM/LEM.EXE", "")};
        folder.writeCatalogFile(catalog);
        // File names are appended straight to this path below, so it has to end with a separator.
        const std::string lemmingsFolder = EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Lemmings", "/dos/LEM/LEM.EXE");
        // These two files make the folder exist without giving the entry options. A mark that went
        // by the folder alone would show up here.
        writeFile(lemmingsFolder + "game.ini", "[game]\r\ngenre=Puzzle\r\n");
        writeFile(lemmingsFolder + "plays-deskpc.txt", "2027-01-02T10:40:00Z 3600\n");
        writeFile(keenOptionsFile(folder), "[cpu]\r\ncycles=max\r\n");
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Keeps the test honest: if the library had been read by now, the marks below would prove
        // nothing about the first paint.
        QVERIFY(!window.library().isLoaded());
        const EntryListView& list = window.entryList();
        // Looks the row up by name at each call, because a fill may put the entries in other rows.
        const auto marked = [&](const char* name) {
            return list.model().index(list.findListItem(name), 0).data(EntryListModel::HasOptionsRole).toBool();
        };
        QVERIFY(marked("Keen"));
        QVERIFY(!marked("Lemmings"));
        // Written without the window's knowledge, so the fill that follows is what has to notice
        // it.
        writeFile(OptionsFilePath(lemmingsFolder), "[cpu]\r\ncycles=max\r\n");
        window.fillEntryList(0);
        QVERIFY(marked("Lemmings"));
    }

    void aChangeMadeByHandWhileOpenStays() {
        TestFolder folder;
        setUpKeen(folder);
        const std::string file = keenOptionsFile(folder);
        writeFile(file, "[cpu]\r\ncycles=max\r\n");
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setEntry(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE");
        QVERIFY(dialog.loadOptions());
        // The dialog now holds an older state than the disk. Its change has to be applied to what
        // the file says at OK: writing back the loaded copy would lose the [render] section.
        writeFile(file, "[cpu]\r\ncycles=max\r\n[render]\r\nscaler=none\r\n");  // in a text editor meanwhile
        dialog.memsizeCombo->setEditText(QStringLiteral("4"));
        // Called directly on a dialog that was never shown, so the result code and the file are
        // what there is to check.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const std::string written = readFile(file);
        // The three texts stand for the three sources: the line loaded at first, the section added
        // meanwhile, and the value typed in the dialog, which needs a new [dosbox] section.
        for (const char* line : {"cycles=max\r\n", "[render]\r\nscaler=none\r\n", "[dosbox]\r\nmemsize=4\r\n"})
            QVERIFY2(written.find(line) != std::string::npos, written.c_str());
    }

    void aFailedWriteIsShownAndTheDialogStays() {
        TestFolder folder;
        setUpKeen(folder);
        // A plain file takes the name the folder needs, so creating the folder fails whatever
        // rights the user has.
        folder.writeRaw(QStringLiteral("apps.d"), "not a folder");
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setEntry(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE");
        // Loading still succeeds: an entry without an options file is an ordinary case, and the
        // trouble begins only with the write.
        QVERIFY(dialog.loadOptions());
        // open() returns at once, unlike exec(), so the test can click OK and then see whether the
        // dialog is still there.
        dialog.open();
        dialog.memsizeCombo->setEditText(QStringLiteral("4"));
        // The answer must be waiting before the click, because the message box is asked for while
        // the click is being handled.
        dialogs_.queueMessage(QMessageBox::Ok);
        dialog.okButton->click();
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].caption, QStringLiteral("Error"));
        // Only the start is compared, since the rest of the message holds a path that differs from
        // run to run.
        QVERIFY2(dialogs_.calls[0].text.startsWith(QStringLiteral("Cannot create file \"")),
                 qPrintable(dialogs_.calls[0].text));
        QVERIFY(dialog.isVisible());
        // The failed OK left the dialog open, so the test has to close it.
        dialog.reject();
        verifyDialogsSettled(dialogs_);
    }

    void openButtonsOpenTheFileAndTheFolderOnceThere() {
        TestFolder folder;
        setUpKeen(folder);
        RecordingOpener opener;
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setDocumentOpener(&opener);
        dialog.setEntry(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE");
        QVERIFY(dialog.loadOptions());
        // Nothing there yet: the user is told, nothing is opened.
        dialogs_.queueMessage(QMessageBox::Ok);
        dialogs_.queueMessage(QMessageBox::Ok);
        dialog.openOptionsFileButton->click();
        dialog.openCapturesButton->click();
        QVERIFY(opener.documents.empty());
        QCOMPARE(dialogs_.calls.size(), 2);
        verifyDialogsSettled(dialogs_);
        const std::string file = keenOptionsFile(folder);
        writeFile(file, "[cpu]\r\ncycles=max\r\n");
        const std::string captures = CapturesFolderPath(EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Keen",
                                                                         "/dos/KEEN/KEEN1.EXE"));
        std::filesystem::create_directories(captures);
        // The same dialog, with nothing loaded again: whether the file and the folder exist has to
        // be looked up at the click.
        dialog.openOptionsFileButton->click();
        dialog.openCapturesButton->click();
        QCOMPARE(opener.documents, (std::vector<std::string>{file, captures}));
    }

    // The engine: ScummVM's fields in place of DOSBox's, written to the same fragment, and a switch
    // back to DOSBox that takes only engine= away (the game and ScummVM's settings wait there).
    void theEngineSwitchesTheFieldsAndTheFragment_data() {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("toScummvm");
        QTest::addColumn<QByteArrayList>("expected");  // lines the options must now hold
        QTest::addColumn<QByteArrayList>("gone");      // and must no longer hold
        // The engine and the game id go to the end of the program's own section, after linked=yes,
        // and the [scummvm] section is new. The cycles and start lines of DOSBox must stay, so
        // that switching back finds them.
        QTest::newRow("DOSBox entry to ScummVM")
            << QByteArray::fromStdString(kHandWritten) << true
            << QByteArrayList{"[quorvane]\r\nname=Keen\r\n", "linked=yes\r\nengine=scummvm\r\ngameid=sky\r\n",
                              "[scummvm]\r\nlanguage=de\r\ngfx_mode=opengl\r\nsubtitles=true\r\n",
                              "cycles=fixed 6000\r\n", "SET BLASTER=A220 I7 D1\r\n"}
            << QByteArrayList{};
        // The engine is spelled "ScummVM" here but "scummvm" when the dialog writes it, so reading
        // it must not depend on case.
        QTest::newRow("ScummVM entry back to DOSBox")
            << QByteArray("[quorvane]\r\nengine=ScummVM\r\ngameid=lure:lure\r\n[scummvm]\r\nlanguage=fr\r\n") << false
            << QByteArrayList{"gameid=lure:lure\r\n", "[scummvm]\r\nlanguage=fr\r\n"}
            << QByteArrayList{"engine="};
    }
    void theEngineSwitchesTheFieldsAndTheFragment() {
        QFETCH(QByteArray, given);
        QFETCH(bool, toScummvm);
        QFETCH(QByteArrayList, expected);
        QFETCH(QByteArrayList, gone);
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        // The folder need not exist, because this test neither loads nor saves. The entry is set
        // for its name, which the window title shows.
        dialog.setEntry("/nowhere/apps.txt", "Keen", "/dos/KEEN/KEEN1.EXE");
        const EntryOptions options = EntryOptions::FromBytes(given.toStdString());
        dialog.setOptions(options);
        // The dialog has to start on the engine opposite to the one the row switches to, or the
        // switch would prove nothing.
        QCOMPARE(dialog.engineCombo->currentText(), toScummvm ? QStringLiteral("DOSBox") : QStringLiteral("ScummVM"));
        EntryOptions unchanged = options;
        QVERIFY(!dialog.applyChanges(unchanged));  // shown as given, nothing changes
        dialog.engineCombo->setCurrentIndex(dialog.engineCombo->findText(toScummvm ? "ScummVM" : "DOSBox"));
        QCOMPARE(dialog.windowTitle(), toScummvm ? QStringLiteral("ScummVM Options - Keen")
                                                 : QStringLiteral("DOSBox Options - Keen"));
        // The dialog is never shown, so isVisible() would be false for all its fields.
        // isVisibleTo() tells whether a field would be visible once the dialog is.
        for (QWidget* dosboxField : std::initializer_list<QWidget*>{dialog.dosboxEdit, dialog.cdList, dialog.cyclesCombo,
                                                                    dialog.autoexecEdit, dialog.floppyNoteLabel})
            QCOMPARE(dosboxField->isVisibleTo(&dialog), !toScummvm);
        for (QWidget* scummvmField : std::initializer_list<QWidget*>{dialog.scummvmGameIdEdit, dialog.scummvmLanguageCombo,
                                                                     dialog.scummvmGraphicsModeCombo,
                                                                     dialog.scummvmSubtitlesCheck})
            QCOMPARE(scummvmField->isVisibleTo(&dialog), toScummvm);
        if (toScummvm) {
            dialog.scummvmGameIdEdit->setText(QStringLiteral("sky"));
            // The items show a code with a language name, such as "fr: French", and carry the bare
            // code as data. Searching by data finds the item, and language=de is what reaches the
            // fragment.
            dialog.scummvmLanguageCombo->setCurrentIndex(dialog.scummvmLanguageCombo->findData(QStringLiteral("de")));
            dialog.scummvmGraphicsModeCombo->setEditText(QStringLiteral("opengl"));
            dialog.scummvmSubtitlesCheck->setChecked(true);
        } else {
            // The ScummVM fields are hidden by now but keep their values, which is why the lines
            // can stay in the fragment.
            QCOMPARE(dialog.scummvmGameIdEdit->text(), QStringLiteral("lure:lure"));
            QCOMPARE(dialog.scummvmLanguageCombo->currentText(), QStringLiteral("fr: French"));
        }
        const QByteArray bytes = QByteArray::fromStdString(dialog.options().ToBytes());
        for (const QByteArray& line : expected) QVERIFY2(bytes.contains(line), bytes.constData());
        for (const QByteArray& line : gone) QVERIFY2(!bytes.contains(line), bytes.constData());
    }

    // OK on ScummVM with no game id, or with a value that is not one word of ScummVM's command
    // line, says so, keeps the dialog open and writes nothing; the fixed value is then written.
    void okRefusesWhatScummvmCannotTake_data() {
        QTest::addColumn<QString>("gameId");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("no game id") << "" << "" << "Please type the game id, as ScummVM's --detect names the game.";
        // A leading dash would make ScummVM read the game id as an option of its command line.
        QTest::newRow("an option as game id") << "--help" << "" << "ScummVM cannot take this game id: --help";
        // The game id is a good one here, so the check gets as far as the language, where the
        // space would split the value into two arguments.
        QTest::newRow("two words as language") << "sky" << "de -x" << "ScummVM cannot take this setting: de -x";
    }
    void okRefusesWhatScummvmCannotTake() {
        QFETCH(QString, gameId);
        QFETCH(QString, language);
        QFETCH(QString, message);
        TestFolder folder;
        setUpKeen(folder);
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setEntry(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE");
        QVERIFY(dialog.loadOptions());
        dialog.open();
        // ScummVM is the second item of the engine list, after DOSBox at index 0.
        dialog.engineCombo->setCurrentIndex(1);
        dialog.scummvmGameIdEdit->setText(gameId);
        dialog.scummvmLanguageCombo->setEditText(language);
        // A single answer is queued for the whole test: the first OK uses it up, and the second
        // must go through without a message.
        dialogs_.queueMessage(QMessageBox::Ok);
        dialog.okButton->click();
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].text, message);
        QVERIFY(dialog.isVisible());
        // The refusal has to come before the write, so that no half-finished options are left
        // behind.
        QVERIFY(!std::filesystem::exists(keenOptionsFile(folder)));
        // Both fields are set whatever the row got wrong, so the three rows end with the same
        // file.
        dialog.scummvmGameIdEdit->setText(QStringLiteral("sky"));
        dialog.scummvmLanguageCombo->setEditText(QStringLiteral("de"));
        dialog.okButton->click();
        QVERIFY(!dialog.isVisible());
        const std::string written = readFile(keenOptionsFile(folder));
        for (const char* line : {"[quorvane]\r\nengine=scummvm\r\ngameid=sky\r\n", "[scummvm]\r\nlanguage=de\r\n"})
            QVERIFY2(written.find(line) != std::string::npos, written.c_str());
        verifyDialogsSettled(dialogs_);
    }

    // Tab from the engine goes through the fields of that engine only, then to OK.
    void tabGoesThroughTheEnginesFields() {
        EntryOptionsDialog dialog;
        dialog.setVersionQuery(&noVersion_);
        dialog.setOptions(EntryOptions::FromBytes("[quorvane]\r\nengine=scummvm\r\ngameid=sky\r\n"));
        dialog.show();
        // Keyboard focus needs a window that is on screen, so the focus checks have to wait for
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog opens with the focus in the first field of the entry's engine, not in the
        // engine list.
        QCOMPARE(QApplication::focusWidget(), dialog.scummvmGameIdEdit);
        const std::vector<QWidget*> scummvmChain{dialog.scummvmGameIdEdit, dialog.scummvmLanguageCombo,
                                                 dialog.scummvmGraphicsModeCombo, dialog.scummvmSubtitlesCheck,
                                                 dialog.okButton};
        dialog.engineCombo->setFocus();
        // The key is sent to whichever widget has the focus, so one wrong stop in the chain shows
        // at that step.
        for (QWidget* next : scummvmChain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The switch happens in the open dialog, so the tab order must follow the engine and not
        // be fixed at the start.
        dialog.engineCombo->setCurrentIndex(0);
        dialog.engineCombo->setFocus();
        QTest::keyClick(dialog.engineCombo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.dosboxEdit);
        dialog.autoexecEdit->setFocus();
        // A plain text edit normally takes Tab as a character to insert. Here it has to leave the
        // editor, and to pass over the hidden ScummVM fields on its way to OK.
        QTest::keyClick(dialog.autoexecEdit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.okButton);
        dialog.reject();
    }

    void theCommandNeedsASelectedEntry() {
        TestFolder folder;
        setUpKeen(folder);
        MainWindow window(folder.locations());
        QAction* action = findAction(&window, "entryOptionsAction");
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(action->text(), QStringLiteral("DOSBox &Options..."));
        // Both menus hold the same action object, so its text, shortcut and enabled state cannot
        // differ between them.
        QVERIFY(child<QMenu>(window, "editMenu")->actions().contains(action));
        QVERIFY(child<QMenu>(window, "entryMenu")->actions().contains(action));
        // Row -1 takes the selection away.
        window.entryList().selectRow(-1);
        QVERIFY(!action->isEnabled());
        // No handler for a dialog is registered here, so a modal dialog opened by this call would
        // have nobody to close it.
        window.editEntryOptions();  // reached another way, it does nothing either
        window.entryList().selectRow(0);
        QVERIFY(action->isEnabled());
        // No other command answers the same keys.
        for (const QAction* other : window.findChildren<QAction*>())
            if (other != action) QVERIFY2(!other->shortcuts().contains(action->shortcut()), qPrintable(other->objectName()));
    }
};

// Makes the application object that widgets need and runs the test class. The .moc file has to be
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(EntryOptionsDialogTest)
#include "EntryOptionsDialogTest.moc"
