// The About box: its link label and the ways it closes.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/ProcessInterfaces.h"
#include "helpers/MainWindowKit.h"
#include "ui/AboutDialog.h"

namespace {

class AboutOpenerRecord final : public DocumentOpener {
public:
    std::vector<std::string> documents;
    std::vector<std::string> textViews;
    void OpenDocument(const std::string& pathOrAddress) override { documents.push_back(pathOrAddress); }
    void OpenInTextViewer(const std::string& parameter) override { textViews.push_back(parameter); }
};

QColor linkColour(const AboutDialog& about) { return about.webSiteLink->palette().color(QPalette::WindowText); }

}  // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void linkFollowsTheMouseAndOpensItsAddress() {
        AboutOpenerRecord opener;
        AboutDialog about(&opener);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.webSiteLink->text(), QStringLiteral("https://www.velmora.example/"));
        QCOMPARE(about.webSiteLink->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(linkColour(about), QColor(Qt::blue));
        QTest::mouseMove(about.webSiteLink);
        QTRY_COMPARE(linkColour(about), QColor(Qt::red));
        QTest::mouseMove(about.okButton);
        QTRY_COMPARE(linkColour(about), QColor(Qt::blue));

        // Only a left click on the label opens; the address is the label's own text.
        QTest::mouseClick(about.webSiteLink, Qt::RightButton);
        QTest::mouseClick(about.programNameLabel, Qt::LeftButton);
        QVERIFY(opener.documents.empty());
        about.webSiteLink->setText(QStringLiteral("https://www.velmora.example/other"));
        QTest::mouseClick(about.webSiteLink, Qt::LeftButton);
        QCOMPARE(opener.documents, std::vector<std::string>{"https://www.velmora.example/other"});
        QVERIFY(opener.textViews.empty());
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
        AboutDialog about(&opener);
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QCOMPARE(QApplication::focusWidget(), about.okButton);
        QSignalSpy finished(&about, &QDialog::finished);
        if (useEsc)
            TYPE_KEY(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.okButton, Qt::LeftButton);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }

    // The box names the version this build was made as.
    void showsTheBuildsVersion() {
        AboutDialog about(nullptr);
        QCOMPARE(about.programNameLabel->text(), QStringLiteral("Quorvane v" QV_PROJECT_VERSION));
    }

    void picturesAreThere() {
        AboutDialog about(nullptr);
        for (const QLabel* picture : {about.programImage, about.flagImage}) {
            QVERIFY(!picture->pixmap().isNull());
            QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), QSize(48, 48));
        }
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
