// The catalog document on its own, without a window: a command's handle finds its record again
// (in place, after another program moved it, or not at all), and every change made through the
// document is made again on a file that another program changed before the save.
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

#include "core/CatalogFile.h"
#include "helpers/MainWindowKit.h"
#include "ui/CatalogDocument.h"

namespace {

Catalog readBack(const std::string& path) {
    Catalog catalog;
    ReadCatalog(path, catalog);
    return catalog;
}

// What a file sync tool does: a new file written beside the catalog and renamed over it.
void replaceByRename(const std::string& path, const Catalog& catalog) {
    QVERIFY(WriteCatalog(path + ".synced", catalog));
    QCOMPARE(std::rename((path + ".synced").c_str(), path.c_str()), 0);
}

// Games: Keen, Doom.
Catalog ours() {
    Catalog catalog;
    catalog.groups = {"Games"};
    catalog.entries = {makeEntry("Keen", 0, "/dos/KEEN.EXE"), makeEntry("Doom", 0, "/dos/DOOM.EXE")};
    return catalog;
}

bool opened(CatalogDocument& document) {
    std::optional<std::vector<std::size_t>> firstRows;
    if (!document.open(nullptr, firstRows)) return false;
    document.startFollowing();
    return true;
}

}  // namespace

class CatalogDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void handleFindsItsRecord_data() {
        QTest::addColumn<QString>("theyDo");
        QTest::addColumn<int>("expected");  // -1: gone
        QTest::newRow("nothing") << "nothing" << 1;
        QTest::newRow("an entry put before it") << "insert" << 2;
        QTest::newRow("it removed") << "remove" << -1;
    }
    void handleFindsItsRecord() {
        QFETCH(QString, theyDo);
        QFETCH(int, expected);
        TestFolder folder;
        folder.writeCatalogFile(ours());
        const std::string path = folder.bytes(QStringLiteral("apps.txt"));
        CatalogDocument document(path);
        QVERIFY(opened(document));
        const CatalogDocument::EntryHandle doom = document.entryHandle(1);

        Catalog theirs = ours();
        if (theyDo == QLatin1String("insert")) {
            theirs.entries = {makeEntry("Zip", 0, "/dos/ZIP.EXE"), makeEntry("Keen", 0, "/dos/KEEN.EXE"),
                              makeEntry("Doom", 0, "/dos/DOOM.EXE")};
        } else if (theyDo == QLatin1String("remove")) {
            theirs.DeleteEntry(1);
        }
        if (theyDo != QLatin1String("nothing")) replaceByRename(path, theirs);
        QSignalSpy gone(&document, &CatalogDocument::targetGone);
        const std::optional<CatalogDocument::Located> located = document.locate(doom);
        if (expected < 0) {
            QVERIFY(!located);
            QCOMPARE(gone.count(), 1);
            QCOMPARE(gone.first().first().toString(), QStringLiteral("The entry \"Doom\""));
            return;
        }
        QVERIFY(located);
        QCOMPARE(located->position, std::size_t(expected));
        QCOMPARE(located->readAnew, theyDo != QLatin1String("nothing"));
        QCOMPARE(gone.count(), 0);
    }

    // A change that another program's write overtook before the save is made again on their file.
    void changeIsMadeAgainOnTheirFile() {
        TestFolder folder;
        folder.writeCatalogFile(ours());
        const std::string path = folder.bytes(QStringLiteral("apps.txt"));
        CatalogDocument document(path);
        QVERIFY(opened(document));
        QSignalSpy reloaded(&document, &CatalogDocument::reloaded);

        Catalog theirs = ours();
        theirs.AddEntry(makeEntry("Zip", 0, "/dos/ZIP.EXE"));
        replaceByRename(path, theirs);
        // The window changed Doom without having seen their write: the save reads it first.
        CatalogEntry changed = document.catalog().entries[1];
        changed.parameters = "-nosound";
        bool shown = false;
        document.changeEntry(1, changed, [&] { shown = true; });
        QVERIFY(shown);
        QCOMPARE(reloaded.count(), 1);
        const Catalog onDisk = readBack(path);
        QCOMPARE(onDisk.entries.size(), std::size_t(3));
        QCOMPARE(onDisk.entries[1].parameters, std::string("-nosound"));
        QCOMPARE(onDisk.entries[2].name, std::string("Zip"));
        QVERIFY(!document.hasUnsavedChanges());
    }
};

QTEST_MAIN(CatalogDocumentTest)
#include "CatalogDocumentTest.moc"
