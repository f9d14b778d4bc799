// Where core code sends the few messages it must show. The ui answers them with message boxes;
// tests record them.
#pragma once

#include <string>

enum class MessageKind { Information, Warning, Error };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal box with one OK button, the caption and icon of its kind.
    virtual void ShowMessage(MessageKind kind, const std::string& text) = 0;
};
