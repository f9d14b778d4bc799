/*
 * Exercises the in-memory catalog: groups kept as a plain list of names, and entries that point at
 * a group by its position in that list. The first tests build a small catalog with MakeCatalog,
 * apply one edit, and compare the group names, entry names and group indexes that result. Many of
 * them carry entries whose index is negative or beyond the last group, because edits must keep
 * such entries and renumber them consistently. The last tests turn to how the records are stored:
 * long mixed runs of edits, very long texts, and copies that share memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Catalog.h"

namespace {

// Fills in the name, a path made from it and the group; the other texts keep their defaults. The
// group is not checked, so tests can pass -1 or an index that has no group yet.
CatalogEntry Entry(const std::string& name, std::int32_t group) {
    CatalogEntry e;
    e.name = name;
    e.pathToExecutable = "C:\\" + name + ".EXE";
    e.groupIndex = group;
    return e;
}

// Names the entries e0, e1, e2 and so on in the order of entryGroups, so a name in an expected
// list tells where the entry started. The groups are set directly rather than through AddGroup,
// and the indexes need not fit them.
Catalog MakeCatalog(std::vector<std::string> groups, const std::vector<std::int32_t>& entryGroups) {
    Catalog c;
    c.groups = std::move(groups);
    for (std::size_t i = 0; i < entryGroups.size(); ++i) c.AddEntry(Entry("e" + std::to_string(i), entryGroups[i]));
    return c;
}

std::vector<std::string> Names(const Catalog& c) {
    std::vector<std::string> names;
    for (const CatalogEntry& e : c.entries) names.push_back(e.name);
    return names;
}

std::vector<std::int32_t> GroupIndexes(const Catalog& c) {
    std::vector<std::int32_t> indexes;
    for (const CatalogEntry& e : c.entries) indexes.push_back(e.groupIndex);
    return indexes;
}

TEST(CatalogModel, LookupsAreExactCaseSensitiveAndTakeTheFirstMatch) {
    Catalog c;
    // "Games" stands at 0 and 2 to show that the first match wins, and the empty name is a group
    // like the others, found at 3.
    c.groups = {"Games", "Tools", "Games", ""};
    c.AddEntry(Entry("Doom", 0));
    c.AddEntry(Entry("DOOM", 0));
    c.AddEntry(Entry("Doom", 1));
    c.AddEntry(Entry(" Doom", 1));

    EXPECT_EQ(c.FindEntry("Doom"), 0u);
    EXPECT_EQ(c.FindEntry("DOOM"), 1u);
    EXPECT_EQ(c.FindEntry(" Doom"), 3u);
    // A miss gives nullopt, so a caller can tell it from position 0.
    EXPECT_EQ(c.FindEntry("doom"), std::nullopt);
    EXPECT_EQ(c.FindEntry("Doo"), std::nullopt);

    EXPECT_EQ(c.FindGroup("Games"), 0u);
    EXPECT_EQ(c.FindGroup(""), 3u);
    EXPECT_EQ(c.FindGroup("games"), std::nullopt);
    EXPECT_EQ(c.FindGroup("Games "), std::nullopt);
}

TEST(CatalogModel, AddGroupAppendsAndAdoptsEntriesThatHeldItsIndex) {
    // e1 holds index 2 while only groups 0 and 1 exist, so it belongs to no group until a third
    // one is added.
    Catalog c = MakeCatalog({"A", "B"}, {0, 2, -1});
    EXPECT_FALSE(c.IsValidGroup(2));

    // The new group lands at index 2. The entry at position 1 becomes its member without being
    // edited, because membership is nothing more than an equal index.
    EXPECT_EQ(c.AddGroup("games"), 2u);
    EXPECT_TRUE(c.IsValidGroup(2));
    EXPECT_EQ(c.groups, (std::vector<std::string>{"A", "B", "games"}));
    EXPECT_EQ(c.EntryPositionsOfGroup(2), (std::vector<std::size_t>{1}));
}

TEST(CatalogModel, EntryPositionsOfGroupKeepCatalogOrder) {
    // Index 5 has no group, and its entry at position 3 must not disturb the positions found
    // around it.
    const Catalog c = MakeCatalog({"A", "B"}, {1, 0, 1, 5, 1});
    EXPECT_EQ(c.EntryPositionsOfGroup(1), (std::vector<std::size_t>{0, 2, 4}));
}

TEST(CatalogModel, ChangeAndDeleteActOnOnePositionOnly) {
    Catalog c = MakeCatalog({"A"}, {0, 0, 0});
    CatalogEntry changed = Entry("new", 7);
    changed.parameters = "-x";
    changed.pathToIcon = "i.ico";
    changed.userManual = "m.txt";
    changed.description = "d";
    c.ChangeEntry(1, changed);
    EXPECT_EQ(c.entries[1], changed);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"e0", "new", "e2"}));

    // Later entries move down by one: "new" goes from position 1 to 0 and two entries remain,
    // which makes position 2 the first one past the end for the checks below.
    c.DeleteEntry(0);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"new", "e2"}));

    // Positions past the end change nothing.
    c.ChangeEntry(2, Entry("x", 0));
    c.DeleteEntry(2);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"new", "e2"}));
}

struct MoveCase {
    const char* label;
    int from, to;
    // The group names expected after the move.
    std::vector<std::string> groups;
    // Entries start at 0, 1, 2, 3 (beyond the last group) and -1.
    std::vector<std::int32_t> indexes;
};

// GoogleTest finds this overload by the type of its argument and prints the label instead of a
// dump of the struct's bytes.
void PrintTo(const MoveCase& m, std::ostream* os) { *os << m.label; }

class CatalogMoveGroup : public testing::TestWithParam<MoveCase> {};

TEST_P(CatalogMoveGroup, EntriesFollowTheirGroupName) {
    const MoveCase& m = GetParam();
    Catalog c = MakeCatalog({"A", "B", "C"}, {0, 1, 2, 3, -1});
    std::vector<std::string> before;
    // Remembers each entry's group by name, since the move changes the numbers. An empty string
    // marks an entry without a group, which works because none of A, B and C is empty.
    for (const CatalogEntry& e : c.entries) before.push_back(c.IsValidGroup(e.groupIndex) ? c.groups[e.groupIndex] : "");

    c.MoveGroup(m.from, m.to);

    EXPECT_EQ(c.groups, m.groups);
    EXPECT_EQ(GroupIndexes(c), m.indexes);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        // The entries at 3 and -1 have no group to follow; the comparison with m.indexes above
        // already checks that they stay put.
        if (before[i].empty()) continue;
        EXPECT_EQ(c.groups[c.entries[i].groupIndex], before[i]) << "entry " << i;
    }
}

// In FirstToLast, A goes from 0 to 2 and B and C each move down one, so index 0 becomes 2, 1
// becomes 0 and 2 becomes 1. An invalid source or target leaves everything as it was. The labels
// become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogMoveGroup,
    testing::Values(MoveCase{"FirstToLast", 0, 2, {"B", "C", "A"}, {2, 0, 1, 3, -1}},
                    MoveCase{"LastToFirst", 2, 0, {"C", "A", "B"}, {1, 2, 0, 3, -1}},
                    MoveCase{"Neighbours", 1, 0, {"B", "A", "C"}, {1, 0, 2, 3, -1}},
                    MoveCase{"Same", 1, 1, {"A", "B", "C"}, {0, 1, 2, 3, -1}},
                    MoveCase{"FromInvalid", 3, 0, {"A", "B", "C"}, {0, 1, 2, 3, -1}},
                    MoveCase{"ToNegative", 0, -1, {"A", "B", "C"}, {0, 1, 2, 3, -1}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.label; });

struct DeleteCase {
    const char* label;
    int group;
    std::vector<std::string> groups;
    std::vector<std::string> names;
    std::vector<std::int32_t> indexes;
};

void PrintTo(const DeleteCase& d, std::ostream* os) { *os << d.label; }

class CatalogDeleteGroup : public testing::TestWithParam<DeleteCase> {};

// Compares names as well as indexes, so that an entry dropped by mistake cannot be hidden by
// another with the same index.
TEST_P(CatalogDeleteGroup, RemovesItsEntriesAndRenumbersLaterOnes) {
    const DeleteCase& d = GetParam();
    // e0..e6 in groups A, B, C, B, beyond the last (3), negative, C.
    Catalog c = MakeCatalog({"A", "B", "C"}, {0, 1, 2, 1, 3, -1, 2});
    c.DeleteGroup(d.group);
    EXPECT_EQ(c.groups, d.groups);
    EXPECT_EQ(Names(c), d.names);
    EXPECT_EQ(GroupIndexes(c), d.indexes);
}

// In Middle, B goes with e1 and e3, and indexes above 1 drop by one: C's entries change from 2 to
// 1, and e4 from 3 to 2, still one beyond the last group. In Invalid, e4 survives although its
// index equals the number asked for, because group 3 does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogDeleteGroup,
    testing::Values(
        DeleteCase{"Middle", 1, {"A", "C"}, {"e0", "e2", "e4", "e5", "e6"}, {0, 1, 2, -1, 1}},
        DeleteCase{"First", 0, {"B", "C"}, {"e1", "e2", "e3", "e4", "e5", "e6"}, {0, 1, 0, 2, -1, 1}},
        DeleteCase{"Last", 2, {"A", "B"}, {"e0", "e1", "e3", "e4", "e5"}, {0, 1, 1, 2, -1}},
        DeleteCase{"Invalid", 3, {"A", "B", "C"}, {"e0", "e1", "e2", "e3", "e4", "e5", "e6"}, {0, 1, 2, 1, 3, -1, 2}}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.label; });

TEST(CatalogModel, EntryBeyondTheGroupsJoinsTheGroupCreatedAtItsIndex) {
    Catalog c = MakeCatalog({"A", "B"}, {2});
    c.MoveGroup(0, 1);
    EXPECT_EQ(c.entries[0].groupIndex, 2);
    // Deleting group 0 lowers the entry's index from 2 to 1, which is again the first index
    // without a group, so the next AddGroup adopts it.
    c.DeleteGroup(0);
    EXPECT_EQ(c.entries[0].groupIndex, 1);
    EXPECT_FALSE(c.IsValidGroup(1));
    EXPECT_EQ(c.AddGroup("new"), 1u);
    EXPECT_EQ(c.EntryPositionsOfGroup(1).size(), 1u);
}

TEST(CatalogModel, RenameGroupTakesAnyText) {
    Catalog c = MakeCatalog({"A", "B"}, {0, 1});
    // Names need be neither unique nor filled: this makes a second "A" while group 0 still has
    // that name. Index 2 below is past the end and is ignored.
    c.RenameGroup(1, "A");
    c.RenameGroup(0, "");
    c.RenameGroup(2, "ignored");
    EXPECT_EQ(c.groups, (std::vector<std::string>{"", "A"}));
    EXPECT_EQ(GroupIndexes(c), (std::vector<std::int32_t>{0, 1}));
}

TEST(CatalogModel, ReleaseEmptiesGroupsAndEntries) {
    Catalog c = MakeCatalog({"A", "B"}, {0, 1, 1});
    c.ReleaseCatalog();
    EXPECT_TRUE(c.groups.empty());
    EXPECT_TRUE(c.entries.empty());
}

}  // namespace

namespace {

// The records share one text buffer that edits append to and that is rewritten once mostly
// unused: a long run of mixed edits must leave exactly what a plain list of copies holds.
TEST(CatalogModel, SharedTextsFollowEveryEditLikeAPlainList) {
    Catalog catalog;
    catalog.groups = {"A", "B", "C"};
    std::vector<CatalogEntry> expected;
    // A fixed seed repeats the same edits on each run, so a reported step can be reached again.
    // The arithmetic is unsigned, where overflow wraps.
    unsigned state = 12345;
    const auto next = [&state](unsigned bound) {
        state = state * 1103515245u + 12345u;
        // Drops the low bits, which repeat after short periods in a generator of this kind. The
        // result lies in 0 to bound - 1, so bound must not be 0.
        return (state >> 8) % bound;
    };
    const auto makeRecord = [&next](int serial) {
        // Texts of every length class, empty ones, one longer than the small-text limit and, now
        // and then, records whose texts come to more than 64 KiB in all.
        const std::size_t length = next(60) == 0 ? 16000 + next(8000) : next(40);
        // The text goes into the record four times over, so a long one of 16,000 to 23,999 bytes
        // makes records of about 64,000 to 96,000 bytes, on both sides of 64 KiB.
        const std::string text(length, static_cast<char>('a' + serial % 26));
        return CatalogEntry{"n" + std::to_string(serial), text, next(3) ? "" : "-x", text + text,
                            std::string(), "d" + text, static_cast<std::int32_t>(next(3))};
    };
    for (int step = 0; step < 4000; ++step) {
        // An empty list can only be added to; the other branches would call next(0) and divide by
        // zero.
        const unsigned kind = expected.empty() ? 0 : next(10);
        if (kind < 4) {
            const CatalogEntry added = makeRecord(step);
            catalog.AddEntry(added);
            expected.push_back(added);
        } else if (kind < 7) {
            const std::size_t at = next(static_cast<unsigned>(expected.size()));
            const CatalogEntry changed = makeRecord(step);
            catalog.ChangeEntry(at, changed);
            expected[at] = changed;
        } else if (kind < 9) {
            const std::size_t at = next(static_cast<unsigned>(expected.size()));
            catalog.DeleteEntry(at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            // Deleting and re-adding group 1 renumbers group 2's records to 1 and drops group 1's.
            catalog.DeleteGroup(1);
            // Keeps the number of groups at three, so the indexes 0 to 2 from makeRecord stay
            // valid.
            catalog.AddGroup("B");
            // Must come before the renumbering below, or the records just changed from 2 to 1
            // would be erased too.
            std::erase_if(expected, [](const CatalogEntry& e) { return e.groupIndex == 1; });
            for (CatalogEntry& e : expected)
                if (e.groupIndex == 2) e.groupIndex = 1;
        }
        ASSERT_EQ(catalog.entries.size(), expected.size()) << "step " << step;
    }
    EXPECT_TRUE(catalog.entries == expected);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(catalog.entries.View(i).ToEntry(), expected[i]);
}

// A record's texts are measured in 16 bits up to 65,534 bytes in all and kept another way beyond:
// every text reads back whole on either side of the edge, in place and through a reader, after
// changes to its neighbours.
TEST(CatalogModel, TextsReadBackWholeOnBothSidesOfTheLongRecordEdge) {
    for (const std::size_t total : {std::size_t(65533), std::size_t(65534), std::size_t(65535), std::size_t(65536),
                                    std::size_t(200000)}) {
        CatalogEntries entries;
        const CatalogEntry before = Entry("before", 0);
        CatalogEntry edge{"edge", "C:\\E.EXE", "", "", "", "", 1};
        // Name and path take 4 and 8 bytes, so a total of 65,534 leaves 65,522 for the
        // description.
        edge.description.assign(total - edge.name.size() - edge.pathToExecutable.size(), 'd');
        entries.push_back(before);
        entries.push_back(edge);
        entries.push_back(Entry("after", 2));
        // Edits the record before the long one and then removes the one after it, so the long
        // record is read back after changes on both sides.
        entries.Replace(0, Entry("changed", 0));
        entries.Erase(2);
        ASSERT_EQ(entries.size(), 2u) << total;
        EXPECT_EQ(entries[1], edge) << total;
        const CatalogEntries::Reader reader(entries);
        // The second argument numbers a record's texts in the order of the initializer above: 0 is
        // the name, 1 the path and 5 the description.
        EXPECT_EQ(reader.Text(1, 5).size(), edge.description.size()) << total;
        EXPECT_EQ(reader.Text(1, 1), "C:\\E.EXE") << total;
        EXPECT_EQ(reader.GroupIndexAt(1), 1) << total;
        EXPECT_EQ(entries.Text(0, 0), "changed") << total;
    }
}

// The list keeps a copy of the records that shares their memory: neither side may see the other's
// changes, and texts read in place from the copy stay valid whatever the catalog does.
TEST(CatalogModel, ACopyOfTheRecordsKeepsThemWhateverTheOriginalDoes) {
    struct Case {
        const char* change;
        void (*apply)(Catalog&);
    };
    const Case cases[] = {
        {"add", [](Catalog& c) { c.AddEntry(Entry("new", 0)); }},
        {"change", [](Catalog& c) { c.ChangeEntry(0, Entry("changed", 1)); }},
        {"delete", [](Catalog& c) { c.DeleteEntry(0); }},
        {"delete group", [](Catalog& c) { c.DeleteGroup(0); }},
        {"move group", [](Catalog& c) { c.MoveGroup(0, 1); }},
        {"release", [](Catalog& c) { c.ReleaseCatalog(); }},
    };
    for (const Case& test : cases) {
        for (const bool changeTheCopy : {false, true}) {
            Catalog original = MakeCatalog({"A", "B"}, {0, 1, 0});
            // A separate vector of full entries, so the comparison does not rest on the memory the
            // two catalogs share.
            const std::vector<CatalogEntry> before(original.entries.begin(), original.entries.end());
            Catalog copy = original;
            Catalog& changed = changeTheCopy ? copy : original;
            const Catalog& kept = changeTheCopy ? original : copy;
            // Points into the kept side's own text and is read again after the change. The address
            // check below also demands that this text has not moved.
            const std::string_view firstName = kept.entries.View(0).name;
            test.apply(changed);
            EXPECT_TRUE(kept.entries == before) << test.change << (changeTheCopy ? " on the copy" : "");
            EXPECT_EQ(firstName, "e0") << test.change;
            EXPECT_EQ(firstName.data(), kept.entries.View(0).name.data()) << test.change;
            EXPECT_EQ(kept.entries.Text(2, 0), "e2") << test.change;
        }
    }
}

}  // namespace
