// ScummVM's part in Import Folder: asking it which games the searched folders hold (its answers
// kept by folder stamp, so that the same folders are not asked again), and the candidates it
// makes of them: a folder's DOS program offered to run in ScummVM, or a game of data files only
// offered with its main data file.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramScan.h"
#include "core/Scummvm.h"

// A folder tree's stamp: each folder's path, device, inode and modification time, the folders
// below it too when `recursive` (links to folders not followed). A game added, removed or renamed
// in any of them changes it. Empty when the folder cannot be read or the tree holds more than
// kMaxStampedFolders folders: such a tree is asked every time.
inline constexpr std::size_t kMaxStampedFolders = 100000;
std::string FolderTreeStamp(const std::string& folder, bool recursive);

// ScummVM's answers by folder, recursion and stamp; safe to use from several threads.
class ScummvmDetectCache {
public:
    std::optional<std::vector<ScummvmGame>> Find(const std::string& folder, bool recursive,
                                                 const std::string& stamp) const;
    void Put(const std::string& folder, bool recursive, const std::string& stamp, std::vector<ScummvmGame> games);

private:
    struct Answer {
        std::string stamp;
        std::vector<ScummvmGame> games;
    };
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, bool>, Answer> answers_;
};

// Asks ScummVM with these arguments (ScummvmDetectArguments) and gives what it printed, or
// nothing when it could not be asked.
using ScummvmAsk = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;

// The games ScummVM sees in the targets of an import: a folder with its subfolders (--recursive),
// a file through its folder alone. An answer whose folder stamp is unchanged is taken from the
// cache; a new answer goes into it (an answer that could not be had does not). Each game once
// (by id and path), in the targets' order. Stops, giving what it has, when `cancel` becomes true.
std::vector<ScummvmGame> DetectScummvmGames(const std::vector<std::string>& targets, ScummvmDetectCache& cache,
                                            const ScummvmAsk& ask, const std::atomic<bool>& cancel);

// The largest file of the folder (names in byte order on a tie); empty when it holds none.
std::string MainDataFile(const std::string& folder);

// Offers the games ScummVM knows among the candidates: a candidate (program or GOG game) of a
// game's folder becomes that game, to run in ScummVM, keeping its program; a game with no
// candidate becomes one of its own with its main data file as the program, named by its
// description (the part in brackets left out unless another game found has the same name), unless
// that file is in `known` or a known program lies in its folder. A folder ScummVM sees as several
// games offers each. Games whose id is not a plain word are passed over.
void AddScummvmGames(std::vector<ProgramCandidate>& candidates, const std::vector<ScummvmGame>& games,
                     const std::set<std::string>& known);

// The options fragment the entry is imported with: the candidate's own (a GOG game's DOSBox
// settings), with engine=scummvm and its game id when it runs in ScummVM.
std::string ImportedOptions(const ProgramCandidate& candidate);
