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

#include "core/ResStrs.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/AddEditEntry.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

namespace {

// What a person types into the dialog; a null text leaves the field alone.
struct Typing {
    QString Name, Group, Path, Parameters, Icon, Manual, Description;
};

void TypeInto(QLineEdit* edit, const QString& text) {
    if (text.isNull()) return;
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

std::vector<std::string> EntrySummary(const Catalog& catalog) {
    std::vector<std::string> out;
    for (const TAppEntry& e : catalog.Entries) out.push_back(e.Name + "@" + std::to_string(e.GroupIndex));
    return out;
}

}  // namespace

class EntryCommandsTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    bool dialogLeftOpen_ = false;

    void WhenDialogOpens(std::function<void(TfmAddEditEntry&)> act) {
        WhenModalOpens<TfmAddEditEntry>(this, dialogLeftOpen_, std::move(act));
    }

    static void Fill(TfmAddEditEntry& dialog, const Typing& typing) {
        TypeInto(dialog.edName, typing.Name);
        TypeInto(dialog.cmbGroup->lineEdit(), typing.Group);
        TypeInto(dialog.edPathToExecutable, typing.Path);
        TypeInto(dialog.edParameters, typing.Parameters);
        TypeInto(dialog.edPathToIcon, typing.Icon);
        TypeInto(dialog.edUserManual, typing.Manual);
        TypeInto(dialog.edDescription, typing.Description);
    }

    // Games: Keen, Alpha; Tools: Editor. The list shows Games.
    static Catalog StartingCatalog(const TestFolder& folder) {
        Catalog catalog;
        catalog.Groups = {"Games", "Tools"};
        const std::string exe = folder.Bytes(QStringLiteral("GAME.EXE"));
        catalog.Entries = {MakeEntry("Keen", 0, exe, "/k", "", "", "Mars"), MakeEntry("Editor", 1, exe),
                           MakeEntry("Alpha", 0, exe, "", "", folder.Bytes(QStringLiteral("GAME.EXE")))};
        return catalog;
    }

private slots:
    void init() {
        dialogs_.Clear();
        dialogLeftOpen_ = false;
    }
    void cleanup() {
        QVERIFY(!dialogLeftOpen_);
        QCOMPARE(dialogs_.Unanswered(), 0);
        QCOMPARE(dialogs_.Unused(), 0);
    }

