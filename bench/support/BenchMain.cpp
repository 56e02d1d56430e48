// The benchmark program's main: Google Benchmark's own, plus
//   --short   a run of a few seconds (CI): every benchmark runs, with few iterations
// and the table of goals (bench/support/Goals.h) after the benchmarks' own output.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/support/Goals.h"

namespace zs::bench {

namespace {

struct Goal {
    double figure = 0;
    double goal = 0;
    Better better = Better::Lower;
    std::string unit;
    // Position of the name's first report, counted from 1; PrintGoals sorts by it because the map
    // itself iterates by name.
    int order = 0;
};

std::map<std::string, Goal>& Goals() {
    // Built on the first call, so a report does not depend on the order in which static objects
    // are set up.
    static std::map<std::string, Goal> goals;
    return goals;
}

bool gShort = false;

void PrintGoals() {
    auto& goals = Goals();
    if (goals.empty()) return;
    std::vector<std::pair<std::string, Goal>> rows(goals.begin(), goals.end());
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.second.order < b.second.order; });
    size_t width = 0;
    for (auto& [name, g] : rows) width = std::max(width, name.size());
    std::printf("\n%-*s  %12s  %12s  %s\n", static_cast<int>(width), "goal", "figure", "goal", "met");
    int missed = 0;
    for (auto& [name, g] : rows) {
        // A figure equal to its goal counts as met in both directions: 10 against a goal of 10
        // passes for Lower and for Higher.
        const bool met = g.better == Better::Lower ? g.figure <= g.goal : g.figure >= g.goal;
        missed += !met;
        std::printf("%-*s  %12.3f  %s%11.3f  %s%s%s\n", static_cast<int>(width), name.c_str(), g.figure,
                    g.better == Better::Lower ? "<=" : ">=", g.goal, met ? "yes" : "NO",
                    g.unit.empty() ? "" : "  ", g.unit.c_str());
    }
    std::printf("%d of %zu goals met%s\n", static_cast<int>(rows.size()) - missed, rows.size(),
                gShort ? " (short mode: rough figures)" : "");
}

}  // namespace

void ReportGoal(const std::string& name, double figure, double goal, Better better, const std::string& unit) {
    auto& goals = Goals();
    // A repeated name finds its existing entry: the figures below are overwritten, but the row
    // keeps its first place. The size is read after the insertion, so the first name gets 1.
    auto [it, added] = goals.try_emplace(name);
    if (added) it->second.order = static_cast<int>(goals.size());
    it->second.figure = figure;
    it->second.goal = goal;
    it->second.better = better;
    it->second.unit = unit;
}

bool ShortMode() { return gShort; }

}  // namespace zs::bench

// Swaps --short for a minimum-time flag before Google Benchmark parses the arguments, because the
// library would refuse a flag it does not know. The table is printed last, once the benchmarks
// have filled it.
int main(int argc, char** argv) {
    std::vector<char*> args;
    // A writable array, since the argument list holds char* and not const char*.
    static char minTime[] = "--benchmark_min_time=0.01";
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            zs::bench::gShort = true;
            args.push_back(minTime);
            continue;
        }
        args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    // Initialize has removed the flags it recognised and lowered n, so what is left beyond the
    // program name is an error.
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zs::bench::PrintGoals();
    return 0;
}
