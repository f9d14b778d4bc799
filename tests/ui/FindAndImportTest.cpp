// Finding and adding programs fast, driven from the keyboard and by drops: the filter across all
// groups and the commands on its matches, Add New Entry from a dropped program, and the import of
// a folder tree on a worker thread.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>
#include <stdexcept>

#include "core/EntryOptions.h"
#include "core/ProcessInterfaces.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/EntryDialog.h"
#include "ui/GroupTabBar.h"
#include "ui/ImportDialog.h"
#include "ui/ProgramScanJob.h"
#include "ui/MainWindow.h"

namespace {

class RecordingStarter final : public DetachedStarter {
public:
    int starts = 0;
    bool StartDetached(const std::string&, const std::vector<std::string>&, const std::string&) override {
        ++starts;
        return true;
    }
};

// Games: Keen (KEEN4.EXE), Doom; Tools: Keen Editor (KEDIT.EXE, description "level tool"),
// Commander (CMD.EXE). Names are unique except where a test makes them equal.
Catalog startingCatalog(const TestFolder& folder) {
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    catalog.entries = {makeEntry("Keen", 0, folder.bytes(QStringLiteral("KEEN4.EXE"))),
                       makeEntry("Doom", 0, folder.bytes(QStringLiteral("DOOM.EXE")), "", "", "", "Hell on Mars"),
                       makeEntry("Keen Editor", 1, folder.bytes(QStringLiteral("KEDIT.EXE")), "", "", "", "level tool"),
                       makeEntry("Commander", 1, folder.bytes(QStringLiteral("CMD.EXE")))};
    return catalog;
}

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

// Notes whether the scan's progress dialog was still up when the import dialog was shown: a
// window-modal dialog shown while another is up starts out blocked by it and can miss keys.
class ImportDialogShowWatch final : public QObject {
public:
    bool shown = false;
    bool progressStillUp = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<ImportDialog*>(watched)) {
            shown = true;
            for (const QProgressDialog* progress : watched->parent()->findChildren<QProgressDialog*>())
                progressStillUp = progressStillUp || progress->isVisible();
        }
        return false;
    }
};

// The filter's count in Czech, whose three plural forms read longer than the English.
class CzechCount final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int n) const override {
        if (qstrcmp(context, "EntryFilter") != 0 || qstrcmp(source, "%1 of %n entries") != 0) return {};
        if (n == 1) return QStringLiteral("%1 z %n položky celkem");
        return n >= 2 && n <= 4 ? QStringLiteral("%1 ze %n položek celkem") : QStringLiteral("%1 z %n položek celkem");
    }
};

ImportDialog* openImportDialog(MainWindow& window) {
    auto* dialog = window.findChild<ImportDialog*>();
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

}  // namespace

class FindAndImportTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    void whenEntryDialogOpens(std::function<void(EntryDialog&)> act) {
        whenModalOpens<EntryDialog>(modals_, std::move(act));
    }

    // The window over the starting catalog, shown and active, with the tab of Games current.
    static std::unique_ptr<MainWindow> openWindow(TestFolder& folder) {
        folder.writeSettings();
        folder.writeCatalogFile(startingCatalog(folder));
        for (const char* exe : {"KEEN4.EXE", "DOOM.EXE", "KEDIT.EXE", "CMD.EXE"}) folder.makeFile(QString::fromLatin1(exe));
        auto window = std::make_unique<MainWindow>(folder.locations());
        window->show();
        if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
        return window;
    }

    // Ctrl+F and the text, typed where the keys go; false (the test failed) when they could not be.
    // The same window with a DOSBox that runs into the starter: a run is counted, not started.
    static std::unique_ptr<MainWindow> openRunnableWindow(TestFolder& folder, RecordingStarter& starter) {
        folder.writeRaw(QStringLiteral("dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("dosbox"));
        auto window = openWindow(folder);
        if (window) window->programRunner().setDetachedStarter(&starter);
        return window;
    }

    static bool typeFilter(MainWindow& window, const QString& text) {
        typeKey(&window, Qt::Key_F, Qt::ControlModifier);
        if (!QTest::currentTestFailed()) typeText(&window, text);
        return !QTest::currentTestFailed();
    }

private slots:
    void init() {
        dialogs_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void filterMatchesAcrossGroups_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("name in two groups") << "keen" << QStringList{"Keen", "Keen Editor"};
        QTest::newRow("ASCII case ignored") << "kEEN e" << QStringList{"Keen Editor"};
        QTest::newRow("description") << "MARS" << QStringList{"Doom"};
        QTest::newRow("executable file name") << "kedit.e" << QStringList{"Keen Editor"};
        QTest::newRow("folder of the executable is not searched") << "FindAndImport" << QStringList{};
        QTest::newRow("names and descriptions") << "m" << QStringList{"Commander", "Doom"};
    }
    void filterMatchesAcrossGroups() {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        if (!typeFilter(*window, text)) return;
        QCOMPARE(listCaptionList(*window), listed);
        QVERIFY(window->groupTabsVisible());
        QVERIFY(child<QLabel>(*window, "filterCountLabel")->isVisible());
        QCOMPARE(child<QLabel>(*window, "filterCountLabel")->text(), QStringLiteral("%1 of 4 entries").arg(listed.size()));

        // The matches follow the sort: Name descending after a click on its header.
        TRIGGER_ACTION(*window, "detailsAction");
        window->onHeaderClicked(0);
        QStringList reversed(listed.rbegin(), listed.rend());
        QCOMPARE(listCaptionList(*window), reversed);
    }

    // In another language the count is that language's sentence in the form the catalog's total
    // asks for (not the matches'), and the label, sized for it, shows it whole.
    void filterCountInAnotherLanguage() {
        CzechCount czech;
        QCoreApplication::installTranslator(&czech);
        const auto removed = qScopeGuard([&czech] { QCoreApplication::removeTranslator(&czech); });
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        if (!typeFilter(*window, QStringLiteral("MARS"))) return;
        const auto* count = child<QLabel>(*window, "filterCountLabel");
        QCOMPARE(count->text(), QStringLiteral("1 ze 4 položek celkem"));
        QVERIFY(count->width() >= count->fontMetrics().horizontalAdvance(count->text()) + 2 * count->margin());
    }

    void filterKeys() {
        TestFolder folder;
        RecordingStarter starter;
        auto window = openRunnableWindow(folder, starter);
        QVERIFY(window);

        // Ctrl+F focuses the field and selects its text; the next typing replaces it.
        child<QLineEdit>(*window, "filterEdit")->setText(QStringLiteral("old"));
        child<QListView>(*window, "iconView")->setFocus();
        if (!typeFilter(*window, QStringLiteral("ke"))) return;
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->text(), QStringLiteral("ke"));
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->placeholderText(), QStringLiteral("Filter (Ctrl+F)"));
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->isClearButtonEnabled());

        // Enter runs the first match, "Keen" of Games.
        TYPE_KEY(window.get(), Qt::Key_Return);
        QCOMPARE(starter.starts, 1);
        QVERIFY(folder.readRaw(QStringLiteral("dosbox.conf")).contains("KEEN4.EXE"));

        // Down goes into the list; the selection there is run by Enter: the match of Tools.
        TYPE_KEY(window.get(), Qt::Key_Down);
        QVERIFY(window->entryList().currentView()->hasFocus());
        TYPE_KEY(window.get(), Qt::Key_Right);
        QCOMPARE(window->entryList().listItem(window->entryList().selectedRow()).caption, std::string("Keen Editor"));
        QVERIFY(child<QLabel>(*window, "matchGroupLabel")->isVisible());
        QCOMPARE(child<QLabel>(*window, "matchGroupLabel")->text(), QStringLiteral("Group: Tools"));
        TYPE_KEY(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
        TYPE_KEY(window.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(starter.starts, 2);
        QVERIFY(folder.readRaw(QStringLiteral("dosbox.conf")).contains("KEDIT.EXE"));

        // Esc empties the field, brings back the list of Games and puts the focus in it.
        TYPE_KEY(window.get(), Qt::Key_Escape);
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->text(), QString());
        QVERIFY(!window->isFiltering());
        QCOMPARE(listCaptionList(*window), (QStringList{"Doom", "Keen"}));
        QVERIFY(window->entryList().currentView()->hasFocus());
        QVERIFY(!child<QLabel>(*window, "filterCountLabel")->isVisible());
        QVERIFY(!child<QLabel>(*window, "matchGroupLabel")->isVisible());

        // Enter with no match runs nothing; choosing a tab ends the filter with that tab's list.
        if (!typeFilter(*window, QStringLiteral("zzz"))) return;
        TYPE_KEY(window.get(), Qt::Key_Return);
        QCOMPARE(starter.starts, 2);
        child<GroupTabBar>(*window, "groupTabs")->setCurrentIndex(1);
        QVERIFY(!window->isFiltering());
        QCOMPARE(listCaptionList(*window), (QStringList{"Commander", "Keen Editor"}));
    }

    // The matches are entries of a group that exists; group commands while filtering act on the
    // current tab and leave the matches, the count and the "Group:" label true.
    void filterFollowsTheGroups() {
        TestFolder folder;
        folder.writeSettings();
        Catalog catalog = startingCatalog(folder);
        catalog.entries.push_back(makeEntry("Keen Orphan", 7));  // names no group: never listed
        folder.writeCatalogFile(catalog);
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (!typeFilter(window, QStringLiteral("keen"))) return;
        QCOMPARE(listCaptionList(window), (QStringList{"Keen", "Keen Editor"}));

        // Renaming the current tab's group renames what the selected match says of its group.
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        QCOMPARE(child<QLabel>(window, "matchGroupLabel")->text(), QStringLiteral("Group: Games"));
        dialogs_.queueInput(QStringLiteral("Arcade"));
        TRIGGER_ACTION(window, "renameGroupAction");
        QCOMPARE(child<QLabel>(window, "matchGroupLabel")->text(), QStringLiteral("Group: Arcade"));
        QCOMPARE(window.groupTabText(0), QStringLiteral("Arcade"));

        // Deleting every group leaves no match; clearing the filter lists nothing and no label stays.
        dialogs_.queueMessage(QMessageBox::Yes);
        TRIGGER_ACTION(window, "deleteGroupAction");
        QCOMPARE(listCaptionList(window), QStringList{"Keen Editor"});
        QCOMPARE(child<QLabel>(window, "filterCountLabel")->text(), QStringLiteral("1 of 3 entries"));
        dialogs_.queueMessage(QMessageBox::Yes);
        TRIGGER_ACTION(window, "deleteGroupAction");
        QVERIFY(!window.groupTabsVisible());
        QCOMPARE(listCaptionList(window), QStringList{});
        QCOMPARE(child<QLabel>(window, "filterCountLabel")->text(), QStringLiteral("0 of 1 entries"));
        child<QLineEdit>(window, "filterEdit")->clear();
        QCOMPARE(listCaptionList(window), QStringList{});
        QVERIFY(!child<QLabel>(window, "filterCountLabel")->isVisible());
        QVERIFY(!child<QLabel>(window, "matchGroupLabel")->isVisible());
    }

    // The field is never where the keys go at start-up; Tab never reaches it, a click and
    // Ctrl+F do.
    void filterFieldTakesTheFocusOnlyWhenAsked() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QVERIFY(QApplication::focusWidget() != child<QLineEdit>(*window, "filterEdit"));
        for (int i = 0; i < 12; ++i) {
            TYPE_KEY(window.get(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != child<QLineEdit>(*window, "filterEdit"), qPrintable(QStringLiteral("Tab %1").arg(i + 1)));
        }
        for (int i = 0; i < 12; ++i) {
            TYPE_KEY(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY2(QApplication::focusWidget() != child<QLineEdit>(*window, "filterEdit"), qPrintable(QStringLiteral("Shift+Tab %1").arg(i + 1)));
        }
        TYPE_KEY(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
        // A click in the list and back on the field.
        QTest::mouseClick(window->entryList().currentView()->viewport(), Qt::LeftButton, {}, itemCentre(*window, 0));
        QVERIFY(window->entryList().currentView()->hasFocus());
        QTest::mouseClick(child<QLineEdit>(*window, "filterEdit"), Qt::LeftButton);
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
    }

    // Keys in the field: a text field's own keys stay in it, and every other command of the
    // window works as anywhere else in it.
    void keysInTheFilterField() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        if (!typeFilter(*window, QStringLiteral("keen"))) return;
        window->entryList().selectRow(window->entryList().findListItem("Keen Editor"));
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());

        // Ctrl+A selects the field's text and adds no entry; Del then empties the field
        // (and deletes no entry: no question is asked).
        expectNoModal(modals_, "Ctrl+A in the filter field");
        TYPE_KEY(window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::qWait(0);
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->selectedText(), QStringLiteral("keen"));
        TYPE_KEY(window.get(), Qt::Key_Delete);
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->text(), QString());
        QCOMPARE(window->catalog().entries.size(), std::size_t(4));
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());

        // Del deletes the character after the cursor; Backspace, Home and End are the field's.
        if (!typeFilter(*window, QStringLiteral("keen"))) return;
        TYPE_KEY(window.get(), Qt::Key_Home);
        TYPE_KEY(window.get(), Qt::Key_Delete);
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->text(), QStringLiteral("een"));
        TYPE_KEY(window.get(), Qt::Key_End);
        TYPE_KEY(window.get(), Qt::Key_Backspace);
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->text(), QStringLiteral("ee"));
        TYPE_TEXT(window.get(), QStringLiteral("n e"));
        QCOMPARE(listCaptionList(*window), QStringList{"Keen Editor"});
        QCOMPARE(window->catalog().entries.size(), std::size_t(4));

        // Ctrl+E opens the selected match for editing; F12 switches to the details.
        window->entryList().selectRow(0);
        whenEntryDialogOpens([](EntryDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Entry"));
            QCOMPARE(dialog.nameEdit->text(), QStringLiteral("Keen Editor"));
            dialog.reject();
        });
        TYPE_KEY(window.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(modals_.pending().isEmpty());
        TYPE_KEY(window.get(), Qt::Key_F12);
        QCOMPARE(window->entryList().viewStyle(), 3);
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
    }

    // With the field empty, Down, Enter and Esc do nothing there: the focus stays, the selection
    // stays, and Enter is the window's Run command, which runs the selected entry and nothing
    // without one.
    void keysInTheEmptyFilterField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("selected");  // empty: no list item selected
        QTest::addColumn<int>("starts");
        QTest::newRow("Down") << int(Qt::Key_Down) << "Doom" << 0;
        QTest::newRow("Down without a selection") << int(Qt::Key_Down) << "" << 0;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "Doom" << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "Doom" << 1;
        QTest::newRow("Enter without a selection") << int(Qt::Key_Return) << "" << 0;
    }
    void keysInTheEmptyFilterField() {
        QFETCH(int, key);
        QFETCH(QString, selected);
        QFETCH(int, starts);
        TestFolder folder;
        RecordingStarter starter;
        auto window = openRunnableWindow(folder, starter);
        QVERIFY(window);
        window->entryList().selectRow(selected.isEmpty() ? -1 : window->entryList().findListItem(selected.toStdString()));
        TYPE_KEY(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());

        TYPE_KEY(window.get(), Qt::Key(key));
        QCOMPARE(starter.starts, starts);
        if (starts > 0) QVERIFY(folder.readRaw(QStringLiteral("dosbox.conf")).contains("DOOM.EXE"));
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
        QCOMPARE(window->entryList().selectedRow(), selected.isEmpty() ? -1 : window->entryList().findListItem(selected.toStdString()));
        QCOMPARE(listCaptionList(*window), (QStringList{"Doom", "Keen"}));
    }

    void commandsActOnTheSelectedMatch() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        // Two entries share the name "Keen": one in Games (position 0), one in Tools (position 2).
        if (!typeFilter(*window, QStringLiteral("keen"))) return;
        const int editorRow = window->entryList().findListItem("Keen Editor");
        window->entryList().selectRow(editorRow);
        whenEntryDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.groupCombo->currentText(), QStringLiteral("Tools"));  // its own group
            dialog.nameEdit->setText(QStringLiteral("Keen"));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TYPE_KEY(window.get(), Qt::Key_E, Qt::ControlModifier);
        const Catalog& catalog = window->catalog();
        QCOMPARE(catalog.entries[2].name, std::string("Keen"));
        QCOMPARE(catalog.entries[2].groupIndex, 1);
        QCOMPARE(catalog.entries[0], makeEntry("Keen", 0, folder.bytes(QStringLiteral("KEEN4.EXE"))));
        QVERIFY(catalog.modified);
        // The edited match stays selected, and the list holds both records of that name.
        QCOMPARE(listCaptionList(*window), (QStringList{"Keen", "Keen"}));
        QCOMPARE(child<QLabel>(*window, "matchGroupLabel")->text(), QStringLiteral("Group: Tools"));

        // Now two records are called "Keen": Edit Entry still opens the selected one of Tools.
        whenEntryDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.groupCombo->currentText(), QStringLiteral("Tools"));
            QCOMPARE(dialog.descriptionEdit->text(), QStringLiteral("level tool"));
            dialog.descriptionEdit->setText(QStringLiteral("changed"));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TYPE_KEY(window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(catalog.entries[2].description, std::string("changed"));
        QCOMPARE(catalog.entries[0].description, std::string());

        // In the list (Down from the field), Del removes the selected record of Tools, not the
        // first "Keen" of the catalog.
        TYPE_KEY(window.get(), Qt::Key_Down);
        QVERIFY(window->entryList().currentView()->hasFocus());
        QCOMPARE(child<QLabel>(*window, "matchGroupLabel")->text(), QStringLiteral("Group: Tools"));
        dialogs_.queueMessage(QMessageBox::Yes);
        TYPE_KEY(window.get(), Qt::Key_Delete);
        QCOMPARE(catalog.entries.size(), std::size_t(3));
        QCOMPARE(catalog.entries[0].name, std::string("Keen"));
        QCOMPARE(catalog.entries[2].name, std::string("Commander"));
        QCOMPARE(listCaptionList(*window), QStringList{"Keen"});
        QCOMPARE(child<QLabel>(*window, "filterCountLabel")->text(), QStringLiteral("1 of 3 entries"));
        QCOMPARE(window->currentGroupIndex(), 0);
    }

    void dropOneProgramOpensAddNewEntry_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("manual");
        QTest::newRow("named by the file") << "Keen/KEEN4.EXE" << QStringList{"Keen/K.ICO", "Keen/MANUAL.TXT"} << "KEEN4"
                                           << "Keen/K.ICO" << "Keen/MANUAL.TXT";
        QTest::newRow("generic name, lower case") << "Duke Nukem/game.exe" << QStringList{"Duke Nukem/a.ico", "Duke Nukem/b.ico"}
                                                  << "Duke Nukem" << "" << "";
    }
    void dropOneProgramOpensAddNewEntry() {
        QFETCH(QString, file);
        QFETCH(QStringList, others);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, manual);
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        child<GroupTabBar>(*window, "groupTabs")->setCurrentIndex(1);
        const QStringList files = QStringList(others) << file;
        for (const QString& f : files) {
            folder.makeFolder(f.section(QLatin1Char('/'), 0, 0));
            folder.makeFile(f);
        }
        auto full = [&](const QString& rel) { return rel.isEmpty() ? QString() : folder.path(rel); };

        drop(*window, {folder.path(file)});
        whenEntryDialogOpens([&](EntryDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Add New Entry"));
            QCOMPARE(dialog.nameEdit->text(), name);
            QCOMPARE(dialog.executableEdit->text(), folder.path(file));
            QCOMPARE(dialog.groupCombo->currentText(), QStringLiteral("Tools"));
            QCOMPARE(dialog.iconEdit->text(), full(icon));
            QCOMPARE(dialog.manualEdit->text(), full(manual));
            TYPE_KEY(&dialog, Qt::Key_Return);
        });
        QTRY_COMPARE(window->catalog().entries.size(), std::size_t(5));
        QCOMPARE(window->catalog().entries.back().groupIndex, 1);
        QVERIFY(listCaptionList(*window).contains(name));
    }

    void dropFolderImportsIt() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        for (const char* f : {"pile/Alpha/ALPHA.EXE", "pile/Beta/BETA.COM", "pile/Beta/SETUP.EXE", "pile/Tools/SETUP.EXE"}) {
            QDir().mkpath(folder.path(QString::fromLatin1(f)).section(QLatin1Char('/'), 0, -2));
            folder.makeFile(QString::fromLatin1(f));
        }
        drop(*window, {folder.path(QStringLiteral("pile")), folder.path(QStringLiteral("KEEN4.EXE"))});
        QTRY_VERIFY(openImportDialog(*window));
        ImportDialog* dialog = openImportDialog(*window);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Import Programs"));
        QCOMPARE(dialog->groupCombo->currentText(), QStringLiteral("Games"));
        // KEEN4.EXE is in the catalog already and the Tools folder holds only a setup program.
        QCOMPARE(dialog->candidatesTable->rowCount(), 2);
        QCOMPARE(dialog->candidatesTable->item(1, ImportDialog::NameColumn)->text(), QStringLiteral("Beta"));
        dialog->chooseProgram(1, 1);  // SETUP.EXE of Beta instead of BETA.COM
        TYPE_KEY(dialog, Qt::Key_Return);
        QTRY_VERIFY(!openImportDialog(*window));
        const Catalog& catalog = window->catalog();
        QCOMPARE(catalog.entries.size(), std::size_t(6));
        QCOMPARE(catalog.entries[4].name, std::string("Alpha"));
        QCOMPARE(catalog.entries[5].pathToExecutable, folder.bytes(QStringLiteral("pile/Beta/SETUP.EXE")));
        QCOMPARE(listCaptionList(*window), (QStringList{"Alpha", "Beta", "Doom", "Keen"}));
    }

    // With ScummVM found (Settings' program: a stand-in that prints a detect table and notes each
    // question), a dropped folder offers the games it knows as ScummVM entries: a DOS program's
    // folder keeps its program, a game of data files only comes with its largest file; Kind
    // switched to DOSBox imports the plain program. The same folder dropped again asks nothing.
    void dropOffersTheGamesScummvmKnows() {
        TestFolder folder;
        folder.makeFolder(QStringLiteral("adv/Monkey"));
        folder.makeFolder(QStringLiteral("adv/Sky"));
        folder.makeFile(QStringLiteral("adv/Monkey/MONKEY.EXE"));
        folder.writeRaw(QStringLiteral("adv/Sky/sky.dsk"), "1234567890");
        folder.writeRaw(QStringLiteral("adv/Sky/sky.dnr"), "1");
        const QByteArray table =
            "GameID                         Description                                                Full Path\n"
            "------------------------------ ---------------------------------------------------------- ---------\n"
            "scumm:monkey                   The Secret of Monkey Island (VGA/DOS)                      " +
            folder.path(QStringLiteral("adv/Monkey")).toLocal8Bit() +
            "\n"
            "sky:sky                        Beneath a Steel Sky (v0.0372 CD/DOS)                       " +
            folder.path(QStringLiteral("adv/Sky")).toLocal8Bit() + "\n";
        folder.writeRaw(QStringLiteral("table.txt"), table);
        // The version query of the start-up is answered and not counted among the questions.
        folder.writeRaw(QStringLiteral("scummvm"), "#!/bin/sh\n"
                                                   "if [ \"$1\" = --version ]; then echo 'ScummVM 2.7.0'; exit 0; fi\n"
                                                   "echo asked >> \"$(dirname \"$0\")/asked.log\"\n"
                                                   "cat \"$(dirname \"$0\")/table.txt\"\n");
        QFile::setPermissions(folder.path(QStringLiteral("scummvm")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        folder.writeSettings({QStringLiteral("ScummvmProgram=") + folder.path(QStringLiteral("scummvm"))});
        folder.writeCatalogFile(startingCatalog(folder));
        for (const char* exe : {"KEEN4.EXE", "DOOM.EXE", "KEDIT.EXE", "CMD.EXE"}) folder.makeFile(QString::fromLatin1(exe));
        auto window = std::make_unique<MainWindow>(folder.locations());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        drop(*window, {folder.path(QStringLiteral("adv"))});
        QTRY_VERIFY(openImportDialog(*window));
        ImportDialog* dialog = openImportDialog(*window);
        QTableWidget* table_ = dialog->candidatesTable;
        QCOMPARE(table_->rowCount(), 2);
        const struct {
            QString name, program;
        } rows[] = {{QStringLiteral("Monkey"), QStringLiteral("MONKEY.EXE")},
                    {QStringLiteral("Beneath a Steel Sky"), QStringLiteral("sky.dsk")}};
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(table_->item(row, ImportDialog::NameColumn)->text(), rows[row].name);
            QCOMPARE(table_->item(row, ImportDialog::ProgramColumn)->text(), rows[row].program);
            QCOMPARE(table_->item(row, ImportDialog::KindColumn)->text(), QStringLiteral("ScummVM"));
        }
        QCOMPARE(table_->item(1, ImportDialog::WhyColumn)->text(), QStringLiteral("its main data file, for ScummVM"));
        dialog->chooseScummvm(0, false);
        QCOMPARE(table_->item(0, ImportDialog::KindColumn)->text(), QStringLiteral("DOSBox"));
        TYPE_KEY(dialog, Qt::Key_Return);
        QTRY_VERIFY(!openImportDialog(*window));
        QCOMPARE(window->catalog().entries.size(), std::size_t(6));
        const std::string catalogFile = folder.locations().catalogFile;
        QCOMPARE(ReadEntryOptions(catalogFile, "Monkey", folder.bytes(QStringLiteral("adv/Monkey/MONKEY.EXE"))).state,
                 OptionsState::None);
        const StoredOptions sky =
            ReadEntryOptions(catalogFile, "Beneath a Steel Sky", folder.bytes(QStringLiteral("adv/Sky/sky.dsk")));
        QCOMPARE(sky.state, OptionsState::Present);
        QVERIFY(sky.options.UsesScummvm());
        QCOMPARE(sky.options.GameId(), std::string("sky:sky"));
        QCOMPARE(folder.readRaw(QStringLiteral("asked.log")), QByteArray("asked\n"));

        drop(*window, {folder.path(QStringLiteral("adv"))});
        QTRY_VERIFY(!window->findChild<QProgressDialog*>(QStringLiteral("scanProgress")));
        QCOMPARE(folder.readRaw(QStringLiteral("asked.log")), QByteArray("asked\n"));
    }

    // Each row says why its program was taken, in its Why column and as the tool tip of its name
    // and program; a row ticked by the scan stays ticked.
    void importDialogSaysWhyEachProgramWasChosen() {
        const struct {
            ChoiceReason reason;
            const char* program;
            QString why;
        } rows[] = {{ChoiceReason::Launcher, "/g/cave/CAVE.BAT", QStringLiteral("the game's own start file")},
                    {ChoiceReason::OnlyProgram, "/g/tools/LIST.COM", QStringLiteral("the only program")},
                    {ChoiceReason::NamedLikeFolder, "/g/hocus/HOCUS.EXE", QStringLiteral("named like its folder")},
                    {ChoiceReason::FirstOfKind, "/g/w/BIG.EXE", QStringLiteral("the largest .EXE")},
                    {ChoiceReason::FirstOfKind, "/g/c/BIG.COM", QStringLiteral("the largest .COM, no .EXE")},
                    {ChoiceReason::Given, "/g/x/X.EXE", QStringLiteral("the program you chose")},
                    {ChoiceReason::GogGame, "/g/q/GAME.BAT", QStringLiteral("from the GOG game's info file")}};
        std::vector<ProgramCandidate> candidates;
        for (const auto& r : rows) {
            ProgramCandidate c;
            c.name = "n";
            c.executable = r.program;
            c.programs = {r.program};
            c.reason = r.reason;
            candidates.push_back(c);
        }
        ImportDialog dialog(candidates, {}, QString());
        for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
            QCOMPARE(dialog.candidatesTable->item(row, ImportDialog::WhyColumn)->text(), rows[row].why);
            QCOMPARE(dialog.candidatesTable->item(row, ImportDialog::NameColumn)->toolTip(), rows[row].why);
            QCOMPARE(dialog.candidatesTable->item(row, ImportDialog::ProgramColumn)->toolTip(), rows[row].why);
            QCOMPARE(dialog.candidatesTable->item(row, ImportDialog::NameColumn)->checkState(), Qt::Checked);
        }
    }

    // A GOG game folder: one line for the game, marked and ticked, one for its set-up task,
    // unticked; OK writes the game's options under the name given in the dialog.
    void dropGogFolderImportsTheGameWithItsOptions() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        folder.makeFolder(QStringLiteral("Quest"));
        folder.makeFolder(QStringLiteral("Quest/DOSBOX"));
        folder.makeFolder(QStringLiteral("Quest/GAME"));
        folder.writeRaw(QStringLiteral("Quest/goggame-1207658924.info"),
                        "{\"name\": \"Gog Quest\", \"playTasks\": ["
                        " {\"isPrimary\": true, \"category\": \"game\", \"type\": \"FileTask\", \"workingDir\": \"DOSBOX\","
                        "  \"arguments\": \"-conf \\\"..\\\\quest.conf\\\" -conf \\\"..\\\\quest_single.conf\\\"\"},"
                        " {\"category\": \"tool\", \"name\": \"Setup\", \"type\": \"FileTask\", \"workingDir\": \"DOSBOX\","
                        "  \"arguments\": \"-conf \\\"..\\\\quest.conf\\\" -conf \\\"..\\\\quest_setup.conf\\\"\"}]}");
        folder.writeRaw(QStringLiteral("Quest/quest.conf"), "[dosbox]\r\nmemsize=8\r\n");
        folder.writeRaw(QStringLiteral("Quest/quest_single.conf"), "[autoexec]\r\nmount c \"..\"\r\nc:\r\ncd game\r\ngame\r\nexit\r\n");
        folder.writeRaw(QStringLiteral("Quest/quest_setup.conf"), "[autoexec]\r\nmount c \"..\"\r\nc:\r\ncd game\r\nsetup\r\n");
        folder.makeFile(QStringLiteral("Quest/DOSBOX/DOSBox.exe"));
        folder.makeFile(QStringLiteral("Quest/GAME/GAME.BAT"));
        folder.makeFile(QStringLiteral("Quest/GAME/SETUP.EXE"));
        drop(*window, {folder.path(QStringLiteral("Quest"))});
        QTRY_VERIFY(openImportDialog(*window));
        ImportDialog* dialog = openImportDialog(*window);
        QTableWidget* table = dialog->candidatesTable;
        QCOMPARE(table->rowCount(), 2);
        const struct {
            QString name, program, kind;
            Qt::CheckState state;
        } rows[] = {{QStringLiteral("Gog Quest"), QStringLiteral("GAME.BAT"), QStringLiteral("GOG game"), Qt::Checked},
                    {QStringLiteral("Gog Quest - Setup"), QStringLiteral("SETUP.EXE"), QStringLiteral("GOG tool"),
                     Qt::Unchecked}};
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(table->item(row, ImportDialog::NameColumn)->text(), rows[row].name);
            QCOMPARE(table->item(row, ImportDialog::ProgramColumn)->text(), rows[row].program);
            QCOMPARE(table->item(row, ImportDialog::KindColumn)->text(), rows[row].kind);
            QCOMPARE(table->item(row, ImportDialog::NameColumn)->checkState(), rows[row].state);
        }
        table->item(0, ImportDialog::NameColumn)->setText(QStringLiteral("Quest Deluxe"));
        TYPE_KEY(dialog, Qt::Key_Return);
        QTRY_VERIFY(!openImportDialog(*window));
        const std::string program = folder.bytes(QStringLiteral("Quest/GAME/GAME.BAT"));
        QCOMPARE(window->catalog().entries.size(), std::size_t(5));
        QCOMPARE(window->catalog().entries[4].name, std::string("Quest Deluxe"));
        QCOMPARE(window->catalog().entries[4].pathToExecutable, program);
        const StoredOptions stored = ReadEntryOptions(folder.locations().catalogFile, "Quest Deluxe", program);
        QCOMPARE(stored.state, OptionsState::Present);
        QVERIFY(stored.options.ReplacesStartLines());
        QCOMPARE(stored.options.Name(), std::string("Quest Deluxe"));
        QCOMPARE(stored.options.Value("dosbox", "memsize"), std::string("8"));
        QCOMPARE(stored.options.AutoexecLines(),
                 (std::vector<std::string>{"mount C \"" + folder.bytes(QStringLiteral("Quest")) + "\"", "c:", "cd game", "game"}));
    }

    void importIntoAnEmptyCatalogMakesTheGroup() {
        TestFolder folder;
        folder.writeSettings();
        folder.makeFolder(QStringLiteral("Keen"));
        folder.makeFile(QStringLiteral("Keen/KEEN4.EXE"));
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(!window.groupTabsVisible());
        drop(window, {folder.path(QStringLiteral("Keen"))});
        QTRY_VERIFY(openImportDialog(window));
        ImportDialog* dialog = openImportDialog(window);
        QCOMPARE(dialog->groupCombo->currentText(), QStringLiteral("Imported"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QTRY_VERIFY(!openImportDialog(window));
        QCOMPARE(window.catalog().groups, std::vector<std::string>{"Imported"});
        QVERIFY(window.groupTabsVisible());
        QVERIFY(child<QAction>(window, "renameGroupAction")->isEnabled() && child<QAction>(window, "deleteGroupAction")->isEnabled());
        QCOMPARE(listCaptionList(window), QStringList{"Keen"});
    }

    void importFolderKeepsTheWindowResponsive() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        const QString root = folder.makeFolder(QStringLiteral("library"));
        for (int i = 0; i < 2000; ++i) {
            const QString game = QStringLiteral("library/G%1").arg(i, 4, 10, QLatin1Char('0'));
            folder.makeFolder(game);
            folder.makeFile(game + QStringLiteral("/PLAY%1.EXE").arg(i));
        }

        // The event loop keeps running while the worker scans.
        int ticksWhileScanning = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { ticksWhileScanning += window->isScanning() ? 1 : 0; });
        ticker.start(0);
        ImportDialogShowWatch showWatch;
        qApp->installEventFilter(&showWatch);
        dialogs_.queueChooseFolder(root);
        TYPE_KEY(window.get(), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(window->isScanning());  // the command returned before the scan ended
        QVERIFY(window->scanProgress() && window->scanProgress()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(openImportDialog(*window), 60000);
        ticker.stop();
        QVERIFY(ticksWhileScanning > 0);
        QVERIFY(!window->scanProgress());
        qApp->removeEventFilter(&showWatch);
        QVERIFY(showWatch.shown);
        QVERIFY2(!showWatch.progressStillUp, "the progress dialog was still shown when the import dialog opened");

        ImportDialog* dialog = openImportDialog(*window);
        QCOMPARE(dialog->candidatesTable->rowCount(), 2000);
        dialog->candidatesTable->item(0, ImportDialog::NameColumn)->setCheckState(Qt::Unchecked);
        dialog->candidatesTable->item(1, ImportDialog::NameColumn)->setText(QStringLiteral("  Renamed  "));
        dialog->groupCombo->setEditText(QStringLiteral("Arcade"));
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        QTRY_VERIFY(!openImportDialog(*window));

        const Catalog& catalog = window->catalog();
        QCOMPARE(catalog.entries.size(), std::size_t(4 + 1999));
        QCOMPARE(catalog.groups.back(), std::string("Arcade"));
        QCOMPARE(catalog.entries[4].name, std::string("Renamed"));
        QCOMPARE(catalog.entries[4].pathToExecutable, folder.bytes(QStringLiteral("library/G0001/PLAY1.EXE")));
        QCOMPARE(catalog.entries.back().groupIndex, 2);
        QVERIFY(catalog.modified);
        QCOMPARE(window->currentGroupIndex(), 2);  // the imported group is shown
        QCOMPARE(window->entryList().listItemCount(), 1999);
    }

    void cancelledImportAddsNothing() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        for (int i = 0; i < 200; ++i) folder.makeFile(folder.makeFolder(QStringLiteral("G%1").arg(i)).mid(folder.path().size() + 1) +
                                                       QStringLiteral("/GAME.EXE"));
        dialogs_.queueChooseFolder(folder.path());
        TRIGGER_ACTION(*window, "importFolderAction");
        QVERIFY(window->isScanning());
        QTest::mouseClick(window->scanProgress()->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!window->isScanning());
        QTest::qWait(50);  // nothing more arrives afterwards
        QVERIFY(!openImportDialog(*window));
        QCOMPARE(window->catalog().entries.size(), std::size_t(4));
        QVERIFY(!window->catalog().modified);

        // Choosing no folder starts nothing.
        dialogs_.queueChooseFolder(std::nullopt);
        TRIGGER_ACTION(*window, "importFolderAction");
        QVERIFY(!window->isScanning());
    }

    // A search that throws on its thread ends as a failed scan with a message, not a crash.
    void failingScanEndsWithItsMessage_data() {
        QTest::addColumn<int>("throws");  // 0 a standard error, 1 anything else
        QTest::addColumn<QString>("message");
        QTest::newRow("standard error") << 0 << QStringLiteral("The search for DOS programs failed: disk gone");
        QTest::newRow("anything else") << 1 << QStringLiteral("The search for DOS programs failed.");
    }
    void failingScanEndsWithItsMessage() {
        QFETCH(int, throws);
        QFETCH(QString, message);
        ProgramScanJob job({"/nowhere"}, {}, nullptr,
                           [throws](const std::vector<std::string>&, const std::set<std::string>&,
                                    const std::atomic<bool>&,
                                    const std::function<void(const ScanProgress&)>&) -> std::vector<ProgramCandidate> {
                               if (throws == 0) throw std::runtime_error("disk gone");
                               throw 42;
                           });
        QSignalSpy finished(&job, &ProgramScanJob::finished);
        job.start();
        QVERIFY(finished.wait(5000));
        QVERIFY(job.failed());
        QCOMPARE(job.errorText(), message);
        QVERIFY(job.takeCandidates().empty());
    }

    void newCommandsHaveShortcutsAndHints() {
        TestFolder folder;
        auto window = openWindow(folder);
        QVERIFY(window);
        QCOMPARE(child<QAction>(*window, "filterAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(child<QAction>(*window, "filterAction")->toolTip(), QStringLiteral("Filter Entries"));
        QCOMPARE(child<QAction>(*window, "importFolderAction")->text(), QStringLiteral("&Import Folder..."));
        QCOMPARE(child<QAction>(*window, "importFolderAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(child<QAction>(*window, "importFolderAction")->statusTip(),
                 QStringLiteral("Add the DOS programs found in a folder and its subfolders"));
        // With the tool bar hidden, Ctrl+F shows the field in the find bar; the bar and its tick
        // stay as the user set them. Esc closes the find bar and the list has the focus again.
        TRIGGER_ACTION(*window, "hideToolBarAction");
        QWidget* findBar = window->findChild<QWidget*>(QStringLiteral("findBar"));
        QVERIFY(findBar != nullptr);
        TYPE_KEY(window.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!child<ToolBarArea>(*window, "toolBarArea")->isVisible());
        QVERIFY(!child<QAction>(*window, "showToolBarAction")->isChecked());
        QVERIFY(findBar->isVisible());
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->isVisible());
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->hasFocus());
        TYPE_TEXT(window.get(), QStringLiteral("keen"));
        QVERIFY(window->isFiltering());
        TYPE_KEY(window.get(), Qt::Key_Escape);
        QVERIFY(!findBar->isVisible());
        QVERIFY(!window->isFiltering());
        QVERIFY(window->entryList().currentView()->hasFocus());

        // A filter in force stays in sight when the tool bar goes; the field goes back with it.
        TRIGGER_ACTION(*window, "showToolBarAction");
        TYPE_KEY(window.get(), Qt::Key_F, Qt::ControlModifier);
        TYPE_TEXT(window.get(), QStringLiteral("keen"));
        TRIGGER_ACTION(*window, "hideToolBarAction");
        QVERIFY(findBar->isVisible() && child<QLineEdit>(*window, "filterEdit")->isVisible());
        TRIGGER_ACTION(*window, "showToolBarAction");
        QVERIFY(!findBar->isVisible());
        QVERIFY(child<QLineEdit>(*window, "filterEdit")->isVisible());
        QCOMPARE(child<QLineEdit>(*window, "filterEdit")->parentWidget(), child<ToolBarArea>(*window, "toolBarArea"));
    }
};

QTEST_MAIN(FindAndImportTest)
#include "FindAndImportTest.moc"
