#pragma once
// A figure beside its plain baseline, measured in the same run: each
// iteration times a batch of the baseline, then a batch of the work, so both
// see the same load on a busy machine. Reports work_us, baseline_us (per
// call) and ratio (work / baseline).
#include <benchmark/benchmark.h>

#include <chrono>

namespace kestrova::bench {

// tidy, when given, runs after each iteration outside both timings.
template <class Work, class Baseline, class Tidy = void (*)()>
void CompareWithBaseline(benchmark::State& state, Work&& work, Baseline&& baseline, int batch = 1,
                         Tidy&& tidy = [] {})
{
    using Clock = std::chrono::steady_clock;
    double workSeconds = 0, baselineSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i)
            baseline();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i)
            work();
        const auto t2 = Clock::now();
        baselineSeconds += std::chrono::duration<double>(t1 - t0).count();
        workSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.PauseTiming();
        tidy();
        state.ResumeTiming();
    }
    const double calls = double(state.iterations()) * batch;
    if (calls <= 0)
        return;
    state.counters["work_us"] = workSeconds / calls * 1e6;
    state.counters["baseline_us"] = baselineSeconds / calls * 1e6;
    state.counters["ratio"] = baselineSeconds > 0 ? workSeconds / baselineSeconds : 0;
}

} // namespace kestrova::bench
