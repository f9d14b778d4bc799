/*
 * Checks the record of when and for how long games were played. Times are seconds since 1970,
 * written as UTC text. BeginRun leaves a marker file in the entry's folder, EndRun adds a line to
 * the machine's plays file and removes the marker if it holds the same start, and PendingRuns
 * finds the markers still there. Each machine has files of its own, and ReadPlayHistory adds them
 * up, counting a start once. The start is thus what ties a marker, its end and repeated lines
 * together.
 */
#include "core/PlayHistory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "WholeFile.h"

#include "core/EntryFolder.h"

namespace fs = std::filesystem;

namespace {

// Most starts below are offsets from this time: kJan2 + 3600 is written as 2027-01-02T11:40:00Z.
constexpr std::int64_t kJan2 = 1798886400;  // 2027-01-02T10:40:00Z

TEST(UtcTime, FormatsAndParsesBack) {
    // Each pair is checked in both directions. Times before 1970 need division that rounds down:
    // -1 is day -1 with 86399 seconds, thus 23:59:59, where C++'s own division would give day 0.
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {kJan2, "2027-01-02T10:40:00Z"},
        {1709208000, "2024-02-29T12:00:00Z"},          // a leap year's day
        {951868799, "2000-02-29T23:59:59Z"},           // a hundredth year that is a leap year
        {4107542399, "2100-02-28T23:59:59Z"},          // a hundredth year that is not:
        {4107542400, "2100-03-01T00:00:00Z"},          // March follows February's 28th
        {253402300799, "9999-12-31T23:59:59Z"},        // the last time written
        {-62135596800, "0001-01-01T00:00:00Z"},
        {-62167219200, "0000-01-01T00:00:00Z"},        // the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatUtcTime(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(ParseUtcTime(c.text), c.seconds) << c.text;
    }
    // One second beyond either end, the year no longer fits four digits from 0000 to 9999, and the
    // result is empty text. The two extremes of the type also catch arithmetic that would
    // overflow.
    for (const std::int64_t outside : {std::int64_t{253402300800}, std::int64_t{-62167219201},
                                       std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(FormatUtcTime(outside), "") << outside;
}

TEST(UtcTime, ParsesOtherFormsOfTheSameTime) {
    // An offset is taken away to reach UTC: 11:40 at +01:00 and 05:10 at -05:30 are both 10:40. A
    // fraction is cut off, not rounded, and second 60 runs over into the next minute. Without a
    // zone the time is refused, since it would be ambiguous; a sign within the year is refused
    // too.
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"2027-01-02t10:40:00z", kJan2},
        {"2027-01-02T10:40:00.75Z", kJan2},
        {"2027-01-02T11:40:00+01:00", kJan2},
        {"2027-01-02T05:10:00-05:30", kJan2},
        {"2027-01-02T10:39:60Z", kJan2},  // a leap second
        {"2027-01-02T10:40:00", std::nullopt},
        {"2027-01-02 10:40:00Z", std::nullopt},
        {"2027-01-02T10:40:00ZZ", std::nullopt},
        {"2027-01-02T10:40:00.Z", std::nullopt},
        {"2027-01-02T10:40:00+0100", std::nullopt},
        {"2027-01-02T10:40:00+24:00", std::nullopt},
        {"2027-1-02T10:40:00Z", std::nullopt},
        {"2027-13-02T10:40:00Z", std::nullopt},
        {"2027-00-02T10:40:00Z", std::nullopt},
        {"2027-04-31T10:40:00Z", std::nullopt},
        {"2100-02-29T10:40:00Z", std::nullopt},
        {"2027-01-02T24:00:00Z", std::nullopt},
        {"2027-01-02T10:60:00Z", std::nullopt},
        {"2027-01-02T10:40:61Z", std::nullopt},
        {"+027-01-02T10:40:00Z", std::nullopt},
        {"2027-01-02T10:40:0Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseUtcTime(c.text), c.seconds) << c.text;
}

TEST(PlayFiles, MachineNamesStayInTheFolder) {
    // Letters, digits, dot, hyphen and underscore stay; other bytes each become an underscore, so
    // the two bytes of an accented letter give two. Names are cut at 64 bytes. Two dots may stay,
    // because the file name puts plays- or running- before them. The name with a NUL needs its
    // length given, or it would end at the NUL.
    const struct {
        std::string machine;
        std::string fileName;
    } cases[] = {
        {"deskpc", "deskpc"},
        {"Laptop-2.home_lan", "Laptop-2.home_lan"},
        {"", "unknown"},
        {"../../etc/passwd", ".._.._etc_passwd"},
        {"a\\b:c d", "a_b_c_d"},
        {"..", ".."},
        {std::string("nul\0x", 5), "nul_x"},
        {"caf\xc3\xa9", "caf__"},
        {std::string(100, 'm'), std::string(64, 'm')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MachineFileName(c.machine), c.fileName) << c.machine;
        const fs::path plays = PlaysFilePath("/q/apps.d/k/", c.machine);
        // Had a separator survived in the machine's name, the parent would be another folder.
        EXPECT_EQ(plays.parent_path(), "/q/apps.d/k") << c.machine;
        EXPECT_EQ(plays.filename(), "plays-" + c.fileName + ".txt");
        EXPECT_EQ(fs::path(RunningFilePath("/q/apps.d/k/", c.machine)).filename(), "running-" + c.fileName + ".txt");
    }
}

TEST(PlayFiles, LinesThatAreRuns) {
    // A line counts if it begins with a valid time and a length that is a whole number of seconds
    // up to 3155760000 (36525 days * 86400) or a hyphen for unknown. The lines for 5 January each
    // break this rule or are commented out, so that day is missing from the result.
    const std::string bytes =
        "# written by hand\n"
        "2027-01-02T10:40:00Z 3600\n"
        "\n"
        "   2027-01-03T08:00:00Z\t-\r\n"        // unknown length, blanks, CR LF
        "2027-01-04T08:00:00Z 60 more fields\n"  // later fields are passed over
        "#2027-01-05T08:00:00Z 60\n"
        "2027-01-05T08:00:00Z\n"
        "2027-01-05T08:00:00Z -5\n"
        "2027-01-05T08:00:00Z 5.5\n"
        "2027-01-05T08:00:00Z 9999999999999999999999\n"
        "2027-01-05 08:00:00 60\n"
        "garbage \x01\xff\n"
        "2027-01-06T00:00:00Z 3155760000\n"  // a hundred years: the longest run there is
        "2027-01-06T00:00:00Z 3162240001\n"
        "2027-01-07T00:00:00Z 1\r"            // a lone CR ends a line too
        "2027-01-08T00:0";                     // cut short by a crash
    EXPECT_EQ(PlayRecordsFromBytes(bytes), (std::vector<PlayRecord>{{kJan2, 3600},
                                                                    {1798963200, std::nullopt},
                                                                    {1799049600, 60},
                                                                    {1799193600, 3155760000},
                                                                    {1799280000, 1}}));
    EXPECT_EQ(PlayRecordLine({kJan2, 90}), "2027-01-02T10:40:00Z 90\n");
    EXPECT_EQ(PlayRecordLine({kJan2, std::nullopt}), "2027-01-02T10:40:00Z -\n");
    // A negative length is written as unknown. The reader refuses negative numbers, so writing -3
    // would lose the whole run.
    EXPECT_EQ(PlayRecordLine({kJan2, -3}), "2027-01-02T10:40:00Z -\n");
    EXPECT_EQ(PlayRecordLine({std::numeric_limits<std::int64_t>::max(), 3}), "");
}

TEST(PlayFiles, RunsCountOncePerStart) {
    // The records are out of order and repeat starts. Three different starts remain: one of 60
    // seconds, one for which 120 counts and 30 does not, and one whose length was never known. The
    // total is 60 + 120 = 180.
    const PlayHistory history = SummarisePlays({{kJan2 + 100, 60},
                                                {kJan2, std::nullopt},
                                                {kJan2, 120},  // the same run, its length known
                                                {kJan2, 30},
                                                {kJan2 - 50, std::nullopt},
                                                {kJan2 - 50, std::nullopt}});
    EXPECT_EQ(history.timesPlayed, 3);
    EXPECT_EQ(history.lastPlayed, kJan2 + 100);
    EXPECT_EQ(history.totalSeconds, 180);
    EXPECT_EQ(history.unknownLengths, 1);
    EXPECT_EQ(SummarisePlays({}), PlayHistory());
}

// Gives each test an empty scratch folder with the paths of one entry in it. The members are
// initialised in the order they stand, so scratch must come before catalog and catalog before
// folder. The paths are only worked out here; the entry's folder does not exist until something
// creates it.
class PlayStore : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::string catalog = (scratch / "apps.txt").string();
    std::string key = EntryFolderKey("Keen", "/games/keen/KEEN1.EXE");
    std::string folder = EntryFolderFor(catalog, "Keen", "/games/keen/KEEN1.EXE", PathStyle::Posix);

    // Ends a run that need not have begun: without a marker the line is still written. A failing
    // ASSERT leaves only this helper, and the test goes on.
    void end(std::string_view machine, std::int64_t start, std::optional<std::int64_t> seconds) {
        std::error_code ec;
        ASSERT_TRUE(EndRun(folder, machine, start, seconds, ec)) << ec.message();
    }
};

TEST_F(PlayStore, MachinesAddUp) {
    EXPECT_EQ(ReadPlayHistory(folder), PlayHistory());  // no folder yet
    end("alpha", kJan2, 600);
    end("beta", kJan2 + 86400, 300);
    end("alpha", kJan2 + 3600, std::nullopt);
    end("beta", kJan2 + 7200, 60);
    EXPECT_EQ(Slurp(PlaysFilePath(folder, "alpha")), "2027-01-02T10:40:00Z 600\n2027-01-02T11:40:00Z -\n");
    // Both machines' files are read: 600 + 300 + 60 = 960 seconds and one unknown length. The last
    // play is the latest start, not the last line written, as beta's second line is the earlier of
    // its two.
    const PlayHistory history = ReadPlayHistory(folder);
    EXPECT_EQ(history.timesPlayed, 4);
    EXPECT_EQ(history.totalSeconds, 960);
    EXPECT_EQ(history.lastPlayed, kJan2 + 86400);
    EXPECT_EQ(history.unknownLengths, 1);
}

TEST_F(PlayStore, OtherProgramsLinesAndLeftovers) {
    fs::create_directories(folder);
    // A crash cut alpha's last line; another program left beta's without its line feed.
    Spit(PlaysFilePath(folder, "alpha"), "# alpha's runs\n2027-01-01T00:00:00Z 10\n2027-01-01T05:0");
    // EndRun has to put a line feed before its own line here. Otherwise the two runs would merge
    // into one line, and the later fields being passed over, the new run would vanish.
    Spit(PlaysFilePath(folder, "beta"), "2027-01-01T01:00:00Z 20");
    end("alpha", kJan2, 30);
    end("beta", kJan2 + 1, 40);
    EXPECT_EQ(Slurp(PlaysFilePath(folder, "alpha")),
              "# alpha's runs\n2027-01-01T00:00:00Z 10\n2027-01-01T05:0\n2027-01-02T10:40:00Z 30\n");
    EXPECT_EQ(Slurp(PlaysFilePath(folder, "beta")), "2027-01-01T01:00:00Z 20\n2027-01-02T10:40:01Z 40\n");
    // A sync tool's copy of a file in conflict repeats runs; files of other names are not read.
    Spit(scratch.path() / "apps.d" / key / "plays-beta.sync-conflict-20270102-104000.txt", "2027-01-01T01:00:00Z 20\n");
    // The March dates and the 1000 seconds would show in the results if this file or the next were
    // read. The folder made below has a fitting name but is no file.
    Spit(scratch.path() / "apps.d" / key / "plays-beta.txt.bak", "2027-03-01T00:00:00Z 1000\n");
    Spit(scratch.path() / "apps.d" / key / "plays.txt", "2027-03-02T00:00:00Z 1000\n");
    fs::create_directories(scratch.path() / "apps.d" / key / "plays-folder.txt");
    // Alpha has 10 and 30 seconds, beta 20 and 40. The conflict copy repeats beta's first start
    // and adds nothing.
    const PlayHistory history = ReadPlayHistory(folder);
    EXPECT_EQ(history.timesPlayed, 4);
    EXPECT_EQ(history.totalSeconds, 100);
    EXPECT_EQ(history.lastPlayed, kJan2 + 1);
}

TEST_F(PlayStore, MarkerLifeCycle) {
    std::error_code ec;
    EXPECT_TRUE(PendingRuns(catalog, "alpha").empty());
    ASSERT_TRUE(BeginRun(folder, "alpha", kJan2, 4242, ec)) << ec.message();
    ASSERT_TRUE(BeginRun(folder, "beta", kJan2 + 5, 7, ec)) << ec.message();
    EXPECT_EQ(Slurp(RunningFilePath(folder, "alpha")), "2027-01-02T10:40:00Z 4242\n");
    // The search starts from the catalog, not from the entry's folder, so the key tells which
    // entry the marker belongs to.
    EXPECT_EQ(PendingRuns(catalog, "alpha"), (std::vector<PendingRun>{{key, folder, kJan2, 4242}}));
    EXPECT_TRUE(PendingRuns(catalog, "gamma").empty());

    // A second run of the entry takes the marker over; the first one's end leaves it.
    ASSERT_TRUE(BeginRun(folder, "alpha", kJan2 + 60, 4343, ec));
    // The run itself is recorded although the marker, now holding kJan2 + 60, stays.
    end("alpha", kJan2, 50);
    EXPECT_EQ(PendingRuns(catalog, "alpha"), (std::vector<PendingRun>{{key, folder, kJan2 + 60, 4343}}));
    end("alpha", kJan2 + 60, std::nullopt);
    EXPECT_TRUE(PendingRuns(catalog, "alpha").empty());
    EXPECT_EQ(PendingRuns(catalog, "beta").size(), 1u);  // another machine's marker stays
    // The two ended runs of alpha count; beta's, which has only a marker, does not.
    EXPECT_EQ(ReadPlayHistory(folder).timesPlayed, 2);

    // A marker that holds no start gives its modification time, and its run's end removes it.
    Spit(RunningFilePath(folder, "alpha"), "started a while ago");
    // File times use a clock of their own, so the Unix time has to be converted. The read gives it
    // back as the start, with 0 for the number the marker does not hold.
    fs::last_write_time(RunningFilePath(folder, "alpha"),
                        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(kJan2 + 900))));
    EXPECT_EQ(PendingRuns(catalog, "alpha"), (std::vector<PendingRun>{{key, folder, kJan2 + 900, 0}}));
    end("alpha", kJan2 + 900, std::nullopt);
    EXPECT_FALSE(fs::exists(RunningFilePath(folder, "alpha")));
    // Leftovers of BeginRun's new file are no markers.
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().filename().string().find(".tmp-"), std::string::npos) << file.path();
}

