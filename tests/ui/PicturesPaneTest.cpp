// The Pictures pane: which pictures of an entry it finds and in what order, results of an earlier
// selection never shown, the cover a chosen file becomes, Enter and click opening a picture, and
// the pane in the main window (View > Pictures, the selection, its two preference keys).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/EntryOptions.h"
#include "helpers/FakeDialogs.h"
#include "helpers/MainWindowKit.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"
#include "ui/PicturesPane.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, so a caller that checks for a
// size above 0 checks for the file as well.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Encodes in memory, so a case can write the bytes to a file itself and later compare them with
// what the pane made of them.
QByteArray imageBytes(QSize size, const char* format, QColor color = Qt::darkCyan) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture file at the path (folders made), modified `age` seconds ago.
void writePicture(const std::string& path, const char* format = "PNG", int age = 0, QSize size = QSize(64, 40)) {
    fs::create_directories(fs::path(path).parent_path());
    const QByteArray bytes = imageBytes(size, format);
    // The unnamed stream is destroyed, and so closed, at the end of this statement. A stream still
    // open on the next line could write its buffer afterwards and put the current time over the
    // one set there.
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    // A larger age means an older file: 300 puts the time five minutes back, 0 leaves it at now.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(age));
}

// Cuts the folder off by its length alone, so the paths must begin with it and the folder must end
// in a slash: with ".../0123456789abcdef/" the rest is "captures/a_000.png". A path shorter than
// the folder makes substr throw.
std::vector<std::string> names(const std::vector<std::string>& paths, const std::string& folder) {
    std::vector<std::string> result;
    for (const std::string& path : paths) result.push_back(path.substr(folder.size()));
    return result;
}

// Waits until the pane has listed the entry's pictures and read every thumbnail.
bool waitUntilShown(PicturesPane& pane, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    // Events are handled before the pane is asked, since results from its worker arrive through
    // this thread. The short sleep keeps the loop from spinning while there is nothing to handle.
    while (timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (pane.isComplete()) return true;
        QTest::qSleep(5);
    }
    // Running out of time is reported, not asserted, so that QVERIFY in the caller fails at the
    // caller's own line.
    return false;
}

}  // namespace

// Lets addColumn and QFETCH carry the type through Qt's metatype system. The macro specialises a
// Qt template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use.
Q_DECLARE_METATYPE(std::vector<std::string>)

class PicturesPaneTest : public QObject {
    Q_OBJECT

private:
    // Stands in for the file and message dialogs. A case queues the answers before the click that
    // asks for them and afterwards reads from calls what was asked.
    FakeDialogs dialogs;

private slots:
    // Qt Test runs init and cleanup around each data row too, so an answer queued for one row
    // cannot serve the next.
    void init() { dialogs.clear(); }
    void cleanup() { verifyDialogsSettled(dialogs); }

    // The files are created in the order a row lists them; the expected names are in the order in
    // which findPictures must return them.
    void findsCoverThenCapturesNewestFirst_data() {
        QTest::addColumn<std::vector<std::string>>("files");  // "name@age in seconds"
        QTest::addColumn<std::vector<std::string>>("expected");
        using V = std::vector<std::string>;
        QTest::newRow("nothing") << V{} << V{};
        QTest::newRow("cover only") << V{"cover.png@0"} << V{"cover.png"};
        // The JPEG cover is dropped from the result altogether, not listed second.
        QTest::newRow("png cover before jpg") << V{"cover.jpg@0", "cover.png@0"} << V{"cover.png"};
        QTest::newRow("jpg cover") << V{"cover.jpg@0"} << V{"cover.jpg"};
        // The ages decide: 10, 100 and 300 seconds give game_002, game_001, game_000, although the
        // files are created in another order.
        QTest::newRow("captures newest first, cover first")
            << V{"captures/game_000.png@300", "captures/game_002.png@10", "captures/game_001.png@100", "cover.png@0"}
            << V{"cover.png", "captures/game_002.png", "captures/game_001.png", "captures/game_000.png"};
        QTest::newRow("as new: the later name first")
            << V{"captures/a_000.png@50", "captures/a_001.png@50"} << V{"captures/a_001.png", "captures/a_000.png"};
        // The ages 1 to 4 fix the expected order, and the sound and video at age 0 would lead the
        // list if they were taken. The folder named like a picture must not be listed, nor the
        // picture inside it. The .bmp and .gif files hold PNG data here, so it is the name's
        // ending that lets them in.
        QTest::newRow("picture kinds in any case; sound, video and folders left out")
            << V{"captures/shot.PNG@1", "captures/shot.jpeg@2", "captures/shot.bmp@3", "captures/shot.gif@4",
                 "captures/sound.wav@0", "captures/movie.avi@0", "captures/folder.png/inner.png@0"}
            << V{"captures/shot.PNG", "captures/shot.jpeg", "captures/shot.bmp", "captures/shot.gif"};
        // A cover has to be named exactly cover.png or cover.jpg; the freedom of letter case holds
        // for captures alone.
        QTest::newRow("other names in the entry's folder are no cover")
            << V{"Cover.PNG@0", "cover.jpeg@0", "front.png@0"} << V{};
    }

