/*
 * Stands in for the program's dialogs: each request is recorded in calls and answered from a queue
 * the test filled beforehand, with one queue per kind of dialog. The answer functions for text,
 * files and folders share answerFrom(), while message() has a queue of plain buttons. A request
 * that finds its queue empty fails the test at once but still returns, so the code under test goes
 * on. verifyDialogsSettled() then reports unanswered requests and unused answers and resets the
 * object.
 */
#include "FakeDialogs.h"

#include <QTest>
#include <QWidget>

namespace {

// Takes the next queued answer (spelled out, not copied as an optional, which trips a false
// maybe-uninitialized warning in GCC 12).
std::optional<QString> takeFront(std::deque<std::optional<QString>>& queue) {
    // The queue must not be empty; answerFrom() checks that first. An entry without a value stands
    // for a cancelled dialog, which is different from an empty text.
    const bool has = queue.front().has_value();
    const QString value = has ? *queue.front() : QString();
    queue.pop_front();
    if (!has) return std::nullopt;
    return value;
}

}  // namespace

// There is one provider for the whole program, and the destructor sets it to null rather than to
// the one before. Two of these objects must therefore not overlap.
FakeDialogs::FakeDialogs() { setDialogs(this); }

FakeDialogs::~FakeDialogs() { setDialogs(nullptr); }

void FakeDialogs::clear() {
    calls.clear();
    messages_.clear();
    inputs_.clear();
    files_.clear();
    folders_.clear();
    saveFiles_.clear();
    unanswered_ = 0;
}

void FakeDialogs::unexpected(const DialogCall& call) {
    ++unanswered_;
    // Caption and text go in with a single arg() call, so a "%3" inside the caption is not taken
    // for a place to fill.
    const QByteArray what = QStringLiteral("unexpected dialog (kind %1): \"%2\" / \"%3\"")
                                .arg(call.kind)
                                .arg(call.caption, call.text)
                                .toLocal8Bit();
    // Marks the test as failed but does not leave it, so the callers still have to return an
    // answer.
    QTest::qFail(what.constData(), __FILE__, __LINE__);
}

QMessageBox::StandardButton FakeDialogs::message(QWidget* owner, QMessageBox::Icon icon, const QString& caption,
                                                 const QString& text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton) {
    DialogCall call = newCall(DialogCall::Message, owner);
    call.caption = caption;
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    // Recorded before the queue is looked at, so an unexpected message shows up in calls too.
    calls.append(call);
    if (messages_.empty()) {
        unexpected(call);
        return QMessageBox::NoButton;
    }
    const QMessageBox::StandardButton answer = messages_.front();
    messages_.pop_front();
    return answer;
}

DialogCall FakeDialogs::newCall(DialogCall::Kind kind, QWidget* owner) {
    DialogCall call;
    call.kind = kind;
    call.owner = owner;
    // Kept apart from the pointer, so a test can still ask about the owner after that widget is
    // gone.
    call.hadOwner = owner != nullptr;
    return call;
}

std::optional<QString> FakeDialogs::answerFrom(std::deque<std::optional<QString>>& queue, const DialogCall& call) {
    calls.append(call);
    if (queue.empty()) {
        unexpected(call);
        return std::nullopt;
    }
    return takeFront(queue);
}

std::optional<QString> FakeDialogs::inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                              const QString& initial, int maxLength) {
    DialogCall call = newCall(DialogCall::InputText, owner);
    call.caption = caption;
    call.text = prompt;
    call.initial = initial;
    call.maxLength = maxLength;
    std::optional<QString> answer = answerFrom(inputs_, call);
    // With maxLength 3 a queued "hello" comes back as "hel". Zero or less means no limit, and a
    // cancelled dialog is left alone.
    if (answer && maxLength > 0) answer->truncate(maxLength);  // the edit box takes no more
    return answer;
}

std::optional<QString> FakeDialogs::openFile(QWidget* owner, const QString& initialPath, const QString& filter,
                                             const QString& defaultSuffix) {
    DialogCall call = newCall(DialogCall::OpenFile, owner);
    call.initial = initialPath;
    call.filter = filter;
    call.defaultSuffix = defaultSuffix;
    return answerFrom(files_, call);
}

std::optional<QString> FakeDialogs::chooseFolder(QWidget* owner, const QString& prompt, const QString& startFolder) {
    DialogCall call = newCall(DialogCall::ChooseFolder, owner);
    call.text = prompt;
    call.initial = startFolder;
    return answerFrom(folders_, call);
}

std::optional<QString> FakeDialogs::saveFile(QWidget* owner, const QString& initialPath, const QString& filter) {
    DialogCall call = newCall(DialogCall::SaveFile, owner);
    call.initial = initialPath;
    call.filter = filter;
    return answerFrom(saveFiles_, call);
}

void verifyDialogsSettled(FakeDialogs& dialogs, const char* where) {
    const int unanswered = dialogs.unanswered();
    const int unused = dialogs.unused();
    // The counts are taken before this call, which sets them to zero. Clearing ahead of the checks
    // matters because a failed check returns at once, and the next step must not inherit old calls
    // or answers.
    dialogs.clear();
    const QByteArray step = where != nullptr ? QByteArray(" (") + where + ")" : QByteArray();
    QVERIFY2(unanswered == 0, QByteArray(QByteArray::number(unanswered) + " dialog(s) opened without an answer" + step).constData());
    QVERIFY2(unused == 0, QByteArray(QByteArray::number(unused) + " queued answer(s) never asked for" + step).constData());
}
