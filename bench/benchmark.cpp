// Runs the benchmarks and prints their table. usage: benchmarks [PART OF A NAME]

#include "bench/benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "com/text.h"

namespace vantrel::bench {
namespace {

constexpr std::string_view kRow = "{:<58} {:>11} {:>11} {:>6} {:>14}  {}\n";

// The map is built on first use, so registrations that run while globals are initialised find it
// ready, whichever source file comes first. Its order by name is also the order of the runs.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> byName;
    return byName;
}

// Works on a copy, which it may sort. Of 11 values it takes index 5, the middle one; of an even
// number, the upper of the two in the middle. There must be at least one value, so `runs` must be
// 1 or more.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

}  // namespace

void Compare(std::string_view name, Terms terms, const std::function<void()>& ours,
             const std::function<void()>& baseline) {
    CompareMeasured(
        name, terms, [&] { return Milliseconds(ours); }, [&] { return Milliseconds(baseline); });
}

void CompareMeasured(std::string_view name, Terms terms, const std::function<double()>& ours,
                     const std::function<double()>& baseline) {
    // The first calls bear the cost of filling caches and loading what is needed, which would
    // distort the figures.
    ours();
    baseline();
    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    // Taking turns spreads a slow spell of the machine over both sides.
    for (int run = 0; run < terms.runs; ++run) {
        ourTimes.push_back(ours());
        baselineTimes.push_back(baseline());
    }
    Report(name, terms, Median(ourTimes), Median(baselineTimes), "ms");
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Report(std::string_view name, Terms terms, double ours, double baseline, std::string_view unit) {
    std::string limit = fmt::format("{:.2f}", terms.limit);
    if (terms.allowance > 0) limit += fmt::format(" + {} {}", terms.allowance, unit);
    // With a limit of 2 and an allowance of 20, a baseline of 10 ms permits 10 * 2 + 20 = 40 ms.
    // The ratio column leaves the allowance out, so 35 ms shows as 3.50 and is still met.
    const bool met = ours <= baseline * terms.limit + terms.allowance;
    std::fputs(fmt::format(kRow, name, fmt::format("{:.1f} {}", ours, unit),
                           fmt::format("{:.1f} {}", baseline, unit), fmt::format("{:.2f}", ours / baseline),
                           limit, met ? "met" : "MISSED")
                   .c_str(),
               stdout);
    std::fflush(stdout);
}

bool Register(const char* name, void (*run)()) {
    // An existing entry stays as it is, so of two benchmarks with one name the first to register
    // runs, and the other gets false.
    return Benchmarks().emplace(name, run).second;
}

}  // namespace vantrel::bench

int wmain(int argc, wchar_t** argv) try {
    using namespace vantrel::bench;
    if (FAILED(OleInitialize(nullptr))) return 1;

    const std::string wanted = argc > 1 ? com::ToNarrow(argv[1]) : "";
    std::fputs(fmt::format(kRow, "", "ours", "baseline", "ratio", "limit", "").c_str(), stdout);
    for (const auto& [name, run] : Benchmarks()) {
        // Case matters: "Update" runs UpdateFileMemory and then UpdateFileTime.
        if (name.find(wanted) != name.npos) run();
    }
    OleUninitialize();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "A benchmark failed: %s\n", error.what());
    return 1;
}
