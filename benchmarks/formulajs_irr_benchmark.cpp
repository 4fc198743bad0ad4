// formulajs's IRR on the cash flows of the 200-period project's base run, 11 times (as
// many IRRs as a rate-of-return calculation has runs), timed by node in the same run as
// the engine: the yardstick of fullCalculation/rateOfReturn. Needs node and, once,
// `npm install` in benchmarks/formulajs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine_adapter.h"

namespace {

using quorvex::model::Project;

// CF(0) = -totalInitialInvestment and CF(p) = afterTaxNetCashFlow[p] of the final pass.
std::string baseRunFlows()
{
    const auto result = std::make_unique<quorvex::engine::Result>(
        quorvex::engine::calculate(engine_benchmarks::EngineAdapter::utilityProject(1, 0, 0)));
    // Run 1's flows: the final display pass shows the base run.
    const Project& project = result->calculated;
    std::string flows = std::to_string(-project.totalInitialInvestment);
    for (int p = 1; p <= 200; ++p) flows += " " + std::to_string(project.afterTaxNetCashFlow[p]);
    return flows;
}

void formulajsElevenIrrs(benchmark::State& state)
{
    const std::string command = "cd " QUORVEX_SOURCE_DIR "/benchmarks/formulajs && node irr_timing.mjs " +
                                baseRunFlows() + " 2>/dev/null";
    double microseconds = 0;
    double rate = 0;
    if (FILE* node = popen(command.c_str(), "r")) {
        if (std::fscanf(node, "%lf %lf", &microseconds, &rate) != 2) microseconds = 0;
        pclose(node);
    }
    if (!(microseconds > 0)) {
        state.SkipWithError("node could not time formulajs (run npm install in benchmarks/formulajs)");
        return;
    }
    for (auto _ : state) state.SetIterationTime(microseconds * 1e-6);
    state.counters["rate"] = rate;
}
BENCHMARK(formulajsElevenIrrs)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

// The floor of a pass: the running cash of its 200 periods, one single-precision
// addition after another, each waiting for the one before.
void dependentAddsOfAPass(benchmark::State& state)
{
    const auto project = std::make_unique<Project>(engine_benchmarks::EngineAdapter::utilityProject(1, 0, 0));
    engine_benchmarks::EngineAdapter::startPass(*project);
    // Each sum starts from the one before (times 0), so that sums do not overlap: the
    // time is the chain's latency, as in a pass.
    float before = 0;
    for (auto _ : state) {
        benchmark::ClobberMemory();
        float cumulativeCash = before - project->totalInitialInvestment;
        for (int p = 1; p <= 200; ++p) cumulativeCash = cumulativeCash + project->afterTaxNetCashFlow[p];
        before = cumulativeCash * 0.0f;
        benchmark::DoNotOptimize(before);
    }
}
BENCHMARK(dependentAddsOfAPass);

}  // namespace
