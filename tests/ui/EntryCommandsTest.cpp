// Add New Entry, Edit Entry and Delete Entry driven from the main window through the real entry
// dialog: the catalog, the list items and the group tabs afterwards.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/Texts.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

namespace {

// What a person types into the dialog; a null text leaves the field alone.
struct Typing {
    // The order matters, because callers fill this struct by position. An omitted or {} member is
    // a null QString, while "" is an empty text that is not null and therefore clears the field.
    QString name, group, path, parameters, icon, manual, description;
};

// Replaces the text through real key events, so the dialog reacts as it does to a user. An empty
// text deletes the old content and types nothing. The key clicks suit ASCII texts, which is what
// the tests in this class pass.
void typeInto(QLineEdit* edit, const QString& text) {
    if (text.isNull()) return;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Gives one "name@group index" per record, such as "Keen@0", in catalog order. The tests compare
// it separately from the list, which is sorted and shows one group only.
std::vector<std::string> entrySummary(const Catalog& catalog) {
    std::vector<std::string> out;
    for (const CatalogEntry& e : catalog.entries) out.push_back(e.name + "@" + std::to_string(e.groupIndex));
    return out;
}

}  // namespace

// A test writes its files, opens a MainWindow on the folder, registers what to do in the dialog,
// queues the answers to message boxes and only then triggers the action. Afterwards it compares
// the record order in the catalog with the sorted list of the current tab, since the two may
// differ.
class EntryCommandsTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    // Shared by the helper below, by init and by the check after each test.
    ModalHelpers modals_;

    // Call this before triggering the action: the action opens a modal dialog, and the registered
    // function is what fills and closes it. A function that leaves the dialog open would keep the
    // test from going on.
    void whenDialogOpens(std::function<void(EntryDialog&)> act) {
        whenModalOpens<EntryDialog>(modals_, std::move(act));
    }

    // Types into the fields from name to description and skips the null ones. The group box is
    // editable, so its text goes through the inner line edit and may name a group that does not
    // exist yet.
    static void fill(EntryDialog& dialog, const Typing& typing) {
        typeInto(dialog.nameEdit, typing.name);
        typeInto(dialog.groupCombo->lineEdit(), typing.group);
        typeInto(dialog.executableEdit, typing.path);
        typeInto(dialog.parametersEdit, typing.parameters);
        typeInto(dialog.iconEdit, typing.icon);
        typeInto(dialog.manualEdit, typing.manual);
        typeInto(dialog.descriptionEdit, typing.description);
    }

