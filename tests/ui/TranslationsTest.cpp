// The window in every language: which language a start picks (the Language setting, the system's
// languages); and, with each translation loaded, a walk of every window, dialog and menu that
// finds no text left in English (keys and names left as they are), no accelerator letter twice in
// one menu or dialog, and no text cut short where the language is longer.
//
// The translations walked are the build's (translations/*.qm beside the program), or those of the
// folder QV_TRANSLATIONS_FOLDER names: scripts/pseudo-translation.py makes longer ones there to see
// where a layout cuts texts before the translators' work is in.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "core/Catalog.h"
#include "core/Texts.h"
#include "core/Translate.h"
#include "helpers/FakeDialogs.h"
#include "helpers/LibraryFixtures.h"
#include "helpers/MainWindowKit.h"
#include "ui/AboutDialog.h"
#include "ui/EntryDialog.h"
#include "ui/EntryOptionsDialog.h"
#include "ui/GameInfoDialog.h"
#include "ui/ImportDialog.h"
#include "ui/LibraryImportDialog.h"
#include "ui/MainWindow.h"
#include "ui/MissingPrograms.h"
#include "ui/SavedGamesDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/SetupOffer.h"
#include "ui/Translations.h"

namespace {

// ---- the translations walked ----------------------------------------------------------------------

QString walkedFolder() {
    const QString given = qEnvironmentVariable("QV_TRANSLATIONS_FOLDER");
    return given.isEmpty() ? QStringLiteral(QV_TRANSLATIONS_DIR) : given;
}

// The core's texts in the language loaded, kept per language as the program keeps its one.
QString loadedCode;
const char* coreLookup(const char* context, const char* source) {
    static std::mutex guard;
    static std::map<std::string, std::string> made;
    const std::string key = loadedCode.toStdString() + '\x1f' + context + '\x1f' + source;
    const std::lock_guard lock(guard);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(key, QCoreApplication::translate(context, source).toUtf8().toStdString()).first;
    return found->second.c_str();
}
std::string countedCoreLookup(const char* context, const char* source, int n) {
    const QString form = QCoreApplication::translate(context, source, nullptr, n);
    return form.toUtf8().toStdString();
}

// A language's translations (ours and Qt's own) installed while it lives, as installTranslations
// installs them at start; English: none.
class Language {
public:
    explicit Language(const QString& code) {
        if (code.isEmpty()) return;
        loaded_ = program_.load(QStringLiteral("quorvane_") + code, walkedFolder());
        if (!loaded_) return;
        if (qt_.load(QStringLiteral("qtbase_") + code, walkedFolder()) ||
            qt_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        QCoreApplication::installTranslator(&program_);
        loadedCode = code;
        Texts::SetTextLookup(&coreLookup);
        Texts::SetCountedTextLookup(&countedCoreLookup);
    }
    ~Language() {
        Texts::SetCountedTextLookup(nullptr);
        Texts::SetTextLookup(nullptr);
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
        loadedCode.clear();
    }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool loaded_ = false;
};

// ---- what a walk finds ----------------------------------------------------------------------------

struct Walk {
    std::map<QString, QString> texts;  // where ("scope/path:what") -> the text shown there
    std::set<QString> keys;            // the wheres whose texts are keys, never translated
    QStringList clashes;               // "scope: Alt+X for 'a', 'b'"
    QStringList cuts;                  // "where: 'text' is 80 pixels wide, needs 95"
};

// Combo boxes whose items are DOSBox's and ScummVM's own values (or engines' and drives' names),
// written to the files as they are shown: no language changes them.
const QStringList kKeyCombos = {"cyclesCombo", "machineCombo",  "memsizeCombo",
                                "sbtypeCombo", "coreCombo",     "scummvmGraphicsModeCombo",
                                "engineCombo", "driveLetterCombo"};

// The path of an object below the window it is in: object names, else class and place.
QString pathOf(const QObject* object, const QObject* root) {
    QStringList parts;
    for (const QObject* o = object; o != nullptr && o != root; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty()) {
            int index = 0;
            if (o->parent() != nullptr)
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o) break;
                    if (sibling->metaObject() == o->metaObject()) ++index;
                }
            part = QStringLiteral("%1#%2").arg(QString::fromLatin1(o->metaObject()->className())).arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// What a push button's text and icon need, without the style's least width for any button.
int buttonTextWidth(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    if (button->menu() != nullptr) width += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return width + button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
           2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// QTabBar's own measure of a tab (protected there).
struct TabBarMeasure : QTabBar {
    static QSize tabHint(const QTabBar* bar, int index) { return (bar->*(&TabBarMeasure::tabSizeHint))(index); }
};

// The texts whose "&" letter works at once in a window or menu, where they are, and their keys;
// beside them the window's shortcuts of Alt and a letter (Exit's Alt+X), which take that letter
// from every accelerator of the window.
struct LabelledText {
    QString at;
    QString text;
    QKeySequence key;
};
struct Labelled : QList<LabelledText> {
    void push_back(const std::pair<QString, QString>& labelled) {
        QList<LabelledText>::push_back({labelled.first, labelled.second, QKeySequence::mnemonic(labelled.second)});
    }
};

class Walker {
public:
    explicit Walker(Walk& walk) : walk_(walk) {}

    // A window as it is now: its texts (of hidden parts too) and, of what shows, the accelerators
    // and the cuts; then each page of its tab widgets in turn.
    void window(const QString& scope, QWidget* top) {
        look(scope, top);
        for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                if (page == shown) continue;
                tabs->setCurrentIndex(page);
                look(QStringLiteral("%1 [%2 page %3]").arg(scope, tabs->objectName()).arg(page), top);
            }
            tabs->setCurrentIndex(shown);
        }
    }

