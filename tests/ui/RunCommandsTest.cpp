// Run Application, Run DOSBox, Settings, Open Manual, Contents, the home pages and About, driven
// from the main window with recording stand-ins for the programs they start.
#include <QApplication>
#include "core/EntryOptions.h"
#include "core/Scummvm.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "core/EntryOptions.h"
#include "core/Texts.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "shell/Opener.h"
#include "ui/AboutDialog.h"
#include "ui/EntryDialog.h"
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"

namespace {

struct StartRecord {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;
};

class RecordingStarter final : public DetachedStarter {
public:
    std::vector<StartRecord> starts;
    bool StartDetached(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) override {
        starts.push_back({program, arguments, workingFolder});
        return true;
    }
};

class ScriptedRunner final : public ConsoleRunner {
public:
    ConsoleRunResult result;
    std::string writeToStdout;  // what the query "prints"
    int runs = 0;
    ConsoleRunResult Run(const std::string&, const std::vector<std::string>&, const std::string&,
                         const std::string& stdoutFile, int) override {
        ++runs;
        if (result.success && !stdoutFile.empty()) {
            QFile out(QString::fromLocal8Bit(stdoutFile));
            if (out.open(QIODevice::WriteOnly)) out.write(writeToStdout.data(), qint64(writeToStdout.size()));
        }
        return result;
    }
};

class RecordingOpener final : public DocumentOpener {
public:
    std::vector<std::string> documents;
    std::vector<std::string> textViews;
    void OpenDocument(const std::string& pathOrAddress) override { documents.push_back(pathOrAddress); }
    void OpenInTextViewer(const std::string& parameter) override { textViews.push_back(parameter); }
};

// Catches what the desktop would be asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

}  // namespace

class RunCommandsTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    RecordingStarter starter_;
    ScriptedRunner runner_;
    RecordingOpener opener_;
    ModalHelpers modals_;

    void attach(MainWindow& window) {
        window.programRunner().setDetachedStarter(&starter_);
        window.programRunner().setConsoleRunner(&runner_);
        window.programRunner().setDocumentOpener(&opener_);
    }

    template <typename Dialog>
    void whenDialogOpens(std::function<void(Dialog&)> act) {
        whenModalOpens<Dialog>(modals_, std::move(act));
    }

    // One entry "Keen" in group "Games", listed and selected.
    static void addKeen(TestFolder& folder, const std::string& manual = {}) {
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN/KEEN1.EXE", "/nosound", "", manual)};
        folder.writeCatalogFile(catalog);
    }

