#include <benchmark/benchmark.h>

#include "text/picture_format.h"

namespace {

// One screen-column figure, as every redraw of the output screen formats it.
void formatOneScreenColumnValue(benchmark::State& state)
{
    float value = 1234567.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        std::string text = quorvex::text::formatPicture("##########,.", value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(formatOneScreenColumnValue);

}  // namespace
