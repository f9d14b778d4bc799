// The Settings dialog: showing the options, changing them as a person would, and browsing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "core/Translate.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/MainWindow.h"
#include "shell/DosboxVersionQuery.h"
#include "ui/SettingsDialog.h"
#include "ui/Translations.h"

namespace {

DosboxSettings make(const char* folder, char letter, bool full, bool aspect, bool hide, bool close) {
    DosboxSettings values;
    values.dosboxFolder = folder;
    values.driveLetter = letter;
    values.fullScreen = full;
    values.keepFullscreenAspect = aspect;
    values.hideConsole = hide;
    values.autoClose = close;
    return values;
}

bool same(const DosboxSettings& a, const DosboxSettings& b) {
    return a.dosboxFolder == b.dosboxFolder && a.driveLetter == b.driveLetter && a.fullScreen == b.fullScreen &&
           a.keepFullscreenAspect == b.keepFullscreenAspect && a.hideConsole == b.hideConsole &&
           a.autoClose == b.autoClose;
}

// Answers the version query by program file name.
class NamedAnswers : public DosboxVersionQuery {
public:
    std::optional<std::string> VersionOutput(const std::string& program) override {
        const QString name = QFileInfo(QString::fromLocal8Bit(program)).fileName();
        if (name == QLatin1String("dosbox")) return std::string("dosbox-staging, version 0.83.0 ()\n");
        if (name == QLatin1String("dosbox-x")) return std::string("DOSBox-X version 2026.08.02 SDL2, copyright\n");
        return std::nullopt;
    }
};

void makeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

Q_DECLARE_METATYPE(DosboxSettings)

class SettingsDialogTest : public QObject {
    Q_OBJECT

    FakeDialogs answers_;
    ModalHelpers modals_;

private slots:
    void init() { answers_.clear(); }
    void cleanup() { verifyDialogsSettled(answers_, modals_); }

    void showsAndReturnsTheOptions_data() {
        QTest::addColumn<DosboxSettings>("values");
        QTest::newRow("defaults") << DosboxSettings();
        QTest::newRow("first letter, all off") << make("/opt/dosbox", 'A', false, false, false, false);
        QTest::newRow("last letter, all on") << make(" C:\\Program Files\\DOSBox\\ ", 'Y', true, true, true, true);
        QTest::newRow("8-bit folder kept as typed") << make("/home/j\xc3\xb6rg/DOSBox", 'D', true, false, true, false);
    }
    void showsAndReturnsTheOptions() {
        QFETCH(DosboxSettings, values);
        SettingsDialog dialog;
        dialog.setValues(values);
        dialog.setValues(values);  // opening again never grows the list
        QCOMPARE(dialog.driveLetterCombo->count(), 25);
        QCOMPARE(dialog.driveLetterCombo->itemText(0), QStringLiteral("A"));
        QCOMPARE(dialog.driveLetterCombo->itemText(24), QStringLiteral("Y"));
        QCOMPARE(dialog.driveLetterCombo->currentText(), QString(QLatin1Char(values.driveLetter)));
        QCOMPARE(dialog.hideConsoleCheck->isChecked(), values.hideConsole);
        QVERIFY(same(dialog.values(), values));
    }

