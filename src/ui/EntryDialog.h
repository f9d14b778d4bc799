// The entry dialog: the one place where a catalog entry is typed or changed. It never changes
// the catalog itself; the command that shows it reads its fields after OK.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>

#include <string>

class Catalog;
struct CatalogEntry;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The NOICON placeholder at 32 x 32 (a null pixmap when the resource is missing).
QPixmap noIconPixmap(qreal devicePixelRatio = 1.0);

// Loads an icon file (.ico only, whatever its name says) as a 32 x 32 pixmap; null on any failure.
QPixmap loadIconFilePixmap(const std::string& path, qreal devicePixelRatio = 1.0);

class EntryDialog : public QDialog {
    Q_OBJECT

public:
    explicit EntryDialog(QWidget* owner = nullptr);

    // What the OK check needs: the catalog to look a name up in (may be null: no entries) and
    // whether the dialog serves Edit Entry (no duplicate question then).
    void setEditContext(const Catalog* catalog, bool editMode);

    // Fills the drop-down list of groupCombo; the group text stays as it is (no group preselected).
    void loadGroupList(const QStringList& groups);

    // Shows the NOICON placeholder in the preview (Add New Entry starts with it).
    void showNoIcon();

    // Fills the form from a record and the name of its group (empty: no group text), all as stored.
    // A field left as shown gives back its bytes exactly; a changed one is stored in the record's
    // encoding while every letter fits.
    void setEntry(const CatalogEntry& entry, const std::string& group);
    // The record as the form holds it (its group index left as -1): unchanged fields as they were
    // read, changed ones trimmed (but the description).
    CatalogEntry entry() const;
    // The group text as shown, and as it would be stored.
    QString groupText() const;
    std::string storedGroupText() const;

    // The form's controls.
    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* groupLabel = nullptr;
    QComboBox* groupCombo = nullptr;
    QLabel* executableLabel = nullptr;
    QLineEdit* executableEdit = nullptr;
    QPushButton* browseExecutableButton = nullptr;
    QLabel* parametersLabel = nullptr;
    QLineEdit* parametersEdit = nullptr;
    QLabel* iconPreview = nullptr;
    QLabel* iconLabel = nullptr;
    QLineEdit* iconEdit = nullptr;
    QPushButton* browseIconButton = nullptr;
    QLabel* manualLabel = nullptr;
    QLineEdit* manualEdit = nullptr;
    QPushButton* browseManualButton = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    // "DOSBox Options...": last in the Tab order; the command that shows the dialog answers it.
    QPushButton* optionsButton = nullptr;
    // "Game Info...": after "DOSBox Options..." in the Tab order; answered as that one is.
    QPushButton* gameInfoButton = nullptr;
    // "Saved Games...": last in the Tab order; answered as the two before it.
    QPushButton* savedGamesButton = nullptr;

    // Filters of the three open-file dialogs, in Qt form.
    static QString executableFilter();
    static QString iconFilter();
    static QString manualFilter();

signals:
    // The user asked for the entry's own DOSBox options.
    void optionsRequested();
    // The user asked for the entry's details (Game Info).
    void gameInfoRequested();
    // The user asked for the entry's saved games.
    void savedGamesRequested();

public slots:
    void onNameChanged();
    void onIconPathChanged();
    void browseExecutable();
    void browseIcon();
    void browseManual();
    void checkAndAccept();

private:
    void browseInto(QLineEdit* field, const QString& filter, const QString& defaultSuffix);

    const Catalog* catalog_ = nullptr;
    bool editMode_ = false;
    QPixmap noIcon_;  // the NOICON placeholder as last drawn, for noIconRatio_
    qreal noIconRatio_ = 0;
};
