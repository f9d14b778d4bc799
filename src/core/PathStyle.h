// The separator style of paths. Core takes it as a parameter so both styles are tested everywhere.
#pragma once

enum class PathStyle {
    Windows,  // "\" separates folders; "/" and the drive colon count where a rule names them
    Posix,    // "/" separates folders
};

constexpr PathStyle NativePathStyle() {
#ifdef _WIN32
    return PathStyle::Windows;
#else
    return PathStyle::Posix;
#endif
}

constexpr char Separator(PathStyle style) { return style == PathStyle::Windows ? '\\' : '/'; }