    // Checks findPictures by itself first, then takes its result as the measure for the pane, so a
    // failure tells whether the search or the display is at fault.
    void findsCoverThenCapturesNewestFirst() {
        QFETCH(std::vector<std::string>, files);
        QFETCH(std::vector<std::string>, expected);
        TestFolder folder;
        const std::string entry = folder.bytes() + "/apps.d/0123456789abcdef/";
        // Needed for the row without files; in the other rows writePicture would make the folder.
        fs::create_directories(entry);
        for (const std::string& file : files) {
            // "captures/game_000.png@300" splits into the name and the age 300. The age is
            // required for pictures: without an @ the position wraps round to 0 and stoi throws on
            // the name.
            const std::size_t at = file.find('@');
            const std::string name = file.substr(0, at);
            // A plain stream makes no folders, so a row must list a picture in captures before its
            // first sound or video. The content does not matter, as these files must be passed
            // over by name.
            if (name.ends_with(".wav") || name.ends_with(".avi"))
                std::ofstream(entry + name, std::ios::binary) << "RIFF";
            else
                writePicture(entry + name, name.ends_with("jpg") || name.ends_with("jpeg") ? "JPEG" : "PNG",
                             std::stoi(file.substr(at + 1)));
        }
        std::vector<std::string> found;
        for (const PictureFile& picture : findPictures(entry)) found.push_back(picture.path);
        QCOMPARE(names(found, entry), expected);

        // The pane shows the same, each with its thumbnail, or says there is nothing.
        PicturesPane pane;
        // isVisible is true only when the parents are shown as well, so without this the
        // visibility checks below would fail for any content.
        pane.show();
        pane.showEntry(entry, QStringLiteral("Keen"));
        QVERIFY(waitUntilShown(pane));
        QCOMPARE(pane.picturePaths(), found);
        // The list and the label take turns: with pictures the list shows, without them the label
        // does.
        QCOMPARE(pane.pictureList()->isVisible(), !expected.empty());
        QCOMPARE(pane.emptyLabel()->isVisible(), expected.empty());
        for (int i = 0; i < pane.pictureList()->count(); ++i)
            QVERIFY2(!pane.pictureList()->item(i)->icon().isNull(), expected[std::size_t(i)].c_str());
        // The cover is captioned as such instead of by its file name.
        if (!expected.empty() && expected.front().starts_with("cover"))
            QCOMPARE(pane.pictureList()->item(0)->text(), QStringLiteral("Cover"));
    }

