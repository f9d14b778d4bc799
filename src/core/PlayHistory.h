// When and how long an entry was played, kept beside the catalog file in its folder apps.d/<key>/
// so that a folder shared between machines by a sync tool never has two machines write one file:
//
//   plays-<machine>.txt    one line per finished run on that machine, never rewritten, only
//                          added to: "<start> <seconds>", the start in UTC as ISO 8601
//                          ("2027-01-02T10:40:00Z"), the length a decimal count of seconds or "-"
//                          when it is not known; lines end with LF
//   running-<machine>.txt  while a run goes on: "<start> <pid>"; removed once its line is added
//
// <machine> is the caller's name for this machine (a host name, a machine id), sanitised
// (MachineFileName) so that it never leads out of the folder.
//
// Reading takes every plays-*.txt of the folder (so the machines add up) and passes over lines
// it cannot read: "#" comments, blank lines, a line cut short, anything else. More fields after
// the second are allowed and passed over. A run is known by its start: lines with the same start,
// in one file or in several (a sync tool's copy of a file in conflict, a run recorded again after
// a crash between adding its line and removing its marker), count as one run, with the longest
// length given.
//
// Times are seconds since 1970-01-01T00:00:00Z, leap seconds not counted (as the system clock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/PathStyle.h"

// "YYYY-MM-DDTHH:MM:SSZ"; empty for a time outside the years 0000 to 9999.
std::string FormatUtcTime(std::int64_t seconds);
// "YYYY-MM-DDTHH:MM:SS", optionally a fraction of a second (dropped), then "Z" or an offset
// "+HH:MM" / "-HH:MM"; "T" and "Z" in either case. Nothing for any other text or a day, hour,
// minute or second that does not exist (second 60, a leap second, is the next minute's first).
std::optional<std::int64_t> ParseUtcTime(std::string_view text);

// The machine's name as file names hold it: ASCII letters, digits, "-", "_" and "." kept, every
// other byte "_", at most 64 bytes; "unknown" for an empty name.
std::string MachineFileName(std::string_view machine);
// folder + "plays-<machine>.txt" and folder + "running-<machine>.txt" (folder ends with a separator).
std::string PlaysFilePath(const std::string& entryFolder, std::string_view machine);
std::string RunningFilePath(const std::string& entryFolder, std::string_view machine);

// One line of a plays file.
struct PlayRecord {
    std::int64_t start = 0;
    std::optional<std::int64_t> seconds;  // nothing when the length is not known
    bool operator==(const PlayRecord&) const = default;
};
// The lines of a plays file's bytes that are runs, in file order. A line ends at LF (a CR before
// it, or a lone CR, ends it too); a length above a hundred years makes a line unreadable.
std::vector<PlayRecord> PlayRecordsFromBytes(std::string_view bytes);
// "<start> <seconds>\n"; empty for a start that FormatUtcTime cannot write. A negative length
// is written as not known.
std::string PlayRecordLine(const PlayRecord& record);

struct PlayHistory {
    std::int64_t timesPlayed = 0;
    std::optional<std::int64_t> lastPlayed;  // the latest start; nothing when never played
    std::int64_t totalSeconds = 0;           // the runs of unknown length add nothing
    std::int64_t unknownLengths = 0;         // how many of the runs have no length
    bool operator==(const PlayHistory&) const = default;
};
// The runs merged by their start, as the header describes.
PlayHistory SummarisePlays(std::vector<PlayRecord> records);
// Every plays-*.txt in the folder; files that cannot be read are passed over.
PlayHistory ReadPlayHistory(const std::string& entryFolder);
// True for a file name that ReadPlayHistory reads: "plays-" ... ".txt".
bool IsPlaysFileName(std::string_view fileName);

// A run's start: makes the folder when missing and puts the marker in place (a new file renamed
// over the old one, never written through a link). A second run of the same entry on the same
// machine takes the marker over. False with the error when it could not.
bool BeginRun(const std::string& entryFolder, std::string_view machine, std::int64_t startUtc, std::int64_t pid,
              std::error_code& ec);
// A run's end: adds its line to this machine's plays file, then removes the marker unless it
// names another start (a later run of the entry that took it over). The line is one write at the
// end of the file, opened for appending (never through a link), after a line feed when the file
// does not end with one (a line cut short is never joined to the next), and is flushed to the
// disk. The folder is the entry's as it is now (Edit Entry may have moved it since the start);
// it is made when missing. False with the error when the line could not be added.
bool EndRun(const std::string& entryFolder, std::string_view machine, std::int64_t startUtc,
            std::optional<std::int64_t> seconds, std::error_code& ec);

// A marker of this machine found in apps.d: a run that was going on when the program ended. The
// program at its next start watches the process, or records the run with EndRun as of unknown
// length.
struct PendingRun {
    std::string key;
    std::string folder;          // with a final separator
    std::int64_t startUtc = 0;   // the marker's start; its modification time when it holds none
    std::int64_t pid = 0;        // 0 when the marker holds none
    bool operator==(const PendingRun&) const = default;
};
// This machine's markers in every entry folder beside the catalog file, in key order: one
// listing of apps.d, then one look into each folder, the folders side by side. Other machines'
// markers are theirs to deal with.
std::vector<PendingRun> PendingRuns(const std::string& catalogFile, std::string_view machine,
                                    PathStyle style = NativePathStyle());
