// The shortest text of a float: the writer against std::to_chars on the float numbers of
// a 200-period project's JSON line (benchmarks/UTILITY.DTA as the batch tool writes
// it), zeros and repeats of the number before left out as the JSON writer leaves them.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "batch/project_job.h"
#include "exports/json_line.h"
#include "text/shortest_float_text.h"

namespace {

std::vector<float> jsonLineFloats()
{
    quorvex::batch::BatchOptions options;
    options.json = true;
    const auto outcome = quorvex::batch::runProject({QUORVEX_SOURCE_DIR "/benchmarks/UTILITY.DTA", "UTILITY"}, options);
    const std::string line = quorvex::exports::jsonLine(outcome);
    std::vector<float> floats;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (!(c == '-' || (c >= '0' && c <= '9')) ||
            (at > 0 && line[at - 1] != ',' && line[at - 1] != '[' && line[at - 1] != ':'))
            continue;
        float number = 0;
        const auto read = std::from_chars(line.data() + at, line.data() + line.size(), number);
        if (read.ec != std::errc() || number == 0 || (!floats.empty() && number == floats.back())) continue;
        floats.push_back(number);
        at = static_cast<std::size_t>(read.ptr - line.data()) - 1;
    }
    return floats;
}

const std::vector<float>& lineFloats()
{
    static const std::vector<float> floats = jsonLineFloats();
    return floats;
}

template <typename Write>
void shortestFloatText(benchmark::State& state, Write write)
{
    const std::vector<float>& floats = lineFloats();
    char text[32];
    for (auto _ : state) {
        for (const float number : floats) {
            benchmark::DoNotOptimize(write(text, number));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(floats.size()));
    state.counters["numbers"] = static_cast<double>(floats.size());
}
BENCHMARK_CAPTURE(shortestFloatText, writer, quorvex::text::writeShortestFloat);
BENCHMARK_CAPTURE(shortestFloatText, toChars,
                  [](char* text, float number) { return std::to_chars(text, text + 32, number).ptr; });

}  // namespace
