// Checks the library readers' fuzz targets share: every mount and imgmount of a game's start lines
// names the library's folder or a place below it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/GogGame.h"
#include "core/LibraryImport.h"
#include "core/TextUtil.h"

inline void LibraryCheck(bool condition, const char* reader, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "%s fuzz check failed: %s\n", reader, what);
        std::abort();
    }
}

// The problems of one file read: each names the file and a line of it; a damaged file gives that
// one problem, at a line, and no game.
inline void CheckProblemsOfFile(const LibraryRead& read, std::string_view bytes, const std::string& file,
                                const char* reader) {
    int lines = 1;
    for (const char c : bytes) lines += c == '\n';
    bool damaged = false;
    for (const LibraryProblem& problem : read.problems) {
        LibraryCheck(problem.file == file, reader, "a problem names the file");
        LibraryCheck(problem.line >= 0 && problem.line <= lines, reader, "a problem's line is a line of the file");
        if (problem.kind == LibraryProblem::Kind::DamagedFile) damaged = true;
    }
    if (damaged) {
        LibraryCheck(read.problems.size() == 1 && read.games.empty(), reader,
                     "a damaged file gives one problem and no game");
        LibraryCheck(read.problems[0].line >= 1, reader, "a damaged file's problem says the line");
    }
}

inline void CheckMountsBelow(const ImportedGame& game, std::string_view root, const char* reader) {
    const std::string below = std::string(root) + "/";
    for (const std::string& line : game.options.AutoexecLines()) {
        const std::vector<std::string> words = SplitCommandLine(line);
        std::string command = words.empty() ? std::string() : UpperAscii(words[0]);
        while (command.starts_with('@')) command.erase(0, 1);
        if (const std::size_t cut = command.find_last_of("\\:/"); cut != std::string::npos) command.erase(0, cut + 1);
        if (command.ends_with(".COM") || command.ends_with(".EXE") || command.ends_with(".BAT")) command.erase(command.size() - 4);
        if (command != "MOUNT" && command != "IMGMOUNT") continue;
        // DOSBox's switches that take a value; of the other words the first is the drive and
        // every later one a path.
        bool drive = false;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string word = UpperAscii(words[i]);
            if (word == "-T" || word == "-LABEL" || word == "-SIZE" || word == "-FREESIZE" || word == "-FS" || word == "-O")
                ++i;
            else if (!word.starts_with('-') && !drive)
                drive = true;
            else if (!word.starts_with('-'))
                LibraryCheck(words[i].starts_with(below) || words[i] == root, reader,
                             "a mount of the library or a place below it");
        }
    }
}
