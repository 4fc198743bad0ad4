// A full calculation (Calc to the end of the final display pass) of a 200-period
// project in each analysis mode, and one pass on its own, of today's engine and of the
// earlier one it replaced where the build has it (benchmarks/before/).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine_adapter.h"

#ifdef QUORVEX_ENGINE_BEFORE
#include "before/engine_before.h"
#endif

// Counts the allocations of the whole program, to show that a calculation makes none.
namespace {
std::size_t allocationCount = 0;
}  // namespace

std::size_t engine_benchmarks::allocations() { return allocationCount; }

void* operator new(std::size_t size)
{
    ++allocationCount;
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

// The copy each iteration of a full calculation makes, to subtract from its time.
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

const bool registered = [] {
#ifdef QUORVEX_ENGINE_BEFORE
    engine_benchmarks::registerEngineBefore();
#endif
    engine_benchmarks::registerEngine<engine_benchmarks::EngineAdapter>("today");
    return true;
}();

}  // namespace
