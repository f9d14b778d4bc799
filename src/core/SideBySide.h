// Runs a few pieces of work at once, one thread each, for the reads of large files.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// How many threads a piece of work of `bytes` bytes is worth: one for each `bytesEach`, no
// more than the processors (and at most eight, where more bring little more), at least one.
inline std::size_t ThreadsFor(std::size_t bytes, std::size_t bytesEach) {
    const std::size_t processors = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(bytes / bytesEach, 1, std::min<std::size_t>(processors, 8));
}

// Calls work(0) ... work(count - 1), each on a thread of its own but the last, which runs on the
// caller's, and returns when all have ended. Work a thread could not be started for runs on the
// caller's thread too. The first exception thrown by any of them is thrown again here.
template <class Work>
void RunSideBySide(std::size_t count, Work&& work) {
    if (count == 0) return;
    std::vector<std::exception_ptr> failures(count);
    const auto guarded = [&work, &failures](std::size_t i) {
        try {
            work(i);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::size_t started = 0;
    try {
        threads.reserve(count - 1);
        for (; started + 1 < count; ++started) threads.emplace_back(guarded, started);
    } catch (const std::exception&) {
        // No more threads: what is left runs here.
    }
    for (std::size_t i = started; i < count; ++i) guarded(i);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}