    // A menu's items, their accelerators, and its submenus.
    void menu(const QString& scope, QMenu* menu) {
        Labelled labelled;
        const QList<QAction*> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i) {
            QAction* action = actions[i];
            if (action->isSeparator()) continue;
            const QString at =
                scope + QLatin1Char('/') + (action->objectName().isEmpty() ? QStringLiteral("item%1").arg(i) : action->objectName());
            this->action(at, action);
            if (action->isVisible()) labelled.push_back({at, action->text()});
            if (action->menu() != nullptr) this->menu(scope + QStringLiteral(" > ") + action->menu()->objectName(), action->menu());
        }
        clashes(scope, labelled);
    }

private:
    static void settle(QWidget* top) {
        if (!top->isVisible()) return;
        (void)QTest::qWaitForWindowExposed(top);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QTest::qWait(20);
    }

    void record(const QString& at, const QString& text, bool key = false) {
        if (text.isEmpty()) return;
        walk_.texts[at] = text;
        if (key) walk_.keys.insert(at);
    }

    void action(const QString& at, const QAction* action) {
        record(at + QStringLiteral(":text"), action->text());
        record(at + QStringLiteral(":toolTip"), action->toolTip());
        record(at + QStringLiteral(":statusTip"), action->statusTip());
    }

    void look(const QString& scope, QWidget* top) {
        settle(top);
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        Labelled labelled;
        for (QWidget* widget : widgets) {
            if (widget->window() != top) continue;  // a menu, a dialog of its own
            const QString at = scope + QLatin1Char('/') + pathOf(widget, top);
            texts(at, widget);
            if (auto* button = qobject_cast<QPushButton*>(widget); button != nullptr && button->menu() != nullptr)
                menu(at + QStringLiteral(" > menu"), button->menu());
            if (!widget->isVisible()) continue;
            accelerators(at, widget, labelled);
            cuts(at, widget);
        }
        for (const QAction* action : top->findChildren<QAction*>()) {
            if (action->objectName().isEmpty()) continue;
            const QString at = scope + QStringLiteral("/action:") + action->objectName();
            this->action(at, action);
            for (const QKeySequence& shortcut : action->shortcuts())
                if (shortcut.count() == 1 && shortcut[0].keyboardModifiers() == Qt::AltModifier)
                    labelled.QList<LabelledText>::push_back({at + QStringLiteral(":shortcut"), shortcut.toString(), shortcut});
        }
        clashes(scope, labelled);
    }