    // The results read for an entry that is no longer selected never show, even when they are
    // already waiting to be taken when the selection changes.
    void aSelectionChangeDropsStaleResults() {
        TestFolder folder;
        const std::string first = folder.bytes() + "/apps.d/1111111111111111/";
        const std::string second = folder.bytes() + "/apps.d/2222222222222222/";
        // Five pictures, so that a listing and several thumbnails can be under way when the
        // selection changes.
        for (int i = 0; i < 5; ++i) writePicture(first + "captures/first_00" + std::to_string(i) + ".png", "PNG", i);
        writePicture(second + "cover.png");

        PicturesPane pane;
        pane.show();
        std::vector<std::vector<std::string>> listings;
        QList<int> thumbnails;
        // The signals are recorded as they come, because a stale listing that the right one soon
        // replaces would not be seen in the final state.
        connect(&pane, &PicturesPane::picturesListed, &pane, [&] { listings.push_back(pane.picturePaths()); });
        connect(&pane, &PicturesPane::thumbnailShown, &pane, [&](int index) { thumbnails << index; });

        pane.showEntry(first, QStringLiteral("First"));
        // qSleep blocks without handling events; qWait would deliver the results here and the case
        // would no longer test results that are still waiting.
        QTest::qSleep(500);  // the worker reads the first entry's pictures; nothing takes them yet
        pane.showEntry(second, QStringLiteral("Second"));
        QVERIFY(waitUntilShown(pane));
        // Leaves time for late results of the first entry to arrive after the pane already counts
        // as complete.
        QTest::qWait(200);
        // One listing and one thumbnail, both of the second entry. Had the first entry's results
        // come through, there would be a second listing and thumbnail indexes up to 4.
        QCOMPARE(listings, (std::vector<std::vector<std::string>>{{second + "cover.png"}}));
        QCOMPARE(thumbnails, QList<int>{0});

        // No selection: nothing shown, and what was on its way stays away.
        pane.showEntry(first, QStringLiteral("First"));
        // An empty folder stands for no selection. Unlike an entry without pictures, it hides the
        // label too.
        pane.showEntry({}, {});
        QTest::qWait(500);
        QVERIFY(!pane.pictureList()->isVisible());
        QVERIFY(!pane.emptyLabel()->isVisible());
        QCOMPARE(pane.pictureList()->count(), 0);
        QVERIFY(!pane.findChild<QPushButton*>(QStringLiteral("setCoverButton"))->isEnabled());
        // Still the one listing from before: neither showing the first entry again nor clearing
        // the selection may have added one.
        QCOMPARE(listings.size(), std::size_t(1));
    }

    void setCoverCopiesThePicture_data() {
        QTest::addColumn<QByteArray>("format");      // of the chosen file; empty: not a picture
        QTest::addColumn<QString>("existing");       // a cover there before
        QTest::addColumn<QString>("expected");       // the cover file afterwards; empty: none set
        QTest::addColumn<bool>("sameBytes");         // the cover holds the chosen file's bytes
        QTest::newRow("PNG, no folder yet") << QByteArray("PNG") << QString() << QStringLiteral("cover.png") << true;
        QTest::newRow("JPEG replaces a PNG cover")
            << QByteArray("JPEG") << QStringLiteral("cover.png") << QStringLiteral("cover.jpg") << true;
        QTest::newRow("PNG replaces a JPEG cover")
            << QByteArray("PNG") << QStringLiteral("cover.jpg") << QStringLiteral("cover.png") << true;
        // The cover is either PNG or JPEG, so other kinds are encoded anew. The bytes then differ,
        // and the case compares format and size instead.
        QTest::newRow("BMP becomes a PNG") << QByteArray("BMP") << QString() << QStringLiteral("cover.png") << false;
        // A cover exists beforehand, so the case can check that a failed choice leaves it alone.
        QTest::newRow("not a picture") << QByteArray() << QStringLiteral("cover.png") << QString() << false;
    }

