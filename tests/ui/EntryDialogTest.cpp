// The entry dialog driven as a person would: typing, browsing, pressing OK and answering boxes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/Catalog.h"
#include "core/Texts.h"
#include "ui/EntryDialog.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"

namespace {

// Drives the entry dialog with key presses, clicks and direct filling, then checks its fields, the
// state of OK, the icon preview and the result sent with the finished signal. Message boxes and
// file choosers are answered by answers_: a test queues the answer before the step that opens the
// box, and afterwards reads the recorded call for its text, buttons and owner. initTestCase makes
// the files and the catalog that the tests share, while each test builds its own dialog. Outcome
// is what a press on OK should lead to: the dialog still open, or closed with one of the two
// results.
enum class Outcome { StaysOpen, Accepted, Rejected };

}  // namespace

// Lets test columns carry an Outcome, since addColumn and QFETCH pass values through Qt's meta
// types. The macro has to stand outside any namespace, hence its place after the closing brace.
Q_DECLARE_METATYPE(Outcome)

class EntryDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Holds the queued answers and the recorded calls; it is shared by all tests, so init empties
    // it before each one.
    FakeDialogs answers_;
    Catalog catalog_;

    // Gives the path with the system's own separators, the form the dialog puts in its fields, so
    // it can be compared with a field's text directly.
    QString path(const QString& name) const { return QDir::toNativeSeparators(dir_.filePath(name)); }
    static QImage previewImage(const EntryDialog& dialog) { return dialog.iconPreview->pixmap().toImage(); }
    // Made for the dialog's own pixel ratio; on a scaled screen an image made for another ratio
    // would differ in size from the one in the preview.
    static QImage noIconImage(const EntryDialog& dialog) { return noIconPixmap(dialog.devicePixelRatioF()).toImage(); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QFile exe(dir_.filePath(QStringLiteral("GAME.EXE")));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        // The length is given because the text holds a zero byte: without it the write would stop
        // after the first three bytes. The four leading bytes and the twelve of " not an icon"
        // make 16.
        exe.write("MZ\x90\x00 not an icon", 16);
        exe.close();
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
        // 32 by 32 is the size the preview shows, so this icon needs no scaling, while the 48 by
        // 48 one below does.
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(dir_.filePath(QStringLiteral("red.ico")), "ico"));
        QImage blue(48, 48, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(dir_.filePath(QStringLiteral("big.ico")), "ico"));
        // The same picture in two unsuitable forms: a bitmap under its own name, and PNG data
        // under an icon's name, which shows that the file's content counts and not just its
        // suffix.
        QVERIFY(red.save(dir_.filePath(QStringLiteral("picture.bmp")), "bmp"));
        QVERIFY(red.save(dir_.filePath(QStringLiteral("png-named.ico")), "png"));
        QFile truncated(dir_.filePath(QStringLiteral("truncated.ico")));
        QFile whole(dir_.filePath(QStringLiteral("red.ico")));
        QVERIFY(whole.open(QIODevice::ReadOnly) && truncated.open(QIODevice::WriteOnly));
        // An icon file begins with a 6-byte header and a 16-byte entry for its one image, so 30
        // bytes keep the directory intact and break off inside the image data. The file is flushed
        // and closed when the function ends.
        truncated.write(whole.read(30));
        catalog_.groups = {"Games", "Tools"};
        // The last value is the index into groups: Keen is in Games, Editor in Tools.
        catalog_.entries = {CatalogEntry{"Keen", "", "", "", "", "", 0}, CatalogEntry{"Editor", "", "", "", "", "", 1}};
    }
    // Qt Test calls init and cleanup around each data row, not just around each test, so no answer
    // or recorded call passes from one row to the next.
    void init() { answers_.clear(); }
    void cleanup() { verifyDialogsSettled(answers_); }

    void okFollowsTheThreeRequiredFields_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all empty") << "" << "" << "" << false;
        QTest::newRow("name only") << "Keen" << "" << "" << false;
        QTest::newRow("no path") << "Keen" << "Games" << "" << false;
        QTest::newRow("no group") << "Keen" << "" << "C:\\K.EXE" << false;
        QTest::newRow("no name") << "" << "Games" << "C:\\K.EXE" << false;
        QTest::newRow("all three") << "Keen" << "Games" << "C:\\K.EXE" << true;
        // OK looks only at whether the fields are empty. A path of blanks enables it and is
        // refused later, when OK is pressed; see the "blank path" row of pressingOk.
        QTest::newRow("blanks count as text") << "  " << " " << "   " << true;
    }
    void okFollowsTheThreeRequiredFields() {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, path);
        QFETCH(bool, enabled);
        EntryDialog dialog;
        QVERIFY(!dialog.okButton->isEnabled());
        QTest::keyClicks(dialog.nameEdit, name);
        // The keys go to the combo box's inner edit field, which is where a person's typing ends
        // up.
        QTest::keyClicks(dialog.groupCombo->lineEdit(), group);
        QTest::keyClicks(dialog.executableEdit, path);
        QCOMPARE(dialog.okButton->isEnabled(), enabled);
        // The optional fields never change the state, typed or emptied.
        QTest::keyClicks(dialog.parametersEdit, QStringLiteral("/nosound"));
        // A description is typed here and left in place, while the parameters are typed and then
        // emptied, so both directions of change are seen.
        QTest::keyClicks(dialog.descriptionEdit, QStringLiteral("A game"));
        QCOMPARE(dialog.okButton->isEnabled(), enabled);
        dialog.parametersEdit->clear();
        QCOMPARE(dialog.okButton->isEnabled(), enabled);
        if (enabled) {
            // Emptying a required field disables OK again.
            dialog.groupCombo->lineEdit()->selectAll();
            // One key empties the whole selected text, so the field goes from filled to empty in a
            // single change.
            QTest::keyClick(dialog.groupCombo->lineEdit(), Qt::Key_Delete);
            QVERIFY(!dialog.okButton->isEnabled());
        }
    }

    void disabledOkDoesNothing() {
        EntryDialog dialog;
        dialog.setEditContext(&catalog_, false);
        dialog.show();
        // The keys sent below depend on the focus, which a widget has only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        // Only the name is filled in, so OK stays disabled for both the click and the Return key.
        QTest::keyClicks(dialog.nameEdit, QStringLiteral("Keen"));
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        TYPE_KEY(&dialog, Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
        // A disabled OK must not even start its checks, so no warning or question may have been
        // recorded.
        QVERIFY(answers_.calls.isEmpty());
    }

    void pressingOk_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");  // "%1" stands for the temporary folder
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("warned");
        // The path as the warning shows it, without the blanks typed around it.
        QTest::addColumn<QString>("warnedPath");
        QTest::addColumn<bool>("asked");  // the duplicate question
        QTest::addColumn<int>("answer");  // NoButton: the box closed with Esc or its close box
        QTest::addColumn<Outcome>("outcome");
        // Plain ints, because the answer column is an int; pressingOk turns the value back into a
        // button.
        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel,
                  closed = QMessageBox::NoButton;
        QTest::newRow("new name") << "Commander" << "%1/GAME.EXE" << false << false << "" << false << 0
                                  << Outcome::Accepted;
        // The file is looked for under the trimmed path, yet the field itself must keep its
        // blanks, as pressingOk checks for every row.
        QTest::newRow("blanks around the path") << "Commander" << "  %1/GAME.EXE  " << false << false << ""
                                                << false << 0 << Outcome::Accepted;
        QTest::newRow("missing file") << "Commander" << " %1/NONE.EXE " << false << true << "%1/NONE.EXE" << false
                                      << 0 << Outcome::StaysOpen;
        QTest::newRow("folder") << "Commander" << "%1/folder" << false << true << "%1/folder" << false << 0
                                << Outcome::StaysOpen;
        // Trimmed, the path is empty, so the warning reads "File '' doesn't exist."
        QTest::newRow("blank path") << "Commander" << "   " << false << true << "" << false << 0
                                    << Outcome::StaysOpen;
        // The four answers to the duplicate question: Yes accepts the dialog, No closes it as
        // rejected, and Cancel or closing the box returns to the open dialog.
        QTest::newRow("duplicate, Yes") << "Keen" << "%1/GAME.EXE" << false << false << "" << true << yes
                                        << Outcome::Accepted;
        // The name is trimmed before the search, so "  Keen " finds the stored "Keen".
        QTest::newRow("duplicate with blanks, No") << "  Keen " << "%1/GAME.EXE" << false << false << "" << true
                                                   << no << Outcome::Rejected;
        QTest::newRow("duplicate, Cancel") << "Keen" << "%1/GAME.EXE" << false << false << "" << true << cancel
                                           << Outcome::StaysOpen;
        QTest::newRow("duplicate, box closed") << "Keen" << "%1/GAME.EXE" << false << false << "" << true << closed
                                               << Outcome::StaysOpen;
        // Editor is stored in Tools while the dialog says Games: the name alone decides, whatever
        // the group.
        QTest::newRow("duplicate in another group, Yes") << "Editor" << "%1/GAME.EXE" << false << false << ""
                                                         << true << yes << Outcome::Accepted;
        // Names are compared with their letter case, so "KEEN" is a new name beside "Keen" and no
        // question comes.
        QTest::newRow("other letter case") << "KEEN" << "%1/GAME.EXE" << false << false << "" << false << 0
                                           << Outcome::Accepted;
        // When editing, the name may already be in the catalog, so the question is left out; the
        // next row shows that the path is still checked.
        QTest::newRow("edit keeps a duplicate") << "Keen" << "%1/GAME.EXE" << true << false << "" << false << 0
                                                << Outcome::Accepted;
        QTest::newRow("edit still checks the path") << "Keen" << "%1/NONE.EXE" << true << true << "%1/NONE.EXE"
                                                    << false << 0 << Outcome::StaysOpen;
    }
    void pressingOk() {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, editMode);
        QFETCH(bool, warned);
        QFETCH(QString, warnedPath);
        QFETCH(bool, asked);
        QFETCH(int, answer);
        QFETCH(Outcome, outcome);
        // Puts the temporary folder in for "%1" and turns the separators into the system's own.
        // The blanks around the path are kept, as they are part of what is typed.
        path = QDir::toNativeSeparators(path.replace(QStringLiteral("%1"), dir_.path()));
        warnedPath = QDir::toNativeSeparators(warnedPath.replace(QStringLiteral("%1"), dir_.path()));
        // Answers are queued before OK is pressed, because the boxes open and are answered while
        // the click is being handled.
        if (warned) answers_.queueMessage(QMessageBox::Ok);
        if (asked) answers_.queueMessage(QMessageBox::StandardButton(answer));

        EntryDialog dialog;
        dialog.setEditContext(&catalog_, editMode);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.nameEdit, name);
        QTest::keyClicks(dialog.groupCombo->lineEdit(), QStringLiteral("Games"));
        QTest::keyClicks(dialog.executableEdit, path);
        // The blanks around the description would reveal any trimming of the field during the
        // checks.
        QTest::keyClicks(dialog.descriptionEdit, QStringLiteral(" kept "));
        // Takes the focus off the path field, so that finding it there after the warning proves
        // the dialog moved it.
        dialog.nameEdit->setFocus();
        // Watches from here on, so only a finish caused by the click is counted.
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);

        switch (outcome) {
        case Outcome::StaysOpen:
            QCOMPARE(finished.count(), 0);
            QVERIFY(dialog.isVisible());
            break;
        case Outcome::Accepted:
        case Outcome::Rejected:
            QCOMPARE(finished.count(), 1);
            // The signal's one argument is the dialog's result code.
            QCOMPARE(finished.at(0).at(0).toInt(),
                     int(outcome == Outcome::Accepted ? QDialog::Accepted : QDialog::Rejected));
            break;
        }
        // The checks leave every field as typed.
        QCOMPARE(dialog.nameEdit->text(), name);
        QCOMPARE(dialog.executableEdit->text(), path);
        QCOMPARE(dialog.descriptionEdit->text(), QStringLiteral(" kept "));

        // Each flag adds 0 or 1, so this also proves that no unexpected box came up. No row sets
        // both: a bad path ends the handling before a question is asked.
        QCOMPARE(answers_.calls.size(), qsizetype(warned) + qsizetype(asked));
        if (warned) {
            const DialogCall& box = answers_.calls.first();
            QCOMPARE(box.owner.data(), &dialog);
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.caption, QStringLiteral("Warning"));
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.text, QStringLiteral("File '%1' doesn't exist.\r\nPlease enter a correct full path to an "
                                              "executable or use the button \"Browse\" to select it.")
                                   .arg(warnedPath));
            QCOMPARE(QApplication::focusWidget(), dialog.executableEdit);
        }
        if (asked) {
            const DialogCall& box = answers_.calls.last();
            QCOMPARE(box.owner.data(), &dialog);
            QCOMPARE(box.icon, QMessageBox::Question);
            QCOMPARE(box.caption, QStringLiteral("Confirmation"));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            QCOMPARE(box.defaultButton, QMessageBox::Yes);
            // The question shows the trimmed name: "  Keen " typed gives 'Keen' in the text.
            QCOMPARE(box.text, QStringLiteral("Entry with the name '%1' already exists. Do you want to overwrite it?")
                                   .arg(name.trimmed()));
        }
    }

    void pastedLineBreakFindsTheStoredName() {
        // The name is stored with its line break as a blank, so "Ke\nen" would overwrite "Ke en":
        // the check must ask first.
        Catalog catalog;
        // A catalog of its own, holding just the name that the pasted text turns into.
        catalog.groups = {"Games"};
        catalog.entries = {CatalogEntry{"Ke en", "", "", "", "", "", 0}};
        answers_.queueMessage(QMessageBox::No);
        EntryDialog dialog;
        dialog.setEditContext(&catalog, false);
        // Set directly, as a paste would do; typing the line break would send a Return key and
        // press OK. The outer blank and the closing line break are dropped and the inner break
        // becomes a blank, which gives "Ke en".
        dialog.nameEdit->setText(QStringLiteral(" Ke\nen\r\n"));
        dialog.groupCombo->setEditText(QStringLiteral("Games"));
        dialog.executableEdit->setText(path(QStringLiteral("GAME.EXE")));
        QSignalSpy finished(&dialog, &QDialog::finished);
        // The dialog is never shown here, so the button is pressed through its own click(), which
        // needs no visible window.
        dialog.okButton->click();
        QCOMPARE(answers_.calls.size(), 1);
        QCOMPARE(answers_.calls.first().text,
                 QStringLiteral("Entry with the name 'Ke en' already exists. Do you want to overwrite it?"));
        QCOMPARE(finished.count(), 1);
        // The queued No closes the dialog as rejected, as in the duplicate rows of pressingOk.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    void cancelAndEscCloseWithoutChecks_data() {
        QTest::addColumn<bool>("useEsc");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelAndEscCloseWithoutChecks() {
        QFETCH(bool, useEsc);
        EntryDialog dialog;
        dialog.setEditContext(&catalog_, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.nameEdit, QStringLiteral("Keen"));
        QTest::keyClicks(dialog.groupCombo->lineEdit(), QStringLiteral("Games"));
        // With this path and the stored name Keen, pressing OK would bring up a box, so an empty
        // call list shows that closing runs no checks.
        QTest::keyClicks(dialog.executableEdit, QStringLiteral("missing"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (useEsc)
            TYPE_KEY(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QVERIFY(answers_.calls.isEmpty());
    }

    void enterPressesOk_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("in an edit box") << "executableEdit";
        // An editable combo box handles some keys itself, so Return there is tried separately: it
        // has to reach the dialog and press OK just the same.
        QTest::newRow("in the group box") << "groupCombo";
    }
    void enterPressesOk() {
        QFETCH(QString, field);
        // No catalog is set, so there is no stored name to ask about, and the path points to an
        // existing file: OK can accept without any box.
        EntryDialog dialog;
        dialog.loadGroupList({QStringLiteral("Games")});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.nameEdit, QStringLiteral("New"));
        QTest::keyClicks(dialog.groupCombo->lineEdit(), QStringLiteral("Games"));
        QTest::keyClicks(dialog.executableEdit, path(QStringLiteral("GAME.EXE")));
        // The cast gives both branches of the choice one type, QWidget*. For the group, the target
        // is the inner edit field, where the typing takes place.
        QWidget* target = field == QLatin1String("groupCombo") ? static_cast<QWidget*>(dialog.groupCombo->lineEdit())
                                                             : dialog.executableEdit;
        target->setFocus();
        QSignalSpy finished(&dialog, &QDialog::finished);
        TYPE_KEY(&dialog, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void iconPreview_data() {
        QTest::addColumn<QString>("file");
        // The expected colour, or an invalid one where the no-icon picture should appear.
        QTest::addColumn<QColor>("colour");  // invalid: NOICON
        QTest::newRow("icon") << "red.ico" << QColor(Qt::red);
        QTest::newRow("larger icon is scaled") << "big.ico" << QColor(Qt::blue);
        QTest::newRow("bitmap") << "picture.bmp" << QColor();
        QTest::newRow("png under an icon name") << "png-named.ico" << QColor();
        QTest::newRow("truncated icon") << "truncated.ico" << QColor();
        // The file starts like a program but holds no icon, so it is treated like any other
        // unusable file.
        QTest::newRow("executable") << "GAME.EXE" << QColor();
        QTest::newRow("folder") << "folder" << QColor();
        QTest::newRow("missing") << "none.ico" << QColor();
    }
    void iconPreview() {
        QFETCH(QString, file);
        QFETCH(QColor, colour);
        EntryDialog dialog;
        QVERIFY(dialog.iconPreview->pixmap().isNull());  // empty until something is set
        // Typed key by key, so the preview also meets each unfinished path on the way; only the
        // picture after the last key is checked.
        QTest::keyClicks(dialog.iconEdit, path(file));
        const QImage shown = previewImage(dialog);
        QVERIFY(!shown.isNull());
        if (colour.isValid()) {
            // Measured in device-independent pixels, so the size is 32 by 32 on a scaled screen
            // too, where the pixmap itself has more pixels. The 48 by 48 icon must come out at
            // this size as well.
            QCOMPARE(dialog.iconPreview->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
            // The test icons have a single colour, so one pixel inside the picture is enough to
            // tell them apart.
            QCOMPARE(shown.pixelColor(16, 16), colour);
        } else {
            // Two null images compare equal, so this makes sure that there is a picture to compare
            // with.
            QVERIFY(!noIconImage(dialog).isNull());
            QCOMPARE(shown, noIconImage(dialog));
        }
        // Emptying the field shows NOICON.
        dialog.iconEdit->clear();
        // A field emptied after use shows the no-icon picture, unlike a fresh dialog, whose
        // preview is blank as checked at the start.
        QCOMPARE(previewImage(dialog), noIconImage(dialog));
    }

    // Fills the fields from code, as a caller does, instead of typing: OK and the preview must
    // follow these changes too.
    void fillingRunsTheChangeHandling() {
        EntryDialog dialog;
        dialog.loadGroupList({QStringLiteral("Games"), QStringLiteral("Tools")});
        QCOMPARE(dialog.groupCombo->count(), 2);
        QCOMPARE(dialog.groupCombo->currentText(), QString());  // no group preselected
        dialog.nameEdit->setText(QStringLiteral("Keen"));
        dialog.groupCombo->setEditText(QStringLiteral("Tools"));
        dialog.executableEdit->setText(QStringLiteral("C:\\KEEN.EXE"));
        QVERIFY(dialog.okButton->isEnabled());
        // Setting the text a field already holds is no change: an empty icon path leaves the preview empty.
        dialog.iconEdit->setText(QString());
        QVERIFY(dialog.iconPreview->pixmap().isNull());
        // For a caller whose icon path is empty: setting the empty text changes nothing, so the
        // picture has to be asked for.
        dialog.showNoIcon();
        QCOMPARE(previewImage(dialog), noIconImage(dialog));
        dialog.iconEdit->setText(path(QStringLiteral("red.ico")));
        QCOMPARE(previewImage(dialog).pixelColor(5, 5), QColor(Qt::red));
        // Picking a group from the list is a change too.
        dialog.executableEdit->clear();
        QVERIFY(!dialog.okButton->isEnabled());
        // A path is put back before the group is emptied, so that the missing group alone keeps OK
        // disabled.
        dialog.executableEdit->setText(QStringLiteral("x"));
        dialog.groupCombo->setEditText(QString());
        QVERIFY(!dialog.okButton->isEnabled());
        // Index 0 is "Games", the first of the loaded groups. No key is typed, so this change
        // comes from the list and must still enable OK.
        dialog.groupCombo->setCurrentIndex(0);
        QCOMPARE(dialog.groupCombo->currentText(), QStringLiteral("Games"));
        QVERIFY(dialog.okButton->isEnabled());
    }

    void browsing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        // What the field holds before the button is pressed; the chooser must be opened with this
        // text as its start.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("picked");  // empty: the chooser is cancelled
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
#ifdef _WIN32
        const QString exeFilter = QStringLiteral("All Executable Files (*.exe *.com *.bat);;All Files (*)");
        const QString icoFilter = QStringLiteral("Icon Files (*.ico);;All Files (*)");
#else
        // File names are matched by letter case on these systems, so each suffix is listed in both
        // cases.
        const QString exeFilter =
            QStringLiteral("All Executable Files (*.exe *.com *.bat *.EXE *.COM *.BAT);;All Files (*)");
        const QString icoFilter = QStringLiteral("Icon Files (*.ico *.ICO);;All Files (*)");
#endif
        const QString allFilter = QStringLiteral("All Files (*)");
        // The blanks in the old path show that the chooser is given the field's text untouched.
        QTest::newRow("executable picked") << "browseExecutableButton" << "executableEdit" << " C:\\OLD.EXE "
                                           << "GAME.EXE" << exeFilter << "exe";
        QTest::newRow("executable cancelled") << "browseExecutableButton" << "executableEdit" << "C:\\OLD.EXE"
                                              << "" << exeFilter << "exe";
        QTest::newRow("icon picked") << "browseIconButton" << "iconEdit" << "" << "red.ico" << icoFilter << "ico";
        QTest::newRow("icon cancelled") << "browseIconButton" << "iconEdit" << "old.ico" << "" << icoFilter << "ico";
        // A manual can be a file of any type, so there is one filter and no default suffix to add.
        QTest::newRow("manual picked") << "browseManualButton" << "manualEdit" << "readme" << "GAME.EXE" << allFilter
                                       << "";
        QTest::newRow("manual cancelled") << "browseManualButton" << "manualEdit" << "" << "" << allFilter << "";
    }
    void browsing() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        EntryDialog dialog;
        QTest::keyClicks(dialog.nameEdit, QStringLiteral("Keen"));
        QTest::keyClicks(dialog.groupCombo->lineEdit(), QStringLiteral("Games"));
        // The rows give widgets by object name, which the dialog therefore has to keep; the check
        // below stops the test before a null pointer is used.
        auto* edit = dialog.findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        // The chooser hands back Qt's form of the path; the field shows the system's own.
        answers_.queueOpenFile(picked.isEmpty() ? std::nullopt : std::optional<QString>(dir_.filePath(picked)));
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        QCOMPARE(answers_.calls.size(), 1);
        const DialogCall& call = answers_.calls.first();
        QCOMPARE(call.kind, DialogCall::OpenFile);
        QCOMPARE(call.owner.data(), &dialog);
        QCOMPARE(call.initial, typed);
        QCOMPARE(call.filter, filter);
        QCOMPARE(call.defaultSuffix, suffix);
        // A cancelled chooser leaves the field exactly as typed, while a picked file replaces the
        // text with its path in the system's own form.
        QCOMPARE(edit->text(), picked.isEmpty() ? typed : path(picked));
        // True for the cancelled row too, because the old path stays in the field and still counts
        // as text.
        if (field == QLatin1String("executableEdit")) QCOMPARE(dialog.okButton->isEnabled(), true);
        // The picked path was never typed, so the preview has to follow a field filled by the
        // browse button as well.
        if (field == QLatin1String("iconEdit") && !picked.isEmpty())
            QCOMPARE(previewImage(dialog).pixelColor(16, 16), QColor(Qt::red));
    }

    void keyboardNavigation() {
        EntryDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.nameEdit);
        // The order starts after nameEdit, which has the focus first, and ends with it again, so
        // the whole circle is covered.
        const QStringList order = {"groupCombo",     "executableEdit", "browseExecutableButton", "parametersEdit",
                                   "iconEdit", "browseIconButton",       "manualEdit",       "browseManualButton",
                                   "descriptionEdit", "okButton",              "cancelButton",           "optionsButton",
                                   "gameInfoButton", "savedGamesButton", "nameEdit"};
        dialog.nameEdit->setText(QStringLiteral("x"));  // OK must be enabled to take the focus
        dialog.groupCombo->setEditText(QStringLiteral("x"));
        dialog.executableEdit->setText(QStringLiteral("x"));
        for (const QString& name : order) {
            TYPE_KEY(&dialog, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            // Inside the combo box the focus may be on its inner edit field, which has no place in
            // the list of names, so it is counted as the combo box itself.
            if (focus && focus->parentWidget() == dialog.groupCombo) focus = dialog.groupCombo;
            QVERIFY2(focus && focus->objectName() == name, qPrintable(name));
        }
        // Each label's underlined letter moves the focus to its field.
        const std::pair<Qt::Key, QWidget*> accelerators[] = {
            {Qt::Key_G, dialog.groupCombo},     {Qt::Key_E, dialog.executableEdit},
            {Qt::Key_P, dialog.parametersEdit}, {Qt::Key_I, dialog.iconEdit},
            {Qt::Key_M, dialog.manualEdit}, {Qt::Key_D, dialog.descriptionEdit},
            {Qt::Key_N, dialog.nameEdit}};
        // The Tab round ended on nameEdit and its letter comes last in the list, so each key has
        // to move the focus to another field; one that did nothing would be noticed.
        for (const auto& [key, target] : accelerators) {
            TYPE_KEY(&dialog, key, Qt::AltModifier);
            QWidget* focus = QApplication::focusWidget();
            if (focus && focus->parentWidget() == dialog.groupCombo) focus = dialog.groupCombo;
            QCOMPARE(focus, target);
        }
    }
};

// Supplies main with a QApplication. The moc file follows the class because its code needs the
// full definition.
QTEST_MAIN(EntryDialogTest)
#include "EntryDialogTest.moc"
