// The Game Info dialog, where the user keeps an entry's own details (genre, year, makers, series,
// rating, favourite mark, notes) and sees how often and how long it was played.
//
// The dialog edits the details it was given and gives back the bytes of every text the user left
// as shown. With a store set, OK writes the details there (nothing when nothing changed) and
// stays open after saying why a write failed; without one it only closes, for an entry that is
// not in the catalog yet.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

#include "core/GameInfo.h"
#include "core/PlayHistory.h"

class LibraryStore;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Played 3 times, last on 2027-01-02 10:40, 1 h 25 min in all" (the last start in local time),
// or "Never played".
QString playHistoryText(const PlayHistory& plays);

class GameInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit GameInfoDialog(QWidget* owner = nullptr);

    // Shows the details and the play history; the title names the entry (info.name).
    void setInfo(const GameInfo& info, const PlayHistory& plays);
    // The details as the fields hold them: name and program as given, unchanged texts as their
    // bytes, a year only when four digits stand in its field.
    GameInfo info() const;
    // Where OK writes; none: OK only closes.
    void setStore(LibraryStore* store) { store_ = store; }

    QLabel* genreLabel = nullptr;
    QLineEdit* genreEdit = nullptr;
    QLabel* yearLabel = nullptr;
    QLineEdit* yearEdit = nullptr;
    QLabel* developerLabel = nullptr;
    QLineEdit* developerEdit = nullptr;
    QLabel* publisherLabel = nullptr;
    QLineEdit* publisherEdit = nullptr;
    QLabel* seriesLabel = nullptr;
    QLineEdit* seriesEdit = nullptr;
    QLabel* ratingLabel = nullptr;
    QComboBox* ratingCombo = nullptr;  // "None", then "1" to "5"
    QCheckBox* favouriteCheck = nullptr;
    QLabel* notesLabel = nullptr;
    QPlainTextEdit* notesEdit = nullptr;
    QLabel* playedLabel = nullptr;
    QLineEdit* playedEdit = nullptr;  // read-only
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

public slots:
    void accept() override;

private:
    GameInfo given_;
    QString shownNotes_;  // the notes as the field showed them at first
    LibraryStore* store_ = nullptr;
};
