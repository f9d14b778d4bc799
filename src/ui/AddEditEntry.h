// The entry dialog: the one place where a catalog entry is typed or changed. It never changes
// the catalog itself; the command that shows it reads its fields after OK.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QStringList>

class Catalog;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The NOICON placeholder at 32 x 32 (a null pixmap when the resource is missing).
QPixmap NoIconPixmap(qreal devicePixelRatio = 1.0);

// Loads an icon file (.ico only, whatever its name says) as a 32 x 32 pixmap; null on any failure.
QPixmap LoadIconFilePixmap(const QString& path, qreal devicePixelRatio = 1.0);

class TfmAddEditEntry : public QDialog {
    Q_OBJECT

public:
    explicit TfmAddEditEntry(QWidget* owner = nullptr);

    // What the OK check needs: the catalog to look a name up in (may be null: no entries) and
    // whether the dialog serves Edit Entry (no duplicate question then).
    void SetEditContext(const Catalog* catalog, bool editMode);

    // Fills the drop-down list of cmbGroup; the group text stays as it is (no group preselected).
    void LoadGroupList(const QStringList& groups);

    // Shows the NOICON placeholder in the preview (Add New Entry starts with it).
    void ShowNoIcon();

    // The form's controls; the commands fill and read them directly.
    QLabel* laName = nullptr;
    QLineEdit* edName = nullptr;
    QLabel* laGroup = nullptr;
    QComboBox* cmbGroup = nullptr;
    QLabel* laPathToExecutable = nullptr;
    QLineEdit* edPathToExecutable = nullptr;
    QPushButton* btBrowseExecutable = nullptr;
    QLabel* laParameters = nullptr;
    QLineEdit* edParameters = nullptr;
    QLabel* imgIcon = nullptr;
    QLabel* laPathToIcon = nullptr;
    QLineEdit* edPathToIcon = nullptr;
    QPushButton* btBrowseIcon = nullptr;
    QLabel* laUserManual = nullptr;
    QLineEdit* edUserManual = nullptr;
    QPushButton* btBrowseManual = nullptr;
    QLabel* laDescription = nullptr;
    QLineEdit* edDescription = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    // Filters of the three open-file dialogs, in Qt form.
    static QString ExecutableFilter();
    static QString IconFilter();
    static QString ManualFilter();

public slots:
    void edNameChange();
    void edPathToIconChange();
    void btBrowseExecutableClick();
    void btBrowseIconClick();
    void btBrowseManualClick();
    void btOkClick();

private:
    void BrowseInto(QLineEdit* field, const QString& filter, const QString& defaultSuffix);

    const Catalog* catalog_ = nullptr;
    bool editMode_ = false;
    QPixmap noIcon_;  // the NOICON placeholder as last drawn, for noIconRatio_
    qreal noIconRatio_ = 0;
};
