// The first start's offer of the DOSBox and ScummVM programs found: their order, Enter setting
// them up with the bytes Settings' OK writes, Esc and an empty search leaving everything as it was.
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <map>
#include <memory>

#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "ui/MainWindow.h"
#include "ui/SettingsDialog.h"
#include "ui/SetupOffer.h"

namespace {

// Answers the version query by the program's path.
class PathAnswers : public DosboxVersionQuery {
public:
    std::map<std::string, std::string> answers;
    std::optional<std::string> VersionOutput(const std::string& program) override {
        const auto found = answers.find(program);
        if (found == answers.end()) return std::nullopt;
        return found->second;
    }
};

// Programs laid out as the search meets them: the classic DOSBox, DOSBox-X and Staging each in a
// folder of its own, a folder without one, and a ScummVM that tells its version.
class StandIns {
public:
    StandIns() {
        const struct {
            const char* folder;
            const char* program;
            const char* answer;
        } dosboxes[] = {
            {"classic", "dosbox", "DOSBox version 0.74-3, copyright 2002-2019 DOSBox Team.\n"},
            {"x", "dosbox-x", "DOSBox-X version 2026.08.02 SDL2, copyright\n"},
            {"staging", "dosbox", "dosbox-staging, version 0.83.0 ()\n"},
        };
        for (const auto& d : dosboxes) {
            QDir().mkpath(path(d.folder));
            makeProgram(path(d.folder) + QLatin1Char('/') + QLatin1String(d.program), "");
            query.answers[bytes(d.folder) + "/" + d.program] = d.answer;
            folders.push_back(bytes(d.folder));
        }
        QDir().mkpath(path("empty"));
        folders.push_back(bytes("empty"));
        scummvm = path("scummvm");
        makeProgram(scummvm, "echo 'ScummVM 2.7.0 (Feb 17 2023 14:38:49)'\n");
    }

    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    std::string bytes(const char* name) const { return path(name).toStdString(); }

    // The search over the given folders; the ScummVM found beside a "flatpak run" one, which
    // Settings cannot name as its program.
    ProgramSearchPlaces places(std::vector<std::string> searched, bool withScummvm = true) {
        ProgramSearchPlaces places;
        places.dosboxFolders = [searched] { return searched; };
        places.versionQuery = &query;
        const std::string program = scummvm.toStdString();
        places.scummvm = [program, withScummvm] {
            std::vector<ScummvmProgram> found{{"/usr/bin/flatpak", {"run", kScummvmFlatpakName}, true}};
            if (withScummvm) found.insert(found.begin(), ScummvmProgram{program, {}, false});
            return found;
        };
        return places;
    }

    std::vector<std::string> folders;  // classic, x, staging, empty
    QString scummvm;
    PathAnswers query;

private:
    static void makeProgram(const QString& path, const QByteArray& body) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QTemporaryDir dir_;
};

// "staging 0.83.0", "x 2026.08.02 flatpak", "classic -" (no version known).
DosboxProgram programFrom(const QString& text, int index) {
    const QStringList words = text.split(QLatin1Char(' '));
    DosboxProgram program;
    program.path = "/found/" + std::to_string(index) + "/dosbox";
    program.variant = words[0] == QLatin1String("staging") ? DosboxVariant::Staging
                      : words[0] == QLatin1String("x")     ? DosboxVariant::DosboxX
                                                           : DosboxVariant::Classic;
    if (words[1] != QLatin1String("-")) program.version = words[1].toStdString();
    program.flatpak = words.size() > 2;
    return program;
}

}  // namespace

class SetupOfferTest : public QObject {
    Q_OBJECT

    FakeDialogs dialogs_;
    ModalHelpers modals_;

    // A first start: the start-up message answered, the window up and its offer searching.
    std::unique_ptr<MainWindow> firstStart(const TestFolder& folder, ProgramSearchPlaces places) {
        dialogs_.queueMessage(QMessageBox::Ok);
        auto window = std::make_unique<MainWindow>(folder.locations());
        if (window->setupOffer() == nullptr) return window;
        window->setupOffer()->setPlaces(std::move(places));
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) return window;
        window->afterFirstPaint();
        return window;
    }

