// The powers of a base at the whole exponents 1, 2, 3, ... that the present-value sums
// divide by, bit for bit those of the C library's powf, in a fraction of the time of as
// many powf calls.
//
// The library's powf (GNU C Library 2.36 on a processor with FMA and AVX2) computes
// x^y as 2^(y * log2 x): log2 x in double precision from a table of 16 entries and a
// polynomial, then 2^(y * log2 x) from a table of 32 entries and a polynomial, each
// rounded step an IEEE operation or a fused multiply-add, the result rounded to float
// once. Here log2 x is taken once for the base and only the second half is done per
// exponent, with the same tables, the same operations in the same order and the same
// fused multiply-adds: each power is the same IEEE computation as the library's, so
// it has the same bits. Whatever the library treats apart (a base that is not a
// positive normal number, a result near overflow or underflow) is left to powf itself.
//
// The own computation is used only where the library's powf is that variant (FMA and
// AVX2 present) and where it agrees with powf on a sample of bases and exponents that
// reaches every table entry, checked once per process; anywhere else every power is a
// powf call. tests/engine/whole_powers_test.cpp compares the two on every positive
// normal base at every exponent 1..200 where the own computation is used.
#pragma once

namespace quorvex::engine {

// powers[p] = powf(base, p) for p = 1..periods.
void fillWholePowers(float base, int periods, float* powers);

// Whether the own computation is in use on this machine (false: powf calls).
bool ownWholePowersInUse();

}  // namespace quorvex::engine
