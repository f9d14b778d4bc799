// The Settings dialog: shows the DOSBox options and lets the user change them. The caller saves
// and applies what Values() returns after OK.
#pragma once

#include <QDialog>

#include "core/DosboxSettings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* owner = nullptr);

    // Copies the options into the controls (the drive-letter list is filled here).
    void setValues(const DosboxSettings& values);
    // The options as the controls hold them; the folder as typed, line breaks turned into blanks.
    DosboxSettings values() const;

    QWidget* buttonPanel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QWidget* pagePanel = nullptr;
    QTabWidget* pages = nullptr;
    QWidget* generalPage = nullptr;
    QGroupBox* dosboxFolderGroup = nullptr;
    QLabel* folderLabel = nullptr;
    QLineEdit* folderEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QGroupBox* configOptionsGroup = nullptr;
    QLabel* driveLetterLabel = nullptr;
    QComboBox* driveLetterCombo = nullptr;
    QCheckBox* fullScreenCheck = nullptr;
    QCheckBox* keepAspectCheck = nullptr;
    QCheckBox* hideConsoleCheck = nullptr;
    QCheckBox* autoCloseCheck = nullptr;

public slots:
    void browseFolder();

private:
    char driveLetter_ = 'C';  // kept when the list has no selection
};
