#include "batch/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvex::batch {
namespace {

template <typename Value>
std::string shortest(Value value)
{
    if (!std::isfinite(value)) return "";
    // "-0" reads back as the integer 0 in JSON and in most CSV readers: the sign is kept
    // by a point.
    if (value == 0 && std::signbit(value)) return "-0.0";
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), written.ptr);
}

}  // namespace

std::string shortestText(float value) { return shortest(value); }
std::string shortestText(double value) { return shortest(value); }

}  // namespace quorvex::batch
