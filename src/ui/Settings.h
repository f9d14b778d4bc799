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

class TfmSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfmSettings(QWidget* owner = nullptr);

    // Copies the options into the controls (the drive-letter list is filled here).
    void SetValues(const DOSBoxSettingsValues& values);
    // The options as the controls hold them; the folder as typed, line breaks turned into blanks.
    DOSBoxSettingsValues Values() const;

    QWidget* pnBottom = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    QWidget* pnTop = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsGeneral = nullptr;
    QGroupBox* gbDOSBoxFolder = nullptr;
    QLabel* laFolderPath = nullptr;
    QLineEdit* edFolderPath = nullptr;
    QPushButton* btBrowse = nullptr;
    QGroupBox* gbConfigOptions = nullptr;
    QLabel* laDriveLetter = nullptr;
    QComboBox* cmbDriveLetter = nullptr;
    QCheckBox* cbFullScreen = nullptr;
    QCheckBox* cbKeepFullscreenAspect = nullptr;
    QCheckBox* cbHideConsole = nullptr;
    QCheckBox* cbAutoClose = nullptr;

public slots:
    void btBrowseClick();

private:
    char driveLetter_ = 'C';  // kept when the list has no selection
};
