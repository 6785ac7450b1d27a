/*
 * Runs the registered benchmarks through a console reporter that also divides each case's time by
 * its baseline's. CompareWithBaseline fills a shared list of pairs, which must be complete before
 * RunWithBaselines starts. As runs are reported, their times are stored by benchmark name and
 * place in the family, and a ratio is formed once both halves of a pair are there. Finalize then
 * prints the ratios kept for the summary.
 */
#include "bench/support/BaselineRatio.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Bench {

namespace {

using Run = benchmark::BenchmarkReporter::Run;

struct Comparison {
    std::string caseName;
    std::string baselineName;
    double target = 0.0;
    Measure measure = Measure::CpuTime;
};

// A local static is built on first use, so registrations from global initialisers work whatever
// order those run in.
std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// Which run of its family a run is: its arguments and threads, and its repetition or aggregate.
std::string PlaceInFamily(const Run& run) {
    // Arguments "1000", no thread part and repetition 0 give "1000||#0"; the median of the same
    // family gives "1000||median". Equal strings pair a case with its baseline.
    const std::string which =
        run.run_type == Run::RT_Aggregate ? run.aggregate_name : fmt::format("#{}", run.repetition_index);
    return fmt::format("{}|{}|{}", run.run_name.args, run.run_name.threads, which);
}

// Spreads and percentages have no meaningful ratio.
bool IsComparable(const Run& run) {
    if (run.error_occurred) return false;
    if (run.run_type != Run::RT_Aggregate) return true;
    // The standard deviation also has a time unit, so the unit test alone would let it through;
    // the names shut it out.
    return run.aggregate_unit == benchmark::kTime && (run.aggregate_name == "mean" || run.aggregate_name == "median");
}

struct Seconds {
    double cpu = 0.0;
    double real = 0.0;

    double Of(Measure measure) const { return measure == Measure::RealTime ? real : cpu; }
};

Seconds SecondsOf(const Run& run) {
    // The multiplier is units per second, 1e9 for nanoseconds, so 1600 ns become 1.6e-6 s. Pairs
    // reported in different units can then be divided.
    const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
    return {run.GetAdjustedCPUTime() / unit, run.GetAdjustedRealTime() / unit};
}

const char* NameOf(Measure measure) {
    return measure == Measure::RealTime ? "real time" : "CPU time";
}

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    BaselineReporter() : ConsoleReporter(OO_None) {}

    // A ratio is taken when the second of the pair is reported, whichever it is (interleaved
    // repetitions report their aggregates in any order); only a case reported after its baseline
    // shows the counter.
    void ReportRuns(const std::vector<Run>& runs) override {
        // The incoming runs are const, and the counter has to be added before the console prints
        // them, hence the copy.
        std::vector<Run> shown = runs;
        for (Run& run : shown) {
            if (!IsComparable(run)) continue;
            const std::string& name = run.run_name.function_name;
            const std::string place = PlaceInFamily(run);
            // Stored before the comparisons are tried, because RatioAt looks up both halves, this
            // run included.
            seconds_[{name, place}] = SecondsOf(run);
            for (const Comparison& comparison : Comparisons()) {
                if (comparison.caseName != name && comparison.baselineName != name) continue;
                const auto ratio = RatioAt(comparison, place);
                if (!ratio) continue;
                if (comparison.caseName == name) run.counters["x_baseline"] = benchmark::Counter(*ratio);
                // The median of repetitions wins over single runs for the summary.
                Summary& summary = summaries_[{comparison.caseName, run.run_name.args}];
                // Until a median arrives, each later ratio replaces the one before; after that
                // only another median can.
                if (run.aggregate_name == "median" || summary.kind != "median") {
                    summary = {&comparison, run.run_type == Run::RT_Aggregate ? run.aggregate_name : "run", *ratio};
                }
            }
        }
        ConsoleReporter::ReportRuns(shown);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        // No pair was completed, so the heading is left out as well.
        if (summaries_.empty()) return;
        std::string text = "Ratios to baselines:\n";
        for (const auto& [key, summary] : summaries_) {
            const std::string args = key.second.empty() ? "" : "/" + key.second;
            text += fmt::format("  {}{} ({}, {}): {:.2f}x {}{}", key.first, args, summary.kind,
                                NameOf(summary.comparison->measure), summary.ratio, summary.comparison->baselineName,
                                args);
            // A ratio equal to the target passes. Against 1.5, a case at 160 ns over a baseline at
            // 100 ns prints 1.60x and the mark.
            if (summary.comparison->target > 0.0)
                text += fmt::format(", target at most {:.2f}x{}", summary.comparison->target,
                                    summary.ratio <= summary.comparison->target ? "" : "  [ABOVE TARGET]");
            text += "\n";
        }
        GetOutputStream() << text << std::flush;
    }

private:
    std::optional<double> RatioAt(const Comparison& comparison, const std::string& place) const {
        const auto found = seconds_.find({comparison.caseName, place});
        const auto baseline = seconds_.find({comparison.baselineName, place});
        if (found == seconds_.end() || baseline == seconds_.end()) return std::nullopt;
        const double baselineSeconds = baseline->second.Of(comparison.measure);
        // A baseline time of zero gives no ratio instead of a division by zero.
        if (baselineSeconds <= 0.0) return std::nullopt;
        return found->second.Of(comparison.measure) / baselineSeconds;
    }

    struct Summary {
        // Points into the vector of Comparisons(), so nothing may be registered once reporting has
        // begun: growth would move the elements.
        const Comparison* comparison = nullptr;
        std::string kind;
        double ratio = 0.0;
    };
    // Keyed by benchmark name and PlaceInFamily.
    std::map<std::pair<std::string, std::string>, Seconds> seconds_;
    // Keyed by case name and arguments, so repetitions and aggregates share one summary line.
    std::map<std::pair<std::string, std::string>, Summary> summaries_;
};

}  // namespace

bool CompareWithBaseline(std::string caseName, std::string baselineName, double targetRatio, Measure measure) {
    Comparisons().push_back({std::move(caseName), std::move(baselineName), targetRatio, measure});
    // The constant result lets a namespace-scope variable be initialised with the call, which
    // registers the pair before main runs.
    return true;
}

int RunWithBaselines(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv; anything left over ends the program
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
