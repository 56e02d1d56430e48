#pragma once
// The figures the benchmarks are judged by. A benchmark reports each figure with its goal; the
// benchmark main (bench/support/BenchMain.cpp) prints them all in one table after the run, with
// whether each goal was met. Only the last report of a name counts (Google Benchmark runs a
// benchmark several times while it finds its iteration count).
//
//   zs::bench::ReportGoal("physics walkers: engine / raw Box2D", ratio, 1.15, zs::bench::Better::Lower);
#include <string>

namespace zs::bench {

enum class Better { Lower, Higher };

void ReportGoal(const std::string& name, double figure, double goal, Better better,
                const std::string& unit = "");

/// True when the benchmarks run in the short mode (`--short`): a few seconds in all, to show in CI
/// that they still build and run. Its figures are rough.
bool ShortMode();

}  // namespace zs::bench
