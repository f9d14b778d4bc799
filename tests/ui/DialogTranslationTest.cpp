// The dialogs in another language: every text they show reaches the user through the
// translation. A translation that marks each text it gives ("<OK>") is installed, so a text
// shown without the marks never asked for one; the names of programs are shown as they are.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <mutex>
#include <set>
#include <string>

#include "core/Translate.h"
#include "ui/EntryDialog.h"
#include "ui/EntryOptionsDialog.h"
#include "ui/GameInfoDialog.h"
#include "ui/ImportDialog.h"
#include "ui/LibraryImportDialog.h"
#include "ui/ProgramImport.h"
#include "ui/SettingsDialog.h"

namespace {

// Installs a translator that wraps each source text in angle brackets, with a matching lookup for
// the core's texts, then builds each dialog and collects the texts that lack the brackets. Both
// are installed before the first test builds a dialog, and the dialogs are built anew inside each
// test. unmarkedTexts walks a window and its descendants, unmarkedCaptions walks the items of one
// list, and VERIFY_NONE fails the test with whatever they return. The tests also put a dialog into
// several states, such as before and after a read, since some texts show only then.
class MarkingTranslator final : public QTranslator {
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator returns false for
    // an empty one, so initTestCase would fail without this override.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural number are ignored. Placeholders stay inside the marks:
    // "<File '%1'>" is still marked once its argument is filled in, while words added after
    // translation, as in "<Played> 5", leave the text without its closing mark.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
};

// The core's texts (Texts::Tr) marked alike.
const char* markedCoreText(const char*, const char* source) {
    // The set below is shared by all callers, so the lock keeps lookups from different threads
    // from changing it at once.
    static std::mutex guard;
    // Owns the marked texts for the rest of the run, because the caller gets only a pointer. A set
    // never moves its elements, so earlier pointers stay valid as it grows; asking for the same
    // source again finds the stored copy and returns the same pointer.
    static std::set<std::string> made;
    const std::lock_guard lock(guard);
    return made.insert('<' + std::string(source) + '>').first->c_str();
}

// Only the two ends are compared. Empty text passes, since widgets without a caption or tool tip
// are common, and so does an exact match with one of the listed names; a name within a longer text
// does not count.
bool isMarked(const QString& text) {
    static const QStringList names = {"DOSBox", "ScummVM", "...", "LaunchBox / eXoDOS", "D-Fend Reloaded"};
    return text.isEmpty() || (text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>'))) || names.contains(text);
}

// Every text of the window and its widgets that is shown without the marks, with where it is.
QStringList unmarkedTexts(const QWidget* window) {
    QStringList found;
    // Each finding reads "objectName/what: text", for example "okButton/text: OK", so a failed
    // test names the widget to look at.
    const auto check = [&found](const QObject* where, const char* what, const QString& text) {
        if (!isMarked(text)) found << where->objectName() + QLatin1Char('/') + QLatin1String(what) + QStringLiteral(": ") + text;
    };
    check(window, "title", window->windowTitle());
    // findChildren gives the descendants but not the window itself, so the window goes in first to
    // have its own tool tip and actions checked.
    QList<const QWidget*> widgets = {window};
    for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
    for (const QWidget* widget : widgets) {
        check(widget, "tool tip", widget->toolTip());
        for (const QAction* action : widget->actions()) check(widget, "action", action->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) check(widget, "text", label->text());
        // QAbstractButton covers push buttons, check boxes, radio buttons and tool buttons in one
        // cast; a button with only an icon has empty text and passes.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(widget, "text", button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) check(widget, "title", group->title());
        if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) check(widget, "suffix", spin->suffix());
        if (const auto* bar = qobject_cast<const QProgressBar*>(widget))
            if (bar->format() != QLatin1String("%p%")) check(widget, "format", bar->format());  // Qt's percentage
        // The content of an editable field belongs to the user and is not checked. A read-only
        // field shows text the dialog put there, so that must be marked as well.
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            check(widget, "placeholder", edit->placeholderText());
            if (edit->isReadOnly()) check(widget, "text", edit->text());
        }
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) check(widget, "placeholder", edit->placeholderText());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) check(widget, "tab", tabs->tabText(i));
        // Expects a header item for each column, as horizontalHeaderItem gives null where none was
        // set.
        if (const auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                check(widget, "header", table->horizontalHeaderItem(column)->text());
        if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
            for (int column = 0; column < tree->columnCount(); ++column) check(widget, "header", tree->headerItem()->text(column));
    }
    return found;
}

// The items of a list that stand for a value (Qt::UserRole) but show no marked caption.
QStringList unmarkedCaptions(const QComboBox* combo) {
    // itemData reads Qt::UserRole by default. An item without data is skipped, because its text is
    // the value itself and is shown as it is.
    QStringList found;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).isValid() && !isMarked(combo->itemText(i))) found << combo->itemText(i);
    return found;
}