TEST_F(PlayStore, TimesThatCannotBeWritten) {
    std::error_code ec;
    EXPECT_FALSE(BeginRun(folder, "alpha", std::numeric_limits<std::int64_t>::max(), 1, ec));
    EXPECT_EQ(ec, std::errc::invalid_argument);
    EXPECT_FALSE(EndRun(folder, "alpha", std::numeric_limits<std::int64_t>::min(), 1, ec));
    // Both calls refuse the time before they touch the disk, so not even the folder is made.
    EXPECT_FALSE(fs::exists(folder));
}

#ifndef _WIN32
// The two files are treated differently: a marker is replaced as a whole, so BeginRun puts a real
// file where the link was, while a plays file is added to, so EndRun has to fail on a link. The
// outside file keeping its text shows that neither wrote through.
TEST_F(PlayStore, LinksAreNeverWrittenThrough) {
    fs::create_directories(folder);
    const fs::path outside = scratch / "outside.txt";
    Spit(outside, "keep\n");
    fs::create_symlink(outside, PlaysFilePath(folder, "alpha"));
    fs::create_symlink(outside, RunningFilePath(folder, "alpha"));
    std::error_code ec;
    EXPECT_TRUE(BeginRun(folder, "alpha", kJan2, 1, ec)) << ec.message();  // the link itself replaced
    EXPECT_FALSE(fs::is_symlink(RunningFilePath(folder, "alpha")));
    EXPECT_FALSE(EndRun(folder, "alpha", kJan2, 5, ec));
    EXPECT_TRUE(ec);
    EXPECT_EQ(Slurp(outside), "keep\n");
}
#endif

}  // namespace
