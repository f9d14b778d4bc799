// The About box: the program's name, version, maker and contributors.
#pragma once

#include <QDialog>

class DocumentOpener;
class QLabel;
class QPushButton;

class TfmAbout : public QDialog {
    Q_OBJECT

public:
    // opener opens the web address of the link label; may be null (the click then does nothing).
    explicit TfmAbout(DocumentOpener* opener, QWidget* owner = nullptr);

    QLabel* imgMain = nullptr;
    QLabel* laProgramName = nullptr;
    QLabel* laCopyright = nullptr;
    QLabel* laWebSiteAddress = nullptr;
    QLabel* laThanks = nullptr;
    QLabel* laPeople = nullptr;
    QLabel* imgFlag = nullptr;
    QLabel* laOrigin = nullptr;
    QPushButton* btOk = nullptr;

    void laWebSiteAddressMouseEnter();
    void laWebSiteAddressMouseLeave();
    void laWebSiteAddressClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetLinkColour(const QColor& colour);

    DocumentOpener* opener_;
    bool linkPressed_ = false;
};
