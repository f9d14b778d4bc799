#include "ui/GameInfoDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <system_error>

#include "core/Texts.h"
#include "core/TextUtil.h"
#include "ui/DialogService.h"
#include "ui/FormScale.h"
#include "ui/LibraryStore.h"
#include "ui/Translations.h"
#include "ui/UiText.h"

namespace {

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int minimumWidth) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(minimumWidth);
    return button;
}

QString lengthText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    //: a time played: less than a minute
    if (minutes == 0) return QCoreApplication::translate("GameInfoDialog", "under 1 min");
    //: a time played, in minutes
    if (minutes < 60) return QCoreApplication::translate("GameInfoDialog", "%1 min").arg(minutes);
    //: a time played, in hours and minutes
    return QCoreApplication::translate("GameInfoDialog", "%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

}  // namespace

QString playHistoryText(const PlayHistory& plays) {
    if (plays.timesPlayed == 0) return QCoreApplication::translate("GameInfoDialog", "Never played");
    const int times = static_cast<int>(plays.timesPlayed);
    const QString last =
        plays.lastPlayed
            ? QDateTime::fromSecsSinceEpoch(*plays.lastPlayed).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
            : QString();
    QString text;
    if (times == 1 && last.isEmpty()) {
        text = QCoreApplication::translate("GameInfoDialog", "Played once");
    } else if (times == 1) {
        //: %1 is the date and time of the last start
        text = QCoreApplication::translate("GameInfoDialog", "Played once, last on %1").arg(last);
    } else if (last.isEmpty()) {
        text = QCoreApplication::translate("GameInfoDialog", "Played %n times", nullptr, times);
    } else {
        //: %1 is the date and time of the last start
        text = QCoreApplication::translate("GameInfoDialog", "Played %n times, last on %1", nullptr, times).arg(last);
    }
    // Runs of unknown length add nothing, so the sum is then the least it can be.
    if (plays.totalSeconds > 0) {
        const QString length = lengthText(plays.totalSeconds);
        if (plays.unknownLengths > 0) {
            //: %1 says how often (and when last) the game was played, %2 the least time played in all
            text = QCoreApplication::translate("GameInfoDialog", "%1, at least %2 in all").arg(text, length);
        } else {
            //: %1 says how often (and when last) the game was played, %2 the time played in all
            text = QCoreApplication::translate("GameInfoDialog", "%1, %2 in all").arg(text, length);
        }
    }
    return text;
}