    void texts(const QString& at, QWidget* widget) {
        if (widget->isWindow()) record(at + QStringLiteral(":title"), widget->windowTitle());
        record(at + QStringLiteral(":toolTip"), widget->toolTip());
        record(at + QStringLiteral(":statusTip"), widget->statusTip());
        record(at + QStringLiteral(":whatsThis"), widget->whatsThis());
        if (auto* label = qobject_cast<QLabel*>(widget)) record(at + QStringLiteral(":text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) record(at + QStringLiteral(":text"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget)) record(at + QStringLiteral(":title"), box->title());
        if (auto* bar = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < bar->count(); ++i) {
                record(at + QStringLiteral(":tab%1").arg(i), bar->tabText(i));
                record(at + QStringLiteral(":tabTip%1").arg(i), bar->tabToolTip(i));
            }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // In those, an item that carries its value beside it (a preset "386DX-33: fixed 6000")
            // is a caption of DOSBox's words: a translation may keep it or not.
            const bool keys = kKeyCombos.contains(combo->objectName());
            for (int i = 0; i < combo->count(); ++i)
                if (!keys || combo->itemData(i).isNull())
                    record(at + QStringLiteral(":item%1").arg(i), combo->itemText(i), keys);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            record(at + QStringLiteral(":placeholder"), edit->placeholderText());
            if (edit->isReadOnly()) record(at + QStringLiteral(":text"), edit->text());
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            record(at + QStringLiteral(":placeholder"), edit->placeholderText());
            if (edit->isReadOnly()) record(at + QStringLiteral(":text"), edit->toPlainText());
        }
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            record(at + QStringLiteral(":prefix"), spin->prefix());
            record(at + QStringLiteral(":suffix"), spin->suffix());
            record(at + QStringLiteral(":special"), spin->specialValueText());
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            const QList<QAction*> menus = bar->actions();
            for (int i = 0; i < menus.size(); ++i) record(at + QStringLiteral(":menu%1").arg(i), menus[i]->text());
        }
        if (auto* status = qobject_cast<QStatusBar*>(widget)) record(at + QStringLiteral(":message"), status->currentMessage());
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        if (view != nullptr && qobject_cast<QHeaderView*>(widget) == nullptr && view->model() != nullptr) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column)
                record(at + QStringLiteral(":header%1").arg(column), model.headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < std::min(model.rowCount(), 40); ++row)
                for (int column = 0; column < model.columnCount(); ++column) {
                    const QModelIndex index = model.index(row, column);
                    record(at + QStringLiteral(":cell%1,%2").arg(row).arg(column), index.data().toString());
                    record(at + QStringLiteral(":cellTip%1,%2").arg(row).arg(column), index.data(Qt::ToolTipRole).toString());
                }
        }
    }

    // The texts whose "&" letter works in the window now: buttons, labels with a buddy, group
    // boxes, tabs, the menu bar's titles.
    static void accelerators(const QString& at, QWidget* widget, Labelled& labelled) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) labelled.push_back({at, button->text()});
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy() != nullptr)
            labelled.push_back({at, label->text()});
        if (auto* box = qobject_cast<QGroupBox*>(widget)) labelled.push_back({at, box->title()});
        if (auto* bar = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) labelled.push_back({at + QStringLiteral(":tab%1").arg(i), bar->tabText(i)});
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            for (const QAction* menu : bar->actions())
                if (menu->isVisible()) labelled.push_back({at + QLatin1Char(':') + menu->menu()->objectName(), menu->text()});
    }

    // Two of the texts with one letter; a clash among Qt's own texts alone (the items of a line
    // edit's menu, which have no object name) is Qt's translators' to mend.
    void clashes(const QString& scope, const Labelled& labelled) {
        static const QRegularExpression qtsOwn(QStringLiteral("menu/item\\d+$"));
        std::map<QString, std::pair<QStringList, bool>> byKey;  // texts, one of them ours
        for (const auto& [at, text, key] : labelled) {
            if (key.isEmpty()) continue;
            auto& [texts, ours] = byKey[key.toString(QKeySequence::PortableText)];
            texts << QLatin1Char('\'') + text + QLatin1Char('\'');
            ours = ours || !qtsOwn.match(at).hasMatch();
        }
        for (const auto& [key, found] : byKey)
            if (found.first.size() > 1 && found.second)
                walk_.clashes << QStringLiteral("%1: %2 for %3").arg(scope, key, found.first.join(QStringLiteral(", ")));
    }

    void cut(const QString& at, const QString& text, int width, int needed) {
        walk_.cuts << QStringLiteral("%1: '%2' is %3 pixels wide, needs %4").arg(at, text).arg(width).arg(needed);
    }

    void cuts(const QString& at, QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty() &&
                label->width() < label->minimumSizeHint().width())
                cut(at, label->text(), label->width(), label->minimumSizeHint().width());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!button->text().isEmpty() && button->width() < buttonTextWidth(button))
                cut(at, button->text(), button->width(), buttonTextWidth(button));
        } else if (qobject_cast<QCheckBox*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr) {
            auto* button = static_cast<QAbstractButton*>(widget);
            if (button->width() < button->sizeHint().width()) cut(at, button->text(), button->width(), button->sizeHint().width());
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty() &&
                tool->width() < tool->sizeHint().width())
                cut(at, tool->text(), tool->width(), tool->sizeHint().width());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            if (!box->title().isEmpty() && box->width() < box->minimumSizeHint().width())
                cut(at, box->title(), box->width(), box->minimumSizeHint().width());
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QRect tab = bar->tabRect(i);
                const int needed = TabBarMeasure::tabHint(bar, i).width();
                if (tab.width() < needed || tab.right() >= bar->width())
                    cut(at + QStringLiteral(":tab%1").arg(i), bar->tabText(i), tab.width(), needed);
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* menu : bar->actions()) {
                const QRect place = bar->actionGeometry(menu);
                if (menu->isVisible() && (place.isEmpty() || place.right() >= bar->width()))
                    cut(at + QLatin1Char(':') + menu->menu()->objectName(), menu->text(), place.width(),
                        bar->fontMetrics().size(Qt::TextShowMnemonic, menu->text()).width());
            }
        }
    }

    Walk& walk_;
};

