// The About box: the program's name, version, maker and contributors.
#pragma once

#include <QDialog>

class DocumentOpener;
class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    // opener opens the web address of the link label; may be null (the click then does nothing).
    explicit AboutDialog(DocumentOpener* opener, QWidget* owner = nullptr);

    QLabel* programImage = nullptr;
    QLabel* programNameLabel = nullptr;
    QLabel* copyrightLabel = nullptr;
    QLabel* webSiteLink = nullptr;
    QLabel* thanksLabel = nullptr;
    QLabel* peopleLabel = nullptr;
    QLabel* flagImage = nullptr;
    QLabel* originLabel = nullptr;
    QPushButton* okButton = nullptr;

    void highlightLink();
    void unhighlightLink();
    void openWebSite();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setLinkColour(const QColor& colour);

    DocumentOpener* opener_;
    bool linkPressed_ = false;
};