// Fails naming the texts found.
#define VERIFY_NONE(texts)                                                      \
    do {                                                                        \
        const QStringList found = (texts);                                      \
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; ")))); \
    } while (false)

// The paths are made up from the name and no file is created: "ALPHA" gives the folder
// /games/ALPHA, the executable /games/ALPHA/ALPHA.EXE, and a SETUP.EXE beside it as a second
// program to choose from.
ProgramCandidate candidate(const char* name, ProgramCandidate::Kind kind, ChoiceReason reason) {
    ProgramCandidate c;
    c.name = name;
    c.folder = std::string("/games/") + name;
    c.executable = c.folder + "/" + name + ".EXE";
    c.programs = {c.executable, c.folder + "/SETUP.EXE"};
    c.kind = kind;
    c.reason = reason;
    return c;
}

}  // namespace

// Qt Test runs initTestCase before the tests and cleanupTestCase after them; a slot ending in
// _data supplies the rows for the slot of the same name.
class DialogTranslationTest : public QObject {
    Q_OBJECT

    MarkingTranslator translator_;

private slots:
    void initTestCase() {
        QVERIFY(QCoreApplication::installTranslator(&translator_));
        Texts::SetTextLookup(&markedCoreText);
    }
    // Ends both installs while translator_ still exists: the test object is destroyed before the
    // application, which must not keep a pointer to it.
    void cleanupTestCase() {
        Texts::SetTextLookup(nullptr);
        QCoreApplication::removeTranslator(&translator_);
    }

    void settingsDialog() {
        SettingsDialog dialog;
        dialog.setSearchFolders({});
        dialog.setValues(DosboxSettings());
        dialog.setShownLanguage(QStringLiteral("de"));  // the note shows
        VERIFY_NONE(unmarkedTexts(&dialog));
        // The languages are named in themselves, whatever language the window shows.
        QVERIFY(dialog.languageCombo->itemText(0).startsWith(QLatin1Char('<')));
        // findData gives -1 for a missing language, and itemText(-1) is empty, so the comparison
        // also fails if the entry is not in the list.
        QCOMPARE(dialog.languageCombo->itemText(dialog.languageCombo->findData(QStringLiteral("de"))),
                 QStringLiteral("Deutsch"));
    }

    void entryDialog() {
        EntryDialog dialog;
        VERIFY_NONE(unmarkedTexts(&dialog));
        // The parts are checked one by one, since a joined string such as "<A>;;B;;<C>" begins and
        // ends with a mark and would pass as a whole.
        for (const QString& filter : {EntryDialog::executableFilter(), EntryDialog::iconFilter(), EntryDialog::manualFilter()})
            for (const QString& kind : filter.split(QStringLiteral(";;"))) QVERIFY2(isMarked(kind), qPrintable(filter));
    }

    void entryOptionsDialog_data() {
        QTest::addColumn<bool>("scummvm");
        QTest::addColumn<QString>("name");
        QTest::newRow("DOSBox, no entry yet") << false << QString();
        QTest::newRow("DOSBox") << false << "Alpha";
        QTest::newRow("ScummVM") << true << "Alpha";
    }
    void entryOptionsDialog() {
        QFETCH(bool, scummvm);
        QFETCH(QString, name);
        EntryOptionsDialog dialog;
        dialog.setEntry("/nowhere/apps.txt", name.toStdString(), "/games/ALPHA.EXE");
        dialog.engineCombo->setCurrentIndex(scummvm ? 1 : 0);
        VERIFY_NONE(unmarkedTexts(&dialog));
        VERIFY_NONE(unmarkedCaptions(dialog.cyclesCombo));
        VERIFY_NONE(unmarkedCaptions(dialog.scummvmLanguageCombo));
        // DOSBox's own values stay as DOSBox takes them, and a caption chosen stores its value.
        QVERIFY(dialog.sbtypeCombo->findText(QStringLiteral("sb16")) > 0);
        // The choice is made by stored value, not by caption, as the captions are marked here.
        // Both lists are set in every row, whichever engine is selected, and options() must return
        // both values.
        dialog.cyclesCombo->setCurrentIndex(dialog.cyclesCombo->findData(QStringLiteral("fixed 6000")));
        dialog.scummvmLanguageCombo->setCurrentIndex(dialog.scummvmLanguageCombo->findData(QStringLiteral("de")));
        const EntryOptions options = dialog.options();
        QCOMPARE(options.Value("cpu", "cycles"), std::string("fixed 6000"));
        QCOMPARE(options.ScummvmLanguage(), std::string("de"));
    }

    void gameInfoDialog_data() {
        QTest::addColumn<qint64>("times");
        QTest::addColumn<qint64>("unknownLengths");
        QTest::newRow("never") << qint64(0) << qint64(0);
        QTest::newRow("once") << qint64(1) << qint64(0);
        QTest::newRow("many, some lengths unknown") << qint64(5) << qint64(2);
    }
    void gameInfoDialog() {
        QFETCH(qint64, times);
        QFETCH(qint64, unknownLengths);
        GameInfo info;
        info.name = "Alpha";
        PlayHistory plays;
        plays.timesPlayed = times;
        // A game never played has no last date, so the field keeps its default in the "never" row.
        if (times > 0) plays.lastPlayed = 1800000000;
        // Ten minutes for each play: 5 plays give 3000 seconds.
        plays.totalSeconds = times * 600;
        plays.unknownLengths = unknownLengths;
        GameInfoDialog dialog;
        dialog.setInfo(info, plays);
        VERIFY_NONE(unmarkedTexts(&dialog));
        QVERIFY(dialog.ratingCombo->itemText(0).startsWith(QLatin1Char('<')));
    }

