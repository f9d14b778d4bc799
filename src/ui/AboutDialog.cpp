#include "ui/AboutDialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "core/ProcessInterfaces.h"
#include "core/Texts.h"

// The pictures live in a static library: make sure its resources are linked and registered.
static void initAboutResources() { Q_INIT_RESOURCE(about); }

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* name, const char* resource) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFixedSize(48, 48);
    picture->setAttribute(Qt::WA_TranslucentBackground);
    picture->setPixmap(QIcon(QString::fromLatin1(resource)).pixmap(QSize(48, 48), parent->devicePixelRatioF()));
    return picture;
}

}  // namespace

AboutDialog::AboutDialog(DocumentOpener* opener, QWidget* owner) : QDialog(owner), opener_(opener) {
    initAboutResources();
    setObjectName(QStringLiteral("aboutDialog"));
    //: "Quorvane" is the program's name.
    setWindowTitle(tr("About Quorvane"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    const int unit = fontMetrics().height();  // spacing follows the font in use

    programImage = makePicture(this, "programImage", ":/about/quorvane.png");
    programNameLabel = makeLabel(this, "programNameLabel", QString::fromLatin1(Texts::AppVersionText));
    QFont nameFont = programNameLabel->font();
    nameFont.setBold(true);
    programNameLabel->setFont(nameFont);
    //: %1 is the year, %2 the company's name.
    copyrightLabel = makeLabel(this, "copyrightLabel",
                               tr("Copyright \u00A9 %1 %2").arg(QStringLiteral("2026"), QStringLiteral("Velmora Software")));
    webSiteLink = makeLabel(this, "webSiteLink", QString::fromLatin1(Texts::CompanyHomePage));
    webSiteLink->setCursor(Qt::PointingHandCursor);
    webSiteLink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    webSiteLink->installEventFilter(this);
    setLinkColour(Qt::blue);
    thanksLabel = makeLabel(this, "thanksLabel",
                         tr("Special thanks to the people who have contributed to Quorvane:"));
    peopleLabel = makeLabel(this, "peopleLabel",
                         QStringLiteral("Ana Brisk, Tomas Velde, Mirela Okon, Jori Haskell, Ines Marrow, Pavo Linden"));
    flagImage = makePicture(this, "flagImage", ":/about/flag.png");
    //: Beside the flag of the country the program comes from.
    originLabel = makeLabel(this, "originLabel", tr("Made in Tarvenia"));
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    okButton->setMinimumSize(unit * 84 / 13, unit * 25 / 13);

    // Picture and program lines at the top; the flag with its caption at the right edge.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(unit / 4);
    texts->addWidget(programNameLabel);
    texts->addWidget(copyrightLabel);
    texts->addWidget(webSiteLink);
    texts->addStretch(1);

    auto* origin = new QHBoxLayout;
    origin->setSpacing(unit / 2);
    origin->addWidget(originLabel, 0, Qt::AlignVCenter);
    origin->addWidget(flagImage, 0, Qt::AlignVCenter);

    auto* head = new QGridLayout;
    head->setHorizontalSpacing(unit);
    head->setVerticalSpacing(0);
    head->addWidget(programImage, 0, 0, 2, 1, Qt::AlignTop);
    head->addLayout(texts, 0, 1, 2, 1);
    head->addLayout(origin, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    head->setColumnStretch(1, 1);
    head->setRowMinimumHeight(0, unit * 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(unit * 10 / 13, unit * 8 / 13, unit * 10 / 13, unit * 6 / 13);
    main->setSpacing(unit / 4);
    main->addLayout(head);
    main->addSpacing(unit / 2);
    main->addWidget(thanksLabel);
    main->addWidget(peopleLabel);
    main->addSpacing(unit / 2);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog frame: no resizing

    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::setLinkColour(const QColor& colour) {
    QPalette palette = webSiteLink->palette();
    palette.setColor(QPalette::WindowText, colour);
    webSiteLink->setPalette(palette);
}

void AboutDialog::highlightLink() { setLinkColour(Qt::red); }

void AboutDialog::unhighlightLink() { setLinkColour(Qt::blue); }

void AboutDialog::openWebSite() {
    if (opener_ != nullptr) opener_->OpenDocument(webSiteLink->text().toLocal8Bit().toStdString());
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == webSiteLink) {
        switch (event->type()) {
        case QEvent::Enter:
            highlightLink();
            break;
        case QEvent::Leave:
            unhighlightLink();
            break;
        case QEvent::MouseButtonPress:
            linkPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: {
            // A click: pressed and released on the label with the left button.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = linkPressed_ && mouse->button() == Qt::LeftButton &&
                               webSiteLink->rect().contains(mouse->position().toPoint());
            linkPressed_ = false;
            if (click) openWebSite();
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // OK is also the cancel button: Esc closes the box with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
