// The play figures another launcher kept for a game (how many times it was played and for how
// long in all, but not when), as records of the play history that give the same figures.
//
// The count becomes that many runs, started one second apart from 1970-01-01T00:00:00Z (the start
// is not known; the history knows a run by its start, so the runs stay apart, and the same figures
// brought over again give the same records, which count once). The seconds are shared out over the
// runs, the first taking what does not divide evenly; with no seconds the lengths are not known.
// Seconds without a count are one run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/PlayHistory.h"

// At most this many runs are made of one game's count.
inline constexpr std::uint32_t kMostImportedPlays = 100000;

std::vector<PlayRecord> ImportedPlayRecords(std::uint32_t count, std::uint64_t seconds);

// Adds the records to the machine's plays file in the entry folder (made when missing), in one
// write at the end of the file. Nothing is added when the folder's history has runs already (an
// entry of that name and program was there before): true. False with the error when the file
// could not be written.
bool AddImportedPlays(const std::string& entryFolder, std::string_view machine, std::uint32_t count,
                      std::uint64_t seconds, std::error_code& ec);
