#include "ui/About.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/ProcessInterfaces.h"
#include "core/ResStrs.h"

// The pictures live in a static library: make sure its resources are linked and registered.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakePicture(QWidget* parent, const char* name, const char* resource) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFixedSize(48, 48);
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setPixmap(QIcon(QString::fromLatin1(resource)).pixmap(QSize(48, 48), parent->devicePixelRatioF()));
    return picture;
}

}  // namespace

TfmAbout::TfmAbout(DocumentOpener* opener, QWidget* owner) : QDialog(owner), opener_(opener) {
    InitAboutResources();
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About Quorvane"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const int unit = fontMetrics().height();  // spacing follows the font in use

    imgMain = MakePicture(this, "imgMain", ":/about/quorvane.png");
    laProgramName = MakeLabel(this, "laProgramName", QString::fromLatin1(ResStrs::AppVersionText));
    QFont nameFont = laProgramName->font();
    nameFont.setBold(true);
    laProgramName->setFont(nameFont);
    laCopyright = MakeLabel(this, "laCopyright", QStringLiteral("Copyright \u00A9 2026 Velmora Software"));
    laWebSiteAddress = MakeLabel(this, "laWebSiteAddress", QString::fromLatin1(ResStrs::CompanyHomePage));
    laWebSiteAddress->setCursor(Qt::PointingHandCursor);
    laWebSiteAddress->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    laWebSiteAddress->installEventFilter(this);
    SetLinkColour(Qt::blue);
    laThanks = MakeLabel(this, "laThanks",
                         QStringLiteral("Special thanks to the people who have contributed to Quorvane:"));
    laPeople = MakeLabel(this, "laPeople",
                         QStringLiteral("Ana Brisk, Tomas Velde, Mirela Okon, Jori Haskell, Ines Marrow, Pavo Linden"));
    imgFlag = MakePicture(this, "imgFlag", ":/about/flag.png");
    laOrigin = MakeLabel(this, "laOrigin", QStringLiteral("Made in Tarvenia"));
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setDefault(true);
    btOk->setMinimumSize(unit * 84 / 13, unit * 25 / 13);

    // Picture and program lines at the top; the flag with its caption at the right edge.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(unit / 4);
    texts->addWidget(laProgramName);
    texts->addWidget(laCopyright);
    texts->addWidget(laWebSiteAddress);
    texts->addStretch(1);

    auto* origin = new QHBoxLayout;
    origin->setSpacing(unit / 2);
    origin->addWidget(laOrigin, 0, Qt::AlignVCenter);
    origin->addWidget(imgFlag, 0, Qt::AlignVCenter);

    auto* head = new QGridLayout;
    head->setHorizontalSpacing(unit);
    head->setVerticalSpacing(0);
    head->addWidget(imgMain, 0, 0, 2, 1, Qt::AlignTop);
    head->addLayout(texts, 0, 1, 2, 1);
    head->addLayout(origin, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    head->setColumnStretch(1, 1);
    head->setRowMinimumHeight(0, unit * 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btOk);
    buttons->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(unit * 10 / 13, unit * 8 / 13, unit * 10 / 13, unit * 6 / 13);
    main->setSpacing(unit / 4);
    main->addLayout(head);
    main->addSpacing(unit / 2);
    main->addWidget(laThanks);
    main->addWidget(laPeople);
    main->addSpacing(unit / 2);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    btOk->setFocus();
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TfmAbout::SetLinkColour(const QColor& colour) {
    QPalette palette = laWebSiteAddress->palette();
    palette.setColor(QPalette::WindowText, colour);
    laWebSiteAddress->setPalette(palette);
}

void TfmAbout::laWebSiteAddressMouseEnter() { SetLinkColour(Qt::red); }

void TfmAbout::laWebSiteAddressMouseLeave() { SetLinkColour(Qt::blue); }

void TfmAbout::laWebSiteAddressClick() {
    if (opener_ != nullptr) opener_->OpenDocument(laWebSiteAddress->text().toLocal8Bit().toStdString());
}

bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == laWebSiteAddress) {
        switch (event->type()) {
        case QEvent::Enter:
            laWebSiteAddressMouseEnter();
            break;
        case QEvent::Leave:
            laWebSiteAddressMouseLeave();
            break;
        case QEvent::MouseButtonPress:
            linkPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: {
            // A click: pressed and released on the label with the left button.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = linkPressed_ && mouse->button() == Qt::LeftButton &&
                               laWebSiteAddress->rect().contains(mouse->position().toPoint());
            linkPressed_ = false;
            if (click) laWebSiteAddressClick();
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfmAbout::keyPressEvent(QKeyEvent* event) {
    // OK is also the cancel button: Esc closes the box with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btOk->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
