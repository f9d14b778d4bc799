// The About box: its link label and the ways it closes.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/ProcessInterfaces.h"
#include "ui/About.h"

namespace {

class AboutOpenerRecord final : public DocumentOpener {
public:
    std::vector<std::string> Documents;
    std::vector<std::string> TextViews;
    void OpenDocument(const std::string& pathOrAddress) override { Documents.push_back(pathOrAddress); }
    void OpenInTextViewer(const std::string& parameter) override { TextViews.push_back(parameter); }
};

QColor LinkColour(const TfmAbout& about) { return about.laWebSiteAddress->palette().color(QPalette::WindowText); }

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void linkFollowsTheMouseAndOpensItsAddress() {
        AboutOpenerRecord opener;
        TfmAbout about(&opener);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.laWebSiteAddress->text(), QStringLiteral("https://www.velmora.example/"));
        QCOMPARE(about.laWebSiteAddress->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(LinkColour(about), QColor(Qt::blue));
        QTest::mouseMove(about.laWebSiteAddress);
        QTRY_COMPARE(LinkColour(about), QColor(Qt::red));
        QTest::mouseMove(about.btOk);
        QTRY_COMPARE(LinkColour(about), QColor(Qt::blue));

        // Only a left click on the label opens; the address is the label's own text.
        QTest::mouseClick(about.laWebSiteAddress, Qt::RightButton);
        QTest::mouseClick(about.laProgramName, Qt::LeftButton);
        QVERIFY(opener.Documents.empty());
        about.laWebSiteAddress->setText(QStringLiteral("https://www.velmora.example/other"));
        QTest::mouseClick(about.laWebSiteAddress, Qt::LeftButton);
        QCOMPARE(opener.Documents, std::vector<std::string>{"https://www.velmora.example/other"});
        QVERIFY(opener.TextViews.empty());
        QVERIFY(about.isVisible());
    }

    void closesWithOk_data() {
        QTest::addColumn<bool>("useEsc");
        QTest::newRow("OK button") << false;
        QTest::newRow("Esc") << true;
    }
    void closesWithOk() {
        QFETCH(bool, useEsc);
        AboutOpenerRecord opener;
        TfmAbout about(&opener);
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.btOk);
        QSignalSpy finished(&about, &QDialog::finished);
        if (useEsc)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.btOk, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    void picturesAreThere() {
        TfmAbout about(nullptr);
        for (const QLabel* picture : {about.imgMain, about.imgFlag}) {
            QVERIFY(!picture->pixmap().isNull());
            QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
        }
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
