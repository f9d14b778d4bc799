#include <gtest/gtest.h>

#include <string_view>

#include "core/TextCompare.h"

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

TEST(TextCompare, OrdersByMappedBytesThenLength) {
    struct Case {
        std::string_view a, b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},
        {"Keen", "kEEN", 0},
        {"", "", 0},
        {"10", "9", -1},              // digit by digit
        {"9", "A", -1},               // digits before letters
        {"Z", "[", -1},               // [ \ ] ^ _ ` come after letters of either case
        {"z", "_", -1},
        {"zz", "`", -1},
        {"a", "\\", -1},
        {"z", "{", -1},
        {"Z", "\xc4", -1},            // bytes from 128 up are unsigned and come last
        {"~", "\x80", -1},
        {"\xe4", "\xc4", 1},          // accented letters are not folded
        {"abc", "abcd", -1},          // a prefix first
        {"ABC", "abcd", -1},
        {"", "a", -1},                // the empty text first
        {"", "\x01", -1},
        {std::string_view("a\0b", 3), std::string_view("a\0c", 3), -1},
        // Long shared beginnings, with the difference or a case difference past eight bytes.
        {"/home/user/dos/GAMES/KEEN1.EXE", "/home/user/dos/GAMES/KEEN2.EXE", -1},
        {"/home/user/dos/games/keen1.exe", "/HOME/USER/DOS/GAMES/KEEN1.EXE", 0},
        {"/home/user/dos/games/keen1.exe", "/HOME/USER/DOS/GAMES/KEEN", 1},
        {"Description of entry 12", "description of entry 2", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareListText(c.a, c.b)), c.sign) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ(Sign(CompareListText(c.b, c.a)), -c.sign) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
}
