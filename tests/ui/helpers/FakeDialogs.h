// A DialogService for ui tests: answers are queued before the action that asks for them, every
// call is recorded, and a call without a queued answer fails the running test.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <deque>
#include <optional>

#include "ui/DialogService.h"

struct DialogCall {
    enum Kind { Message, InputText, OpenFile, ChooseFolder, SaveFile };
    Kind kind = Message;
    QPointer<QWidget> owner;
    bool hadOwner = false;
    QString caption;  // Message, InputText
    QString text;     // the message, the prompt of InputText and ChooseFolder
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString initial;  // InputText's text, OpenFile's path, ChooseFolder's start folder
    int maxLength = 0;
    QString filter;
    QString defaultSuffix;
};

class FakeDialogs final : public DialogService {
public:
    // Puts itself in place of the real dialogs; the destructor restores them.
    FakeDialogs();
    ~FakeDialogs() override;
    FakeDialogs(const FakeDialogs&) = delete;
    FakeDialogs& operator=(const FakeDialogs&) = delete;

    void queueMessage(QMessageBox::StandardButton answer) { messages_.push_back(answer); }
    void queueInput(std::optional<QString> answer) { inputs_.push_back(std::move(answer)); }
    void queueOpenFile(std::optional<QString> answer) { files_.push_back(std::move(answer)); }
    void queueChooseFolder(std::optional<QString> answer) { folders_.push_back(std::move(answer)); }
    void queueSaveFile(std::optional<QString> answer) { saveFiles_.push_back(std::move(answer)); }

    QList<DialogCall> calls;
    // Queued answers nobody asked for.
    int unused() const {
        return static_cast<int>(messages_.size() + inputs_.size() + files_.size() + folders_.size() + saveFiles_.size());
    }
    int unanswered() const { return unanswered_; }
    void clear();

    QMessageBox::StandardButton message(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override;
    std::optional<QString> inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                     const QString& initial, int maxLength) override;
    std::optional<QString> openFile(QWidget* owner, const QString& initialPath, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> chooseFolder(QWidget* owner, const QString& prompt, const QString& startFolder) override;
    std::optional<QString> saveFile(QWidget* owner, const QString& initialPath, const QString& filter) override;

private:
    void unexpected(const DialogCall& call);
    static DialogCall newCall(DialogCall::Kind kind, QWidget* owner);
    // Records the call and gives the next queued answer; none queued fails the test.
    std::optional<QString> answerFrom(std::deque<std::optional<QString>>& queue, const DialogCall& call);

    std::deque<QMessageBox::StandardButton> messages_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::optional<QString>> folders_;
    std::deque<std::optional<QString>> saveFiles_;
    int unanswered_ = 0;
};

// What every test that uses FakeDialogs checks after each case: every dialog that opened was
// answered, and every queued answer was used. The record is cleared either way, so that the
// next case starts afresh; `where` names the step in the messages.
void verifyDialogsSettled(FakeDialogs& dialogs, const char* where = nullptr);
