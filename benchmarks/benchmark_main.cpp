// The benchmark program's main: runs the benchmarks with the console's report, then
// prints the ratios the engine is held to: a rate-of-return calculation against 11
// formulajs IRRs, a pass against its floor, today's engine against the earlier one, and
// the float writer against std::to_chars.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The fastest repetition: the one least disturbed by the rest of the machine.
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            const auto [entry, added] = seconds_.emplace(run.run_name.function_name, seconds);
            if (!added && seconds < entry->second) entry->second = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (real time, the fastest repetition of each):\n");
        ratio("fullCalculation/rateOfReturn/today", "formulajsElevenIrrs", "at most 0.30");
        ratio("onePass/today", "dependentAddsOfAPass", "at most 3");
        ratio("shortestFloatText/writer", "shortestFloatText/toChars", "the float writer / std::to_chars");
        for (const char* name :
             {"fullCalculation/rateOfReturn", "fullCalculation/lifeCycle", "fullCalculation/presentValue", "onePass"})
            ratio(std::string(name) + "/today", std::string(name) + "/before", "today / before");
    }

private:
    void ratio(const std::string& numerator, const std::string& denominator, const char* target)
    {
        const auto top = seconds_.find(numerator);
        const auto bottom = seconds_.find(denominator);
        if (top == seconds_.end() || bottom == seconds_.end()) return;
        std::printf("  %s / %s = %.3f (%s)\n", numerator.c_str(), denominator.c_str(), top->second / bottom->second,
                    target);
    }

    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
