// One frame's update of N running float tweens: the engine's tween pool against tweeny doing the
// same work (an in-out quad curve from 0 to 1 over 60 s, the value written to a float per tween).
// After the runs it prints, for each N, our time per tween divided by tweeny's (from the medians
// with --benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <cstdint>  // before tweeny, whose headers use std::uint16_t without including it
#include <tweeny/tweeny.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/app/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::uint32_t kFrameMilliseconds = 16;
constexpr float kDurationSeconds = 60.0f;
constexpr std::uint16_t kDurationMilliseconds = 60000;
// tweeny's tweens stop at their end; they are rewound (outside the timing) before they get there.
constexpr std::int64_t kFramesBeforeRewind = kDurationMilliseconds / kFrameMilliseconds - 1;

void SetPerTweenCounter(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Ours(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Engine::Time::Reset();
    Engine::TweenRunner& runner = Engine::TweenRunner::Instance();
    runner.Clear();
    std::vector<float> values(count, 0.0f);
    for (float& value : values) {
        float* target = &value;
        Engine::Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, kDurationSeconds)
            .SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1);
    }
    for (auto _ : state) {
        Engine::Time::BeginFrame(kFrameSeconds);
        runner.Update();
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    SetPerTweenCounter(state);
    runner.Clear();
}

void Tweeny(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> values(count, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(kDurationMilliseconds).via(tweeny::easing::quadraticInOut));
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesBeforeRewind) {
            state.PauseTiming();
            for (auto& tween : tweens) {
                tween.seek(0u);
            }
            frames = 0;
            state.ResumeTiming();
        }
        for (std::size_t i = 0; i < count; ++i) {
            values[i] = tweens[i].step(kFrameMilliseconds);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    SetPerTweenCounter(state);
}

BENCHMARK(Ours)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(Tweeny)->Arg(1000)->Arg(10000)->Arg(100000);

// Remembers each run's time per iteration by library and tween count: the median when the runs
// are repeated.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            const long count = std::stol(run.run_name.args);
            times_[run.run_name.function_name][count] = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const {
        const auto ours = times_.find("Ours");
        const auto peer = times_.find("Tweeny");
        if (ours == times_.end() || peer == times_.end()) {
            return;
        }
        std::printf("\nTime per tween, ours / tweeny (below 1: ours is faster):\n");
        for (const auto& [count, time] : ours->second) {
            if (const auto match = peer->second.find(count); match != peer->second.end()) {
                std::printf("  %7ld tweens: %.3f\n", count, time / match->second);
            }
        }
    }

private:
    std::map<std::string, std::map<long, double>> times_;
};

}  // namespace

int main(int argc, char* argv[]) {
    const Engine::EngineContext context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
