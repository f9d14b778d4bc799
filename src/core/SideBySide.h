// Runs a few pieces of work at once, for the reads and sorts of large catalogs: on a handful of
// threads made once, at the first need, and kept for the program's life (making threads anew for
// every piece of work costs more than some of the pieces).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <thread>
#include <utility>

// How many pieces a piece of work of `bytes` bytes is worth cutting into: one for each
// `bytesEach`, no more than the processors (and at most eight, where more bring little more), at
// least one.
inline std::size_t ThreadsFor(std::size_t bytes, std::size_t bytesEach) {
    // Asked once: the count is read from the system (a file read on some), and sorts of a few
    // rows ask at every fill.
    static const std::size_t processors = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(bytes / bytesEach, 1, std::min<std::size_t>(processors, 8));
}

// The items [first, end) of `count` that piece `piece` of `pieces` takes: cut as evenly as they go.
inline std::pair<std::size_t, std::size_t> PieceOf(std::size_t count, std::size_t pieces, std::size_t piece) {
    return {count * piece / pieces, count * (piece + 1) / pieces};
}

// Calls work(0) ... work(count - 1), side by side on the shared threads and the caller's, and
// returns when all have ended. While another caller uses the threads, or where none could be
// made, the pieces run one after another on the caller's thread. The first exception thrown by
// a piece is thrown again here, once all have ended.
void RunSideBySide(std::size_t count, const std::function<void(std::size_t)>& work);