// ---- telling a text left in English from one that reads the same in the language ------------------

// Names that read the same in every language: the program's and its maker's, the emulators', the
// other launchers', the systems' and a few abbreviations.
const QStringList kNames = {"Quorvane", "Velmora Software", "Velmora", "DOSBox Staging", "DOSBox-X", "DOSBox",
                            "ScummVM", "GOG.com", "GOG", "LaunchBox", "eXoDOS", "D-Fend Reloaded", "DBGL",
                            "Lutris", "Boxer", "Flatpak", "MS-DOS", "DOS", "Linux", "Windows", "OK", "MIT",
                            "Pentium", "MHz", "KB", "MB", "GB", "CPU", "CD", "ID"};

// Words that are the same in the language as in English, each checked with a dictionary; a text
// that is one of them (without its "&", ":" or "...") may read as in English.
const std::map<QString, QStringList> kSameWords = {
    {"cs", {"Status"}},
    {"de", {"Name", "Genre", "Details", "Information", "Filter", "Version", "Status", "Start", "Normal"}},
    {"es", {"Error", "General", "Normal", "No"}},
    {"fr", {"Genre", "Information", "Confirmation", "Description", "Options", "Notes", "Version", "Type", "Date",
            "Source", "Normal", "Installation", "Image", "Images"}},
    {"it", {"Editor", "Normal", "File", "Computer"}},
    {"pl", {"Status", "Filtr"}},
    {"pt_BR", {"Status", "Normal", "Editor"}},
    {"ru", {}},
};

// True when the text holds words to translate once the data of the fixtures, names, paths, file
// names, keys, numbers and placeholders are taken out.
bool holdsWords(QString text, const QStringList& data, const QString& code) {
    text.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    QString bare = text.trimmed();
    bare.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|:)$")));
    const auto same = kSameWords.find(code);
    if (same != kSameWords.end() && same->second.contains(bare)) return false;
    for (const QString& piece : data) text.replace(piece, QStringLiteral(" "));
    for (const QString& name : kNames)
        text.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name))), QStringLiteral(" "));
    static const QRegularExpression notWords(QStringLiteral(
        "https?://\\S+"                       // addresses
        "|\\S*[/\\\\]\\S*"                    // paths
        "|\\b[\\w-]+\\.[A-Za-z0-9]{1,4}\\b"   // file names
        "|%\\w+"                              // placeholders
        "|--?\\w[\\w-]*"                      // command-line options
        "|\\b\\w*[\\d_]\\w*\\b"));            // keys and numbers: sb16, svga_s3, 1.9
    text.replace(notWords, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    return word.match(text).hasMatch();
}

// ---- the fixtures -----------------------------------------------------------------------------------

// Names no window uses as a word of its own, so that taking them out of a text leaves its words.
const char* const kGroups[] = {"Arcadia", "Kitbag"};
struct FixtureEntry {
    const char* name;
    int group;
    const char* program;
    const char* description;
};
const FixtureEntry kEntries[] = {{"Alpha", 0, "/dos/ALPHA/ALPHA.EXE", "First one"},
                                 {"Beta", 0, "/dos/BETA/BETA.EXE", "Second one"},
                                 {"Gamma", 1, "/dos/TOOLS/GAMMA.COM", "A tool"}};

