#include "bench/support/BaselineRatio.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <utility>
#include <vector>

namespace Bench {

namespace {

using Run = benchmark::BenchmarkReporter::Run;

struct Comparison {
    std::string caseName;
    std::string baselineName;
    double target = 0.0;
};

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

const Comparison* ComparisonFor(const std::string& caseName) {
    for (const Comparison& c : Comparisons())
        if (c.caseName == caseName) return &c;
    return nullptr;
}

// Which run of its family a run is: its arguments and threads, and its repetition or aggregate.
std::string PlaceInFamily(const Run& run) {
    const std::string which =
        run.run_type == Run::RT_Aggregate ? run.aggregate_name : fmt::format("#{}", run.repetition_index);
    return fmt::format("{}|{}|{}", run.run_name.args, run.run_name.threads, which);
}

// Spreads and percentages have no meaningful ratio.
bool IsComparable(const Run& run) {
    if (run.error_occurred) return false;
    if (run.run_type != Run::RT_Aggregate) return true;
    return run.aggregate_unit == benchmark::kTime && (run.aggregate_name == "mean" || run.aggregate_name == "median");
}

double CpuSeconds(const Run& run) {
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    BaselineReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            if (!IsComparable(run)) continue;
            const std::string& name = run.run_name.function_name;
            const std::string place = PlaceInFamily(run);
            cpuSeconds_[{name, place}] = CpuSeconds(run);
            const Comparison* comparison = ComparisonFor(name);
            if (comparison == nullptr) continue;
            const auto baseline = cpuSeconds_.find({comparison->baselineName, place});
            if (baseline == cpuSeconds_.end() || baseline->second <= 0.0) continue;
            const double ratio = CpuSeconds(run) / baseline->second;
            run.counters["x_baseline"] = benchmark::Counter(ratio);
            // The median of repetitions wins over single runs for the summary.
            Summary& summary = summaries_[{name, run.run_name.args}];
            if (run.aggregate_name == "median" || summary.kind != "median") {
                summary = {comparison, run.run_type == Run::RT_Aggregate ? run.aggregate_name : "run", ratio};
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (summaries_.empty()) return;
        std::string text = "Ratios to baselines (CPU time):\n";
        for (const auto& [key, summary] : summaries_) {
            const std::string args = key.second.empty() ? "" : "/" + key.second;
            text += fmt::format("  {}{} ({}): {:.2f}x {}{}", key.first, args, summary.kind, summary.ratio,
                                summary.comparison->baselineName, args);
            if (summary.comparison->target > 0.0)
                text += fmt::format(", target at most {:.2f}x{}", summary.comparison->target,
                                    summary.ratio <= summary.comparison->target ? "" : "  [ABOVE TARGET]");
            text += "\n";
        }
        GetOutputStream() << text << std::flush;
    }

private:
    struct Summary {
        const Comparison* comparison = nullptr;
        std::string kind;
        double ratio = 0.0;
    };
    std::map<std::pair<std::string, std::string>, double> cpuSeconds_;
    std::map<std::pair<std::string, std::string>, Summary> summaries_;
};

}  // namespace

bool CompareWithBaseline(std::string caseName, std::string baselineName, double targetRatio) {
    Comparisons().push_back({std::move(caseName), std::move(baselineName), targetRatio});
    return true;
}

int RunWithBaselines(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
