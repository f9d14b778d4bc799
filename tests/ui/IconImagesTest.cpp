// The PNG icons the program reads at start-up are its SVG drawings rendered at their sizes: a
// changed drawing whose PNGs were not rendered again shows here.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

const QString Res = QStringLiteral(QV_SOURCE_DIR "/res/");

// The pixels that differ by more than a little in any channel (renderers round differently).
int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8 || std::abs(qAlpha(p) - qAlpha(q)) > 8)
                ++differing;
        }
    return differing;
}

}  // namespace

class IconImagesTest : public QObject {
    Q_OBJECT

private slots:
    void pngsAreTheDrawingsRendered_data() {
        QTest::addColumn<QString>("png");
        QTest::addColumn<QString>("svg");
        QTest::addColumn<int>("size");
        const QDir pngs(Res + QStringLiteral("icons/png"));
        const QStringList files = pngs.entryList({QStringLiteral("*.png")}, QDir::Files);
        QVERIFY(files.size() >= 19);
        for (const QString& file : files) {
            // name-SIZE.png is name.svg at SIZE pixels.
            const qsizetype dash = file.lastIndexOf(QLatin1Char('-'));
            const QString name = file.left(dash);
            const int size = file.mid(dash + 1).chopped(4).toInt();
            QTest::newRow(qPrintable(file)) << pngs.filePath(file) << Res + QStringLiteral("icons/") + name + QStringLiteral(".svg") << size;
        }
        for (const int size : {16, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("appicon %1").arg(size)))
                << Res + QStringLiteral("appicon/quorvane-%1.png").arg(size) << Res + QStringLiteral("icons/mainicon.svg")
                << size;
    }
    void pngsAreTheDrawingsRendered() {
        QFETCH(QString, png);
        QFETCH(QString, svg);
        QFETCH(int, size);
        const QImage stored = QImage(png).convertToFormat(QImage::Format_ARGB32);
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage rendered = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!rendered.isNull(), qPrintable(svg));
        QCOMPARE(stored.size(), QSize(size, size));
        QCOMPARE(differingPixels(stored, rendered), 0);
    }
};

QTEST_MAIN(IconImagesTest)
#include "IconImagesTest.moc"