GameInfoDialog::GameInfoDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("gameInfoDialog"));
    setWindowTitle(tr("Game Info"));
    const FormScale px(this);

    genreEdit = makeEdit(this, "genreEdit");
    genreLabel = makeLabel(this, "genreLabel", tr("&Genre:"), genreEdit);
    yearEdit = makeEdit(this, "yearEdit");
    yearEdit->setMaxLength(4);
    yearEdit->setMaximumWidth(px(60));
    // Four digits from 1000 on, or nothing; fewer digits are a year still being typed.
    yearEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("|[1-9][0-9]{3}")), yearEdit));
    yearLabel = makeLabel(this, "yearLabel", tr("&Year:"), yearEdit);
    developerEdit = makeEdit(this, "developerEdit");
    //: the company or person who made the game
    developerLabel = makeLabel(this, "developerLabel", tr("&Developer:"), developerEdit);
    publisherEdit = makeEdit(this, "publisherEdit");
    publisherLabel = makeLabel(this, "publisherLabel", tr("&Publisher:"), publisherEdit);
    seriesEdit = makeEdit(this, "seriesEdit");
    //: the series of games this one belongs to
    seriesLabel = makeLabel(this, "seriesLabel", tr("&Series:"), seriesEdit);
    ratingCombo = new QComboBox(this);
    ratingCombo->setObjectName(QStringLiteral("ratingCombo"));
    //: no rating given
    ratingCombo->addItem(tr("None"));
    for (int stars = 1; stars <= 5; ++stars) ratingCombo->addItem(QString::number(stars));
    //: the user's rating of the game, 1 to 5 stars
    ratingLabel = makeLabel(this, "ratingLabel", tr("&Rating:"), ratingCombo);
    //: a game the user marked as one of their favourites
    favouriteCheck = new QCheckBox(tr("&Favourite"), this);
    favouriteCheck->setObjectName(QStringLiteral("favouriteCheck"));
    notesEdit = new QPlainTextEdit(this);
    notesEdit->setObjectName(QStringLiteral("notesEdit"));
    notesEdit->setTabChangesFocus(true);  // Tab goes on to the next field, as everywhere else
    notesEdit->setMinimumHeight(notesEdit->fontMetrics().height() * 5);
    notesLabel = makeLabel(this, "notesLabel", tr("&Notes:"), notesEdit);
    playedEdit = makeEdit(this, "playedEdit");
    playedEdit->setReadOnly(true);
    playedLabel = makeLabel(this, "playedLabel", tr("Play &history:"), playedEdit);
    okButton = makeButton(this, "okButton", tr("OK"), px(90));
    okButton->setDefault(true);
    cancelButton = makeButton(this, "cancelButton", tr("Cancel"), px(90));

    auto* form = new QFormLayout;
    form->addRow(genreLabel, genreEdit);
    form->addRow(yearLabel, yearEdit);
    form->addRow(developerLabel, developerEdit);
    form->addRow(publisherLabel, publisherEdit);
    form->addRow(seriesLabel, seriesEdit);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->addWidget(ratingCombo);
    ratingRow->addSpacing(px(20));
    ratingRow->addWidget(favouriteCheck);
    ratingRow->addStretch(1);
    form->addRow(ratingLabel, ratingRow);
    form->addRow(notesLabel, notesEdit);
    form->addRow(playedLabel, playedEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(form, 1);
    main->addSpacing(px(6));
    main->addLayout(buttons);
    resize(px(420), sizeHint().height());

    setTabOrder(genreEdit, yearEdit);
    setTabOrder(yearEdit, developerEdit);
    setTabOrder(developerEdit, publisherEdit);
    setTabOrder(publisherEdit, seriesEdit);
    setTabOrder(seriesEdit, ratingCombo);
    setTabOrder(ratingCombo, favouriteCheck);
    setTabOrder(favouriteCheck, notesEdit);
    setTabOrder(notesEdit, playedEdit);
    setTabOrder(playedEdit, okButton);
    setTabOrder(okButton, cancelButton);
    genreEdit->setFocus();

    // A year still being typed (one to three digits) cannot be kept.
    connect(yearEdit, &QLineEdit::textChanged, this, [this] { okButton->setEnabled(yearEdit->hasAcceptableInput()); });
    connect(okButton, &QPushButton::clicked, this, &GameInfoDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void GameInfoDialog::setInfo(const GameInfo& info, const PlayHistory& plays) {
    given_ = NormalisedGameInfo(info);
    //: the window's title; %1 is the entry's name
    setWindowTitle(tr("Game Info - %1").arg(Local(given_.name)));
    const TextEncoding encoding =
        recordEncoding({given_.genre, given_.developer, given_.publisher, given_.series, given_.notes});
    showStoredText(genreEdit, given_.genre, encoding);
    yearEdit->setText(given_.year == 0 ? QString() : QString::number(given_.year));
    showStoredText(developerEdit, given_.developer, encoding);
    showStoredText(publisherEdit, given_.publisher, encoding);
    showStoredText(seriesEdit, given_.series, encoding);
    ratingCombo->setCurrentIndex(given_.rating);
    favouriteCheck->setChecked(given_.favourite);
    notesEdit->setPlainText(Local(given_.notes));
    shownNotes_ = notesEdit->toPlainText();
    playedEdit->setText(playHistoryText(plays));
    playedEdit->setCursorPosition(0);
    // The whole line in view: the dialog widens for a long one.
    playedEdit->setMinimumWidth(playedEdit->fontMetrics().horizontalAdvance(playedEdit->text()) + FormScale(this)(16));
}

GameInfo GameInfoDialog::info() const {
    GameInfo info = given_;
    info.genre = storedText(genreEdit);
    info.year = yearEdit->hasAcceptableInput() ? yearEdit->text().toInt() : 0;
    info.developer = storedText(developerEdit);
    info.publisher = storedText(publisherEdit);
    info.series = storedText(seriesEdit);
    info.rating = ratingCombo->currentIndex();
    info.favourite = favouriteCheck->isChecked();
    const QString notes = notesEdit->toPlainText();
    if (notes != shownNotes_)
        info.notes = BytesIn(notes.trimmed(), recordEncoding({given_.genre, given_.developer, given_.publisher,
                                                              given_.series, given_.notes}));
    return info;
}

void GameInfoDialog::accept() {
    if (!yearEdit->hasAcceptableInput()) return;
    const GameInfo changed = info();
    std::error_code ec;
    if (store_ != nullptr && NormalisedGameInfo(changed) != given_ &&
        !store_->writeInfo(given_.name, given_.program, changed, ec)) {
        showError(this, Local(FormatText(Texts::Tr(Texts::CannotCreateFile),
                                         {store_->infoFilePath(given_.name, given_.program), ec.message()})));
        return;
    }
    QDialog::accept();
}
