// Every message box, input box, open-file dialog and folder chooser goes through this one
// interface, so that tests can answer them without a live modal window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageSink.h"

class QWidget;

class DialogService {
public:
    virtual ~DialogService() = default;

    // A modal message box. owner may be null (a box without owner window).
    virtual QMessageBox::StandardButton message(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) = 0;

    // The one-line input box: empty result on Cancel, Esc or close.
    virtual std::optional<QString> inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                             const QString& initial, int maxLength) = 0;

    // An open-file dialog; filter in Qt form ("Icon Files (*.ico);;All Files (*)"). Empty on cancel.
    virtual std::optional<QString> openFile(QWidget* owner, const QString& initialPath, const QString& filter,
                                            const QString& defaultSuffix) = 0;

    // An open-file dialog that takes several files; none on cancel. By default the one-file
    // dialog's answer.
    virtual std::vector<QString> openFiles(QWidget* owner, const QString& initialPath, const QString& filter) {
        const std::optional<QString> one = openFile(owner, initialPath, filter, QString());
        if (!one || one->isEmpty()) return {};
        return {*one};
    }

    // A save-file dialog (asks before replacing an existing file); filter as for openFile. Empty
    // on cancel.
    virtual std::optional<QString> saveFile(QWidget* owner, const QString& initialPath, const QString& filter) = 0;

    // The folder chooser; startFolder empty for none. Empty on cancel.
    virtual std::optional<QString> chooseFolder(QWidget* owner, const QString& prompt, const QString& startFolder) = 0;
};

// The service in use: the real dialogs unless a test has put its own in place.
DialogService& dialogs();
// Puts a service in place (null restores the real dialogs). The caller keeps ownership.
void setDialogs(DialogService* service);

// Convenience wrappers with the program's captions and icons.
void showInformation(QWidget* owner, const QString& text);
void showError(QWidget* owner, const QString& text);  // the ErrorBox: caption "Error"
void showWarning(QWidget* owner, const QString& text);
// Yes and No, Yes the default; true only for Yes.
bool askConfirmation(QWidget* owner, const QString& text);
// The application-wide error handler: caption the application title, a full stop appended when
// the text's last character has a code above that of the full stop.
void showApplicationError(QWidget* owner, const QString& text);

// Shows the messages of core code in the boxes above, owned by the given window (may be null).
class DialogMessageSink final : public MessageSink {
public:
    explicit DialogMessageSink(QWidget* owner) : owner_(owner) {}
    void ShowMessage(MessageKind kind, const std::string& text) override;

private:
    QWidget* owner_;
};
