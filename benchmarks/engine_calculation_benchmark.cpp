// A full calculation (Calc to the end of the final display pass) of a 200-period
// project in each analysis mode, and one pass on its own, of today's engine and of the
// earlier one it replaced where the build has it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/calculation.h"
#include "engine/engine_fixtures.h"
#include "engine/simulation_pass.h"

#ifdef QUORVEX_ENGINE_BEFORE
#include "before/engine_before.h"
#endif

// Counts the allocations of the whole program, to show that a calculation makes none.
namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free is the matching release
// (GCC cannot see that once the two are inlined into their callers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

using quorvex::model::Project;

class SilentProgress : public quorvex::engine::Progress {
public:
    void calculationStarted() override {}
    void equityFound(quorvex::engine::EquityLine, float) override {}
    void runStarted() override {}
    void solverStepped(quorvex::engine::StepMark) override {}
    void capitalizedValueFound(float) override {}
};

struct CalculationEnd {
    bool finished;
    int passes;
};

// Today's engine, and the earlier one where the build has it (engine_before.cmake).
struct Today {
    static CalculationEnd runCalculation(Project& project)
    {
        SilentProgress progress;
        const quorvex::engine::CalculationResult result = quorvex::engine::runCalculation(project, progress);
        return {result.outcome == quorvex::engine::CalculationOutcome::finished, result.passes};
    }
    static void startPass(Project& project) { quorvex::engine::startPass(project); }
    static void runPass(Project& project) { quorvex::engine::runPass(project); }
};

#ifdef QUORVEX_ENGINE_BEFORE
struct Before {
    static CalculationEnd runCalculation(Project& project)
    {
        const quorvex::before::CalculationEnd end = quorvex::before::runCalculation(project);
        return {end.finished, end.passes};
    }
    static void startPass(Project& project) { quorvex::before::startPass(project); }
    static void runPass(Project& project) { quorvex::before::runPass(project); }
};
#endif

// Each iteration copies the entered project (the calculation changes it) and runs it.
template <typename Engine>
void fullCalculation(benchmark::State& state, float rateOfReturn, float lifeCycle, float presentValue)
{
    const Project entered = quorvex::testing::utilityProject(rateOfReturn, lifeCycle, presentValue);
    const auto project = std::make_unique<Project>(entered);
    int passes = 0;
    std::size_t allocated = 0;
    for (auto _ : state) {
        *project = entered;
        const std::size_t before = allocations;
        const CalculationEnd end = Engine::runCalculation(*project);
        allocated = allocations - before;
        if (!end.finished) state.SkipWithError("the calculation did not finish");
        passes = end.passes;
        benchmark::DoNotOptimize(project->runRate);
    }
    state.counters["passes"] = passes;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["ns_per_period_pass"] = benchmark::Counter(
        static_cast<double>(passes) * 200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The copy each iteration above makes, to subtract from its time.
void copyProject(benchmark::State& state)
{
    const Project entered = quorvex::testing::utilityProject(1, 0, 0);
    const auto project = std::make_unique<Project>(entered);
    for (auto _ : state) {
        *project = entered;
        benchmark::DoNotOptimize(project->units);
    }
}
BENCHMARK(copyProject)->Unit(benchmark::kMicrosecond);

template <typename Engine>
void onePass(benchmark::State& state)
{
    const auto project = std::make_unique<Project>(quorvex::testing::utilityProject(1, 0, 0));
    Engine::startPass(*project);
    for (auto _ : state) {
        Engine::runPass(*project);
        benchmark::DoNotOptimize(project->afterTaxNetCashFlow);
    }
    state.counters["ns_per_period"] =
        benchmark::Counter(200, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Today's and the earlier engine side by side, mode by mode.
template <typename Engine>
void registerEngine(const char* name)
{
    const struct {
        const char* mode;
        float rateOfReturn, lifeCycle, presentValue;
    } modes[] = {{"rateOfReturn", 1, 0, 0}, {"lifeCycle", 0, 1, 0}, {"presentValue", 0, 0, 1}};
    for (const auto& mode : modes)
        benchmark::RegisterBenchmark((std::string("fullCalculation/") + mode.mode + "/" + name).c_str(),
                                     fullCalculation<Engine>, mode.rateOfReturn, mode.lifeCycle, mode.presentValue)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("onePass/") + name).c_str(), onePass<Engine>);
}

const bool registered = [] {
#ifdef QUORVEX_ENGINE_BEFORE
    registerEngine<Before>("before");
#endif
    registerEngine<Today>("today");
    return true;
}();

}  // namespace
