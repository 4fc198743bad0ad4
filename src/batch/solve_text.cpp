/*
 * Writes the goal seek as one line in pieces: a common opening with the group, metric and target,
 * then an ending chosen by the outcome. Every ending closes the line itself, since the opening has
 * no newline.
 */
#include "batch/solve_text.h"

#include <cstdarg>
#include <cstdio>

namespace quorvex::batch {
namespace {

// Appends printf-formatted text, however long; the compiler checks each call's format.
[[gnu::format(printf, 2, 3)]] void append(std::string& text, const char* format, ...)
{
    std::va_list values;
    va_start(values, format);
    // Measuring uses up a va_list, so it works on a copy and values stays fresh for the writing.
    std::va_list measuring;
    va_copy(measuring, values);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length > 0) {
        const std::size_t start = text.size();
        // One byte more than the text, for the null that vsnprintf writes; pop_back drops it. Five
        // characters added to ten: resized to 16, left at 15.
        text.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, values);
        text.pop_back();
    }
    va_end(values);
}

}  // namespace

std::string solveText(const risk::SolveResult& solve)
{
    const std::string metric(risk::nameOf(solve.target.metric));
    std::string text;
    append(text, "    solve %s for %s=%g: ", risk::nameOf(solve.group).data(), metric.c_str(), solve.target.value);
    switch (solve.outcome) {
    case risk::SolveOutcome::solved:
    case risk::SolveOutcome::unsettled:
        // The input is shown as its base times the factor: 38 x 0.938514 = 35.6635.
        append(text, "%sfactor %.6g, %s %.6g %s; %s %.6g after %d evaluations\n",
               solve.outcome == risk::SolveOutcome::unsettled ? "not settled, best " : "", solve.factor,
               solve.input.name.data(), solve.input.base * solve.factor, solve.input.unit.data(), metric.c_str(),
               solve.reached, solve.evaluations);
        break;
    case risk::SolveOutcome::noFactorInRange:
        append(text, "no factor from %g to %g reaches it", risk::lowestFactor, risk::highestFactor);
        // Only lowestReached is tested, so highestReached must be set whenever it is.
        if (solve.lowestReached)
            append(text, "; %s ranges from %.6g to %.6g there", metric.c_str(), *solve.lowestReached,
                   *solve.highestReached);
        append(text, " (%d evaluations)\n", solve.evaluations);
        break;
    case risk::SolveOutcome::cannotStart: append(text, "the calculation does not reach its runs\n"); break;
    case risk::SolveOutcome::wrongMode: append(text, "a capitalized value needs the PV mode\n"); break;
    }
    return text;
}

}  // namespace quorvex::batch
