// The entry's Options dialog's fields for a ScummVM entry: the game id (as ScummVM's --detect
// prints it) and ScummVM's own settings for the entry (language, graphics mode, subtitles).
//
// A field starts as the options have it; an empty list field means "ScummVM's own choice". Only a
// field the user changed is put into the options.
#pragma once

#include <QString>

#include <string>

class EntryOptions;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

class ScummvmOptionFields {
public:
    // Makes the fields, children of `parent`, with their labels as rows of `form`.
    ScummvmOptionFields(QWidget* parent, QFormLayout* form);

    void setOptions(const EntryOptions& options);
    // Puts what the user changed in the fields into the options; true when anything changed.
    bool applyChanges(EntryOptions& options) const;
    // Why the fields cannot be written (the game id missing, or a game id, language or graphics mode
    // ScummVM could not take as one word of its command line), with the focus put on that field;
    // empty when they can.
    QString problem() const;

    QLineEdit* gameIdEdit = nullptr;
    QComboBox* languageCombo = nullptr;      // listed languages carry their code as Qt::UserRole
    QComboBox* graphicsModeCombo = nullptr;
    QCheckBox* subtitlesCheck = nullptr;

private:
    std::string shownGameId_;
    std::string shownLanguage_;
    std::string shownGraphicsMode_;
    bool shownSubtitles_ = false;
};
