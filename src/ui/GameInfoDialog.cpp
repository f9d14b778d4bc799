#include "ui/GameInfoDialog.h"
#include "ui/Translations.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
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
#include "ui/UiText.h"

namespace {

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, QWidget* buddy) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int minimumWidth) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(minimumWidth);
    return button;
}

QString lengthText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    if (minutes == 0) return QStringLiteral("under 1 min");
    if (minutes < 60) return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

}  // namespace

QString playHistoryText(const PlayHistory& plays) {
    if (plays.timesPlayed == 0) return QStringLiteral("Never played");
    QString text = plays.timesPlayed == 1 ? QStringLiteral("Played once")
                                          : QStringLiteral("Played %1 times").arg(plays.timesPlayed);
    if (plays.lastPlayed)
        text += QStringLiteral(", last on ") +
                QDateTime::fromSecsSinceEpoch(*plays.lastPlayed).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Runs of unknown length add nothing, so the sum is then the least it can be.
    if (plays.totalSeconds > 0)
        text += (plays.unknownLengths > 0 ? QStringLiteral(", at least ") : QStringLiteral(", ")) +
                lengthText(plays.totalSeconds) + QStringLiteral(" in all");
    return text;
}

GameInfoDialog::GameInfoDialog(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("gameInfoDialog"));
    setWindowTitle(QStringLiteral("Game Info"));
    const FormScale px(this);

    genreEdit = makeEdit(this, "genreEdit");
    genreLabel = makeLabel(this, "genreLabel", "&Genre:", genreEdit);
    yearEdit = makeEdit(this, "yearEdit");
    yearEdit->setMaxLength(4);
    yearEdit->setMaximumWidth(px(60));
    // Four digits from 1000 on, or nothing; fewer digits are a year still being typed.
    yearEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("|[1-9][0-9]{3}")), yearEdit));
    yearLabel = makeLabel(this, "yearLabel", "&Year:", yearEdit);
    developerEdit = makeEdit(this, "developerEdit");
    developerLabel = makeLabel(this, "developerLabel", "&Developer:", developerEdit);
    publisherEdit = makeEdit(this, "publisherEdit");
    publisherLabel = makeLabel(this, "publisherLabel", "&Publisher:", publisherEdit);
    seriesEdit = makeEdit(this, "seriesEdit");
    seriesLabel = makeLabel(this, "seriesLabel", "&Series:", seriesEdit);
    ratingCombo = new QComboBox(this);
    ratingCombo->setObjectName(QStringLiteral("ratingCombo"));
    ratingCombo->addItem(QStringLiteral("None"));
    for (int stars = 1; stars <= 5; ++stars) ratingCombo->addItem(QString::number(stars));
    ratingLabel = makeLabel(this, "ratingLabel", "&Rating:", ratingCombo);
    favouriteCheck = new QCheckBox(QStringLiteral("&Favourite"), this);
    favouriteCheck->setObjectName(QStringLiteral("favouriteCheck"));
    notesEdit = new QPlainTextEdit(this);
    notesEdit->setObjectName(QStringLiteral("notesEdit"));
    notesEdit->setTabChangesFocus(true);  // Tab goes on to the next field, as everywhere else
    notesEdit->setMinimumHeight(notesEdit->fontMetrics().height() * 5);
    notesLabel = makeLabel(this, "notesLabel", "&Notes:", notesEdit);
    playedEdit = makeEdit(this, "playedEdit");
    playedEdit->setReadOnly(true);
    playedLabel = makeLabel(this, "playedLabel", "Play &history:", playedEdit);
    okButton = makeButton(this, "okButton", "OK", px(90));
    okButton->setDefault(true);
    cancelButton = makeButton(this, "cancelButton", "Cancel", px(90));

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
    setWindowTitle(QStringLiteral("Game Info - ") + Local(given_.name));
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