// What the import dialog offers: a program for each reason the scan gives, a ScummVM game and an
// archive.
std::vector<ProgramCandidate> importCandidates() {
    struct Row {
        const char* name;
        const char* program;
        ChoiceReason reason;
        ProgramCandidate::Kind kind;
    };
    const Row rows[] = {{"Keen", "/games/KEEN/KEEN1.EXE", ChoiceReason::OnlyProgram, ProgramCandidate::Kind::Program},
                        {"Doom", "/games/DOOM/DOOM.EXE", ChoiceReason::NamedLikeFolder, ProgramCandidate::Kind::Program},
                        {"Lemmings", "/games/LEMMINGS/START.BAT", ChoiceReason::Launcher, ProgramCandidate::Kind::Program},
                        {"Tyrian", "/games/TYRIAN/TYRIAN.EXE", ChoiceReason::FirstOfKind, ProgramCandidate::Kind::Program},
                        {"Zork", "/games/ZORK/ZORK.EXE", ChoiceReason::Given, ProgramCandidate::Kind::Program},
                        {"Sky", "/games/SKY/SKY.DNR", ChoiceReason::ScummvmGame, ProgramCandidate::Kind::Program},
                        {"Ultima", "/gog/Ultima/ULTIMA.EXE", ChoiceReason::GogGame, ProgramCandidate::Kind::GogGame},
                        {"Prince", "/downloads/prince.zip", ChoiceReason::Archive, ProgramCandidate::Kind::Archive}};
    std::vector<ProgramCandidate> candidates;
    for (const Row& row : rows) {
        ProgramCandidate c;
        c.name = row.name;
        c.executable = row.program;
        c.folder = QFileInfo(QString::fromLatin1(row.program)).path().toStdString();
        c.programs = {row.program};
        c.reason = row.reason;
        c.kind = row.kind;
        if (row.reason == ChoiceReason::ScummvmGame) {
            c.scummvmGameId = "sky";
            c.scummvmDescription = "Beneath a Steel Sky";
            c.inScummvm = true;
        }
        candidates.push_back(c);
    }
    candidates[1].programs.push_back("/games/DOOM/SETUP.EXE");
    return candidates;
}

}  // namespace

// The offscreen platform's notes on what it does not do (raise, grab the keyboard) say nothing here.
static QtMessageHandler testsHandler = nullptr;
static void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) testsHandler(type, context, message);
}

class TranslationsTest : public QObject {
    Q_OBJECT

    FakeDialogs answers_;
    ModalHelpers modals_;
    std::map<QString, Walk> walks_;  // by language code; English: ""
    QStringList data_;               // the fixtures' texts, longest first
    QSet<QString> names_;            // whole texts that are names

    // The walk in a language, made at its first need.
    const Walk& walkIn(const QString& code);
    void walkEverything(Walk& walk);
    template <class Dialog>
    void lookAtModal(MainWindow& window, const char* action, const QString& scope, Walker& look,
                     const std::function<void(Dialog&)>& more = {});
    void keepData(const std::string& text) {
        if (!text.empty()) data_ << QString::fromStdString(text);
    }
    static void languageRows();
    QStringList knownEnglishClashes() const;

private slots:
    void initTestCase() { testsHandler = qInstallMessageHandler(quietPlatform); }
    void init() {
        answers_.clear();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(answers_, modals_); }

    void chosenLanguage_data();
    void chosenLanguage();
    void systemLanguagesFromTheEnvironment_data();
    void systemLanguagesFromTheEnvironment();
    void installedLanguageShowsItsTexts();
    void everyTextIsTranslated_data() { languageRows(); }
    void everyTextIsTranslated();
    void acceleratorsAreUnique_data();
    void acceleratorsAreUnique();
    void nothingIsCut_data();
    void nothingIsCut();
};

// ---- which language ---------------------------------------------------------------------------------

void TranslationsTest::chosenLanguage_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("setting wins") << "fr" << QStringList{"de-DE", "de"} << "fr";
    QTest::newRow("setting en over a German system") << "en" << QStringList{"de-DE"} << "";
    QTest::newRow("setting of no translation: the system's") << "xx" << QStringList{"de-DE"} << "de";
    QTest::newRow("no setting: the system's") << "" << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("English system") << "" << QStringList{"en-US", "en"} << "";
    QTest::newRow("locale form") << "" << QStringList{"de_DE.UTF-8"} << "de";
    QTest::newRow("locale form with a modifier") << "" << QStringList{"de_DE@euro"} << "de";
    QTest::newRow("country with a file") << "" << QStringList{"pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("country without a file") << "" << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("first usable of several") << "" << QStringList{"xx", "C", "pt_PT", "fr"} << "pt_BR";
    QTest::newRow("unknown ones skipped") << "" << QStringList{"sv-SE", "nl", "it"} << "it";
    QTest::newRow("English before a translation") << "" << QStringList{"en-GB", "de"} << "";
    QTest::newRow("none usable") << "" << QStringList{"sv-SE", "ja"} << "";
    QTest::newRow("C") << "" << QStringList{"C"} << "";
    QTest::newRow("POSIX") << "" << QStringList{"POSIX"} << "";
    QTest::newRow("nothing") << "" << QStringList{} << "";
}

