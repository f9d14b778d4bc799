// Run Application, Run DOSBox, Settings, Open Manual, Contents, the home pages and About, driven
// from the main window with recording stand-ins for the programs they start.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "core/ResStrs.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "shell/Opener.h"
#include "ui/About.h"
#include "ui/MainWindow.h"
#include "ui/Settings.h"

namespace {

struct StartRecord {
    std::string Program;
    std::vector<std::string> Arguments;
    std::string WorkingFolder;
};

class RecordingStarter final : public DetachedStarter {
public:
    std::vector<StartRecord> Starts;
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        Starts.push_back({program, arguments, workingFolder});
        return true;
    }
};

class ScriptedRunner final : public ConsoleRunner {
public:
    ConsoleRunResult Result;
    std::string WriteToStdout;  // what the query "prints"
    int Runs = 0;
    ConsoleRunResult Run(const std::string&, const std::vector<std::string>&, const std::string&,
                         const std::string& stdoutFile, int) override {
        ++Runs;
        if (Result.Success && !stdoutFile.empty()) {
            QFile out(QString::fromLocal8Bit(stdoutFile));
            if (out.open(QIODevice::WriteOnly)) out.write(WriteToStdout.data(), qint64(WriteToStdout.size()));
        }
        return Result;
    }
};

class RecordingOpener final : public DocumentOpener {
public:
    std::vector<std::string> Documents;
    std::vector<std::string> TextViews;
    void OpenDocument(const std::string& pathOrAddress) override { Documents.push_back(pathOrAddress); }
    void OpenInTextViewer(const std::string& parameter) override { TextViews.push_back(parameter); }
};

// Catches what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public slots:
    void Open(const QUrl& url) { Urls.append(url); }
};

}  // namespace

class RunCommandsTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    RecordingStarter starter_;
    ScriptedRunner runner_;
    RecordingOpener opener_;
    bool dialogLeftOpen_ = false;

    void Attach(TfmMain& window) {
        window.SetDetachedStarter(&starter_);
        window.SetConsoleRunner(&runner_);
        window.SetDocumentOpener(&opener_);
    }

    template <typename Dialog>
    void WhenDialogOpens(std::function<void(Dialog&)> act) {
        WhenModalOpens<Dialog>(this, dialogLeftOpen_, std::move(act));
    }

    // One entry "Keen" in group "Games", listed and selected.
    static void AddKeen(TestFolder& folder, const std::string& manual = {}) {
        Catalog catalog;
        catalog.Groups = {"Games"};
        catalog.Entries = {MakeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE", "/nosound", "", manual)};
        folder.WriteCatalogFile(catalog);
    }

private slots:
    void init() {
        dialogs_.Clear();
        starter_ = RecordingStarter();
        runner_ = ScriptedRunner();
        opener_ = RecordingOpener();
        dialogLeftOpen_ = false;
    }
    void cleanup() {
        QVERIFY(!dialogLeftOpen_);
        QCOMPARE(dialogs_.Unanswered(), 0);
        QCOMPARE(dialogs_.Unused(), 0);
    }

    void runApplication_data() {
        QTest::addColumn<bool>("confInFolder");
        QTest::addColumn<bool>("dosboxThere");
        QTest::addColumn<bool>("hideConsole");
        QTest::addColumn<bool>("queryFails");
        QTest::addColumn<QString>("error");  // empty: DOSBox is started
        QTest::newRow("configuration in the DOSBox folder") << true << true << false << false << "";
        QTest::newRow("console hidden") << true << true << true << false << "";
        QTest::newRow("configuration found by the query") << false << true << false << false << "";
        QTest::newRow("no DOSBox, configuration written") << true << false << false << false
                                                          << ResStrs::DOSBoxExeMissing;
        QTest::newRow("neither file") << false << false << false << false << ResStrs::DOSBoxExeMissing;
        QTest::newRow("query cannot run")
            << false << true << false << true
            << "Cannot run DOSBox to get the configuration file path.\r\nError 2: No such file or directory";
    }
    void runApplication() {
        QFETCH(bool, confInFolder);
        QFETCH(bool, dosboxThere);
        QFETCH(bool, hideConsole);
        QFETCH(bool, queryFails);
        QFETCH(QString, error);
        TestFolder folder;
        const QString dosboxFolder = folder.MakeFolder(QStringLiteral("DOSBox"));
        const QString conf = confInFolder ? folder.Path(QStringLiteral("DOSBox/dosbox.conf"))
                                          : folder.Path(QStringLiteral("elsewhere.conf"));
        folder.WriteRaw(confInFolder ? QStringLiteral("DOSBox/dosbox.conf") : QStringLiteral("elsewhere.conf"),
                        "[sdl]\r\nfullscreen=true\r\n[autoexec]\r\n");
        if (dosboxThere) folder.MakeFile(QStringLiteral("DOSBox/dosbox"));
        folder.WriteSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("HideConsole=%1").arg(int(hideConsole))});
        AddKeen(folder);
        runner_.Result.Success = !queryFails;
        runner_.Result.ErrorCode = 2;
        runner_.Result.ErrorText = "No such file or directory";
        runner_.WriteToStdout = conf.toStdString() + "\n";
        TfmMain window(folder.Locations());
        Attach(window);
        window.SelectRow(0);
        if (!error.isEmpty()) dialogs_.QueueMessage(QMessageBox::Ok);

        TRIGGER_ACTION(window, "actRunApplication");

        const std::string runConfig = folder.Bytes(QStringLiteral("dosbox.conf"));
        QCOMPARE(runner_.Runs, confInFolder || !dosboxThere ? 0 : 1);
        if (error.isEmpty()) {
            QCOMPARE(starter_.Starts.size(), std::size_t(1));
            const StartRecord& start = starter_.Starts[0];
            QCOMPARE(start.Program, folder.Bytes(QStringLiteral("DOSBox/dosbox")));
            std::vector<std::string> arguments = {"-conf", runConfig};
            if (hideConsole) arguments.insert(arguments.begin(), "-noconsole");
            QCOMPARE(start.Arguments, arguments);
            QCOMPARE(start.WorkingFolder, window.Locations.DataFolder);
        } else {
            QVERIFY(starter_.Starts.empty());
            QCOMPARE(dialogs_.calls.size(), 1);
            QCOMPARE(dialogs_.calls[0].owner.data(), &window);
            QCOMPARE(dialogs_.calls[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs_.calls[0].caption, QStringLiteral("Error"));
            QCOMPARE(dialogs_.calls[0].text, error);
        }
        // The entry's program and parameters reached the run configuration.
        const QByteArray written = folder.ReadRaw(QStringLiteral("dosbox.conf"));
        QCOMPARE(written.contains("KEEN1.EXE /nosound"), confInFolder || (dosboxThere && !queryFails));
    }

    void runConfigErrorGoesToTheApplicationHandler() {
        TestFolder folder;
        folder.WriteRaw(QStringLiteral("dosbox.conf"), "[autoexec]\r\n");
        folder.MakeFile(QStringLiteral("dosbox"));
        folder.WriteSettings();
        AddKeen(folder);
        TfmMain window(folder.Locations());
        Attach(window);
        window.Locations.DataFolder = folder.Bytes(QStringLiteral("missing")) + "/";  // cannot be written
        window.SelectRow(0);
        dialogs_.QueueMessage(QMessageBox::Ok);
        TRIGGER_ACTION(window, "actRunApplication");
        QVERIFY(starter_.Starts.empty());
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].owner.data(), &window);
        QCOMPARE(dialogs_.calls[0].caption, QString::fromLatin1(ResStrs::AppTitle));
        QVERIFY2(dialogs_.calls[0].text.startsWith(QStringLiteral("Cannot create file \"%1dosbox.conf\". ")
                                                        .arg(QString::fromStdString(window.Locations.DataFolder))),
                 qPrintable(dialogs_.calls[0].text));
    }

    void nothingRunsWithoutSelection() {
        TestFolder folder;
        folder.WriteRaw(QStringLiteral("dosbox.conf"), "[autoexec]\r\n");
        folder.MakeFile(QStringLiteral("dosbox"));
        folder.WriteSettings();
        AddKeen(folder, folder.Bytes(QStringLiteral("dosbox.conf")));
        TfmMain window(folder.Locations());
        Attach(window);
        window.SelectRow(-1);
        window.actRunApplicationExecute();
        window.miOpenManualClick();
        QVERIFY(starter_.Starts.empty());
        QVERIFY(opener_.Documents.empty());
    }

    void runDosbox_data() {
        QTest::addColumn<bool>("hideConsole");
        QTest::addColumn<bool>("trailingSeparator");
        QTest::newRow("console shown") << false << false;
        QTest::newRow("console hidden, folder with a separator") << true << true;
    }
    void runDosbox() {
        QFETCH(bool, hideConsole);
        QFETCH(bool, trailingSeparator);
        TestFolder folder;
        const QString dosboxFolder = folder.MakeFolder(QStringLiteral("DOSBox"));
        folder.MakeFile(QStringLiteral("DOSBox/dosbox"));
        folder.WriteSettings({"DOSBoxFolder=" + dosboxFolder + (trailingSeparator ? "/" : ""),
                              QStringLiteral("HideConsole=%1").arg(int(hideConsole))});
        TfmMain window(folder.Locations());
        Attach(window);
        window.miDOSBox->trigger();
        QCOMPARE(starter_.Starts.size(), std::size_t(1));
        QCOMPARE(starter_.Starts[0].Program, (dosboxFolder + "/dosbox").toStdString());
        QCOMPARE(starter_.Starts[0].Arguments,
                 hideConsole ? std::vector<std::string>{"-noconsole"} : std::vector<std::string>{});
        QCOMPARE(starter_.Starts[0].WorkingFolder, (dosboxFolder + "/").toStdString());
        QVERIFY(!QFile::exists(folder.Path(QStringLiteral("dosbox.conf"))));

        // Without DOSBox: the ErrorBox, nothing started.
        QFile::remove(dosboxFolder + "/dosbox");
        dialogs_.QueueMessage(QMessageBox::Ok);
        window.miDOSBox->trigger();
        QCOMPARE(starter_.Starts.size(), std::size_t(1));
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].text, QString::fromLatin1(ResStrs::DOSBoxExeMissing));
    }

    void openManual_data() {
        QTest::addColumn<QString>("manual");  // relative to the test folder
        QTest::addColumn<bool>("opened");
        QTest::newRow("existing file") << "keen manual.pdf" << true;
        QTest::newRow("folder") << "docs" << false;
        QTest::newRow("missing file") << "none.pdf" << false;
    }
    void openManual() {
        QFETCH(QString, manual);
        QFETCH(bool, opened);
        TestFolder folder;
        folder.MakeFile(QStringLiteral("keen manual.pdf"));
        folder.MakeFolder(QStringLiteral("docs"));
        folder.WriteSettings();
        const std::string path = folder.Bytes(manual);
        AddKeen(folder, path);
        TfmMain window(folder.Locations());
        Attach(window);
        window.SelectRow(0);
        QVERIFY(window.miOpenManual->isEnabled());
        if (!opened) dialogs_.QueueMessage(QMessageBox::Ok);
        window.miOpenManual->trigger();
        if (opened) {
            QCOMPARE(opener_.Documents, std::vector<std::string>{path});
        } else {
            QVERIFY(opener_.Documents.empty());
            QCOMPARE(dialogs_.calls.size(), 1);
            QCOMPARE(dialogs_.calls[0].owner.data(), &window);
            QCOMPARE(dialogs_.calls[0].caption, QStringLiteral("Error"));
            QCOMPARE(dialogs_.calls[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs_.calls[0].text, "Cannot find the file:\r\n" + QString::fromLocal8Bit(path));
        }
    }

    void helpContents_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("readme");
        QTest::newRow("folder with blanks, passed as it is") << "/opt/my programs/Quorvane"
                                                             << "/opt/my programs/Quorvane/readme.txt";
        QTest::newRow("root") << "/" << "/readme.txt";
    }
    void helpContents() {
        QFETCH(QString, programFolder);
        QFETCH(QString, readme);
        TestFolder folder;
        folder.WriteSettings();
        TfmMain window(folder.Locations());
        Attach(window);
        window.Locations.ProgramFolder = programFolder.toStdString();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        QCOMPARE(opener_.TextViews, std::vector<std::string>{readme.toStdString()});
        QVERIFY(opener_.Documents.empty());
    }

    void homePagesAndAbout() {
        TestFolder folder;
        folder.WriteSettings();
        TfmMain window(folder.Locations());
        Attach(window);
        window.miCompanyHomePage->trigger();
        window.miProgramHomePage->trigger();
        WhenDialogOpens<TfmAbout>([&](TfmAbout& about) {
            QCOMPARE(about.parentWidget(), &window);
            QTest::mouseClick(about.laWebSiteAddress, Qt::LeftButton);
            QTest::keyClick(&about, Qt::Key_Escape);
        });
        window.miAbout->trigger();
        QCOMPARE(opener_.Documents, (std::vector<std::string>{"https://www.velmora.example/",
                                                              "https://www.velmora.example/quorvane.htm",
                                                              "https://www.velmora.example/"}));
    }

    void settings_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("fileState");  // 0 writable, 1 read-only, 2 in a missing folder
        QTest::newRow("OK writes and applies") << true << 0;
        QTest::newRow("OK on a read-only file") << true << 1;
        QTest::newRow("OK that cannot write still applies") << true << 2;
        QTest::newRow("Cancel keeps everything") << false << 0;
    }
    void settings() {
        QFETCH(bool, ok);
        QFETCH(int, fileState);
        TestFolder folder;
        const QString dosboxFolder = folder.MakeFolder(QStringLiteral("DOSBox"));
        folder.WriteSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("DriveLetter=E")});
        const QByteArray before = folder.ReadRaw(QStringLiteral("Quorvane.ini"));
        TfmMain window(folder.Locations());
        if (fileState == 1) QVERIFY(QFile::setPermissions(folder.Path(QStringLiteral("Quorvane.ini")), QFile::ReadOwner));
        if (fileState == 2) window.Locations.SettingsFile = folder.Bytes(QStringLiteral("missing/Quorvane.ini"));

        WhenDialogOpens<TfmSettings>([&](TfmSettings& dialog) {
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.edFolderPath->text(), dosboxFolder);
            QCOMPARE(dialog.cmbDriveLetter->currentText(), QStringLiteral("E"));
            QVERIFY(dialog.cbFullScreen->isChecked());
            QVERIFY(!dialog.cbHideConsole->isChecked());
            QTest::keyClick(dialog.edFolderPath, Qt::Key_End);
            QTest::keyClicks(dialog.edFolderPath, QStringLiteral("2"));
            dialog.cmbDriveLetter->setCurrentIndex(3);
            QTest::mouseClick(dialog.cbFullScreen, Qt::LeftButton, {}, QPoint(5, dialog.cbFullScreen->height() / 2));
            QTest::mouseClick(dialog.cbHideConsole, Qt::LeftButton, {}, QPoint(5, dialog.cbHideConsole->height() / 2));
            QTest::mouseClick(ok ? dialog.btOk : dialog.btCancel, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "actSettings");

        const std::string typed = (dosboxFolder + "2").toStdString();
        QCOMPARE(window.DOSBoxSettings.DOSBoxFolder, ok ? typed : dosboxFolder.toStdString());
        QCOMPARE(window.DOSBoxSettings.DriveLetter, ok ? 'D' : 'E');
        QCOMPARE(window.DOSBoxSettings.FullScreen, !ok);
        QCOMPARE(window.DOSBoxSettings.HideConsole, ok);
        QCOMPARE(window.DOSBoxSettings.AutoClose, true);
        const QByteArray after = folder.ReadRaw(QStringLiteral("Quorvane.ini"));
        if (!ok || fileState == 2) {
            QCOMPARE(after, before);
        } else {
            QVERIFY(after.contains("DOSBoxFolder=" + QByteArray::fromStdString(typed) + "\r\n"));
            QVERIFY(after.contains("DriveLetter=D\r\n"));
            QVERIFY(after.contains("FullScreen=0\r\n"));
            QVERIFY(after.contains("KeepFullscreenAspect=1\r\n"));
            QVERIFY(after.contains("HideConsole=1\r\n"));
            QVERIFY(after.contains("AutoClose=1\r\n"));
        }
        if (fileState == 2) QVERIFY(!QFile::exists(folder.Path(QStringLiteral("missing"))));
    }

    // The real opener hands addresses and files to the desktop.
    void desktopOpener() {
        UrlCatcher catcher;
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
        TestFolder folder;
        const QString manual = folder.MakeFile(QStringLiteral("my manual.txt"));
        QtDocumentOpener opener;
        opener.OpenDocument(ResStrs::ProgramHomePage);
        opener.OpenDocument(manual.toStdString());
        opener.OpenInTextViewer(folder.Bytes(QStringLiteral("readme.txt")));
        for (const char* scheme : {"https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(catcher.Urls, (QList<QUrl>{QUrl(QString::fromLatin1(ResStrs::ProgramHomePage)),
                                            QUrl::fromLocalFile(manual),
                                            QUrl::fromLocalFile(folder.Path(QStringLiteral("readme.txt")))}));
    }
};

QTEST_MAIN(RunCommandsTest)
#include "RunCommandsTest.moc"
