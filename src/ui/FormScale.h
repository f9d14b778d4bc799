// Pixel sizes of the dialogs' layouts.
#pragma once

#include <QFontMetrics>
#include <QWidget>

// The forms were laid out for an 8-point font 13 pixels high; sizes follow the font in use.
class FormScale {
public:
    explicit FormScale(const QWidget* widget) : height_(widget->fontMetrics().height()) {}
    int operator()(int pixels) const { return (pixels * height_ + 6) / 13; }

private:
    int height_;
};
