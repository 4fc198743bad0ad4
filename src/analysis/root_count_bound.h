// How many roots a polynomial can have in an interval of the positive axis: Descartes'
// rule of signs on the polynomial mapped onto the interval (its coefficients in the
// Bernstein form, up to positive factors). The count is an upper bound, and it exceeds
// the true count by an even number; 0 proves the interval free of roots, 1 proves it
// holds exactly one.
#pragma once

#include <vector>

namespace quorvex::analysis {

// coefficients[k] multiplies x^k. low >= 0; high > low, or infinite for (low, infinity).
// The coefficients are transformed in extended precision; a transformed coefficient too
// small to be sure of its sign after rounding is counted with whichever sign adds
// changes, so that rounding never lowers the bound.
int rootCountBound(const std::vector<long double>& coefficients, long double low, long double high);

}  // namespace quorvex::analysis
