#include "batch/solve_text.h"

#include <cstdio>

namespace quorvex::batch {

std::string solveText(const analysis::SolveResult& solve)
{
    const std::string metric(analysis::nameOf(solve.target.metric));
    char text[400];
    int length = std::snprintf(text, sizeof text, "    solve %s for %s=%g: ", analysis::nameOf(solve.group).data(),
                               metric.c_str(), solve.target.value);
    const auto rest = [&](const char* format, auto... values) {
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), format, values...);
    };
    switch (solve.outcome) {
    case analysis::SolveOutcome::solved:
    case analysis::SolveOutcome::unsettled:
        rest("%sfactor %.6g, %s %.6g %s; %s %.6g after %d evaluations\n",
             solve.outcome == analysis::SolveOutcome::unsettled ? "not settled, best " : "", solve.factor,
             solve.input.name.data(), solve.input.base * solve.factor, solve.input.unit.data(), metric.c_str(),
             solve.reached, solve.evaluations);
        break;
    case analysis::SolveOutcome::noFactorInRange:
        rest("no factor from %g to %g reaches it", analysis::lowestFactor, analysis::highestFactor);
        if (solve.lowestReached)
            rest("; %s ranges from %.6g to %.6g there", metric.c_str(), *solve.lowestReached, *solve.highestReached);
        rest(" (%d evaluations)\n", solve.evaluations);
        break;
    case analysis::SolveOutcome::cannotStart: rest("the calculation does not reach its runs\n"); break;
    case analysis::SolveOutcome::wrongMode: rest("a capitalized value needs the PV mode\n"); break;
    }
    return text;
}

}  // namespace quorvex::batch