    void changesArePickedUp() {
        SettingsDialog dialog;
        dialog.setValues(DosboxSettings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.folderEdit, QStringLiteral("  /games/dosbox "));
        dialog.driveLetterCombo->setFocus();
        QTest::keyClick(dialog.driveLetterCombo, Qt::Key_Down);  // C to D
        for (QCheckBox* box : {dialog.fullScreenCheck, dialog.keepAspectCheck, dialog.hideConsoleCheck,
                               dialog.autoCloseCheck})
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(same(dialog.values(), make("  /games/dosbox ", 'D', false, false, true, false)));
        // The settings file refuses a line break, and with it the whole save: it becomes a blank.
        dialog.folderEdit->setText(QStringLiteral("/games\ndos\r\nbox"));
        QCOMPARE(dialog.values().dosboxFolder, std::string("/games dos box"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        TYPE_KEY(&dialog, Qt::Key_Return);  // the focus is in the drive box
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void cancelAndEsc_data() {
        QTest::addColumn<bool>("useEsc");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelAndEsc() {
        QFETCH(bool, useEsc);
        SettingsDialog dialog;
        dialog.setValues(DosboxSettings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (useEsc)
            TYPE_KEY(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void browsing_data() {
        QTest::addColumn<QString>("typed");  // "%1" stands for an existing folder
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("picked");
        QTest::newRow("existing folder, picked") << "%1" << "%1" << true;
        QTest::newRow("existing folder, cancelled") << "%1" << "%1" << false;
        QTest::newRow("missing folder starts with none") << "%1/none" << "" << false;
        QTest::newRow("a file is no folder") << "%1/file.txt" << "" << true;
        QTest::newRow("empty") << "" << "" << true;
    }
    void browsing() {
        QFETCH(QString, typed);
        QFETCH(QString, start);
        QFETCH(bool, picked);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("DOSBox 0.74")));
        typed = QDir::toNativeSeparators(typed.replace(QStringLiteral("%1"), dir.path()));
        start = QDir::toNativeSeparators(start.replace(QStringLiteral("%1"), dir.path()));
        const QString chosen = dir.filePath(QStringLiteral("DOSBox 0.74"));  // as the chooser hands it back
        answers_.queueChooseFolder(picked ? std::optional<QString>(chosen) : std::nullopt);

        SettingsDialog dialog;
        dialog.setValues(DosboxSettings());
        QTest::keyClicks(dialog.folderEdit, typed);
        QTest::mouseClick(dialog.browseButton, Qt::LeftButton);
        QCOMPARE(answers_.calls.size(), 1);
        QCOMPARE(answers_.calls[0].kind, DialogCall::ChooseFolder);
        QCOMPARE(answers_.calls[0].owner.data(), &dialog);
        QCOMPARE(answers_.calls[0].text, QStringLiteral("&Select DOSBox directory:"));
        QCOMPARE(answers_.calls[0].initial, start);
        QCOMPARE(dialog.folderEdit->text(), picked ? QDir::toNativeSeparators(chosen) : typed);
    }

    void keyboardNavigation() {
        SettingsDialog dialog;
        dialog.setValues(DosboxSettings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.folderEdit);
        const QStringList order = {"browseButton",      "driveLetterCombo", "fullScreenCheck", "keepAspectCheck",
                                   "hideConsoleCheck", "autoCloseCheck",    "okButton",         "cancelButton"};
        for (const QString& name : order) {
            TYPE_KEY(&dialog, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        TYPE_KEY(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.folderEdit);
        TYPE_KEY(&dialog, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.driveLetterCombo);
    }

    // The saved-game limits and the language reach Quorvane.ini only once the user changed them:
    // OK on the dialog as it opened leaves the file's bytes as they were (a file the program wrote
    // holds the six keys already). "%1" in the file stands for the DOSBox folder; "typed" holds
    // each field's values typed in turn (Alt and its letter, Ctrl+A, the digits), none for a field
    // left alone; "language" the start of a language's name typed after Alt+L, none: left alone.
    void limitsWrittenOnlyOnceChanged_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("typed");  // largest file, most files, snapshots
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("written");  // empty: the bytes before
        const QByteArray six = "[Preferences]\r\nLeft=10\r\nDOSBoxFolder=%1\r\nDriveLetter=C\r\nFullScreen=1\r\n"
                               "KeepFullscreenAspect=1\r\nHideConsole=0\r\nAutoClose=1\r\n";
        const QByteArray other = "\r\n[Other]\r\nA=1\r\n";
        const QStringList none = {"", "", ""};
        QTest::newRow("nothing changed") << six + other << none << "" << QByteArray();
        QTest::newRow("a default in the file stays") << six + "SavedSnapshots=30\r\n" + other << none << ""
                                                     << QByteArray();
        QTest::newRow("changed and back") << six + other << QStringList{"12 64", "", "7 30"} << "" << QByteArray();
        QTest::newRow("one changed") << six + other << QStringList{"", "", "12"} << ""
                                     << six + "SavedSnapshots=12\r\n" + other;
        QTest::newRow("all changed") << six + other << QStringList{"16", "500", "5"} << ""
                                     << six + "SaveFileMegabytes=16\r\nSaveFolderFiles=500\r\nSavedSnapshots=5\r\n" + other;
        QTest::newRow("back to the default, in the file") << six + "SaveFileMegabytes=16\r\n" + other
                                                          << QStringList{"64", "", ""} << ""
                                                          << six + "SaveFileMegabytes=64\r\n" + other;
        QTest::newRow("a language chosen") << six + other << none << "Deu" << six + "Language=de\r\n" + other;
        QTest::newRow("the language in the file stays") << six + "Language=pl\r\n" + other << none << "" << QByteArray();
        QTest::newRow("one it does not know stays") << six + "Language=xx\r\n" + other << none << "" << QByteArray();
        QTest::newRow("the system's again") << six + "Language=pl\r\n" + other << none << "Sys"
                                            << six + "Language=\r\n" + other;
    }
    void limitsWrittenOnlyOnceChanged() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, typed);
        QFETCH(QString, language);
        QFETCH(QByteArray, written);
        TestFolder folder;
        const QByteArray dosbox = folder.makeFolder(QStringLiteral("DOSBox")).toLocal8Bit();
        folder.writeRaw(QStringLiteral("Quorvane.ini"), file.replace("%1", dosbox));
        MainWindow window(folder.locations());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QByteArray before = folder.readRaw(QStringLiteral("Quorvane.ini"));

        whenModalOpens<SettingsDialog>(modals_, [&](SettingsDialog& dialog) {
            const Qt::Key letters[] = {Qt::Key_A, Qt::Key_O, Qt::Key_E};
            QSpinBox* const spins[] = {dialog.saveFileSizeSpin, dialog.saveFolderFilesSpin, dialog.savedSnapshotsSpin};
            for (int field = 0; field < 3; ++field) {
                for (const QString& text : typed[field].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    TYPE_KEY(&dialog, letters[field], Qt::AltModifier);
                    QCOMPARE(QApplication::focusWidget(), spins[field]);
                    TYPE_KEY(&dialog, Qt::Key_A, Qt::ControlModifier);
                    TYPE_TEXT(&dialog, text);
                    QCOMPARE(spins[field]->value(), text.toInt());
                }
            }
            if (!language.isEmpty()) {
                TYPE_KEY(&dialog, Qt::Key_L, Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget(), dialog.languageCombo);
                TYPE_TEXT(&dialog, language);
                QVERIFY(dialog.languageCombo->currentText().startsWith(language));
            }
            TYPE_KEY(&dialog, Qt::Key_Return);
        });
        TRIGGER_ACTION(window, "settingsAction");
        QCOMPARE(folder.readRaw(QStringLiteral("Quorvane.ini")), written.isEmpty() ? before : written.replace("%1", dosbox));
    }

    // The ScummVM program: after every earlier control in the Tab order, reached with Alt+M, read
    // back as typed, and the label names the ScummVM that would run.
    void scummvmProgramField() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("my scummvm"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SettingsDialog dialog;
        dialog.setValues(DosboxSettings());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.gamesBrowseButton->setFocus();  // the games folder's field comes before it
        TYPE_KEY(&dialog, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.scummvmEdit));
        TYPE_KEY(&dialog, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.scummvmBrowseButton));
        TYPE_KEY(&dialog, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.scummvmEdit));
        TYPE_TEXT(&dialog, program);
        TYPE_KEY(&dialog, Qt::Key_Tab);
        QCOMPARE(dialog.scummvmFoundLabel->text(), QStringLiteral("ScummVM found: ") + program);
        QCOMPARE(dialog.values().scummvmProgram, program.toStdString());
        dialog.scummvmEdit->setText(program + QStringLiteral(".gone"));
        dialog.showWhichScummvm();
        QCOMPARE(dialog.scummvmFoundLabel->text(), QStringLiteral("No ScummVM found"));
    }

    // The language: after the ScummVM program in the Tab order, "System default" first, then each
    // language by its own name; the choice read back as the Language setting, and the note under
    // it shown while the choice would show another language than the window does.
    void languageChoice_data() {
        QTest::addColumn<QString>("shown");          // the window's language
        QTest::addColumn<QStringList>("system");     // the system's languages
        QTest::addColumn<QString>("setting");        // what Settings gave
        QTest::addColumn<QString>("chosen");         // the item then chosen by its name; none: left
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("note");
        const QStringList english = {"en-US"};
        const QStringList german = {"de-DE", "en-US"};
        QTest::newRow("the system's, as shown") << "" << english << "" << "" << "" << false;
        QTest::newRow("another language") << "" << english << "" << "Deutsch" << "de" << true;
        QTest::newRow("English by name") << "" << english << "" << "English" << "en" << false;
        QTest::newRow("the system's is German") << "" << german << "" << "" << "" << true;
        QTest::newRow("German named, as shown") << "de" << german << "" << "Deutsch" << "de" << false;
        QTest::newRow("back to the system's") << "de" << english << "de" << "System default" << "" << true;
        QTest::newRow("a setting it does not know") << "" << english << "xx" << "" << "xx" << false;
    }
    void languageChoice() {
        QFETCH(QString, shown);
        QFETCH(QStringList, system);
        QFETCH(QString, setting);
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QFETCH(bool, note);
        SettingsDialog dialog;
        dialog.setShownLanguage(shown);
        dialog.setSystemLanguages(system);
        DosboxSettings values;
        values.language = setting.toStdString();
        dialog.setValues(values);
        QCOMPARE(dialog.languageCombo->count(), 10);
        QCOMPARE(dialog.languageCombo->itemText(0), QStringLiteral("System default"));
        QCOMPARE(dialog.languageCombo->itemText(1), QStringLiteral("English"));
        QCOMPARE(dialog.languageCombo->itemText(9), QStringLiteral("Русский"));
        QCOMPARE(dialog.languageLabel->text(), QStringLiteral("&Language:"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.scummvmBrowseButton->setFocus();
        TYPE_KEY(&dialog, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.languageCombo));
        if (!chosen.isEmpty()) dialog.languageCombo->setCurrentIndex(dialog.languageCombo->findText(chosen));
        QCOMPARE(QString::fromStdString(dialog.values().language), stored);
        QCOMPARE(!dialog.languageNote->isHidden(), note);
        QCOMPARE(dialog.languageNote->text(), QStringLiteral("The language changes at the next start of Quorvane."));
    }

    // Without a language given, the window's is that of the program's translation loaded at start.
    void noteFollowsTheTranslationLoaded() {
        struct Unload {
            ~Unload() {
                for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                    QCoreApplication::removeTranslator(translator);
                    delete translator;
                }
                Texts::SetTextLookup(nullptr);
            }
        } unload;
        if (!installTranslations(QStringLiteral("de"))) QSKIP("no translations built beside the test");
        SettingsDialog dialog;
        dialog.setSystemLanguages({QStringLiteral("en-US")});
        DosboxSettings values;
        values.language = "de";
        dialog.setValues(values);
        QVERIFY(dialog.languageNote->isHidden());
        dialog.languageCombo->setCurrentIndex(dialog.languageCombo->findData(QStringLiteral("en")));
        QVERIFY(!dialog.languageNote->isHidden());
    }

    // The label names the ScummVM found and, once it answered in the background, its version; a
    // program that gives no version is named alone.
    void scummvmVersionInTheLabel_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");  // after the program's name
        QTest::newRow("ScummVM's answer") << QByteArray("ScummVM 2.7.0 (Feb 17 2023 14:38:49)\nFeatures compiled in: Vorbis")
                                          << " (ScummVM 2.7.0)";
        QTest::newRow("no version in it") << QByteArray("usage: something else") << "";
    }
    void scummvmVersionInTheLabel() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("scummvm"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s\\n' '" + answer + "'\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        DosboxSettings settings;
        settings.scummvmProgram = program.toStdString();
        SettingsDialog dialog;
        dialog.setValues(settings);
        const ScummvmProgram found{program.toStdString(), {}, false};
        std::string version;
        QTRY_VERIFY_WITH_TIMEOUT(KnownScummvmVersion(found, version), 20000);
        QTRY_COMPARE(dialog.scummvmFoundLabel->text(), QStringLiteral("ScummVM found: ") + program + shown);
        QTest::qWait(300);  // no later look changes it
        QCOMPARE(dialog.scummvmFoundLabel->text(), QStringLiteral("ScummVM found: ") + program + shown);
    }

