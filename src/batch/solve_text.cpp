#include "batch/solve_text.h"

#include <cstdio>

namespace quorvex::batch {

std::string solveText(const risk::SolveResult& solve)
{
    const std::string metric(risk::nameOf(solve.target.metric));
    char text[400];
    int length = std::snprintf(text, sizeof text, "    solve %s for %s=%g: ", risk::nameOf(solve.group).data(),
                               metric.c_str(), solve.target.value);
    const auto rest = [&](const char* format, auto... values) {
        length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), format, values...);
    };
    switch (solve.outcome) {
    case risk::SolveOutcome::solved:
    case risk::SolveOutcome::unsettled:
        rest("%sfactor %.6g, %s %.6g %s; %s %.6g after %d evaluations\n",
             solve.outcome == risk::SolveOutcome::unsettled ? "not settled, best " : "", solve.factor,
             solve.input.name.data(), solve.input.base * solve.factor, solve.input.unit.data(), metric.c_str(),
             solve.reached, solve.evaluations);
        break;
    case risk::SolveOutcome::noFactorInRange:
        rest("no factor from %g to %g reaches it", risk::lowestFactor, risk::highestFactor);
        if (solve.lowestReached)
            rest("; %s ranges from %.6g to %.6g there", metric.c_str(), *solve.lowestReached, *solve.highestReached);
        rest(" (%d evaluations)\n", solve.evaluations);
        break;
    case risk::SolveOutcome::cannotStart: rest("the calculation does not reach its runs\n"); break;
    case risk::SolveOutcome::wrongMode: rest("a capitalized value needs the PV mode\n"); break;
    }
    return text;
}

}  // namespace quorvex::batch
