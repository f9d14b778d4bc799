// The main function every benchmark program shares: an application object of the given kind,
// the benchmarks the command line selects, then `cleanUp` while the application still exists
// (windows and temporary folders go before it).
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

template <class Application>
int runBenchmarks(int argc, char** argv, const std::function<void()>& cleanUp) {
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    cleanUp();
    return 0;
}
