// Two operations whose cost once grew with the square of their input, measured at growing
// sizes so that Google Benchmark fits the order of growth (BigO, and the time per item):
// - BM_KeysAfterBlankLines/N: N new keys written into a section that N blank lines close,
//   as a profile file padded with blank lines has it (each insert once shifted them all).
// - BM_TickedDependencies/N: N answered dependencies ticked in a page-3 list of N names
//   (each answer was once compared, upper-cased afresh, with every entry: 12.8 s at 3,000).
// Goal: both linear (O(N)); N = 32,768 keys in at most 0.1 s, 10,000 ticks in at most 0.1 s.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/checks/DependenciesPageCheck.h"
#include "core/profile/ProfileText.h"

namespace {

void BM_KeysAfterBlankLines(benchmark::State& state) {
    const auto iCount = static_cast<size_t>(state.range(0));
    std::string sFile = "[ActiveX]\r\n";
    for (size_t i = 0; i < iCount; ++i) {
        sFile += "\r\n";
    }
    sFile += "[Setup]\r\nTitle=Night Sky\r\n";
    for (auto _ : state) {
        glimforge::ProfileText text(sFile);
        for (size_t i = 1; i <= iCount; ++i) {
            text.SetEntry("ActiveX", "Control" + std::to_string(i), "control.ocx");
        }
        benchmark::DoNotOptimize(text.Bytes());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_KeysAfterBlankLines)
    ->RangeMultiplier(4)
    ->Range(512, 32768)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_TickedDependencies(benchmark::State& state) {
    std::vector<std::string> list;
    std::vector<std::string> answered;
    for (int64_t i = 0; i < state.range(0); ++i) {
        list.push_back("Dependency \xC3\x89l\xC3\xA9ment " + std::to_string(i));
        answered.push_back("DEPENDENCY \xC3\x89L\xC3\x89MENT " +
                           std::to_string(state.range(0) - 1 - i));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(glimforge::TickedInListOrder(answered, list));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TickedDependencies)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