private slots:
    void init() { dialogs_.clear(); }
    void cleanup() { verifyDialogsSettled(dialogs_, modals_); }

    void bestFirst_data() {
        QTest::addColumn<QStringList>("found");  // in the search's order
        QTest::addColumn<QList<int>>("offered");   // their places in the order offered
        QTest::newRow("Staging, then DOSBox-X, then the classic DOSBox")
            << QStringList{"classic 0.74-3", "x 2026.08.02", "staging 0.83.0"} << QList<int>{2, 1, 0};
        QTest::newRow("a Flatpak after a program of its own, whatever their variants")
            << QStringList{"staging 0.83.0 flatpak", "classic 0.74-3", "x 2026.08.02 flatpak"} << QList<int>{1, 0, 2};
        QTest::newRow("the newer version first, its numbers as numbers")
            << QStringList{"staging 0.9.0", "staging 0.83.0", "staging 0.100", "staging 0.83.1"} << QList<int>{2, 3, 1, 0};
        QTest::newRow("a known version before none, a longer one after a shared start")
            << QStringList{"classic -", "classic 0.74", "classic 0.74-3"} << QList<int>{2, 1, 0};
        QTest::newRow("numbers past every integer, leading zeros")
            << QStringList{"x 99999999999999999999999", "x 0100000000000000000000000", "x 0.74", "x 0.074"}
            << QList<int>{1, 0, 2, 3};
        QTest::newRow("equals keep the search's order, PATH's folders first")
            << QStringList{"classic 0.74-3", "classic 0.74-3", "classic 0.74-3"} << QList<int>{0, 1, 2};
    }
    void bestFirst() {
        QFETCH(QStringList, found);
        QFETCH(QList<int>, offered);
        std::vector<DosboxProgram> programs;
        for (int i = 0; i < found.size(); ++i) programs.push_back(programFrom(found[i], i));
        std::vector<DosboxProgram> expected;
        for (const int i : offered) expected.push_back(programs[std::size_t(i)]);
        OrderBestFirst(programs);
        for (std::size_t i = 0; i < programs.size(); ++i)
            QCOMPARE(QString::fromStdString(programs[i].path), QString::fromStdString(expected[i].path));
    }

    // Enter in the offer writes the settings file as Settings' OK does once the same folder (and
    // ScummVM program) is typed in it, after Esc in the offer has left the file as it was. "%S"
    // in the file stands for a ScummVM program of the user's own.
    void enterSetsUpAsSettingsOk_data() {
        QTest::addColumn<QByteArray>("file");    // empty: no settings file
        QTest::addColumn<QString>("keys");       // typed in the offer before Enter
        QTest::addColumn<QString>("dosbox");     // the stand-in folder set up
        QTest::addColumn<bool>("scummvm");       // the offer's ScummVM chosen
        QTest::newRow("no settings file: the best of each") << QByteArray() << "" << "staging" << true;
        QTest::newRow("another DOSBox, ScummVM unticked")
            << QByteArray("[Preferences]\r\nDOSBoxFolder=\r\n") << "Down Alt+S" << "x" << false;
        QTest::newRow("a missing folder; the user's other settings kept")
            << QByteArray("[Preferences]\r\nLeft=10\r\nDOSBoxFolder=/nowhere\r\nDriveLetter=D\r\nHideConsole=1\r\n"
                          "SavedSnapshots=12\r\n\r\n[Other]\r\nA=1\r\n")
            << "Down Down" << "classic" << true;
        QTest::newRow("the user's own ScummVM stays: none offered")
            << QByteArray("[Preferences]\r\nDOSBoxFolder=/nowhere\r\nScummvmProgram=%S\r\n") << "" << "staging" << false;
    }
    void enterSetsUpAsSettingsOk() {
        QFETCH(QByteArray, file);
        QFETCH(QString, keys);
        QFETCH(QString, dosbox);
        QFETCH(bool, scummvm);
        StandIns programs;
        const QString own = programs.path("classic/dosbox");  // any existing file
        file.replace("%S", own.toLocal8Bit());
        const std::string folder = programs.bytes(qPrintable(dosbox));
        const QString ini = QStringLiteral("Quorvane.ini");

        TestFolder offered;
        if (!file.isEmpty()) offered.writeRaw(ini, file);
        {
            whenModalOpens<SetupOfferDialog>(modals_, [&](SetupOfferDialog& dialog) {
                QCOMPARE(dialog.dosboxList->topLevelItemCount(), 3);
                const QStringList shown = {dialog.dosboxList->topLevelItem(0)->text(0), dialog.dosboxList->topLevelItem(0)->text(1),
                                           dialog.dosboxList->topLevelItem(2)->text(0)};
                QCOMPARE(shown, (QStringList{"DOSBox Staging 0.83.0", programs.path("staging"), "DOSBox 0.74-3"}));
                QCOMPARE(dialog.dosboxList->currentItem(), dialog.dosboxList->topLevelItem(0));
                dialog.activateWindow();  // as the window system does with a new dialog
                QVERIFY(QTest::qWaitForWindowActive(&dialog));
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.dosboxList));
                QCOMPARE(dialog.scummvmGroup->isVisible(), !file.contains("ScummvmProgram"));
                if (dialog.scummvmGroup->isVisible()) {
                    QCOMPARE(dialog.scummvmList->topLevelItemCount(), 1);  // not the "flatpak run" one
                    QCOMPARE(dialog.scummvmList->topLevelItem(0)->text(0), QStringLiteral("ScummVM 2.7.0"));
                    QCOMPARE(dialog.scummvmList->topLevelItem(0)->text(1), programs.scummvm);
                }
                for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    TYPE_KEY(&dialog, key == QLatin1String("Down") ? Qt::Key_Down : Qt::Key_S,
                             key == QLatin1String("Down") ? Qt::NoModifier : Qt::AltModifier);
                QCOMPARE(dialog.useButton->text(), scummvm ? QStringLiteral("&Use These") : QStringLiteral("&Use This"));
                TYPE_KEY(&dialog, Qt::Key_Return);
            });
            const std::unique_ptr<MainWindow> window = firstStart(offered, programs.places(programs.folders));
            QVERIFY(window->setupOffer() != nullptr);
            QSignalSpy finished(window->setupOffer(), &SetupOffer::finished);
            QTRY_COMPARE(finished.count(), 1);
            // The window runs with the new settings at once.
            QCOMPARE(window->dosboxSettings().dosboxFolder, folder);
            const QString ownOrNone = file.contains("ScummvmProgram=") ? own : QString();
            QCOMPARE(QString::fromStdString(window->dosboxSettings().scummvmProgram), scummvm ? programs.scummvm : ownOrNone);
        }
        const QByteArray written = offered.readRaw(ini);
        QVERIFY2(written.contains("\r\nDOSBoxFolder=" + QByteArray::fromStdString(folder) + "\r\n"), written.constData());

        TestFolder typed;
        if (!file.isEmpty()) typed.writeRaw(ini, file);
        {
            whenModalOpens<SetupOfferDialog>(modals_, [&](SetupOfferDialog& dialog) { TYPE_KEY(&dialog, Qt::Key_Escape); });
            const std::unique_ptr<MainWindow> window = firstStart(typed, programs.places(programs.folders));
            QVERIFY(window->setupOffer() != nullptr);
            QSignalSpy finished(window->setupOffer(), &SetupOffer::finished);
            const DosboxSettings before = window->dosboxSettings();
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(typed.readRaw(ini), file);  // no file stays no file
            QCOMPARE(window->dosboxSettings().dosboxFolder, before.dosboxFolder);
            QCOMPARE(window->dosboxSettings().scummvmProgram, before.scummvmProgram);

            whenModalOpens<SettingsDialog>(modals_, [&](SettingsDialog& dialog) {
                TYPE_KEY(&dialog, Qt::Key_P, Qt::AltModifier);
                TYPE_KEY(&dialog, Qt::Key_A, Qt::ControlModifier);
                TYPE_TEXT(&dialog, QString::fromStdString(folder));
                if (scummvm) {
                    TYPE_KEY(&dialog, Qt::Key_M, Qt::AltModifier);
                    TYPE_KEY(&dialog, Qt::Key_A, Qt::ControlModifier);
                    TYPE_TEXT(&dialog, programs.scummvm);
                }
                TYPE_KEY(&dialog, Qt::Key_Return);
            });
            TRIGGER_ACTION(*window, "settingsAction");
        }
        QCOMPARE(written, typed.readRaw(ini));
    }

    // A search that finds no DOSBox (a ScummVM alone sets nothing up that is not found anyway)
    // shows nothing after the message and writes nothing; without the message there is no offer.
    void nothingFoundShowsNothing() {
        StandIns programs;
        TestFolder folder;
        const std::unique_ptr<MainWindow> window = firstStart(folder, programs.places({programs.folders[3]}));
        QVERIFY(window->setupOffer() != nullptr);
        QSignalSpy finished(window->setupOffer(), &SetupOffer::finished);
        bool opened = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                closeModal(modal);
            }
        });
        watch.start(10);
        QTRY_COMPARE(finished.count(), 1);
        QTest::qWait(50);
        QVERIFY(!opened);
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("Quorvane.ini"))));
        QVERIFY(window->dosboxSettings().dosboxFolder.empty());

        TestFolder set;
        set.writeSettings();
        MainWindow quiet(set.locations());
        QCOMPARE(quiet.setupOffer(), nullptr);
    }

    // A window closed under the offer (the session ending) takes it along, changing nothing.
    void closingTheWindowEndsTheOffer() {
        StandIns programs;
        TestFolder folder;
        std::unique_ptr<MainWindow> window;
        whenModalOpens<SetupOfferDialog>(modals_, [&](SetupOfferDialog& dialog) {
            window->hide();
            QVERIFY(!dialog.isVisible());
        });
        window = firstStart(folder, programs.places(programs.folders));
        QVERIFY(window->setupOffer() != nullptr);
        QSignalSpy finished(window->setupOffer(), &SetupOffer::finished);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("Quorvane.ini"))));
        QVERIFY(window->dosboxSettings().dosboxFolder.empty());
    }
};

QTEST_MAIN(SetupOfferTest)
#include "SetupOfferTest.moc"
