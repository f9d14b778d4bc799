/*
 * Gathers the places to search for DOSBox and ScummVM from the environment and turns what is found
 * there into one ranked result. FindPrograms ties the parts together: it has the DOSBox folders
 * searched, sorts the hits with OrderBestFirst, then adds the ScummVM programs that need no
 * leading arguments, each with its version. Within one DOSBox variant the order rests on
 * CompareVersions, which walks both texts side by side.
 */
#include "ui/ProgramSearch.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "core/DosboxLauncher.h"
#include "shell/DosboxVersionQuery.h"
#include "shell/LocalText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits from `at`, without its leading zeros (one zero stays of "000").
std::string_view NumberAt(std::string_view text, std::size_t at, std::size_t& end) {
    // `end` is set past the whole run, zeros included, so that the caller goes on behind it:
    // "007." from 0 gives "7" and an end of 3.
    end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    std::size_t start = at;
    while (start + 1 < end && text[start] == '0') ++start;
    return text.substr(start, end - start);
}

int VariantRank(DosboxVariant variant) {
    switch (variant) {
    case DosboxVariant::Staging: return 0;
    case DosboxVariant::DosboxX: return 1;
    case DosboxVariant::Classic: break;
    }
    return 2;
}

}  // namespace

std::vector<std::string> DosboxSearchFoldersHere() {
    DosboxSearchPlaces places;
    places.pathVariable = qgetenv("PATH").toStdString();
    places.homeFolder = HomeFolderPath();
#ifdef Q_OS_WIN
    places.windows = true;
    for (const char* name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"})
        if (!qEnvironmentVariableIsEmpty(name)) places.programFolders.push_back(Bytes(qEnvironmentVariable(name)));
    places.programFolders.push_back("C:\\");  // DOSBox-X installs to C:\DOSBox-X by default
#endif
    return DosboxSearchFolders(places);
}

ScummvmSearch ScummvmSearchHere(std::string chosenProgram) {
    ScummvmSearch search;
    search.chosenProgram = std::move(chosenProgram);
    search.pathVariable = qgetenv("PATH").toStdString();
    search.homeFolder = HomeFolderPath();
    return search;
}

std::string DosboxFolderOf(const DosboxProgram& program) {
    // "/usr/bin/dosbox" gives "/usr/bin". Without a separator find_last_of returns npos and the
    // whole path comes back.
    return program.path.substr(0, program.path.find_last_of("/\\"));
}

int CompareVersions(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t endA = 0;
            std::size_t endB = 0;
            const std::string_view numberA = NumberAt(a, i, endA);
            const std::string_view numberB = NumberAt(b, j, endB);
            // With the leading zeros gone the longer number is the larger one, and numbers of
            // equal length sort as text, so nothing is converted and nothing can overflow. For 0.9
            // and 0.83 the sizes are 1 and 2, which gives -1.
            if (numberA.size() != numberB.size()) return numberA.size() < numberB.size() ? -1 : 1;
            if (const int order = numberA.compare(numberB); order != 0) return order < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        // Compared unsigned, so that bytes above 127 sort after ASCII whether or not char is
        // signed.
        const auto byteA = static_cast<unsigned char>(a[i]);
        const auto byteB = static_cast<unsigned char>(b[j]);
        if (byteA != byteB) return byteA < byteB ? -1 : 1;
        ++i;
        ++j;
    }
    // One text is used up and all before was equal: 0.83.1 is newer than 0.83.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

void OrderBestFirst(std::vector<DosboxProgram>& programs) {
    // Each test decides only when the two sides differ, and equal programs give false both ways,
    // as a sort needs. The stable sort then leaves them in the order they were found.
    std::stable_sort(programs.begin(), programs.end(), [](const DosboxProgram& a, const DosboxProgram& b) {
        if (a.flatpak != b.flatpak) return !a.flatpak;
        if (a.variant != b.variant) return VariantRank(a.variant) < VariantRank(b.variant);
        if (a.version.empty() != b.version.empty()) return b.version.empty();
        return CompareVersions(a.version, b.version) > 0;
    });
}

FoundPrograms FindPrograms(const ProgramSearchPlaces& places) {
    FoundPrograms found;
    // Serves only while the caller sets no query of its own, and lives no longer than this call.
    QtDosboxVersionQuery shared;
    found.dosbox = FindDosboxInstallations(places.dosboxFolders(), NativeDosboxProgramName(),
                                           places.versionQuery != nullptr ? places.versionQuery : &shared);
    OrderBestFirst(found.dosbox);
    for (ScummvmProgram& program : places.scummvm()) {
        if (!program.leadingArguments.empty()) continue;
        // Read before the next line moves `program` away; a version that cannot be had becomes an
        // empty text.
        std::string version = ScummvmVersionOf(program.path).value_or(std::string());
        found.scummvm.push_back({std::move(program), std::move(version)});
    }
    return found;
}
