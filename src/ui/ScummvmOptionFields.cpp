#include "ui/ScummvmOptionFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/EntryOptions.h"
#include "core/Scummvm.h"
#include "shell/LocalText.h"
#include "ui/UiText.h"

namespace {

QComboBox* makeCombo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    combo->addItem(QString());  // ScummVM's own choice
    return combo;
}

// A listed item's value (its Qt::UserRole data, else its text), else the typed text.
std::string comboValue(const QComboBox* combo) {
    const QString text = combo->currentText().trimmed();
    const int index = combo->findText(text);
    if (index >= 0 && combo->itemData(index).isValid()) return Bytes(combo->itemData(index).toString());
    return Bytes(text);
}

void setComboValue(QComboBox* combo, const std::string& value) {
    int index = combo->findData(Local(value));
    if (index < 0) index = combo->findText(Local(value));
    if (index >= 0) {
        combo->setCurrentIndex(index);
    } else {
        combo->setCurrentIndex(-1);
        combo->setEditText(Local(value));
    }
}

QLabel* addRow(QWidget* parent, QFormLayout* form, const char* caption, QWidget* field) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setBuddy(field);
    form->addRow(label, field);
    return label;
}

}  // namespace

ScummvmOptionFields::ScummvmOptionFields(QWidget* parent, QFormLayout* form) {
    gameIdEdit = new QLineEdit(parent);
    gameIdEdit->setObjectName(QStringLiteral("scummvmGameIdEdit"));
    gameIdEdit->setPlaceholderText(QStringLiteral("as ScummVM's --detect names it, for example sky"));
    addRow(parent, form, "&Game id:", gameIdEdit);

    languageCombo = makeCombo(parent, "scummvmLanguageCombo");
    const struct {
        const char* caption;
        const char* code;
    } languages[] = {{"en: English", "en"},   {"gb: English (Great Britain)", "gb"}, {"us: English (US)", "us"},
                     {"de: German", "de"},    {"fr: French", "fr"},                 {"it: Italian", "it"},
                     {"es: Spanish", "es"},   {"nl: Dutch", "nl"},                  {"pt: Portuguese", "pt"},
                     {"br: Portuguese (Brazil)", "br"}, {"se: Swedish", "se"},      {"da: Danish", "da"},
                     {"fi: Finnish", "fi"},   {"nb: Norwegian", "nb"},              {"pl: Polish", "pl"},
                     {"cs: Czech", "cs"},     {"hu: Hungarian", "hu"},              {"ru: Russian", "ru"},
                     {"el: Greek", "el"},     {"he: Hebrew", "he"},                 {"ja: Japanese", "ja"},
                     {"ko: Korean", "ko"},    {"zh: Chinese", "zh"}};
    for (const auto& language : languages)
        languageCombo->addItem(QString::fromLatin1(language.caption), QString::fromLatin1(language.code));
    languageCombo->setToolTip(QStringLiteral("the game's language, for a game that comes in several"));
    addRow(parent, form, "L&anguage:", languageCombo);

    graphicsModeCombo = makeCombo(parent, "scummvmGraphicsModeCombo");
    graphicsModeCombo->addItems({QStringLiteral("opengl"), QStringLiteral("surfacesdl")});
    addRow(parent, form, "Gra&phics mode:", graphicsModeCombo);

    subtitlesCheck = new QCheckBox(QStringLiteral("Show s&ubtitles"), parent);
    subtitlesCheck->setObjectName(QStringLiteral("scummvmSubtitlesCheck"));
    form->addRow(QString(), subtitlesCheck);
}

void ScummvmOptionFields::setOptions(const EntryOptions& options) {
    shownGameId_ = options.GameId();
    showStoredText(gameIdEdit, shownGameId_);
    shownLanguage_ = options.ScummvmLanguage();
    setComboValue(languageCombo, shownLanguage_);
    shownGraphicsMode_ = options.ScummvmGraphicsMode();
    setComboValue(graphicsModeCombo, shownGraphicsMode_);
    shownSubtitles_ = options.ScummvmSubtitles();
    subtitlesCheck->setChecked(shownSubtitles_);
}

bool ScummvmOptionFields::applyChanges(EntryOptions& options) const {
    bool changed = false;
    if (const std::string id = storedText(gameIdEdit); id != shownGameId_) {
        options.SetGameId(id);
        changed = true;
    }
    if (const std::string language = comboValue(languageCombo); language != shownLanguage_) {
        options.SetScummvmLanguage(language);
        changed = true;
    }
    if (const std::string mode = comboValue(graphicsModeCombo); mode != shownGraphicsMode_) {
        options.SetScummvmGraphicsMode(mode);
        changed = true;
    }
    if (subtitlesCheck->isChecked() != shownSubtitles_) {
        options.SetScummvmSubtitles(subtitlesCheck->isChecked());
        changed = true;
    }
    return changed;
}

QString ScummvmOptionFields::problem() const {
    const std::string id = storedText(gameIdEdit);
    if (!IsScummvmWord(id)) {
        gameIdEdit->setFocus();
        return id.empty() ? QStringLiteral("Please type the game id, as ScummVM's --detect names the game.")
                          : QStringLiteral("ScummVM cannot take this game id: ") + Local(id);
    }
    for (QComboBox* combo : {languageCombo, graphicsModeCombo}) {
        const std::string value = comboValue(combo);
        if (!value.empty() && !IsScummvmWord(value)) {
            combo->setFocus();
            return QStringLiteral("ScummVM cannot take this setting: ") + Local(value);
        }
    }
    return {};
}
