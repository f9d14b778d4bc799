#include "ui/DialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

#include "core/Texts.h"
#include "shell/LocalText.h"
#include "ui/Translations.h"

namespace {

class RealDialogs final : public DialogService {
public:
    QMessageBox::StandardButton message(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override {
        QMessageBox box(icon, caption, text, buttons, owner);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(defaultButton);
        const int result = box.exec();
        if (box.clickedButton() == nullptr) return QMessageBox::NoButton;
        return static_cast<QMessageBox::StandardButton>(result);
    }

    std::optional<QString> inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                     const QString& initial, int maxLength) override {
        QInputDialog dialog(owner);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setTextValue(initial);
        dialog.setInputMode(QInputDialog::TextInput);
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            // The limit bounds typing only: a longer name already stored is not cut.
            edit->setMaxLength(std::max(maxLength, static_cast<int>(initial.size())));
            edit->setText(initial);
            edit->selectAll();
        }
        // The box stands in the middle of the screen, not over its owner.
        dialog.adjustSize();
        if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
        }
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }

    std::optional<QString> openFile(QWidget* owner, const QString& initialPath, const QString& filter,
                                    const QString& defaultSuffix) override {
        QFileDialog dialog(owner, QString(), initialPath, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::vector<QString> openFiles(QWidget* owner, const QString& initialPath, const QString& filter) override {
        QFileDialog dialog(owner, QString(), initialPath, filter);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        if (dialog.exec() != QDialog::Accepted) return {};
        const QStringList files = dialog.selectedFiles();
        return std::vector<QString>(files.begin(), files.end());
    }

    std::optional<QString> saveFile(QWidget* owner, const QString& initialPath, const QString& filter) override {
        QFileDialog dialog(owner, QString(), initialPath, filter);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }

    std::optional<QString> chooseFolder(QWidget* owner, const QString& prompt, const QString& startFolder) override {
        QFileDialog dialog(owner, QString(prompt).remove(QLatin1Char('&')), startFolder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

RealDialogs realDialogs;
DialogService* current = &realDialogs;

}  // namespace

DialogService& dialogs() { return *current; }

void setDialogs(DialogService* service) { current = service ? service : &realDialogs; }

void showInformation(QWidget* owner, const QString& text) {
    dialogs().message(owner, QMessageBox::Information, uiText(Texts::CaptionInformation), text,
                      QMessageBox::Ok, QMessageBox::Ok);
}

void showError(QWidget* owner, const QString& text) {
    dialogs().message(owner, QMessageBox::Critical, uiText(Texts::CaptionError), text,
                      QMessageBox::Ok, QMessageBox::Ok);
}

void showWarning(QWidget* owner, const QString& text) {
    dialogs().message(owner, QMessageBox::Warning, uiText(Texts::CaptionWarning), text,
                      QMessageBox::Ok, QMessageBox::Ok);
}

bool askConfirmation(QWidget* owner, const QString& text) {
    return dialogs().message(owner, QMessageBox::Question, uiText(Texts::CaptionConfirmation), text,
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void showApplicationError(QWidget* owner, const QString& text) {
    QString shown = text;
    if (!shown.isEmpty() && shown.back().unicode() > u'.') shown += QLatin1Char('.');
    dialogs().message(owner, QMessageBox::Critical, QString::fromLatin1(Texts::AppTitle), shown, QMessageBox::Ok,
                      QMessageBox::Ok);
}

void DialogMessageSink::ShowMessage(MessageKind kind, const std::string& text) {
    const QString message = Local(text);
    switch (kind) {
    case MessageKind::Information: showInformation(owner_, message); break;
    case MessageKind::Warning: showWarning(owner_, message); break;
    case MessageKind::Error: showError(owner_, message); break;
    }
}
