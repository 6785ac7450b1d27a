#pragma once

#include <string>

// Cases measured against a baseline in the same program. The console output gains a "x_baseline"
// counter on every run of a case (its CPU time over the baseline run with the same arguments and
// the same aggregate), and a closing summary of each case's median ratio beside its target.
// Register the baseline benchmark before its case: runs are compared as they are reported.
namespace Bench {

// Names are benchmark names without arguments ("BM_Tween_Float"). A target of 0 prints no target.
bool CompareWithBaseline(std::string caseName, std::string baselineName, double targetRatio = 0.0);

// The benchmark main: flags as usual, console output with the ratios.
int RunWithBaselines(int argc, char** argv);

}  // namespace Bench

#define BENCH_MAIN_WITH_BASELINES()                \
    int main(int argc, char** argv) {              \
        return Bench::RunWithBaselines(argc, argv); \
    }
