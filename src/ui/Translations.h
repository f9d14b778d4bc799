// The window in the user's language: the translations chosen at start (the Language setting, else
// the system's languages), Qt's own texts with them, and the core's texts through the same lookup.
#pragma once

#include <QString>

#include <vector>

// A text of Texts.h (or another marked with context "Texts") in the user's language.
QString uiText(const char* text);

// A language Quorvane's texts exist in: its code as in the file names ("de", "pt_BR") and its
// name in itself ("Deutsch").
struct LanguageChoice {
    QString code;
    QString name;
};
// English first, then the translations in the order of their codes.
const std::vector<LanguageChoice>& availableLanguages();

// The language to show: `setting` when it names one of availableLanguages(), else the first of
// `systemLanguages` (as systemLanguages() gives them: "de-DE", "de_DE", "de_DE.UTF-8") that has a
// translation or is English. Empty for English.
QString chooseLanguage(const QString& setting, const QStringList& systemLanguages);

// The user's languages, first the most wanted, for chooseLanguage. On Linux and the other Unix
// systems as gettext reads the environment: LANGUAGE's list ("fr:de") unless the messages locale
// (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, which means English; without LANGUAGE that
// locale. Elsewhere the system's own list (QLocale::uiLanguages).
QStringList systemLanguages();

// Loads the program's and Qt's translations for `code` (chooseLanguage's answer) into the
// application and lets the core's texts follow; nothing for English. Returns false when the
// program's translation file could not be read.
bool installTranslations(const QString& code);

// Where the translation files are: "translations" beside the program, else
// "../share/quorvane/translations" from it (an installed program).
QString translationsFolder();
