// What games ship beside their program: every row of the table, what its names are, whether a
// folder's scan passes over it beside a game and offers it when it is all there is; and the
// reader of batch files.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ProgramRoles.h"
#include "core/ProgramScan.h"

namespace {

using R = ProgramRole;

// Ties one row of the role table to a file name and to what a folder's scan should do with that
// name.
struct RoleCase {
    const char* file;  // a file name the row is for, as games ship it
    ProgramRole role;
    bool offeredAlone;  // the only program of its folder is still offered
};

// One case a row of the table, in the table's order.
const RoleCase roleCases[] = {
    {"DOS4GW.EXE", R::Extender, false},   {"dos4g.exe", R::Extender, false},    {"4GWPRO.EXE", R::Extender, false},
    {"DOS32A.EXE", R::Extender, false},   {"PMODEW.EXE", R::Extender, false},   {"PMWSETUP.EXE", R::Extender, false},
    {"PMWBIND.EXE", R::Extender, false},  {"PMWLITE.EXE", R::Extender, false},  {"CWSDPMI.EXE", R::Extender, false},
    {"CWSDPR0.EXE", R::Extender, false},  {"CWSDSTUB.EXE", R::Extender, false}, {"CWSPARAM.EXE", R::Extender, false},
    {"HDPMI16.EXE", R::Extender, false},  {"HDPMI32.EXE", R::Extender, false},  {"RTM.EXE", R::Extender, false},
    {"32RTM.EXE", R::Extender, false},    {"DPMILOAD.EXE", R::Extender, false}, {"RUN386.EXE", R::Extender, false},
    {"CFIG386.EXE", R::Extender, false},  {"WDOSX.EXE", R::Extender, false},    {"emx.exe", R::Extender, false},
    {"RSX.EXE", R::Extender, false},      {"UNIVBE.EXE", R::Extender, false},   {"UVCONFIG.EXE", R::Extender, false},
    {"Setup.exe", R::Setup, false},       {"INSTALL.BAT", R::Setup, false},     {"INSTALLER.EXE", R::Setup, false},
    {"CONFIG.EXE", R::Setup, false},      {"SETSOUND.EXE", R::Setup, false},    {"SETSND.EXE", R::Setup, false},
    {"SNDSETUP.EXE", R::Setup, false},    {"SETUPSND.EXE", R::Setup, false},    {"SETBLAST.EXE", R::Setup, false},
    {"SETMUSIC.EXE", R::Setup, false},    {"SOUND.EXE", R::Setup, false},       {"ORDER.EXE", R::OrderForm, false},
    {"ORDERFRM.EXE", R::OrderForm, false}, {"REGISTER.EXE", R::OrderForm, false}, {"REGINFO.EXE", R::OrderForm, false},
    {"VENDOR.EXE", R::OrderForm, false},  {"VENDINFO.EXE", R::OrderForm, false}, {"CATALOG.EXE", R::OrderForm, false},
    {"README.EXE", R::Viewer, false},     {"READTHIS.COM", R::Viewer, false},   {"HELP.EXE", R::Viewer, false},
    {"VIEWER.EXE", R::Viewer, true},      {"LIST.COM", R::Viewer, true},        {"DOCS.EXE", R::Viewer, true},
    {"DEINSTAL.EXE", R::Uninstaller, false}, {"REMOVE.EXE", R::Uninstaller, false},
    {"SOUNDSET.EXE", R::Setup, true},     {"UNINSTAL.EXE", R::Uninstaller, false}, {"UNWISE32.EXE", R::Uninstaller, false},
    {"DEINSTALL.EXE", R::Uninstaller, false},
};

// Runs the checks once for each case, so a failed ASSERT stops only the row it concerns.
class RoleTable : public testing::TestWithParam<RoleCase> {};

TEST_P(RoleTable, NamesItsFileAndIsNeverTheGameBesideOne) {
    const RoleCase& c = GetParam();
    const ProgramRoleRow* row = ProgramRoleRowOf(c.file);
    ASSERT_NE(row, nullptr) << c.file;
    EXPECT_EQ(row->role, c.role) << c.file;
    EXPECT_TRUE(IsHelperProgramName(c.file)) << c.file;
    // Beside a game the game wins, even when the helper is larger, of a better kind or named like
    // the folder.
    const std::string stem = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
    // The helper gets each advantage at once: its stem is the folder's name, and it has 900000
    // bytes against 10. The game is second in the list, so index 1 means it was chosen, as a batch
    // file, a COM or an EXE.
    for (const char* game : {"RAID.BAT", "RAID.COM", "RAID.EXE"}) {
        const ProgramChoice choice = ChooseProgram(stem, {{c.file, 900000}, {game, 10}});
        EXPECT_EQ(choice.index, 1) << c.file << " beside " << game;
    }
    // Alone (or beside helpers that never serve as a program) it is offered only when its row says so.
    const ProgramChoice alone = ChooseProgram("demo", {{c.file, 10}, {"SETUP.EXE", 10}});
    // -1 means that nothing was chosen. SETUP.EXE is never offered by itself, so it does not
    // compete: VIEWER.EXE beside it gives 0, while README.EXE beside it gives -1.
    EXPECT_EQ(alone.index, c.offeredAlone ? 0 : -1) << c.file;
    if (c.offeredAlone) {
        EXPECT_EQ(alone.reason, ChoiceReason::OnlyProgram);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RoleTable, testing::ValuesIn(roleCases));

TEST(ProgramRoles, EveryRowHasItsCaseAndOtherNamesAreGames) {
    // The set holds addresses of rows, so two names that hit the same row count once. A row added
    // to the table without a case here makes the set smaller than the table.
    std::set<const ProgramRoleRow*> covered;
    for (const RoleCase& c : roleCases) covered.insert(ProgramRoleRowOf(c.file));
    EXPECT_EQ(covered.size(), ProgramRoleTable().size()) << "a row of the table without its case above";
    // Near misses of names in the table: SETUP2, LISTEN and RTMS begin like SETUP, LIST and RTM,
    // and MYSETUP ends like one. Names must match whole, or real games would be taken for helpers.
    for (const char* game : {"SETUP2.EXE", "MYSETUP.EXE", "CONFIGUR.EXE", "KEEN.EXE", "LISTEN.EXE", "ORDERS.EXE",
                             "RTMS.EXE", "DOS4.EXE", "XSOUND.EXE", "HELPER.EXE", "GAME.EXE"})
        EXPECT_EQ(ProgramRoleOf(game), R::Game) << game;
}

// The programs are listed in the order the batch starts them, in capitals, with forward slashes
// and relative to the batch file's folder. The text is a std::string because one case contains a
// NUL.
struct BatchCase {
    const char* what;
    std::string text;
    std::vector<std::string> started;
};

// The reader sees only text and checks no files, which is why CLS and DEL appear as if they were
// programs. It follows cd as it goes: after cd\games\keen, keen is GAMES/KEEN/KEEN; two steps up
// reach the start, a third changes nothing, so A has no folder, and after cd /d x, B becomes X/B.
// In the read limit case the blanks and the line end fill the limit exactly, so LATE begins just
// past it. The case with any bytes gives its length, 9, to keep the NUL and stop after the CR.
const BatchCase batchCases[] = {
    {"a plain start line, with options and DOS's own lines around it",
     "@echo off\r\ncls\r\nREM starts the game\r\nrallye.exe /nosound %1 > nul\r\necho done\r\n", {"CLS", "RALLYE.EXE"}},
    {"cd into a folder and back", "@ECHO OFF\r\ncd data\r\n@caverun -s\r\ncd ..\r\nPLAY2\r\n", {"DATA/CAVERUN", "PLAY2"}},
    {"paths with backslashes, dots and a drive", "data\\.\\bin\\..\\GO.COM\r\nC:\r\nC:\\GAMES\\KEEN\\KEEN4E\r\n",
     {"DATA/GO.COM", "GAMES/KEEN/KEEN4E"}},
    {"cd forms: attached, from the root, chdir, cd /d, above the start",
     "cd\\games\\keen\r\nkeen\r\nchdir ..\r\ncd.. \r\ncd ..\r\nA\r\ncd /d x\r\nB\r\n", {"GAMES/KEEN/KEEN", "A", "X/B"}},
    {"call, lh, loadhigh and if before the command", "call go.bat\r\nlh mouse\r\nloadhigh univbe\r\n"
     "if exist hi.sav del hi.sav\r\nif not errorlevel 1 ONE\r\nif \"%1\"==\"\" TWO\r\nif %1 == x THREE\r\n",
     {"GO.BAT", "MOUSE", "UNIVBE", "DEL", "ONE", "TWO", "THREE"}},
    {"an extender started with its program names both", "dos4gw raid.exe -x\r\n", {"DOS4GW", "RAID.EXE"}},
    {"quotes, DOS's other blanks and unix line ends", "\"my game.exe\"\nx,y\n\tgo;now\n", {"MY GAME.EXE", "X", "GO"}},
    {"labels, remarks, for lines and echo. name nothing",
     ":start\n:: note\nrem GAME\nfor %%f in (*.*) do x %%f\necho.\necho GAME\n@\n", {}},
    {"nothing past the DOS end of file", "ONE\r\n\x1ATWO\r\n", {"ONE"}},
    {"nothing past the read limit", std::string(BatchFileReadLimit - 2, ' ') + "\r\nLATE\r\n", {}},
    {"any bytes", std::string("\xFF\xFE\0GAME\x80\r\n", 9), {std::string("\xFF\xFE\0GAME\x80", 8)}},
};

TEST(ProgramRoles, BatchFilesGiveTheProgramsTheyStart) {
    // The lists are compared whole, so an extra name, a missing one or a changed order fails the
    // case, and the other cases still run.
    for (const BatchCase& c : batchCases) EXPECT_EQ(ProgramsStartedByBatch(c.text), c.started) << c.what;
}

}  // namespace
