#pragma once

#include <string>

// Cases measured against a baseline in the same program. The console output gains a "x_baseline"
// counter on every run of a case (its time over the baseline run with the same arguments and the
// same aggregate), and a closing summary of each case's median ratio beside its target.
// Register the baseline benchmark before its case so that the case's runs show the counter; the
// summary also holds pairs reported the other way round (--benchmark_enable_random_interleaving).
namespace Bench {

// CPU time by default; real time for cases whose cost is mostly waiting (a network round trip),
// which both the case and its baseline should then report with UseRealTime().
enum class Measure { CpuTime, RealTime };

// Names are benchmark names without arguments ("BM_Tween_Float"). A target of 0 prints no target.
bool CompareWithBaseline(std::string caseName, std::string baselineName, double targetRatio = 0.0,
                         Measure measure = Measure::CpuTime);

// The benchmark main: flags as usual, console output with the ratios.
int RunWithBaselines(int argc, char** argv);

}  // namespace Bench

#define BENCH_MAIN_WITH_BASELINES()                \
    int main(int argc, char** argv) {              \
        return Bench::RunWithBaselines(argc, argv); \
    }