void TranslationsTest::chosenLanguage() {
    QFETCH(QString, setting);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(setting, system), chosen);
}

void TranslationsTest::systemLanguagesFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=value; the others of the four unset
    QTest::addColumn<QString>("chosen");
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_ALL over both") << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR", "LC_ALL=it_IT.UTF-8"} << "it";
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr"} << "fr";
    QTest::newRow("LANGUAGE's first usable") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=sv:pt_PT:fr"} << "pt_BR";
    QTest::newRow("LANGUAGE naming English first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "";
    QTest::newRow("English locale") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("C") << QStringList{"LANG=C"} << "";
    QTest::newRow("C.UTF-8 over LANGUAGE") << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de", "LANG=de_DE.UTF-8"} << "";
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX", "LANGUAGE=fr"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
}

void TranslationsTest::systemLanguagesFromTheEnvironment() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the system's own list of languages is read here");
#endif
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<QByteArray, std::optional<QByteArray>> before;
    for (const char* name : names) {
        before[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        qunsetenv(name);
    }
    for (const QString& setting : environment) qputenv(setting.section('=', 0, 0).toLatin1(), setting.section('=', 1).toLatin1());
    const QString got = chooseLanguage(QString(), systemLanguages());
    for (const auto& [name, value] : before) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
    QCOMPARE(got, chosen);
}

