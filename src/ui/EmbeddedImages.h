// Images built into the program as raw pixels (tools/embed_images.cpp writes them from the PNGs
// in res/ at build time): the icons shown before the window is up, ready without decoding.
#pragma once

#include <QImage>

struct EmbeddedImage {
    const char* key;  // the PNG's name without ".png", as "icons/png/run-16"
    int width;
    int height;
    const unsigned char* argb;  // 32-bit ARGB, row after row
};

// Null for a key that is not built in.
const EmbeddedImage* FindEmbeddedImage(const char* key);

// The image of a key, sharing the built-in pixels; a null image for a key that is not built in.
inline QImage embeddedImage(const char* key) {
    const EmbeddedImage* image = FindEmbeddedImage(key);
    if (!image) return {};
    return QImage(image->argb, image->width, image->height, image->width * 4, QImage::Format_ARGB32);
}
