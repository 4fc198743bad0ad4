// The power's exact slow path: which side of a midpoint between two floats a power lies,
// decided with integers wide enough for every bit of it.
#pragma once

#include <optional>

namespace quorvex::numeric {

// The largest whole exponent (in size) that the exact comparison takes.
inline constexpr int maxExactExponent = 512;

enum class Side { below, on, above };

// Where base^n lies against midpoint: base > 0 finite, 1 <= |n| <= maxExactExponent,
// midpoint > 0 a double with at most 32 significant bits.
Side compareIntegerPower(float base, int n, double midpoint);

// base^exponent exactly, when a fractional exponent gives a result with at most 53
// significant bits; nothing otherwise (it is then not a midpoint between floats).
std::optional<double> exactFractionalPower(float base, float exponent);

}  // namespace quorvex::numeric