// The program's own loading: the files beside it, Qt's texts with them, the core's texts through
// the same lookup. English loads nothing.
void TranslationsTest::installedLanguageShowsItsTexts() {
    QVERIFY(installTranslations(QString()));
    QVERIFY(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    QVERIFY(!installTranslations(QStringLiteral("xx")));
    QVERIFY(installTranslations(QStringLiteral("de")));
    const QList<QTranslator*> installed = QCoreApplication::instance()->findChildren<QTranslator*>();
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const bool coreFollows = QString::fromUtf8(Texts::Tr(Texts::CaptionWarning)) == uiText(Texts::CaptionWarning);
    for (QTranslator* translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Texts::SetTextLookup(nullptr);
    QCOMPARE(installed.size(), 2);  // ours and Qt's own
    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QVERIFY(coreFollows);
}

// ---- the walk ---------------------------------------------------------------------------------------

void TranslationsTest::languageRows() {
    QTest::addColumn<QString>("code");
    for (const LanguageChoice& language : availableLanguages())
        if (!language.code.isEmpty()) QTest::newRow(qPrintable(language.code)) << language.code;
}

const Walk& TranslationsTest::walkIn(const QString& code) {
    auto found = walks_.find(code);
    if (found != walks_.end()) return found->second;
    Walk& walk = walks_[code];
    Language language(code);
    if (!code.isEmpty() && !language.loaded()) {
        QTest::qFail(qPrintable(QStringLiteral("quorvane_%1.qm cannot be read in %2").arg(code, walkedFolder())),
                     __FILE__, __LINE__);
        return walk;
    }
    walkEverything(walk);
    return walk;
}

template <class Dialog>
void TranslationsTest::lookAtModal(MainWindow& window, const char* action, const QString& scope, Walker& look,
                                   const std::function<void(Dialog&)>& more) {
    bool seen = false;
    whenModalOpens<Dialog>(modals_, [&](Dialog& dialog) {
        seen = true;
        look.window(scope, &dialog);
        if (more) more(dialog);
        dialog.reject();
    });
    QAction* command = findAction(&window, action);
    QVERIFY2(command != nullptr && command->isEnabled(), action);
    command->trigger();
    QVERIFY2(seen, qPrintable(scope + QStringLiteral(" did not open")));
    QVERIFY2(!modals_.leftOpen() && modals_.pending().isEmpty(), qPrintable(scope));
    modals_.settle();
}

void TranslationsTest::walkEverything(Walk& walk) {
    Walker look(walk);
    TestFolder folder;
    folder.writeSettings();
    Catalog catalog;
    for (const char* group : kGroups) catalog.groups.push_back(group);
    for (const FixtureEntry& e : kEntries) {
        catalog.entries.push_back(makeEntry(e.name, e.group, e.program, {}, {}, {}, e.description));
        for (const char* text : {e.name, e.program, e.description}) keepData(text);
    }
    for (const char* group : kGroups) keepData(group);
    // The window's title is the program's name; the languages are named in themselves.
    keepData(Texts::AppTitle);
    keepData(Texts::AppVersionText);
    for (const LanguageChoice& language : availableLanguages()) names_.insert(language.name);
    folder.writeCatalogFile(catalog);
    keepData(folder.bytes());

    {
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.afterFirstPaint();
        look.window(QStringLiteral("main window"), &window);
        for (QAction* top : window.menuBar()->actions())
            look.menu(QStringLiteral("menu ") + top->menu()->objectName(), top->menu());
        look.menu(QStringLiteral("entry menu"), child<QMenu>(window, "entryMenu"));
        look.menu(QStringLiteral("tool bar menu"), child<QMenu>(window, "toolBarMenu"));

        // The details view's header and the menu of its columns.
        TRIGGER_ACTION(window, "detailsAction");
        look.window(QStringLiteral("main window, details"), &window);
        QHeaderView* header = child<QTreeView>(window, "detailsView")->header();
        const QPoint at(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &menuEvent);
        auto* columns = child<QMenu>(window, "columnsMenu");
        QVERIFY2(columns != nullptr, "the columns menu did not open");
        look.menu(QStringLiteral("columns menu"), columns);
        columns->close();
        TRIGGER_ACTION(window, "largeIconsAction");

        // The filter field's menu (it runs its own loop), and the count and group while filtering.
        auto* filterEdit = child<QLineEdit>(window, "filterEdit");
        bool menuSeen = false;
        QTimer::singleShot(0, this, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuSeen = true;
                look.menu(QStringLiteral("filter field menu"), menu);
                menu->close();
            }
        });
        emit filterEdit->customContextMenuRequested(QPoint(5, 5));
        QVERIFY2(menuSeen, "the filter field's menu did not open");
        filterEdit->setText(QStringLiteral("a"));
        look.window(QStringLiteral("main window, filtering"), &window);
        filterEdit->clear();

        // The Pictures pane beside the selected entry.
        window.entryList().selectRow(0);
        TRIGGER_ACTION(window, "showPicturesAction");
        look.window(QStringLiteral("main window, pictures"), &window);
        TRIGGER_ACTION(window, "showPicturesAction");

        // The dialogs, opened by their commands as a user opens them.
        lookAtModal<EntryDialog>(window, "addEntryAction", QStringLiteral("Add New Entry"), look);
        lookAtModal<EntryDialog>(window, "editEntryAction", QStringLiteral("Edit Entry"), look);
        lookAtModal<EntryOptionsDialog>(window, "entryOptionsAction", QStringLiteral("DOSBox Options"), look,
                                        [&](EntryOptionsDialog& dialog) {
                                            dialog.engineCombo->setCurrentIndex(1);
                                            QVERIFY(dialog.scummvmGameIdEdit->isVisible());
                                            look.window(QStringLiteral("ScummVM Options"), &dialog);
                                        });
        lookAtModal<GameInfoDialog>(window, "gameInfoAction", QStringLiteral("Game Info"), look);
        lookAtModal<SavedGamesDialog>(window, "savedGamesAction", QStringLiteral("Saved Games"), look);
        lookAtModal<SettingsDialog>(window, "settingsAction", QStringLiteral("Settings"), look);
        lookAtModal<MissingProgramsDialog>(window, "findMissingAction", QStringLiteral("Find Missing Programs"), look);
        // The people the About box thanks are named as they are named.
        lookAtModal<AboutDialog>(window, "aboutAction", QStringLiteral("About"), look,
                                 [&](AboutDialog& dialog) { names_.insert(dialog.peopleLabel->text()); });

        // The import's dialog with a program for each reason, and Import Library with each kind's
        // page after a read of a small library of that kind.
        {
            const std::vector<ProgramCandidate> candidates = importCandidates();
            for (const ProgramCandidate& c : candidates) {
                keepData(c.name);
                keepData(c.executable);
                keepData(c.folder);
                keepData(c.scummvmDescription);
                for (const std::string& program : c.programs) keepData(program);
            }
            ImportDialog dialog(candidates, {"Arcadia", "Kitbag"}, QStringLiteral("Arcadia"), &window);
            dialog.show();
            look.window(QStringLiteral("Import Programs"), &dialog);
        }
        // The first start's offer of the programs found, a DOSBox and a ScummVM.
        {
            FoundPrograms found;
            found.dosbox.push_back({"/usr/bin/dosbox", DosboxVariant::Classic, false, "0.74-3"});
            found.dosbox.push_back({"/opt/staging/dosbox", DosboxVariant::Staging, false, "0.83.0"});
            found.scummvm.push_back({{"/usr/games/scummvm", {}, false}, "2.7.0"});
            for (const char* text : {"/usr/bin", "/opt/staging", "/usr/games/scummvm"}) keepData(text);
            SetupOfferDialog dialog(&window, found);
            dialog.show();
            look.window(QStringLiteral("Set Up DOSBox"), &dialog);
        }
        {
            LibraryImportDialog dialog({}, folder.bytes(QStringLiteral("no-home")), &window);
            dialog.show();
            look.window(QStringLiteral("Import Library"), &dialog);
            for (const LibraryKindTitle& kind : libraryKindTitles()) {
                const LibraryFixture library =
                    makeLibrary(kind.kind, folder.bytes(QStringLiteral("libraries/%1").arg(QString::fromLatin1(kind.name))));
                for (const auto* texts : {&library.names, &library.groups, &library.programs, &library.folders})
                    for (const std::string& text : *texts) keepData(text);
                keepData(library.root);
                LibraryPage* page = dialog.page(kind.kind);
                for (int row = 0; row < dialog.kindList->count(); ++row)
                    if (dialog.pages->widget(row) == page) dialog.kindList->setCurrentRow(row);
                page->folderEdit->setText(QString::fromStdString(library.root));
                page->readButton->click();
                QVERIFY2(QTest::qWaitFor([page] { return !page->isReading(); }, 20000), kind.name);
                look.window(QStringLiteral("Import Library, %1").arg(QString::fromLatin1(kind.name)), &dialog);
            }
        }
        window.close();
    }

    // The window of an empty catalog.
    TestFolder empty;
    empty.writeSettings();
    MainWindow window(empty.locations());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    look.window(QStringLiteral("empty main window"), &window);
    window.close();

    std::sort(data_.begin(), data_.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    data_.removeDuplicates();
}

// ---- the checks -------------------------------------------------------------------------------------

// Every text the English walk shows is translated where the language walk shows it, unless it
// holds no words (names, paths, keys, the fixtures' data) or is a word the language shares; keys
// stay as they are.
void TranslationsTest::everyTextIsTranslated() {
    QFETCH(QString, code);
    const Walk& english = walkIn(QString());
    if (QTest::currentTestFailed()) return;
    const Walk& walk = walkIn(code);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(!english.texts.empty(), "the English walk found no texts");
    std::map<QString, QStringList> untranslated;  // text -> where
    QStringList translatedKeys;
    int compared = 0;
    for (const auto& [where, text] : walk.texts) {
        const auto shown = english.texts.find(where);
        if (shown == english.texts.end()) continue;
        ++compared;
        if (english.keys.count(where) != 0) {
            if (text != shown->second) translatedKeys << QStringLiteral("%1: '%2' became '%3'").arg(where, shown->second, text);
            continue;
        }
        if (text == shown->second && !names_.contains(text) && holdsWords(text, data_, code)) untranslated[text] << where;
    }
    QVERIFY2(compared * 10 >= int(english.texts.size()) * 9,
             qPrintable(QStringLiteral("the walks differ: %1 of %2 places compared").arg(compared).arg(english.texts.size())));
    QStringList report;
    for (const auto& [text, wheres] : untranslated)
        report << QStringLiteral("'%1' (%2%3)").arg(text, wheres.first(),
                                                   wheres.size() > 1 ? QStringLiteral(" and %1 more").arg(wheres.size() - 1) : QString());
    if (!translatedKeys.isEmpty()) report << QStringLiteral("keys translated:") << translatedKeys;
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("%1 texts not translated:\n").arg(untranslated.size()) + report.join('\n')));
}

void TranslationsTest::acceleratorsAreUnique_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << QString();
    for (const LanguageChoice& language : availableLanguages())
        if (!language.code.isEmpty()) QTest::newRow(qPrintable(language.code)) << language.code;
}

// The English clashes the program has always had; a translation has none.
QStringList TranslationsTest::knownEnglishClashes() const { return {}; }

void TranslationsTest::acceleratorsAreUnique() {
    QFETCH(QString, code);
    const Walk& walk = walkIn(code);
    if (QTest::currentTestFailed()) return;
    QStringList clashes = walk.clashes;
    clashes.removeDuplicates();
    if (code.isEmpty())
        for (const QString& known : knownEnglishClashes()) clashes.removeAll(known);
    QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("accelerators used twice:\n") + clashes.join('\n')));
}

void TranslationsTest::nothingIsCut_data() { acceleratorsAreUnique_data(); }

void TranslationsTest::nothingIsCut() {
    QFETCH(QString, code);
    const Walk& walk = walkIn(code);
    if (QTest::currentTestFailed()) return;
    QStringList cuts = walk.cuts;
    cuts.removeDuplicates();
    QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("texts cut short:\n") + cuts.join('\n')));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
