#include <gtest/gtest.h>

#include "core/TextUtil.h"

TEST(TextUtil, TrimRemovesControlCharactersAndBlanksOnly) {
    EXPECT_EQ(Trim(" \t\r\n x y \x01\x1f "), "x y");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xa0" "a"), "\xa0" "a");  // code 160 is not blank
}

TEST(TextUtil, FormatTextInsertsArgumentsLiterally) {
    EXPECT_EQ(FormatText("Error %x: %s", {"2", "No such file %s %d"}), "Error 2: No such file %s %d");
    EXPECT_EQ(FormatText("from the version %d to %d.", {"1", "2"}), "from the version 1 to 2.");
    EXPECT_EQ(FormatText("100%% %s", {}), "100% ");
}

TEST(TextUtil, HexUpperHasNoLeadingZeros) {
    EXPECT_EQ(HexUpper(0), "0");
    EXPECT_EQ(HexUpper(2), "2");
    EXPECT_EQ(HexUpper(0x5B4), "5B4");
    EXPECT_EQ(HexUpper(0xFFFFFFFFu), "FFFFFFFF");
}

TEST(TextUtil, SingleLineTurnsEachBreakIntoOneBlank) {
    EXPECT_EQ(SingleLine("a\r\nb\nc\rd"), "a b c d");
    EXPECT_EQ(SingleLine("\r\n\r\n"), "  ");
    EXPECT_EQ(SingleLine("plain"), "plain");
}