    void setCoverCopiesThePicture() {
        QFETCH(QByteArray, format);
        QFETCH(QString, existing);
        QFETCH(QString, expected);
        QFETCH(bool, sameBytes);
        TestFolder folder;
        const std::string entry = folder.bytes() + "/apps.d/0123456789abcdef/";
        // Without an earlier cover the entry's folder does not exist at all, and setting the cover
        // has to create it.
        if (!existing.isEmpty()) writePicture(entry + existing.toStdString(), existing.endsWith("jpg") ? "JPEG" : "PNG");
        // A name that says nothing of its kind: the content decides.
        const std::string chosen = folder.bytes() + "/picked.img";
        // At 300 by 200 the chosen picture differs from the 64 by 40 that writePicture gives the
        // earlier cover, so the size checked below tells the new from the old.
        const QByteArray bytes = format.isEmpty() ? QByteArray("MZ not a picture") : imageBytes({300, 200}, format, Qt::red);
        std::ofstream(chosen, std::ios::binary).write(bytes.constData(), bytes.size());

        PicturesPane pane;
        pane.show();
        pane.showEntry(entry, QStringLiteral("Keen"));
        QVERIFY(waitUntilShown(pane));
        auto* button = pane.findChild<QPushButton*>(QStringLiteral("setCoverButton"));
        QVERIFY(button && button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Set Cover..."));
        // Both answers must be queued before the click, as the button's handler asks for them
        // while mouseClick is still running.
        dialogs.queueOpenFile(QString::fromStdString(chosen));
        if (expected.isEmpty()) dialogs.queueMessage(QMessageBox::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dialogs.calls.front().kind, DialogCall::OpenFile);

        if (expected.isEmpty()) {
            // The first call was the file dialog and the last is the error box, which has to name
            // the file that was refused.
            QCOMPARE(dialogs.calls.back().caption, QStringLiteral("Error"));
            QVERIFY(dialogs.calls.back().text.contains(QStringLiteral("picked.img")));
            QCOMPARE(readFile(entry + existing.toStdString()).size() > 0, true);  // the old cover stays
            // No cover name is expected here, so the checks below would have no file to read.
            return;
        }
        const std::string cover = entry + expected.toStdString();
        const std::string content = readFile(cover);
        if (sameBytes) QCOMPARE(QByteArray::fromStdString(content), bytes);
        // The file is what its name says, and the picture chosen.
        QByteArray writtenBytes = QByteArray::fromStdString(content);
        // The buffer works on the byte array itself, so the array has to outlive the reader. A
        // buffer has no file name either, which leaves the content alone to tell the format.
        QBuffer writtenBuffer(&writtenBytes);
        writtenBuffer.open(QIODevice::ReadOnly);
        QImageReader reader(&writtenBuffer);
        QCOMPARE(reader.format(), QByteArray(expected == "cover.png" ? "png" : "jpeg"));
        QCOMPARE(reader.read().size(), QSize(300, 200));
        // A leftover would do harm: findPictures prefers cover.png, so an old one would hide a
        // newly set cover.jpg.
        const std::string other = entry + (expected == "cover.png" ? "cover.jpg" : "cover.png");
        QVERIFY2(!fs::exists(other), "the other cover file was left in place");
        // The pane shows the new cover.
        QVERIFY(waitUntilShown(pane));
        QCOMPARE(pane.picturePaths(), std::vector<std::string>{cover});
    }

    // Enter on a focused thumbnail, or a click, opens it full size; the window's own Enter (which
    // runs the entry) is not reached.
    void enterAndClickOpenThePicture() {
        TestFolder folder;
        const std::string entry = folder.bytes() + "/apps.d/0123456789abcdef/";
        writePicture(entry + "captures/keen_000.png", "PNG", 0, QSize(320, 200));
        writePicture(entry + "cover.png");

        QWidget window;
        auto* run = new QAction(&window);
        // Stands in for the main window's run action, bound to both the Return key and the
        // keypad's Enter. The spy counts how often a key press gets through to it.
        run->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        window.addAction(run);
        QSignalSpy runs(run, &QAction::triggered);
        auto* layout = new QVBoxLayout(&window);
        auto* pane = new PicturesPane(&window);
        layout->addWidget(pane);
        window.show();
        // A window shortcut works only in the active window. Without this wait the count of 0 runs
        // below could come from an inactive window instead of from the pane taking the key.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        pane->showEntry(entry, QStringLiteral("Keen"));
        QVERIFY(waitUntilShown(*pane));

        QListWidget* list = pane->pictureList();
        list->setFocus();
        // Row 0 is the cover and row 1 the capture, so the title checked below shows that the
        // current row is opened and not simply the first.
        list->setCurrentRow(1);
        TYPE_KEY(&window, Qt::Key_Return);
        // A lambda, so that QTRY_COMPARE searches again at each try. Hidden children are found as
        // well, so a count of 0 after close means that the viewer was deleted, not just hidden.
        auto viewers = [&] { return window.findChildren<QWidget*>(QStringLiteral("pictureViewer")); };
        QTRY_COMPARE(viewers().size(), 1);
        QCOMPARE(viewers().front()->windowTitle(), QStringLiteral("Keen - keen_000.png"));
        // 320 by 200 is the size the file was written with: the viewer shows the picture itself,
        // not the thumbnail.
        QCOMPARE(viewers().front()->findChild<QLabel*>(QStringLiteral("picture"))->pixmap().size(), QSize(320, 200));
        QCOMPARE(runs.count(), 0);
        viewers().front()->close();
        QTRY_COMPARE(viewers().size(), 0);

        // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTRY_COMPARE(viewers().size(), 1);
        QCOMPARE(viewers().front()->windowTitle(), QStringLiteral("Keen - cover.png"));
        viewers().front()->close();
    }

    // View > Pictures: off at first and then nothing of it in the settings file; on, it shows
    // the selected entry's pictures, and its state and width come back at the next start.
    // Under the pictures, the selected entry's details and play history, once the library is in.
    void thePaneShowsTheLibraryLine() {
        TestFolder folder;
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries.push_back(makeEntry("Keen", 0, folder.bytes() + "/KEEN.EXE"));
        catalog.entries.push_back(makeEntry("Doom", 0, folder.bytes() + "/DOOM.EXE"));
        folder.writeCatalogFile(catalog);
        folder.writeSettings();
        const std::string catalogFile = folder.bytes("apps.txt");
        GameInfo info;
        info.genre = "Platform";
        info.year = 1990;
        std::error_code ec;
        // The details and the run are stored under the entry's name and program path, which must
        // match the catalog exactly. Both are written before the window exists, so that its
        // library finds them when it loads.
        QVERIFY(WriteGameInfo(catalogFile, "Keen", folder.bytes() + "/KEEN.EXE", info, ec));
        QVERIFY(EndRun(EntryFolderFor(catalogFile, "Keen", folder.bytes() + "/KEEN.EXE"), "here", 1798794000, 60, ec));

        MainWindow window(folder.locations());
        window.show();
        window.afterFirstPaint();
        // The library need not be loaded when afterFirstPaint returns. Selecting an entry earlier
        // could find no details to show.
        QTRY_VERIFY(window.library().isLoaded());
        TRIGGER_ACTION(window, "showPicturesAction");
        auto* line = window.picturesPane().findChild<QLabel*>(QStringLiteral("libraryLabel"));
        QVERIFY(line);
        window.entryList().selectRow(window.entryList().findListItem("Keen"));
        QVERIFY(line->isVisible());
        // The comparison stops after the year, as the rest of the date and time depends on the
        // time zone.
        QVERIFY2(line->text().startsWith(QStringLiteral("Platform \u00b7 1990\nPlayed once, last 2027-")),
                 qPrintable(line->text()));
        window.entryList().selectRow(window.entryList().findListItem("Doom"));
        // Doom has neither details nor runs, so the label goes away instead of keeping Keen's
        // text.
        QVERIFY(line->isHidden());
    }

    // Three windows follow one another over the same folder. Each lives in its own block, so that
    // it is gone before the settings file is read or the next window starts from it.
    void thePaneInTheMainWindow() {
        TestFolder folder;
        Catalog catalog;
        catalog.groups = {"Games"};
        catalog.entries.push_back(makeEntry("Keen", 0, folder.bytes() + "/KEEN.EXE"));
        catalog.entries.push_back(makeEntry("Doom", 0, folder.bytes() + "/DOOM.EXE"));
        folder.writeCatalogFile(catalog);
        folder.writeSettings();
        const std::string keen = EntryFolderFor(folder.bytes("apps.txt"), "Keen", folder.bytes() + "/KEEN.EXE");
        writePicture(keen + "captures/keen_000.png");

        {
            MainWindow window(folder.locations());
            QAction* action = findAction(&window, "showPicturesAction");
            QVERIFY(action != nullptr);
            QCOMPARE(action->text(), QStringLiteral("&Pictures"));
            QVERIFY(action->isCheckable() && !action->isChecked());
            QVERIFY(child<QMenu>(window, "viewMenu")->actions().contains(action));
            // No other action may share this shortcut, since Qt runs neither of two actions whose
            // shortcuts clash. An action without a shortcut passes.
            for (const QAction* other : window.findChildren<QAction*>())
                QVERIFY2(other == action || !other->shortcuts().contains(action->shortcut()) || action->shortcut().isEmpty(),
                         qPrintable(other->objectName()));
            window.show();
            QVERIFY(window.picturesPane().isHidden());
            window.entryList().selectRow(window.entryList().findListItem("Keen"));
            // Gives a read that starts with a delay the chance to happen before it is ruled out.
            QTest::qWait(100);
            QVERIFY(window.picturesPane().entryFolder().empty());  // nothing read while hidden
        }
        const QByteArray plain = folder.readRaw(QStringLiteral("Quorvane.ini"));
        QVERIFY2(!plain.contains("PicturesPane=") && !plain.contains("PicturesWidth="), plain.constData());

        int width = 0;
        {
            MainWindow window(folder.locations());
            window.resize(800, 500);
            window.show();
            // The sizes compared from here on are settled only once the window is laid out and on
            // the screen.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            TRIGGER_ACTION(window, "showPicturesAction");
            PicturesPane& pane = window.picturesPane();
            QVERIFY(pane.isVisible());
            QVERIFY(pane.entryFolder().empty());  // no selection
            window.entryList().selectRow(window.entryList().findListItem("Keen"));
            QVERIFY(waitUntilShown(pane));
            QCOMPARE(pane.picturePaths(), std::vector<std::string>{keen + "captures/keen_000.png"});
            // The item holds the whole thumbnail and its caption below it.
            QListWidget* list = pane.pictureList();
            // Lets pending layout finish, as the item's rectangle is read next.
            QApplication::processEvents();
            const QRect item = list->visualItemRect(list->item(0));
            // 40 is the height of the picture writePicture makes, and the caption needs at least
            // one line of text more. The item must also lie wholly inside the viewport, or part of
            // it would be cut off.
            QVERIFY2(item.height() >= 40 + list->fontMetrics().height() && list->viewport()->rect().contains(item),
                     qPrintable(QStringLiteral("item at %1,%2 %3 by %4").arg(item.x()).arg(item.y()).arg(item.width()).arg(item.height())));
            window.entryList().selectRow(window.entryList().findListItem("Doom"));
            QVERIFY(waitUntilShown(pane));
            QVERIFY(pane.emptyLabel()->isVisible());
            auto* splitter = child<QSplitter>(window, "picturesSplitter");
            // The splitter fits these sizes to its own width, and they add up to 760 in a window
            // 800 wide. The pane's real width is therefore read back afterwards instead of being
            // taken as 260.
            splitter->setSizes({500, 260});
            QApplication::processEvents();
            width = pane.width();
            QVERIFY(width > 200);
        }
        const QByteArray settings = folder.readRaw(QStringLiteral("Quorvane.ini"));
        QVERIFY2(settings.contains("PicturesPane=1\r\n"), settings.constData());
        QVERIFY2(settings.contains("PicturesWidth=" + QByteArray::number(width) + "\r\n"), settings.constData());
        {
            MainWindow window(folder.locations());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(findAction(&window, "showPicturesAction")->isChecked());
            QVERIFY(window.picturesPane().isVisible());
            // Equal to the width the second window ended with, so the stored number is applied to
            // the pane itself.
            QCOMPARE(window.picturesPane().width(), width);
            TRIGGER_ACTION(window, "showPicturesAction");  // off again: written as off
            QVERIFY(window.picturesPane().isHidden());
        }
        // Once the pane has been used the key stays, with 0 for off; the first window, which never
        // showed the pane, wrote no key.
        QVERIFY(folder.readRaw(QStringLiteral("Quorvane.ini")).contains("PicturesPane=0\r\n"));
    }
};

// The pane and the windows are widgets, so the test needs the QApplication this macro creates. The
// moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(PicturesPaneTest)
#include "PicturesPaneTest.moc"
