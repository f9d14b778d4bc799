// Watching a program started detached until it ends, and telling a process number taken again by
// another program from the one a marker names.
#include "shell/ProcessWatch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <ctime>

#include <unistd.h>

#include "shell/ProcessSpawn.h"

namespace {

// Runs the event loop until the watch says the process ended, or the limit passes.
bool EndsWithin(ProcessWatch& watch, int limitMs) {
    bool ended = false;
    QEventLoop loop;
    QObject::connect(&watch, &ProcessWatch::ended, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return ended;
}

}  // namespace

TEST(ProcessWatch, TellsWhenADetachedProgramEnds) {
    int argc = 1;
    char name[] = "ProcessWatchTest";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    const DetachedStart start = SpawnDetached("/bin/sleep", {"0.5"}, "/");
    ASSERT_EQ(start.error, 0);
    ProcessWatch watch(start.pid);
    EXPECT_FALSE(EndsWithin(watch, 100));  // still running
    EXPECT_TRUE(EndsWithin(watch, 5000));

    // A process that is gone already is said to have ended, once.
    ProcessWatch gone(start.pid);
    EXPECT_TRUE(EndsWithin(gone, 2000));
    EXPECT_FALSE(EndsWithin(gone, 200));
}

TEST(ProcessWatch, SameProcessNeedsItsStartTime) {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::optional<std::int64_t> started = ProcessStartTime(::getpid());
    ASSERT_TRUE(started);
    EXPECT_LE(*started, now);
    EXPECT_TRUE(SameProcessRuns(::getpid(), *started));
    // The same number with a marker from long before: another program has it now.
    EXPECT_FALSE(SameProcessRuns(::getpid(), *started - 3600));
    EXPECT_FALSE(SameProcessRuns(0, *started));
}
