// The main of the benchmark programs that run the engine: the benchmarks run inside one engine
// context, as a game does.
#include <benchmark/benchmark.h>

#include "engine/app/EngineContext.h"

int main(int argc, char** argv) {
    const Engine::EngineContext context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