    void whatTheFolderHolds() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString staging = dir.filePath(QStringLiteral("staging"));
        const QString x = dir.filePath(QStringLiteral("x"));
        QVERIFY(QDir().mkpath(staging) && QDir().mkpath(x));
        makeFile(staging + QStringLiteral("/dosbox"));
        makeFile(x + QStringLiteral("/dosbox-x"));
        NamedAnswers answers;
        SettingsDialog dialog;
        dialog.setVersionQuery(&answers);
        dialog.setValues(make(qPrintable(x), 'C', true, true, false, true));
        QCOMPARE(dialog.dosboxFoundLabel->text(), QStringLiteral("DOSBox-X 2026.08.02 found"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Typing: the text follows once typing pauses.
        dialog.folderEdit->clear();
        QTest::keyClicks(dialog.folderEdit, staging);
        QTRY_COMPARE(dialog.dosboxFoundLabel->text(), QStringLiteral("DOSBox Staging 0.83.0 found"));
        QTest::keyClick(dialog.folderEdit, Qt::Key_Backspace);
        QTRY_COMPARE(dialog.dosboxFoundLabel->text(), QStringLiteral("No DOSBox in this folder"));
        dialog.folderEdit->clear();
        QTRY_COMPARE(dialog.dosboxFoundLabel->text(), QStringLiteral("No DOSBox in this folder"));
    }

    void findFillsTheFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString staging = dir.filePath(QStringLiteral("staging"));
        const QString empty = dir.filePath(QStringLiteral("empty"));
        const QString flatpak = dir.filePath(QStringLiteral("exports"));
        for (const QString& folder : {staging, empty, flatpak}) QVERIFY(QDir().mkpath(folder));
        makeFile(staging + QStringLiteral("/dosbox"));
        makeFile(flatpak + QStringLiteral("/com.dosbox_x.DOSBox-X"));
        NamedAnswers answers;
        SettingsDialog dialog;
        dialog.setVersionQuery(&answers);
        dialog.setValues(make("", 'C', true, true, false, true));
        dialog.setSearchFolders({empty.toStdString()});
        answers_.queueMessage(QMessageBox::Ok);
        QTest::mouseClick(dialog.findButton, Qt::LeftButton);  // nothing there: the user is told
        QCOMPARE(answers_.calls.size(), 1);
        QCOMPARE(answers_.calls[0].text, QStringLiteral("No DOSBox was found on this computer."));
        QCOMPARE(answers_.calls[0].icon, QMessageBox::Information);

        dialog.setSearchFolders({staging.toStdString(), empty.toStdString(), flatpak.toStdString()});
        QTest::mouseClick(dialog.findButton, Qt::LeftButton);
        const QList<QAction*> choices = dialog.installationMenu->actions();
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0]->text(), QStringLiteral("DOSBox Staging 0.83.0\t") + QDir::toNativeSeparators(staging));
        QCOMPARE(choices[1]->text(), QStringLiteral("DOSBox-X (Flatpak)\t") + QDir::toNativeSeparators(flatpak));
        QTRY_VERIFY(dialog.installationMenu->isVisible());
        QTest::keyClick(dialog.installationMenu, Qt::Key_Down);
        QTest::keyClick(dialog.installationMenu, Qt::Key_Down);
        QTest::keyClick(dialog.installationMenu, Qt::Key_Return);
        QCOMPARE(dialog.folderEdit->text(), QDir::toNativeSeparators(flatpak));
        QTRY_COMPARE(dialog.dosboxFoundLabel->text(), QStringLiteral("DOSBox-X (Flatpak) found"));
        QCOMPARE(dialog.values().dosboxFolder, QDir::toNativeSeparators(flatpak).toStdString());
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
