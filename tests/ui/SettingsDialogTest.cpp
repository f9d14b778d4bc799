// The Settings dialog: showing the options, changing them as a person would, and browsing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "helpers/FakeDialogs.h"
#include "ui/Settings.h"

namespace {

DOSBoxSettingsValues Make(const char* folder, char letter, bool full, bool aspect, bool hide, bool close) {
    DOSBoxSettingsValues values;
    values.DOSBoxFolder = folder;
    values.DriveLetter = letter;
    values.FullScreen = full;
    values.KeepFullscreenAspect = aspect;
    values.HideConsole = hide;
    values.AutoClose = close;
    return values;
}

bool Same(const DOSBoxSettingsValues& a, const DOSBoxSettingsValues& b) {
    return a.DOSBoxFolder == b.DOSBoxFolder && a.DriveLetter == b.DriveLetter && a.FullScreen == b.FullScreen &&
           a.KeepFullscreenAspect == b.KeepFullscreenAspect && a.HideConsole == b.HideConsole &&
           a.AutoClose == b.AutoClose;
}

}  // namespace

Q_DECLARE_METATYPE(DOSBoxSettingsValues)

class SettingsDialogTest : public QObject {
    Q_OBJECT

    FakeDialogs answers_;

private slots:
    void init() { answers_.Clear(); }
    void cleanup() {
        QCOMPARE(answers_.Unanswered(), 0);
        QCOMPARE(answers_.Unused(), 0);
    }

    void showsAndReturnsTheOptions_data() {
        QTest::addColumn<DOSBoxSettingsValues>("values");
        QTest::newRow("defaults") << DOSBoxSettingsValues();
        QTest::newRow("first letter, all off") << Make("/opt/dosbox", 'A', false, false, false, false);
        QTest::newRow("last letter, all on") << Make(" C:\\Program Files\\DOSBox\\ ", 'Y', true, true, true, true);
        QTest::newRow("8-bit folder kept as typed") << Make("/home/j\xc3\xb6rg/DOSBox", 'D', true, false, true, false);
    }
    void showsAndReturnsTheOptions() {
        QFETCH(DOSBoxSettingsValues, values);
        TfmSettings dialog;
        dialog.SetValues(values);
        dialog.SetValues(values);  // opening again never grows the list
        QCOMPARE(dialog.cmbDriveLetter->count(), 25);
        QCOMPARE(dialog.cmbDriveLetter->itemText(0), QStringLiteral("A"));
        QCOMPARE(dialog.cmbDriveLetter->itemText(24), QStringLiteral("Y"));
        QCOMPARE(dialog.cmbDriveLetter->currentText(), QString(QLatin1Char(values.DriveLetter)));
        QCOMPARE(dialog.cbHideConsole->isChecked(), values.HideConsole);
        QVERIFY(Same(dialog.Values(), values));
    }

    void changesArePickedUp() {
        TfmSettings dialog;
        dialog.SetValues(DOSBoxSettingsValues());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.edFolderPath, QStringLiteral("  /games/dosbox "));
        dialog.cmbDriveLetter->setFocus();
        QTest::keyClick(dialog.cmbDriveLetter, Qt::Key_Down);  // C to D
        for (QCheckBox* box : {dialog.cbFullScreen, dialog.cbKeepFullscreenAspect, dialog.cbHideConsole,
                               dialog.cbAutoClose})
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(Same(dialog.Values(), Make("  /games/dosbox ", 'D', false, false, true, false)));
        // The settings file refuses a line break, and with it the whole save: it becomes a blank.
        dialog.edFolderPath->setText(QStringLiteral("/games\ndos\r\nbox"));
        QCOMPARE(dialog.Values().DOSBoxFolder, std::string("/games dos box"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::keyClick(dialog.edFolderPath, Qt::Key_Return);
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
        TfmSettings dialog;
        dialog.SetValues(DOSBoxSettingsValues());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (useEsc)
            QTest::keyClick(dialog.edFolderPath, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.btCancel, Qt::LeftButton);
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
        answers_.QueueChooseFolder(picked ? std::optional<QString>(chosen) : std::nullopt);

        TfmSettings dialog;
        dialog.SetValues(DOSBoxSettingsValues());
        QTest::keyClicks(dialog.edFolderPath, typed);
        QTest::mouseClick(dialog.btBrowse, Qt::LeftButton);
        QCOMPARE(answers_.calls.size(), 1);
        QCOMPARE(answers_.calls[0].kind, DialogCall::ChooseFolder);
        QCOMPARE(answers_.calls[0].owner.data(), &dialog);
        QCOMPARE(answers_.calls[0].text, QStringLiteral("&Select DOSBox directory:"));
        QCOMPARE(answers_.calls[0].initial, start);
        QCOMPARE(dialog.edFolderPath->text(), picked ? QDir::toNativeSeparators(chosen) : typed);
    }

    void keyboardNavigation() {
        TfmSettings dialog;
        dialog.SetValues(DOSBoxSettingsValues());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.edFolderPath);
        const QStringList order = {"btBrowse",      "cmbDriveLetter", "cbFullScreen", "cbKeepFullscreenAspect",
                                   "cbHideConsole", "cbAutoClose",    "btOk",         "btCancel"};
        for (const QString& name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.edFolderPath);
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.cmbDriveLetter);
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
