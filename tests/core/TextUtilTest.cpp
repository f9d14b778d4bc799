#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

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

namespace {

// The search as plainly as it can be written: every start, every byte.
bool ContainsUpperNeedleByEveryStart(std::string_view text, std::string_view needle) {
    const std::string upper = UpperAscii(text);
    return upper.find(needle) != std::string::npos;
}

}  // namespace

// The search looks at sixteen starts at a time in long texts: a needle at every place of texts of
// every length up to past two such steps, at their ends, across a step's edge, with letters of
// either case and bytes that only a set case bit would confuse ('@' and '`', '[' and '{'), and
// 8-bit bytes, must be found exactly where a plain search finds it.
TEST(TextUtil, ContainsUpperNeedleFindsWhatAPlainSearchFinds) {
    const std::string needles[] = {"K", "KE", "KEEN", "@[", "`{", "E 1", "\xC4" "PF", "ENTRY 123", "0123456789ABCDEFG"};
    const std::string fillers[] = {"x", "@", "`", "[{", "\xE4\xC4", " "};
    for (const std::string& needle : needles) {
        for (const std::string& filler : fillers) {
            for (std::size_t length = 0; length <= 40; ++length) {
                std::string text;
                while (text.size() < length) text += filler;
                text.resize(length);
                EXPECT_EQ(ContainsUpperNeedle(text, needle), ContainsUpperNeedleByEveryStart(text, needle)) << text;
                // A text in the middle of a buffer: what follows it is not looked at.
                const std::string buffer = text + needle;
                EXPECT_EQ(ContainsUpperNeedle(std::string_view(buffer).substr(0, length), needle),
                          ContainsUpperNeedleByEveryStart(text, needle))
                    << text;
                for (std::size_t at = 0; at + needle.size() <= length; ++at) {
                    std::string with = text;
                    for (std::size_t k = 0; k < needle.size(); ++k)
                        with[at + k] = k % 2 ? static_cast<char>(std::tolower(static_cast<unsigned char>(needle[k])))
                                             : needle[k];  // letters in either case
                    EXPECT_TRUE(ContainsUpperNeedle(with, needle)) << with << " / " << needle;
                    // One byte off at either end is no match (unless the text holds it elsewhere).
                    for (const std::size_t off : {at, at + needle.size() - 1}) {
                        std::string spoilt = with;
                        spoilt[off] = '\x01';
                        EXPECT_EQ(ContainsUpperNeedle(spoilt, needle), ContainsUpperNeedleByEveryStart(spoilt, needle))
                            << spoilt << " / " << needle;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(ContainsUpperNeedle("", ""));
    EXPECT_TRUE(ContainsUpperNeedle("abc", ""));
    EXPECT_FALSE(ContainsUpperNeedle("ab", "ABC"));
}
