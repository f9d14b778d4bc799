// Where this computer's DOSBox and ScummVM programs are looked for, shared by Settings' Find and
// the first start's offer (SetupOffer), and what that search finds, the best first.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DosboxVariant.h"
#include "core/Scummvm.h"

// The folders Find looks through for DOSBox: those of PATH, the usual install folders and the
// Flatpak exports (below the home folder too); on Windows the DOSBox* subfolders of the Program
// Files folders and of C:\ too.
std::vector<std::string> DosboxSearchFoldersHere();

// How ScummVM is looked for here: the program the settings name (`chosenProgram`), else on this
// machine's PATH, the usual places and as a Flatpak.
ScummvmSearch ScummvmSearchHere(std::string chosenProgram = {});

// The folder Find fills in for a program: its path up to the last separator.
std::string DosboxFolderOf(const DosboxProgram& program);

// Compares two version texts from their start: runs of digits as numbers of any length (so 0.9
// is older than 0.83), other bytes as they are, a text that ends first as the older. Negative
// when `a` is older, zero when the same, positive when newer.
int CompareVersions(std::string_view a, std::string_view b);

// Puts the DOSBox programs found in the order they are offered, the best first:
// 1. a program of its own before a Flatpak: a Flatpak DOSBox sees only the home folder, so it
//    cannot run a game kept elsewhere, and it starts slower;
// 2. DOSBox Staging, then DOSBox-X, then the classic DOSBox: the two newer ones carry out more of
//    what an entry asks for (overlay mounts for its saved games, several floppy images), and
//    Staging, the closer successor of the DOSBox the entries' settings were written for, first;
// 3. the newer version (CompareVersions), a known one before an unknown one;
// 4. else the order they were found in, the folders of PATH first: among equals, the DOSBox a
//    command line would start.
void OrderBestFirst(std::vector<DosboxProgram>& programs);

struct FoundScummvm {
    ScummvmProgram program;
    std::string version;  // "2.7.0"; empty when not known
};

struct FoundPrograms {
    std::vector<DosboxProgram> dosbox;  // OrderBestFirst
    // In the order ScummVM's own search takes them (FindAllScummvm), those Settings can name as
    // its ScummVM program only (not a "flatpak run"; that one is found at each run anyway).
    std::vector<FoundScummvm> scummvm;
};

// What the search looks through; the real places unless a test sets its own.
struct ProgramSearchPlaces {
    std::function<std::vector<std::string>()> dosboxFolders = DosboxSearchFoldersHere;
    DosboxVersionQuery* versionQuery = nullptr;  // null: the program's shared answers
    std::function<std::vector<ScummvmProgram>()> scummvm = [] { return FindAllScummvm(ScummvmSearchHere()); };
};

// Looks for the programs, asking each for its version: on any thread, taking up to the version
// query's time limit for a program that does not answer.
FoundPrograms FindPrograms(const ProgramSearchPlaces& places);
