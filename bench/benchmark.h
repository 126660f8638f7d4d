// A benchmark holds Vantrel against the bare calls that the same job needs, in the same run, so that its
// figure says something on any machine:
//
//     BENCHMARK(OpenPackage) {
//         ...prepare...
//         Compare("Open a 16 MiB package", {.limit = 1.5}, [&] { ...ours... }, [&] { ...bare... });
//     }
#pragma once

#include <functional>
#include <string_view>

namespace vantrel::bench {

// Ours may take `limit` times the baseline plus `allowance`, which is in the row's unit.
struct Terms {
    double limit;
    double allowance = 0;
    int runs = 11;
};

// Times both in turns, after one run of each that does not count, and prints their medians as a row.
void Compare(std::string_view name, Terms terms, const std::function<void()>& ours,
             const std::function<void()>& baseline);

// The same for runs that have work to do which must not count: each returns its own Milliseconds().
void CompareMeasured(std::string_view name, Terms terms, const std::function<double()>& ours,
                     const std::function<double()>& baseline);

double Milliseconds(const std::function<void()>& work);

// Prints a row for figures that are not times.
void Report(std::string_view name, Terms terms, double ours, double baseline, std::string_view unit);

bool Register(const char* name, void (*run)());

}  // namespace vantrel::bench

#define BENCHMARK(name)                                                    \
    void name();                                                           \
    const bool name##Registered = ::vantrel::bench::Register(#name, name); \
    void name()
