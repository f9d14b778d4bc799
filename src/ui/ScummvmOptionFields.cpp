#include "ui/ScummvmOptionFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

// A text of the fields, marked with the dialog's context, in the user's language.
QString shownText(const char* text) { return QCoreApplication::translate("EntryOptionsDialog", text); }

QLabel* addRow(QWidget* parent, QFormLayout* form, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    form->addRow(label, field);
    return label;
}

}  // namespace

ScummvmOptionFields::ScummvmOptionFields(QWidget* parent, QFormLayout* form) {
    gameIdEdit = new QLineEdit(parent);
    gameIdEdit->setObjectName(QStringLiteral("scummvmGameIdEdit"));
    //: shown in the empty field; "--detect" and "sky" stay as they are
    gameIdEdit->setPlaceholderText(
        QCoreApplication::translate("EntryOptionsDialog", "as ScummVM's --detect names it, for example sky"));
    //: ScummVM's short name of a game
    addRow(parent, form, QCoreApplication::translate("EntryOptionsDialog", "&Game id:"), gameIdEdit);

    languageCombo = makeCombo(parent, "scummvmLanguageCombo");
    const struct {
        const char* caption;
        const char* code;
    } languages[] = {
        //: a game's language in ScummVM: its code before the colon stays as it is
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "en: English"), "en"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "gb: English (Great Britain)"), "gb"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "us: English (US)"), "us"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "de: German"), "de"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "fr: French"), "fr"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "it: Italian"), "it"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "es: Spanish"), "es"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "nl: Dutch"), "nl"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "pt: Portuguese"), "pt"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "br: Portuguese (Brazil)"), "br"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "se: Swedish"), "se"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "da: Danish"), "da"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "fi: Finnish"), "fi"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "nb: Norwegian"), "nb"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "pl: Polish"), "pl"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "cs: Czech"), "cs"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "hu: Hungarian"), "hu"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "ru: Russian"), "ru"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "el: Greek"), "el"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "he: Hebrew"), "he"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "ja: Japanese"), "ja"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "ko: Korean"), "ko"},
        {QT_TRANSLATE_NOOP("EntryOptionsDialog", "zh: Chinese"), "zh"}};
    for (const auto& language : languages)
        languageCombo->addItem(shownText(language.caption), QString::fromLatin1(language.code));
    languageCombo->setToolTip(
        QCoreApplication::translate("EntryOptionsDialog", "the game's language, for a game that comes in several"));
    //: the game's language (not the window's)
    addRow(parent, form, QCoreApplication::translate("EntryOptionsDialog", "L&anguage:"), languageCombo);

    graphicsModeCombo = makeCombo(parent, "scummvmGraphicsModeCombo");
    graphicsModeCombo->addItems({QStringLiteral("opengl"), QStringLiteral("surfacesdl")});
    addRow(parent, form, QCoreApplication::translate("EntryOptionsDialog", "Gra&phics mode:"), graphicsModeCombo);

    subtitlesCheck = new QCheckBox(QCoreApplication::translate("EntryOptionsDialog", "Show s&ubtitles"), parent);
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
        //: "--detect" stays as it is
        return id.empty() ? QCoreApplication::translate("EntryOptionsDialog",
                                                        "Please type the game id, as ScummVM's --detect names the game.")
                          : QCoreApplication::translate("EntryOptionsDialog", "ScummVM cannot take this game id: %1")
                                .arg(Local(id));
    }
    for (QComboBox* combo : {languageCombo, graphicsModeCombo}) {
        const std::string value = comboValue(combo);
        if (!value.empty() && !IsScummvmWord(value)) {
            combo->setFocus();
            return QCoreApplication::translate("EntryOptionsDialog", "ScummVM cannot take this setting: %1").arg(Local(value));
        }
    }
    return {};
}
