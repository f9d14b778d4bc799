#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/SideBySide.h"

namespace {

// Every piece runs once, also when two callers run work at the same moment (one of them then
// runs its pieces itself), and again and again on the same threads.
TEST(SideBySide, EveryPieceRunsOnceForEveryCaller) {
    constexpr std::size_t kPieces = 97;
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> first(kPieces), second(kPieces);
        std::thread other([&] { RunSideBySide(kPieces, [&](std::size_t i) { ++second[i]; }); });
        RunSideBySide(kPieces, [&](std::size_t i) { ++first[i]; });
        other.join();
        for (std::size_t i = 0; i < kPieces; ++i) {
            ASSERT_EQ(first[i].load(), 1) << "round " << round << ", piece " << i;
            ASSERT_EQ(second[i].load(), 1) << "round " << round << ", piece " << i;
        }
    }
}

TEST(SideBySide, AFailingPieceIsReportedOnceAllHaveRun) {
    std::atomic<int> ran{0};
    EXPECT_THROW(RunSideBySide(16,
                               [&](std::size_t i) {
                                   ++ran;
                                   if (i == 3) throw std::runtime_error("piece 3");
                               }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 16);
    // The threads serve the next caller as before.
    std::atomic<int> after{0};
    RunSideBySide(16, [&](std::size_t) { ++after; });
    EXPECT_EQ(after.load(), 16);
}

}  // namespace