    // Games: Keen, Alpha; Tools: Editor. The list shows Games.
    static Catalog startingCatalog(const TestFolder& folder) {
        Catalog catalog;
        catalog.groups = {"Games", "Tools"};
        const std::string exe = folder.bytes(QStringLiteral("GAME.EXE"));
        // Catalog order and list order differ on purpose for the checks: Keen is record 0 but sits
        // in row 1 behind Alpha, and Editor lies between them in another group. Mixing up row and
        // record index therefore shows. Keen has no manual and Alpha has one. The program is only
        // named here, so the calling test has to create GAME.EXE.
        catalog.entries = {makeEntry("Keen", 0, exe, "/k", "", "", "Mars"), makeEntry("Editor", 1, exe),
                           makeEntry("Alpha", 0, exe, "", "", folder.bytes(QStringLiteral("GAME.EXE")))};
        return catalog;
    }

private slots:
    // Runs before each test function and each data row, so answers left in the queue cannot reach
    // the next one.
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    // Runs after each row and hands both helpers to the shared check.
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    // Starts without any catalog file, so the first entry must also create the first group, its
    // tab and the group commands that depend on it.
    void addToEmptyCatalog() {
        TestFolder folder;
        folder.writeSettings();
        const QString exe = folder.makeFile(QStringLiteral("GAME.EXE"));
        const QString icon = folder.makeIcon(QStringLiteral("keen.ico"), Qt::red);
        MainWindow window(folder.locations());
        // With no group there is no tab to show and nothing to rename. Both checks are turned
        // round after the dialog.
        QVERIFY(!window.groupTabsVisible());
        QVERIFY(!child<QAction>(window, "renameGroupAction")->isEnabled());

        whenDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Add New Entry"));
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.groupCombo->count(), 0);
            QVERIFY(!dialog.iconPreview->pixmap().isNull());  // NOICON from the start
            // Blanks surround the values to show the trimming. Name, group, paths and parameters
            // lose them, so the manual " " ends up empty, while the description keeps its blanks
            // as " Mars  ".
            fill(dialog, {" Keen ", " Games ", " " + exe + " ", "  /nosound ", icon + " ", " ", " Mars  "});
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "addEntryAction");

        QCOMPARE(window.catalog().groups, std::vector<std::string>{"Games"});
        QCOMPARE(window.catalog().entries.size(), std::size_t(1));
        // A reference into the window's catalog, valid as long as no later step changes the
        // entries.
        const CatalogEntry& e = window.catalog().entries[0];
        QCOMPARE(e, makeEntry("Keen", 0, folder.bytes(QStringLiteral("GAME.EXE")), "/nosound",
                              folder.bytes(QStringLiteral("keen.ico")), "", " Mars  "));
        QVERIFY(window.catalog().modified);
        QVERIFY(window.groupTabsVisible());
        QCOMPARE(window.groupTabCount(), 1);
        QCOMPARE(window.currentGroupIndex(), 0);
        QVERIFY(child<QAction>(window, "renameGroupAction")->isEnabled());
        QVERIFY(child<QAction>(window, "deleteGroupAction")->isEnabled());
        QCOMPARE(window.entryList().listItemCount(), 1);
        // The sub-items are path, parameters, manual and description, in that order. The icon path
        // is set but is not among them.
        QCOMPARE(window.entryList().listItem(0), (ListItemTexts{"Keen", {e.pathToExecutable, "/nosound", "", " Mars  "}}));
        QVERIFY(window.entryList().listItemImage(0) > 0);
        QVERIFY(!window.entryList().listItemGhosted(0));
        // Adding leaves the window out of editing state, whereas the Edit Entry test below expects
        // that state to be on.
        QVERIFY(!window.isEditing());
    }

    void addNewEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        // An int rather than a button type, so that -1 can stand for a question that must not come
        // up.
        QTest::addColumn<int>("answer");  // to the duplicate question; -1: none asked
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("modified");
        const QStringList games = {"Games", "Tools"};
        QTest::newRow("new entry under the current tab, sorted in")
            << "Doom" << "Games" << -1 << QStringList{"Alpha", "Doom", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@0"} << games << true;
        QTest::newRow("new entry of another group")
            << "Doom" << "Tools" << -1 << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@1"} << games << true;
        // Group names are compared with their case, so "games" becomes a third group with index 2
        // and the entry does not show under "Games".
        QTest::newRow("group in other letter case is a new group")
            << "Doom" << "games" << -1 << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@2"} << QStringList{"Games", "Tools", "games"}
            << true;
        // The blanks are trimmed away and the empty rest still counts as a group name, stored at
        // index 2 with a tab of its own.
        QTest::newRow("blank group text makes a group with an empty name")
            << "Doom" << "   " << -1 << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@2"} << QStringList{"Games", "Tools", ""} << true;
        // The record is replaced where it stands: Keen stays first in the catalog and is not
        // appended behind Alpha.
        QTest::newRow("overwrite under the current tab keeps the place")
            << "Keen" << "Games" << int(QMessageBox::Yes) << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << games << true;
        // The record keeps position 0 and only its group index changes from 0 to 1, so the Games
        // tab is left with Alpha.
        QTest::newRow("overwrite moves the entry away from the current tab")
            << "Keen" << "Tools" << int(QMessageBox::Yes) << QStringList{"Alpha"}
            << QStringList{"Keen@1", "Editor@1", "Alpha@0"} << games << true;
        // The duplicate is found across all groups, not just the current one: Editor stands under
        // Tools, which is not on display, and still raises the question.
        QTest::newRow("overwrite brings an entry of another group here")
            << "Editor" << "Games" << int(QMessageBox::Yes) << QStringList{"Alpha", "Editor", "Keen"}
            << QStringList{"Keen@0", "Editor@0", "Alpha@0"} << games << true;
        QTest::newRow("overwrite answered No changes nothing")
            << "Keen" << "Tools" << int(QMessageBox::No) << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << games << false;
        // The empty name is the sign for the test to press Cancel instead of filling in the
        // dialog.
        QTest::newRow("Cancel changes nothing") << "" << "" << -1 << QStringList{"Alpha", "Keen"}
                                                << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << games << false;
    }
    void addNewEntry() {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, groups);
        QFETCH(bool, modified);
        TestFolder folder;
        folder.writeSettings();
        const QString exe = folder.makeFile(QStringLiteral("GAME.EXE"));
        const QString other = folder.makeFile(QStringLiteral("NEW.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        MainWindow window(folder.locations());
        QCOMPARE(window.currentGroupIndex(), 0);
        // An answer is queued only for rows that expect the question, so the queue holds none that
        // nobody will ask for.
        if (answer >= 0) dialogs_.queueMessage(QMessageBox::StandardButton(answer));

        whenDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.groupCombo->count(), 2);
            QCOMPARE(dialog.groupCombo->currentText(), QString());  // no group preselected
            if (name.isEmpty()) {
                QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
                return;
            }
            // The path is NEW.EXE, unlike the GAME.EXE of all starting entries, so the checks
            // below can tell a written record from an untouched one.
            fill(dialog, {name, group, other, {}, {}, {}, {}});
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "addEntryAction");

        QCOMPARE(listCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : entrySummary(window.catalog())) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        QCOMPARE(window.groupTabCount(), int(groups.size()));
        // Catalog and tab bar must agree on the names and on their order, as a group index serves
        // for both.
        for (int i = 0; i < groups.size(); ++i) {
            QCOMPARE(QString::fromLocal8Bit(window.catalog().groups[std::size_t(i)]), groups[i]);
            QCOMPARE(window.groupTabText(i), groups[i]);
        }
        // The current tab stays where it was, even if the entry went to another group or to a new
        // one.
        QCOMPARE(window.currentGroupIndex(), 0);
        QCOMPARE(window.catalog().modified, modified);
        if (modified) {
            // The written record and its list item carry the dialog's values.
            const auto at = window.catalog().FindEntry(name.toStdString());
            // Checked before the dereference below. FindEntry looks in the whole catalog, so it
            // also finds entries of groups that are not on display.
            QVERIFY(at);
            QCOMPARE(window.catalog().entries[*at].pathToExecutable, other.toStdString());
            const int row = window.entryList().findListItem(name.toStdString());
            // An entry written to another group is in the catalog but not in the list, which gives
            // a negative row and skips the item checks.
            if (row >= 0) {
                QCOMPARE(window.entryList().listItem(row).subItems[0], other.toStdString());
                QVERIFY(!window.entryList().listItemGhosted(row));
            }
        }
        // The file is created for its effect on disk, since the starting entries point to it; the
        // returned path itself is not needed.
        Q_UNUSED(exe);
    }

    void editEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        // The real path exists only once the test has made its folder, so the data row carries
        // this mark and the test puts in the path of GAME.EXE.
        QTest::addColumn<QString>("manual");  // "*" stands for an existing file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("openManual");
        const QStringList both = {"Games", "Tools"};
        // Renaming sorts only the list: Zork moves behind Alpha there, while its record stays
        // first in the catalog.
        QTest::newRow("rename re-sorts, the record keeps its place")
            << "Zork" << "Games" << "" << true << QStringList{"Alpha", "Zork"}
            << QStringList{"Zork@0", "Editor@1", "Alpha@0"} << both << false;
        QTest::newRow("filling the manual enables Open Manual")
            << "Keen" << "Games" << "*" << true << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << both << true;
        QTest::newRow("another group takes the item off the list")
            << "Keen" << "Tools" << "" << true << QStringList{"Alpha"}
            << QStringList{"Keen@1", "Editor@1", "Alpha@0"} << both << false;
        // The new group is appended as index 2, so the indexes stored in the other entries stay
        // valid.
        QTest::newRow("a new group gets a tab at the end")
            << "Keen" << "Arcade" << "" << true << QStringList{"Alpha"}
            << QStringList{"Keen@2", "Editor@1", "Alpha@0"} << QStringList{"Games", "Tools", "Arcade"} << false;
        // No answer is queued for this row, as editing accepts a duplicate name without asking,
        // unlike Add New Entry. Two records named Alpha remain, both in group 0.
        QTest::newRow("the name of another entry is taken without a question")
            << "Alpha" << "Games" << "" << true << QStringList{"Alpha", "Alpha"}
            << QStringList{"Alpha@0", "Editor@1", "Alpha@0"} << both << false;
        QTest::newRow("Cancel changes nothing") << "Zork" << "Tools" << "" << false << QStringList{"Alpha", "Keen"}
                                                << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << both << false;
    }
    void editEntry() {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, manual);
        QFETCH(bool, ok);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, groups);
        QFETCH(bool, openManual);
        TestFolder folder;
        folder.writeSettings();
        const QString exe = folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        MainWindow window(folder.locations());
        // The row is looked up by caption because the list is sorted; Keen is in row 1 here.
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        // Keen has no manual, so the command must be off even with an entry selected. This makes
        // the later change to enabled meaningful.
        QVERIFY(!child<QAction>(window, "openManualAction")->isEnabled());

        whenDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Entry"));
            QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Keen"));
            QCOMPARE(dialog.groupCombo->currentText(), QStringLiteral("Games"));
            QCOMPARE(dialog.groupCombo->count(), 2);
            QCOMPARE(dialog.executableEdit->text(), exe);
            QCOMPARE(dialog.parametersEdit->text(), QStringLiteral("/k"));
            QCOMPARE(dialog.descriptionEdit->text(), QStringLiteral("Mars"));
            QVERIFY(dialog.okButton->isEnabled());
            QVERIFY(dialog.iconPreview->pixmap().isNull());  // an empty icon path is no change
            // Escape must work like Cancel: the rows with ok false expect an unchanged catalog.
            if (!ok) {
                TYPE_KEY(&dialog, Qt::Key_Escape);
                return;
            }
            // Path, parameters, icon and description are null and keep the values the dialog was
            // opened with.
            fill(dialog, {name, group, {}, {}, {}, manual == "*" ? exe : manual, {}});
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "editEntryAction");

        // Holds after Cancel as well, since this line is reached for every row.
        QVERIFY(window.isEditing());
        QCOMPARE(listCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : entrySummary(window.catalog())) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        QCOMPARE(window.groupTabCount(), int(groups.size()));
        // A new group is expected at the end, so the last tab is the one that tells.
        QCOMPARE(window.groupTabText(groups.size() - 1), groups.back());
        QCOMPARE(window.currentGroupIndex(), 0);
        QCOMPARE(window.catalog().modified, ok);
        // Off again when the edited item has left the list, because nothing with a manual is then
        // selected.
        QCOMPARE(child<QAction>(window, "openManualAction")->isEnabled(), openManual);
        // Two different captions are left only if the item stayed in the list under a unique name.
        // Rows that move it away have one caption, and with two items named Alpha the caption
        // could not tell which one is selected.
        if (ok && listed.size() == 2 && listed[0] != listed[1]) {
            // The edited item stays selected under its new caption.
            QVERIFY(window.entryList().selectedItemTexts());
            QCOMPARE(QString::fromLocal8Bit(window.entryList().selectedItemTexts()->caption), name);
        }
    }

    void renameSortsByTheOldSubItems() {
        // A new caption sorts the list at once, with the item's sub-items as they were; the new
        // description waits for the next sort.
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        MainWindow window(folder.locations());
        // Column 4 is the description, as the caption is column 0 and sub-item 3 follows as the
        // fourth after it. Alpha's empty description sorts before "Mars".
        window.onHeaderClicked(4);
        QCOMPARE(listCaptionList(window), (QStringList{"Alpha", "Keen"}));
        window.entryList().selectRow(window.entryList().findListItem("Alpha"));
        whenDialogOpens([](EntryDialog& dialog) {
            fill(dialog, {"Zed", {}, {}, {}, {}, {}, "Zzz"});
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "editEntryAction");
        // Zed stays first because the sort still saw its empty description. With "Zzz" already in
        // place, or with a sort by caption, Keen would lead.
        QCOMPARE(listCaptionList(window), (QStringList{"Zed", "Keen"}));
        // The new text is in the item all the same; it just had no part in the sort.
        QCOMPARE(window.entryList().listItem(0).subItems[3], std::string("Zzz"));
    }

    // Keen is both the selected item and the entry being overwritten. Once it has moved to Tools,
    // the selection must end and not slip to Alpha, or Edit and Delete would act on an entry the
    // user did not choose.
    void overwriteAwayFromTheTabLeavesNoSelection() {
        TestFolder folder;
        folder.writeSettings();
        const QString exe = folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        MainWindow window(folder.locations());
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        // Answers the question about the existing name, which comes up after OK in the dialog.
        dialogs_.queueMessage(QMessageBox::Yes);
        whenDialogOpens([&](EntryDialog& dialog) {
            fill(dialog, {"Keen", "Tools", exe, {}, {}, {}, {}});
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "addEntryAction");
        QCOMPARE(listCaptionList(window), QStringList{"Alpha"});
        QCOMPARE(window.entryList().selectedRow(), -1);
        QVERIFY(!child<QAction>(window, "editEntryAction")->isEnabled());
        QVERIFY(!child<QAction>(window, "deleteEntryAction")->isEnabled());
    }

    void editWithoutChangeStillMarksTheCatalog() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        const Catalog before = startingCatalog(folder);
        folder.writeCatalogFile(before);
        MainWindow window(folder.locations());
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        // Return presses the dialog's default button, so this accepts it without touching a field.
        whenDialogOpens([](EntryDialog& dialog) { TYPE_KEY(&dialog, Qt::Key_Return); });
        TRIGGER_ACTION(window, "editEntryAction");
        QVERIFY(window.catalog().modified);
        // The mark does not depend on a difference: the entries equal the starting ones and the
        // catalog still counts as modified.
        QCOMPARE(window.catalog().entries, before.entries);
    }

    // Two records of one name: the command acts on the one behind the selected item, never on a
    // record of another group.
    void sameNamedEntriesActOnTheSelectedOne_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("otherGroup");  // group of the second "Twin"
        // Also the tab the test switches to, so that the second Twin is the one on display.
        QTest::addColumn<QStringList>("after");  // Name@group:path of every record
        QTest::newRow("delete, other group") << false << 1 << QStringList{"Twin@0:A", "Editor@1:A"};
        QTest::newRow("delete, same group") << false << 0 << QStringList{"Twin@0:A", "Editor@1:A"};
        // The third record gets the "!", its new description, behind the path: "Twin@1:B" turns
        // into "Twin@1:B!". The first Twin would show it if the command had searched by name
        // alone.
        QTest::newRow("edit, other group") << true << 1 << QStringList{"Twin@0:A", "Editor@1:A", "Twin@1:B!"};
        QTest::newRow("edit, same group") << true << 0 << QStringList{"Twin@0:A", "Editor@1:A", "Twin@0:B!"};
    }
    void sameNamedEntriesActOnTheSelectedOne() {
        QFETCH(bool, edit);
        QFETCH(int, otherGroup);
        QFETCH(QStringList, after);
        TestFolder folder;
        folder.writeSettings();
        // The two paths are what tells the twins apart, as their names, and in some rows their
        // groups, are equal.
        const std::string a = folder.makeFile(QStringLiteral("A")).toLocal8Bit().toStdString();
        const std::string b = folder.makeFile(QStringLiteral("B")).toLocal8Bit().toStdString();
        Catalog catalog;
        catalog.groups = {"Games", "Tools"};
        catalog.entries = {makeEntry("Twin", 0, a), makeEntry("Editor", 1, a), makeEntry("Twin", otherGroup, b)};
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        // The window has to be on screen, because the tab is picked by a mouse click at a position
        // and that needs a finished layout.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (otherGroup == 1) QTest::mouseClick(child<GroupTabBar>(window, "groupTabs"), Qt::LeftButton, {}, tabCentre(window, 1));
        QCOMPARE(window.currentGroupIndex(), otherGroup);
        // Searches by path, since findListItem goes by caption and both items may be called Twin.
        // If no item matched, the row would end one past the last item.
        int row = 0;
        while (row < window.entryList().listItemCount() && window.entryList().listItem(row).subItems[0] != b) ++row;
        window.entryList().selectRow(row);

        if (edit) {
            whenDialogOpens([](EntryDialog& dialog) {
                // The description starts out empty, so the typed character becomes the whole text.
                QTest::keyClicks(dialog.descriptionEdit, QStringLiteral("!"));
                QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            });
            TRIGGER_ACTION(window, "editEntryAction");
        } else {
            dialogs_.queueMessage(QMessageBox::Yes);
            TRIGGER_ACTION(window, "deleteEntryAction");
        }
        QStringList records;
        // Folder names differ from run to run, so only the file name goes into the text, giving
        // for example "Editor@1:A".
        for (const CatalogEntry& e : window.catalog().entries)
            records << QString::fromLocal8Bit(e.name + "@" + std::to_string(e.groupIndex) + ":" +
                                              QFileInfo(QString::fromLocal8Bit(e.pathToExecutable)).fileName().toStdString() +
                                              e.description);
        QCOMPARE(records, after);
    }

    void deleteEntry_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("entries");
        // Removing record 0 moves the others up: Editor becomes the first record and Alpha the
        // second, with their group indexes unchanged.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList{"Alpha"} << QStringList{"Editor@1", "Alpha@0"};
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{"Alpha", "Keen"}
                            << QStringList{"Keen@0", "Editor@1", "Alpha@0"};
    }
    void deleteEntry() {
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, entries);
        TestFolder folder;
        folder.writeSettings();
        folder.makeFile(QStringLiteral("GAME.EXE"));
        folder.writeCatalogFile(startingCatalog(folder));
        MainWindow window(folder.locations());
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        // Must be queued before the action, which asks at once and waits for the answer.
        dialogs_.queueMessage(QMessageBox::StandardButton(answer));
        TRIGGER_ACTION(window, "deleteEntryAction");

        // Exactly one question, and its whole form is checked, including Yes as the default
        // button, so pressing Return confirms the deletion.
        QCOMPARE(dialogs_.calls.size(), 1);
        const DialogCall& box = dialogs_.calls[0];
        QCOMPARE(box.owner.data(), &window);
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.caption, QStringLiteral("Confirmation"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.text, QString::fromLatin1(Texts::ConfirmDeleteEntry));

        const bool deleted = answer == QMessageBox::Yes;
        QCOMPARE(listCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : entrySummary(window.catalog())) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        // Deleting an entry never touches the groups here, whichever answer was given.
        QCOMPARE(window.catalog().groups.size(), std::size_t(2));
        QCOMPARE(window.catalog().modified, deleted);
        // After Yes no row is selected, not even the neighbour, and both commands go off with it.
        // After No the selection stays as it was.
        QCOMPARE(window.entryList().selectedRow() >= 0, !deleted);
        QCOMPARE(child<QAction>(window, "editEntryAction")->isEnabled(), !deleted);
        QCOMPARE(child<QAction>(window, "deleteEntryAction")->isEnabled(), !deleted);
    }
};

QTEST_MAIN(EntryCommandsTest)
#include "EntryCommandsTest.moc"