    // Each kind of candidate, with the reason for its program, in the Kind and Why columns and
    // the rows' tool tips; a game ScummVM knows names the engine that runs it.
    void importDialog() {
        std::vector<ProgramCandidate> candidates = {
            candidate("ALPHA", ProgramCandidate::Kind::Program, ChoiceReason::FirstOfKind),
            candidate("BETA", ProgramCandidate::Kind::GogGame, ChoiceReason::GogGame),
            candidate("GAMMA", ProgramCandidate::Kind::GogTask, ChoiceReason::Launcher),
            candidate("DELTA", ProgramCandidate::Kind::Archive, ChoiceReason::Archive),
            candidate("SKY", ProgramCandidate::Kind::Program, ChoiceReason::ScummvmGame),
        };
        // These lines describe the SKY candidate and rely on it being the last in the list.
        candidates.back().scummvmGameId = "sky";
        candidates.back().scummvmDescription = "Beneath a Steel Sky";
        candidates.back().inScummvm = true;
        // One candidate and then all five, so texts that depend on the count are seen for a single
        // program and for several. The 5 has to follow the length of the list above.
        for (const int found : {1, 5}) {
            ImportDialog dialog({candidates.begin(), candidates.begin() + found}, {QStringLiteral("Games")},
                                QStringLiteral("Games"));
            VERIFY_NONE(unmarkedTexts(&dialog));
            for (int row = 0; row < dialog.candidatesTable->rowCount(); ++row)
                for (const int column : {ImportDialog::NameColumn, ImportDialog::KindColumn, ImportDialog::WhyColumn}) {
                    const QTableWidgetItem* item = dialog.candidatesTable->item(row, column);
                    QVERIFY2(isMarked(item->toolTip()), qPrintable(item->toolTip()));
                    // The name column shows the program's own name, which is not translated, so
                    // only its tool tip must be marked.
                    if (column != ImportDialog::NameColumn) QVERIFY2(isMarked(item->text()), qPrintable(item->text()));
                }
        }
    }

    // A page before and after its read: the count, and what each game brings and is.
    void libraryImportDialog() {
        ImportedGame known;
        known.name = "Known";
        known.program = "/lib/KNOWN.EXE";
        // Three games with different things to bring: known has no extras and its program is in
        // the set handed to the dialog, rich has a cover, a manual and two screenshots, and shot
        // is a copy of rich cut to one screenshot.
        ImportedGame rich = known;
        rich.name = "Rich";
        rich.program = "/lib/RICH.EXE";
        rich.group = "Action";
        rich.cover = "/lib/cover.png";
        rich.screenshots = {"/lib/1.png", "/lib/2.png"};
        rich.manual = "/lib/manual.pdf";
        rich.playCount = 3;
        rich.info.genre = "Action";
        ImportedGame shot = rich;
        shot.name = "One Shot";
        shot.program = "/lib/SHOT.EXE";
        shot.screenshots.resize(1);
        // Stands in for reading a library from disk and returns the same three games for any kind
        // and folder. It captures them by reference, so they are declared before the dialog and
        // outlive it.
        LibraryImportDialog dialog({known.program}, "/nonexistent-home", nullptr, [&](LibraryKind, const std::string&) {
            LibraryRead read;
            read.games = {known, rich, shot};
            return read;
        });
        LibraryPage* page = dialog.currentPage();
        VERIFY_NONE(unmarkedTexts(&dialog));
        page->folderEdit->setText(QStringLiteral("/lib"));
        page->readButton->click();
        // The read may finish after click() returns, so this runs the event loop until the page is
        // done, and fails if that takes too long.
        QTRY_VERIFY(!page->isReading());
        VERIFY_NONE(unmarkedTexts(&dialog));
        for (int row = 0; row < page->gamesList->topLevelItemCount(); ++row)
            for (const int column : {LibraryPage::GroupColumn, LibraryPage::BringsColumn, LibraryPage::NoteColumn}) {
                const QString text = page->gamesList->topLevelItem(row)->text(column);
                if (text == QLatin1String("Action")) continue;  // the library's own group
                // A cell can join several texts, as in "<A>, <B>", and each part needs its own
                // marks. An empty cell splits into one empty part and passes.
                for (const QString& part : text.split(QStringLiteral(", "))) QVERIFY2(isMarked(part), qPrintable(text));
            }
    }

    void searchProgress() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Declared before the import that takes it as parent window, so it is destroyed after it.
        QWidget window;
        ProgramImport import(&window);
        import.start({dir.path().toStdString()}, std::set<std::string>());
        QVERIFY(import.progress() != nullptr);
        // The texts are read straight after start, while the search's progress window is still
        // there; the search is cancelled only afterwards.
        VERIFY_NONE(unmarkedTexts(import.progress()));
        import.cancel();
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogTranslationTest)
#include "DialogTranslationTest.moc"