private slots:
    void init() {
        dialogs_.clear();
        starter_ = RecordingStarter();
        runner_ = ScriptedRunner();
        opener_ = RecordingOpener();
        modals_.settle();
    }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    // An entry whose options say engine=scummvm runs in the ScummVM of Settings, with its game id,
    // folder and save folder; with that program gone, a message and no start, the catalog as it was.
    void runScummvmEntry() {
        for (const bool there : {true, false}) {
            init();
            TestFolder folder;
            folder.makeFolder(QStringLiteral("game"));
            const std::string program = folder.bytes(QStringLiteral("game")) + "/SKY.DSK";
            const QString scummvm = folder.path(QStringLiteral("scummvm"));
            if (there) folder.makeFile(QStringLiteral("scummvm"));
            folder.writeSettings({QStringLiteral("FullScreen=0"), QStringLiteral("ScummvmProgram=") + scummvm});
            Catalog catalog;
            catalog.groups = {"Games"};
            catalog.entries = {makeEntry("Sky", 0, program, "", "", "")};
            folder.writeCatalogFile(catalog);
            EntryOptions options;
            options.SetUsesScummvm(true);
            options.SetGameId("sky:sky");
            std::error_code ec;
            QVERIFY(WriteEntryOptions(folder.locations().catalogFile, "Sky", program, options, ec));
            const std::string before = folder.bytes(QStringLiteral("apps.txt"));
            MainWindow window(folder.locations());
            attach(window);
            window.entryList().selectRow(0);
            if (!there) dialogs_.queueMessage(QMessageBox::Ok);
            TRIGGER_ACTION(window, "runAction");
            const std::string entry = EntryFolderFor(folder.locations().catalogFile, "Sky", program);
            if (there) {
                QCOMPARE(starter_.starts.size(), std::size_t(1));
                QCOMPARE(starter_.starts[0].program, scummvm.toStdString());
                QCOMPARE(starter_.starts[0].arguments,
                         (std::vector<std::string>{"-p", folder.bytes(QStringLiteral("game")), "--savepath=" + entry + "scummvm/",
                                                   "--screenshotpath=" + entry + "captures", "-F", "sky:sky"}));
            } else {
                QVERIFY(starter_.starts.empty());
                QCOMPARE(dialogs_.calls.size(), 1);
                QVERIFY(dialogs_.calls[0].text.startsWith(QStringLiteral("Cannot find ScummVM")));
            }
            QCOMPARE(folder.bytes(QStringLiteral("apps.txt")), before);
            cleanup();
        }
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
                                                          << Texts::DOSBoxExeMissing;
        QTest::newRow("neither file") << false << false << false << false << Texts::DOSBoxExeMissing;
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
        const QString dosboxFolder = folder.makeFolder(QStringLiteral("DOSBox"));
        const QString conf = confInFolder ? folder.path(QStringLiteral("DOSBox/dosbox.conf"))
                                          : folder.path(QStringLiteral("elsewhere.conf"));
        folder.writeRaw(confInFolder ? QStringLiteral("DOSBox/dosbox.conf") : QStringLiteral("elsewhere.conf"),
                        "[sdl]\r\nfullscreen=true\r\n[autoexec]\r\n");
        if (dosboxThere) folder.makeFile(QStringLiteral("DOSBox/dosbox"));
        folder.writeSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("HideConsole=%1").arg(int(hideConsole))});
        addKeen(folder);
        runner_.result.success = !queryFails;
        runner_.result.errorCode = 2;
        runner_.result.errorText = "No such file or directory";
        runner_.writeToStdout = conf.toStdString() + "\n";
        MainWindow window(folder.locations());
        attach(window);
        window.entryList().selectRow(0);
        if (!error.isEmpty()) dialogs_.queueMessage(QMessageBox::Ok);

        TRIGGER_ACTION(window, "runAction");

        const std::string runConfig = folder.bytes(QStringLiteral("dosbox.conf"));
        QCOMPARE(runner_.runs, confInFolder || !dosboxThere ? 0 : 1);
        if (error.isEmpty()) {
            QCOMPARE(starter_.starts.size(), std::size_t(1));
            const StartRecord& start = starter_.starts[0];
            QCOMPARE(start.program, folder.bytes(QStringLiteral("DOSBox/dosbox")));
            std::vector<std::string> arguments = {"-conf", runConfig};
            if (hideConsole) arguments.insert(arguments.begin(), "-noconsole");
            QCOMPARE(start.arguments, arguments);
            QCOMPARE(start.workingFolder, window.locations().dataFolder);
        } else {
            QVERIFY(starter_.starts.empty());
            QCOMPARE(dialogs_.calls.size(), 1);
            QCOMPARE(dialogs_.calls[0].owner.data(), &window);
            QCOMPARE(dialogs_.calls[0].icon, QMessageBox::Critical);
            QCOMPARE(dialogs_.calls[0].caption, QStringLiteral("Error"));
            QCOMPARE(dialogs_.calls[0].text, error);
        }
        // The entry's program and parameters reached the run configuration.
        const QByteArray written = folder.readRaw(QStringLiteral("dosbox.conf"));
        QCOMPARE(written.contains("KEEN1.EXE /nosound"), confInFolder || (dosboxThere && !queryFails));
    }

    void entryOptionsWrittenByHandAreHonoured() {
        // An options file beside the catalog, found by the entry's name and program.
        TestFolder folder;
        folder.writeRaw(QStringLiteral("dosbox.conf"), "[dosbox]\r\nmemsize=16\r\n[autoexec]\r\n");
        folder.makeFile(QStringLiteral("dosbox"));
        folder.writeSettings();
        addKeen(folder);
        const std::string options =
            OptionsFilePath(EntryFolderFor(folder.bytes(QStringLiteral("apps.txt")), "Keen", "/dos/KEEN/KEEN1.EXE"));
        std::filesystem::create_directories(std::filesystem::path(options).parent_path());
        std::ofstream(options) << "[dosbox]\nmemsize=8\n[autoexec]\nSET BLASTER=A220\n";
        MainWindow window(folder.locations());
        attach(window);
        window.entryList().selectRow(0);
        TRIGGER_ACTION(window, "runAction");
        QCOMPARE(starter_.starts.size(), std::size_t(1));
        const QByteArray written = folder.readRaw(QStringLiteral("dosbox.conf"));
        QVERIFY2(written.contains("memsize=8\r\n") && !written.contains("memsize=16"), written.constData());
        QVERIFY2(written.indexOf("SET BLASTER=A220") < written.indexOf("KEEN1.EXE /nosound"), written.constData());
        QVERIFY(written.contains("SET BLASTER=A220"));
    }

    // The entry's whole folder follows Edit Entry: its options, and a kind of file the window knows
    // nothing of.
    void entryFolderFollowsEditEntry() {
        TestFolder folder;
        folder.writeSettings();
        const std::string exe = folder.bytes(QStringLiteral("KEEN1.EXE"));
        folder.makeFile(QStringLiteral("KEEN1.EXE"));
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries = {makeEntry("Keen", 0, exe)};
        folder.writeCatalogFile(catalog);
        const std::string catalogFile = folder.bytes(QStringLiteral("apps.txt"));
        const std::string before = OptionsFilePath(EntryFolderFor(catalogFile, "Keen", exe));
        std::filesystem::create_directories(std::filesystem::path(before).parent_path());
        std::ofstream(before) << "[dosbox]\nmemsize=8\n";
        std::ofstream(EntryFolderFor(catalogFile, "Keen", exe) + "notes.txt") << "mine";
        MainWindow window(folder.locations());
        window.entryList().selectRow(0);
        whenDialogOpens<EntryDialog>([](EntryDialog& dialog) {
            dialog.nameEdit->setText(QStringLiteral("Keen 4"));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "editEntryAction");
        const std::string after = OptionsFilePath(EntryFolderFor(catalogFile, "Keen 4", exe));
        QVERIFY(!std::filesystem::exists(before));
        QVERIFY(std::filesystem::exists(after));
        std::ifstream notes(EntryFolderFor(catalogFile, "Keen 4", exe) + "notes.txt");
        std::string text;
        std::getline(notes, text);
        QCOMPARE(text, std::string("mine"));
    }

    void runConfigErrorGoesToTheApplicationHandler() {
        TestFolder folder;
        folder.writeRaw(QStringLiteral("dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("dosbox"));
        folder.writeSettings();
        addKeen(folder);
        FileLocations locations = folder.locations();
        locations.dataFolder = folder.bytes(QStringLiteral("missing")) + "/";  // cannot be written
        MainWindow window(locations);
        attach(window);
        window.entryList().selectRow(0);
        dialogs_.queueMessage(QMessageBox::Ok);
        TRIGGER_ACTION(window, "runAction");
        QVERIFY(starter_.starts.empty());
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].owner.data(), &window);
        QCOMPARE(dialogs_.calls[0].caption, QString::fromLatin1(Texts::AppTitle));
        QVERIFY2(dialogs_.calls[0].text.startsWith(QStringLiteral("Cannot create file \"%1dosbox.conf\". ")
                                                        .arg(QString::fromStdString(window.locations().dataFolder))),
                 qPrintable(dialogs_.calls[0].text));
    }

    void nothingRunsWithoutSelection() {
        TestFolder folder;
        folder.writeRaw(QStringLiteral("dosbox.conf"), "[autoexec]\r\n");
        folder.makeFile(QStringLiteral("dosbox"));
        folder.writeSettings();
        addKeen(folder, folder.bytes(QStringLiteral("dosbox.conf")));
        MainWindow window(folder.locations());
        attach(window);
        window.entryList().selectRow(-1);
        window.runEntry();
        window.openManual();
        QVERIFY(starter_.starts.empty());
        QVERIFY(opener_.documents.empty());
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
        const QString dosboxFolder = folder.makeFolder(QStringLiteral("DOSBox"));
        folder.makeFile(QStringLiteral("DOSBox/dosbox"));
        folder.writeSettings({"DOSBoxFolder=" + dosboxFolder + (trailingSeparator ? "/" : ""),
                              QStringLiteral("HideConsole=%1").arg(int(hideConsole))});
        MainWindow window(folder.locations());
        attach(window);
        child<QAction>(window, "runDosboxAction")->trigger();
        QCOMPARE(starter_.starts.size(), std::size_t(1));
        QCOMPARE(starter_.starts[0].program, (dosboxFolder + "/dosbox").toStdString());
        QCOMPARE(starter_.starts[0].arguments,
                 hideConsole ? std::vector<std::string>{"-noconsole"} : std::vector<std::string>{});
        QCOMPARE(starter_.starts[0].workingFolder, (dosboxFolder + "/").toStdString());
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("dosbox.conf"))));

        // Without DOSBox: the ErrorBox, nothing started.
        QFile::remove(dosboxFolder + "/dosbox");
        dialogs_.queueMessage(QMessageBox::Ok);
        child<QAction>(window, "runDosboxAction")->trigger();
        QCOMPARE(starter_.starts.size(), std::size_t(1));
        QCOMPARE(dialogs_.calls.size(), 1);
        QCOMPARE(dialogs_.calls[0].text, QString::fromLatin1(Texts::DOSBoxExeMissing));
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
        folder.makeFile(QStringLiteral("keen manual.pdf"));
        folder.makeFolder(QStringLiteral("docs"));
        folder.writeSettings();
        const std::string path = folder.bytes(manual);
        addKeen(folder, path);
        MainWindow window(folder.locations());
        attach(window);
        window.entryList().selectRow(0);
        QVERIFY(child<QAction>(window, "openManualAction")->isEnabled());
        if (!opened) dialogs_.queueMessage(QMessageBox::Ok);
        child<QAction>(window, "openManualAction")->trigger();
        if (opened) {
            QCOMPARE(opener_.documents, std::vector<std::string>{path});
        } else {
            QVERIFY(opener_.documents.empty());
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
        folder.writeSettings();
        FileLocations locations = folder.locations();
        locations.programFolder = programFolder.toStdString();
        MainWindow window(locations);
        attach(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        TYPE_KEY(&window, Qt::Key_F1);
        QCOMPARE(opener_.textViews, std::vector<std::string>{readme.toStdString()});
        QVERIFY(opener_.documents.empty());
    }

    void homePagesAndAbout() {
        TestFolder folder;
        folder.writeSettings();
        MainWindow window(folder.locations());
        attach(window);
        child<QAction>(window, "companyHomePageAction")->trigger();
        child<QAction>(window, "programHomePageAction")->trigger();
        whenDialogOpens<AboutDialog>([&](AboutDialog& about) {
            QCOMPARE(about.parentWidget(), &window);
            QTest::mouseClick(about.webSiteLink, Qt::LeftButton);
            TYPE_KEY(&about, Qt::Key_Escape);
        });
        child<QAction>(window, "aboutAction")->trigger();
        QCOMPARE(opener_.documents, (std::vector<std::string>{"https://www.velmora.example/",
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
        const QString dosboxFolder = folder.makeFolder(QStringLiteral("DOSBox"));
        folder.writeSettings({"DOSBoxFolder=" + dosboxFolder, QStringLiteral("DriveLetter=E")});
        const QByteArray before = folder.readRaw(QStringLiteral("Quorvane.ini"));
        // State 2: the window reads its settings from a folder that is gone when OK writes them.
        FileLocations locations = folder.locations();
        if (fileState == 2) {
            folder.makeFolder(QStringLiteral("missing"));
            QVERIFY(QFile::copy(folder.path(QStringLiteral("Quorvane.ini")), folder.path(QStringLiteral("missing/Quorvane.ini"))));
            locations.settingsFile = folder.bytes(QStringLiteral("missing/Quorvane.ini"));
        }
        MainWindow window(locations);
        if (fileState == 1) QVERIFY(QFile::setPermissions(folder.path(QStringLiteral("Quorvane.ini")), QFile::ReadOwner));
        if (fileState == 2) QVERIFY(QDir(folder.path(QStringLiteral("missing"))).removeRecursively());

        whenDialogOpens<SettingsDialog>([&](SettingsDialog& dialog) {
            QCOMPARE(dialog.parentWidget(), &window);
            QCOMPARE(dialog.folderEdit->text(), dosboxFolder);
            QCOMPARE(dialog.driveLetterCombo->currentText(), QStringLiteral("E"));
            QVERIFY(dialog.fullScreenCheck->isChecked());
            QVERIFY(!dialog.hideConsoleCheck->isChecked());
            QTest::keyClick(dialog.folderEdit, Qt::Key_End);
            QTest::keyClicks(dialog.folderEdit, QStringLiteral("2"));
            dialog.driveLetterCombo->setCurrentIndex(3);
            QTest::mouseClick(dialog.fullScreenCheck, Qt::LeftButton, {}, QPoint(5, dialog.fullScreenCheck->height() / 2));
            QTest::mouseClick(dialog.hideConsoleCheck, Qt::LeftButton, {}, QPoint(5, dialog.hideConsoleCheck->height() / 2));
            QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
        });
        TRIGGER_ACTION(window, "settingsAction");

        const std::string typed = (dosboxFolder + "2").toStdString();
        QCOMPARE(window.dosboxSettings().dosboxFolder, ok ? typed : dosboxFolder.toStdString());
        QCOMPARE(window.dosboxSettings().driveLetter, ok ? 'D' : 'E');
        QCOMPARE(window.dosboxSettings().fullScreen, !ok);
        QCOMPARE(window.dosboxSettings().hideConsole, ok);
        QCOMPARE(window.dosboxSettings().autoClose, true);
        const QByteArray after = folder.readRaw(QStringLiteral("Quorvane.ini"));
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
        if (fileState == 2) QVERIFY(!QFile::exists(folder.path(QStringLiteral("missing"))));
    }

    // The real opener hands addresses and files to the desktop.
    void desktopOpener() {
        UrlCatcher catcher;
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        TestFolder folder;
        const QString manual = folder.makeFile(QStringLiteral("my manual.txt"));
        QtDocumentOpener opener;
        opener.OpenDocument(Texts::ProgramHomePage);
        opener.OpenDocument(manual.toStdString());
        opener.OpenInTextViewer(folder.bytes(QStringLiteral("readme.txt")));
        for (const char* scheme : {"https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QString::fromLatin1(Texts::ProgramHomePage)),
                                            QUrl::fromLocalFile(manual),
                                            QUrl::fromLocalFile(folder.path(QStringLiteral("readme.txt")))}));
    }
};

QTEST_MAIN(RunCommandsTest)
#include "RunCommandsTest.moc"
