/*
 * Picks the language of the texts and loads it. The list from systemLanguages() goes with the
 * user's setting into chooseLanguage(), whose code installTranslations() turns into files read
 * from translationsFolder(). An empty code means English throughout: nothing is loaded and the
 * source texts show. Once a translation is loaded, two lookup functions are handed to the core,
 * one of which keeps the texts it has made. Those are not made anew, so the language is meant to
 * be installed once, at start.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/Translate.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// The core's texts as UTF-8, each made once and kept for the program's life.
const char* lookupForCore(const char* context, const char* source) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::string> made;
    // The separator keeps pairs apart that would otherwise join to the same key, such as "ab" with
    // "c" and "a" with "bc".
    std::string key = std::string(context) + '\x1f' + source;
    // The lock covers both search and insertion, so two threads asking for the same new text
    // cannot change the map at once.
    const std::lock_guard lock(guard);
    auto found = made.find(key);
    if (found == made.end()) {
        const QString shown = QCoreApplication::translate(context, source);
        found = made.emplace(std::move(key), shown.toUtf8().toStdString()).first;
    }
    // The pointer stays good after the lock is released: an unordered_map does not move its
    // elements when it grows, and no entry is erased or changed here.
    return found->second.c_str();
}

// The program's translation, once loaded; the counted texts ask it for their form directly, as
// QCoreApplication::translate would fill the count in.
QTranslator* programTranslation = nullptr;

std::string countedLookupForCore(const char* context, const char* source, int n) {
    // The count picks the plural form. With no translation loaded, or none for this text, the
    // source comes back unchanged whatever n is.
    const QString form = programTranslation ? programTranslation->translate(context, source, nullptr, n) : QString();
    return form.isEmpty() ? std::string(source) : form.toUtf8().toStdString();
}

// "de-DE", "de_DE.UTF-8" and "de_DE@euro" as "de_DE".
QString normalised(QString language) {
    language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool hasTranslation(const QString& code) {
    // The match is exact, so codes must be normalised first. An empty code is found too, as the
    // entry for English.
    for (const LanguageChoice& language : availableLanguages())
        if (language.code == code) return true;
    return false;
}

}  // namespace

QString uiText(const char* text) { return QCoreApplication::translate("Texts", text); }

const std::vector<LanguageChoice>& availableLanguages() {
    static const std::vector<LanguageChoice> languages = {
        {QString(), QStringLiteral("English")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return languages;
}

QString chooseLanguage(const QString& setting, const QStringList& systemLanguages) {
    if (!setting.isEmpty()) {
        // English has an empty code in the list, so "en" would not be found there and is tested by
        // itself. A setting that names no known language falls through to the system's list.
        if (setting == QLatin1String("en")) return QString();
        if (hasTranslation(setting)) return setting;
    }
    for (const QString& given : systemLanguages) {
        const QString language = normalised(given);
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        // English ends the search, as the program's own texts serve it: "en_US" before "de" gives
        // English, not German. Otherwise "de_AT" falls back to "de", and "nl_NL" followed by "fr"
        // gives "fr".
        if (base == QLatin1String("en")) return QString();
        if (hasTranslation(language)) return language;
        if (hasTranslation(base)) return base;
        // A country we have no file for (pt_PT) reads its language's other translation.
        for (const LanguageChoice& choice : availableLanguages())
            if (!choice.code.isEmpty() && choice.code.section(QLatin1Char('_'), 0, 0) == base) return choice.code;
    }
    return QString();
}

QStringList systemLanguages() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QString messages;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(name);
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (!messages.isEmpty()) break;
    }
    const QString locale = normalised(messages);
    // As gettext reads them: the C locale shows the program's own texts whatever LANGUAGE says
    // (LC_ALL=C for English output); Qt's uiLanguages() would follow LANGUAGE even then.
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return {QStringLiteral("C")};
    // The entries are passed on as they stand, since chooseLanguage() normalises them.
    const QStringList listed = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return listed.isEmpty() ? QStringList{locale} : listed;
#else
    return QLocale::system().uiLanguages();
#endif
}

QString translationsFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    // This path is returned without a check that it exists; if it does not, loading fails and
    // installTranslations() returns false. From "/opt/x/bin" it is
    // "/opt/x/share/quorvane/translations".
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/quorvane/translations"));
}

bool installTranslations(const QString& code) {
    if (code.isEmpty()) return true;
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(QStringLiteral("quorvane_") + code, translationsFolder())) {
        delete program;
        return false;
    }
    // Qt's own texts (standard buttons, file dialogs): beside ours when shipped so, else Qt's.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // The second place is tried only when the first load fails. Without either file the program's
    // translation is still installed.
    if (qt->load(QStringLiteral("qtbase_") + code, translationsFolder()) ||
        qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Qt asks the translator installed last first, so the program's file wins over Qt's where both
    // hold a text.
    QCoreApplication::installTranslator(program);
    programTranslation = program;
    Texts::SetTextLookup(&lookupForCore);
    Texts::SetCountedTextLookup(&countedLookupForCore);
    return true;
}