    void addToEmptyCatalog() {
        TestFolder folder;
        folder.WriteSettings();
        const QString exe = folder.MakeFile(QStringLiteral("GAME.EXE"));
        const QString icon = folder.MakeIcon(QStringLiteral("keen.ico"), Qt::red);
        TfmMain window(folder.Locations());
        QVERIFY(!window.GroupTabsVisible());
        QVERIFY(!window.actEditGroupName->isEnabled());

        WhenDialogOpens([&](TfmAddEditEntry& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Add New Entry"));
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.cmbGroup->count(), 0);
            QVERIFY(!dialog.imgIcon->pixmap().isNull());  // NOICON from the start
            Fill(dialog, {" Keen ", " Games ", " " + exe + " ", "  /nosound ", icon + " ", " ", " Mars  "});
            QTest::mouseClick(dialog.btOk, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actAddNewEntry");

        QCOMPARE(window.AppCatalog.Groups, std::vector<std::string>{"Games"});
        QCOMPARE(window.AppCatalog.Entries.size(), std::size_t(1));
        const TAppEntry& e = window.AppCatalog.Entries[0];
        QCOMPARE(e, MakeEntry("Keen", 0, folder.Bytes(QStringLiteral("GAME.EXE")), "/nosound",
                              folder.Bytes(QStringLiteral("keen.ico")), "", " Mars  "));
        QVERIFY(window.AppCatalog.CatalogModified);
        QVERIFY(window.GroupTabsVisible());
        QCOMPARE(window.GroupTabCount(), 1);
        QCOMPARE(window.CurrentGroupIndex(), 0);
        QVERIFY(window.actEditGroupName->isEnabled());
        QVERIFY(window.actDeleteGroup->isEnabled());
        QCOMPARE(window.ListItemCount(), 1);
        QCOMPARE(window.ListItem(0), (ListItemTexts{"Keen", {e.PathToExecutable, "/nosound", "", " Mars  "}}));
        QVERIFY(window.ListItemImage(0) > 0);
        QVERIFY(!window.ListItemGhosted(0));
        QVERIFY(!window.EditMode);
    }

    void addNewEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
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
        QTest::newRow("group in other letter case is a new group")
            << "Doom" << "games" << -1 << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@2"} << QStringList{"Games", "Tools", "games"}
            << true;
        QTest::newRow("blank group text makes a group with an empty name")
            << "Doom" << "   " << -1 << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0", "Doom@2"} << QStringList{"Games", "Tools", ""} << true;
        QTest::newRow("overwrite under the current tab keeps the place")
            << "Keen" << "Games" << int(QMessageBox::Yes) << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << games << true;
        QTest::newRow("overwrite moves the entry away from the current tab")
            << "Keen" << "Tools" << int(QMessageBox::Yes) << QStringList{"Alpha"}
            << QStringList{"Keen@1", "Editor@1", "Alpha@0"} << games << true;
        QTest::newRow("overwrite brings an entry of another group here")
            << "Editor" << "Games" << int(QMessageBox::Yes) << QStringList{"Alpha", "Editor", "Keen"}
            << QStringList{"Keen@0", "Editor@0", "Alpha@0"} << games << true;
        QTest::newRow("overwrite answered No changes nothing")
            << "Keen" << "Tools" << int(QMessageBox::No) << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << games << false;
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
        folder.WriteSettings();
        const QString exe = folder.MakeFile(QStringLiteral("GAME.EXE"));
        const QString other = folder.MakeFile(QStringLiteral("NEW.EXE"));
        folder.WriteCatalogFile(StartingCatalog(folder));
        TfmMain window(folder.Locations());
        QCOMPARE(window.CurrentGroupIndex(), 0);
        if (answer >= 0) dialogs_.QueueMessage(QMessageBox::StandardButton(answer));

        WhenDialogOpens([&](TfmAddEditEntry& dialog) {
            QCOMPARE(dialog.cmbGroup->count(), 2);
            QCOMPARE(dialog.cmbGroup->currentText(), QString());  // no group preselected
            if (name.isEmpty()) {
                QTest::mouseClick(dialog.btCancel, Qt::LeftButton);
                return;
            }
            Fill(dialog, {name, group, other, {}, {}, {}, {}});
            QTest::mouseClick(dialog.btOk, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actAddNewEntry");

        QCOMPARE(ListCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : EntrySummary(window.AppCatalog)) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        QCOMPARE(window.GroupTabCount(), int(groups.size()));
        for (int i = 0; i < groups.size(); ++i) {
            QCOMPARE(QString::fromLocal8Bit(window.AppCatalog.Groups[std::size_t(i)]), groups[i]);
            QCOMPARE(window.GroupTabText(i), groups[i]);
        }
        QCOMPARE(window.CurrentGroupIndex(), 0);
        QCOMPARE(window.AppCatalog.CatalogModified, modified);
        if (modified) {
            // The written record and its list item carry the dialog's values.
            const auto at = window.AppCatalog.FindEntry(name.toStdString());
            QVERIFY(at);
            QCOMPARE(window.AppCatalog.Entries[*at].PathToExecutable, other.toStdString());
            const int row = window.FindListItem(name.toStdString());
            if (row >= 0) {
                QCOMPARE(window.ListItem(row).SubItems[0], other.toStdString());
                QVERIFY(!window.ListItemGhosted(row));
            }
        }
        Q_UNUSED(exe);
    }

    void editEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("manual");  // "*" stands for an existing file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<bool>("openManual");
        const QStringList both = {"Games", "Tools"};
        QTest::newRow("rename re-sorts, the record keeps its place")
            << "Zork" << "Games" << "" << true << QStringList{"Alpha", "Zork"}
            << QStringList{"Zork@0", "Editor@1", "Alpha@0"} << both << false;
        QTest::newRow("filling the manual enables Open Manual")
            << "Keen" << "Games" << "*" << true << QStringList{"Alpha", "Keen"}
            << QStringList{"Keen@0", "Editor@1", "Alpha@0"} << both << true;
        QTest::newRow("another group takes the item off the list")
            << "Keen" << "Tools" << "" << true << QStringList{"Alpha"}
            << QStringList{"Keen@1", "Editor@1", "Alpha@0"} << both << false;
        QTest::newRow("a new group gets a tab at the end")
            << "Keen" << "Arcade" << "" << true << QStringList{"Alpha"}
            << QStringList{"Keen@2", "Editor@1", "Alpha@0"} << QStringList{"Games", "Tools", "Arcade"} << false;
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
        folder.WriteSettings();
        const QString exe = folder.MakeFile(QStringLiteral("GAME.EXE"));
        folder.WriteCatalogFile(StartingCatalog(folder));
        TfmMain window(folder.Locations());
        window.SelectRow(window.FindListItem("Keen"));
        QVERIFY(!window.miOpenManual->isEnabled());

        WhenDialogOpens([&](TfmAddEditEntry& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Entry"));
            QCOMPARE(dialog.edName->text(), QStringLiteral("Keen"));
            QCOMPARE(dialog.cmbGroup->currentText(), QStringLiteral("Games"));
            QCOMPARE(dialog.cmbGroup->count(), 2);
            QCOMPARE(dialog.edPathToExecutable->text(), exe);
            QCOMPARE(dialog.edParameters->text(), QStringLiteral("/k"));
            QCOMPARE(dialog.edDescription->text(), QStringLiteral("Mars"));
            QVERIFY(dialog.btOk->isEnabled());
            QVERIFY(dialog.imgIcon->pixmap().isNull());  // an empty icon path is no change
            if (!ok) {
                QTest::keyClick(dialog.edName, Qt::Key_Escape);
                return;
            }
            Fill(dialog, {name, group, {}, {}, {}, manual == "*" ? exe : manual, {}});
            QTest::mouseClick(dialog.btOk, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actEditEntry");

        QVERIFY(window.EditMode);
        QCOMPARE(ListCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : EntrySummary(window.AppCatalog)) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        QCOMPARE(window.GroupTabCount(), int(groups.size()));
        QCOMPARE(window.GroupTabText(groups.size() - 1), groups.back());
        QCOMPARE(window.CurrentGroupIndex(), 0);
        QCOMPARE(window.AppCatalog.CatalogModified, ok);
        QCOMPARE(window.miOpenManual->isEnabled(), openManual);
        if (ok && listed.size() == 2 && listed[0] != listed[1]) {
            // The edited item stays selected under its new caption.
            QVERIFY(window.SelectedItemTexts());
            QCOMPARE(QString::fromLocal8Bit(window.SelectedItemTexts()->Caption), name);
        }
    }

    void renameSortsByTheOldSubItems() {
        // A new caption sorts the list at once, with the item's sub-items as they were; the new
        // description waits for the next sort.
        TestFolder folder;
        folder.WriteSettings();
        folder.MakeFile(QStringLiteral("GAME.EXE"));
        folder.WriteCatalogFile(StartingCatalog(folder));
        TfmMain window(folder.Locations());
        window.lvMainColumnClick(4);
        QCOMPARE(ListCaptionList(window), (QStringList{"Alpha", "Keen"}));
        window.SelectRow(window.FindListItem("Alpha"));
        WhenDialogOpens([](TfmAddEditEntry& dialog) {
            Fill(dialog, {"Zed", {}, {}, {}, {}, {}, "Zzz"});
            QTest::mouseClick(dialog.btOk, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actEditEntry");
        QCOMPARE(ListCaptionList(window), (QStringList{"Zed", "Keen"}));
        QCOMPARE(window.ListItem(0).SubItems[3], std::string("Zzz"));
    }

    void overwriteAwayFromTheTabLeavesNoSelection() {
        TestFolder folder;
        folder.WriteSettings();
        const QString exe = folder.MakeFile(QStringLiteral("GAME.EXE"));
        folder.WriteCatalogFile(StartingCatalog(folder));
        TfmMain window(folder.Locations());
        window.SelectRow(window.FindListItem("Keen"));
        dialogs_.QueueMessage(QMessageBox::Yes);
        WhenDialogOpens([&](TfmAddEditEntry& dialog) {
            Fill(dialog, {"Keen", "Tools", exe, {}, {}, {}, {}});
            QTest::mouseClick(dialog.btOk, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actAddNewEntry");
        QCOMPARE(ListCaptionList(window), QStringList{"Alpha"});
        QCOMPARE(window.SelectedRow(), -1);
        QVERIFY(!window.actEditEntry->isEnabled());
        QVERIFY(!window.actDeleteEntry->isEnabled());
    }

    void editWithoutChangeStillMarksTheCatalog() {
        TestFolder folder;
        folder.WriteSettings();
        folder.MakeFile(QStringLiteral("GAME.EXE"));
        const Catalog before = StartingCatalog(folder);
        folder.WriteCatalogFile(before);
        TfmMain window(folder.Locations());
        window.SelectRow(window.FindListItem("Keen"));
        WhenDialogOpens([](TfmAddEditEntry& dialog) { QTest::keyClick(dialog.edName, Qt::Key_Return); });
        TRIGGER_ACTION(window, "actEditEntry");
        QVERIFY(window.AppCatalog.CatalogModified);
        QCOMPARE(window.AppCatalog.Entries, before.Entries);
    }

    // Two records of one name: the command acts on the one behind the selected item, never on a
    // record of another group.
    void sameNamedEntriesActOnTheSelectedOne_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("otherGroup");  // group of the second "Twin"
        QTest::addColumn<QStringList>("after");  // Name@group:path of every record
        QTest::newRow("delete, other group") << false << 1 << QStringList{"Twin@0:A", "Editor@1:A"};
        QTest::newRow("delete, same group") << false << 0 << QStringList{"Twin@0:A", "Editor@1:A"};
        QTest::newRow("edit, other group") << true << 1 << QStringList{"Twin@0:A", "Editor@1:A", "Twin@1:B!"};
        QTest::newRow("edit, same group") << true << 0 << QStringList{"Twin@0:A", "Editor@1:A", "Twin@0:B!"};
    }
    void sameNamedEntriesActOnTheSelectedOne() {
        QFETCH(bool, edit);
        QFETCH(int, otherGroup);
        QFETCH(QStringList, after);
        TestFolder folder;
        folder.WriteSettings();
        const std::string a = folder.MakeFile(QStringLiteral("A")).toLocal8Bit().toStdString();
        const std::string b = folder.MakeFile(QStringLiteral("B")).toLocal8Bit().toStdString();
        Catalog catalog;
        catalog.Groups = {"Games", "Tools"};
        catalog.Entries = {MakeEntry("Twin", 0, a), MakeEntry("Editor", 1, a), MakeEntry("Twin", otherGroup, b)};
        folder.WriteCatalogFile(catalog);
        TfmMain window(folder.Locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (otherGroup == 1) QTest::mouseClick(window.tcMain, Qt::LeftButton, {}, TabCentre(window, 1));
        QCOMPARE(window.CurrentGroupIndex(), otherGroup);
        int row = 0;
        while (row < window.ListItemCount() && window.ListItem(row).SubItems[0] != b) ++row;
        window.SelectRow(row);

        if (edit) {
            WhenDialogOpens([](TfmAddEditEntry& dialog) {
                QTest::keyClicks(dialog.edDescription, QStringLiteral("!"));
                QTest::mouseClick(dialog.btOk, Qt::LeftButton);
            });
            TRIGGER_ACTION(window, "actEditEntry");
        } else {
            dialogs_.QueueMessage(QMessageBox::Yes);
            TRIGGER_ACTION(window, "actDeleteEntry");
        }
        QStringList records;
        for (const TAppEntry& e : window.AppCatalog.Entries)
            records << QString::fromLocal8Bit(e.Name + "@" + std::to_string(e.GroupIndex) + ":" +
                                              QFileInfo(QString::fromLocal8Bit(e.PathToExecutable)).fileName().toStdString() +
                                              e.Description);
        QCOMPARE(records, after);
    }

    void deleteEntry_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList{"Alpha"} << QStringList{"Editor@1", "Alpha@0"};
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{"Alpha", "Keen"}
                            << QStringList{"Keen@0", "Editor@1", "Alpha@0"};
    }
    void deleteEntry() {
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, entries);
        TestFolder folder;
        folder.WriteSettings();
        folder.MakeFile(QStringLiteral("GAME.EXE"));
        folder.WriteCatalogFile(StartingCatalog(folder));
        TfmMain window(folder.Locations());
        window.SelectRow(window.FindListItem("Keen"));
        dialogs_.QueueMessage(QMessageBox::StandardButton(answer));
        TRIGGER_ACTION(window, "actDeleteEntry");

        QCOMPARE(dialogs_.calls.size(), 1);
        const DialogCall& box = dialogs_.calls[0];
        QCOMPARE(box.owner.data(), &window);
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.caption, QStringLiteral("Confirmation"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
        QCOMPARE(box.text, QString::fromLatin1(ResStrs::ConfirmDeleteEntry));

        const bool deleted = answer == QMessageBox::Yes;
        QCOMPARE(ListCaptionList(window), listed);
        QStringList summary;
        for (const std::string& s : EntrySummary(window.AppCatalog)) summary << QString::fromLocal8Bit(s);
        QCOMPARE(summary, entries);
        QCOMPARE(window.AppCatalog.Groups.size(), std::size_t(2));
        QCOMPARE(window.AppCatalog.CatalogModified, deleted);
        QCOMPARE(window.SelectedRow() >= 0, !deleted);
        QCOMPARE(window.actEditEntry->isEnabled(), !deleted);
        QCOMPARE(window.actDeleteEntry->isEnabled(), !deleted);
    }
};

QTEST_MAIN(EntryCommandsTest)
#include "EntryCommandsTest.moc"
