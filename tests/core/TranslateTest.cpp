// The core's texts in the user's language: a message the core makes comes out through the lookup
// the window installs, its placeholders filled after the lookup (a user's text never read as a
// format), and in English once the lookup is gone; counted texts in the form a language takes for
// the count, also for counts past what a lookup can take.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ArchiveMaker.h"
#include "WholeFile.h"
#include "core/ArchiveUnpack.h"
#include "core/LaunchBoxLibrary.h"
#include "core/Texts.h"

namespace {

namespace fs = std::filesystem;

std::string askedContext;

// Two texts in German, every other one as it is, as the window's lookup gives a text without a
// translation.
const char* German(const char* context, const char* source) {
    askedContext = context;
    const std::string_view text = source;
    if (text == Texts::ArchiveEntryOutside)
        return "Das Archiv wird nicht installiert: Sein Eintrag „%s“ läge außerhalb des Spielordners.";
    if (text == Texts::LaunchBoxAdditionalApplications) return "%n zusätzliche Anwendungen werden nicht übernommen";
    return source;
}

// Polish's three forms of one counted text, chosen by the count the lookup is given.
std::string Polish(const char* context, const char* source, int n) {
    askedContext = context;
    if (std::string_view(source) != Texts::LaunchBoxAdditionalApplications) return source;
    if (n == 1) return "%n dodatkowa aplikacja nie zostaje przeniesiona";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "%n dodatkowe aplikacje nie zostają przeniesione";
    return "%Ln dodatkowych aplikacji nie zostaje przeniesionych";
}

class Translated : public ::testing::Test {
protected:
    void TearDown() override {
        Texts::SetTextLookup(nullptr);
        Texts::SetCountedTextLookup(nullptr);
        askedContext.clear();
    }
};

TEST_F(Translated, ARefusalComesInTheLookedUpLanguageWithTheEntryFilledInAndInEnglishWithoutALookup) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "evil.zip";
    // The entry's name holds placeholders of its own: they stay as they are.
    archive_test::WriteArchive(archive, "zip", {{"../100%s%d.EXE", "MZ"}});
    const std::string bytes = Slurp(archive);

    Texts::SetTextLookup(&German);
    const UnpackResult translated = CheckArchiveBytes(bytes);
    EXPECT_EQ(translated.outcome, UnpackOutcome::Refused);
    EXPECT_EQ(translated.message, "Das Archiv wird nicht installiert: Sein Eintrag „../100%s%d.EXE“ läge außerhalb des Spielordners.");
    EXPECT_EQ(askedContext, "Texts");

    Texts::SetTextLookup(nullptr);
    EXPECT_EQ(CheckArchiveBytes(bytes).message,
              "The archive is not installed: its entry \"../100%s%d.EXE\" would be written outside the game's folder.");
}

TEST_F(Translated, ACountedTextTakesTheFormOfItsCount) {
    ScratchFolder scratch;
    const LibraryPaths paths(scratch.path().string());
    auto problemFor = [&](int applications) {
        std::string xml = "<LaunchBox>";
        for (int i = 0; i < applications; ++i) xml += "<AdditionalApplication/>";
        const LibraryRead read = ParseLaunchBoxPlatform(xml + "</LaunchBox>", "MS-DOS.xml", paths);
        return read.problems.empty() ? std::string() : read.problems.back().text;
    };
    // English has one text for every count, as it always had.
    EXPECT_EQ(problemFor(3), "3 additional applications (extras, alternate launchers) are not brought over");

    // A lookup without counts gives its one form.
    Texts::SetTextLookup(&German);
    EXPECT_EQ(problemFor(1), "1 zusätzliche Anwendungen werden nicht übernommen");

    Texts::SetCountedTextLookup(&Polish);
    const struct {
        int count;
        const char* text;
    } cases[] = {
        {1, "1 dodatkowa aplikacja nie zostaje przeniesiona"},
        {3, "3 dodatkowe aplikacje nie zostają przeniesione"},
        {12, "12 dodatkowych aplikacji nie zostaje przeniesionych"},
        {22, "22 dodatkowe aplikacje nie zostają przeniesione"},
        {25, "25 dodatkowych aplikacji nie zostaje przeniesionych"},
    };
    for (const auto& c : cases) EXPECT_EQ(problemFor(c.count), c.text) << c.count;
    EXPECT_EQ(askedContext, "Texts");

    // A count past a lookup's range keeps the form its last digits ask for, and all its digits.
    EXPECT_EQ(Texts::TrCount(Texts::LaunchBoxAdditionalApplications, 10'000'000'003),
              "10000000003 dodatkowe aplikacje nie zostają przeniesione");
    EXPECT_EQ(Texts::TrCount(Texts::LaunchBoxAdditionalApplications, 4'294'967'312),
              "4294967312 dodatkowych aplikacji nie zostaje przeniesionych");
}

}  // namespace
