// Random numbers for the trials of a risk analysis that do not depend on the order in
// which the trials run: each number is a hash of the seed, the trial number and the
// number's place within the trial (a counter-based generator), so that a trial draws
// the same numbers whichever thread runs it, and the trials of one seed are the same
// whatever the number of threads.
#pragma once

#include <cstdint>

namespace quorvex::risk {

// A uniform number strictly between 0 and 1 (53 random bits).
double uniformOf(std::uint64_t seed, std::uint64_t trial, unsigned place);

}  // namespace quorvex::risk
