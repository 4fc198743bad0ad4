// Numbers carried as the unevaluated sum hi + lo of two doubles (about 106 significant
// bits), for the power's slow path. Every operation is built from the exact error terms
// of IEEE double sums and products (Dekker's splitting), so it needs no fused
// multiply-add and gives the same bits on every machine.
#pragma once

namespace quorvex::numeric {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// a + b as a rounded sum and its exact error, for |a| >= |b|.
constexpr DoubleDouble quickTwoSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b as a rounded sum and its exact error.
constexpr DoubleDouble twoSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a as two halves of 26 bits or fewer, whose products are exact (|a| < 2^996).
constexpr DoubleDouble split(double a)
{
    const double scaled = 134217729.0 * a;  // 2^27 + 1
    const double high = scaled - (scaled - a);
    return {high, a - high};
}

// a * b as a rounded product and its exact error.
constexpr DoubleDouble twoProduct(double a, double b)
{
    const double product = a * b;
    const DoubleDouble x = split(a);
    const DoubleDouble y = split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr DoubleDouble operator-(DoubleDouble x) { return {-x.hi, -x.lo}; }

constexpr DoubleDouble operator+(DoubleDouble x, DoubleDouble y)
{
    DoubleDouble high = twoSum(x.hi, y.hi);
    const DoubleDouble low = twoSum(x.lo, y.lo);
    high = quickTwoSum(high.hi, high.lo + low.hi);
    return quickTwoSum(high.hi, high.lo + low.lo);
}

constexpr DoubleDouble operator-(DoubleDouble x, DoubleDouble y) { return x + -y; }

constexpr DoubleDouble operator*(DoubleDouble x, DoubleDouble y)
{
    const DoubleDouble product = twoProduct(x.hi, y.hi);
    return quickTwoSum(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

// Three steps of long division, each taking the next 53 bits of the quotient.
constexpr DoubleDouble operator/(DoubleDouble x, DoubleDouble y)
{
    const double first = x.hi / y.hi;
    DoubleDouble rest = x - y * DoubleDouble{first};
    const double second = rest.hi / y.hi;
    rest = rest - y * DoubleDouble{second};
    const double third = rest.hi / y.hi;
    return quickTwoSum(first, second) + DoubleDouble{third};
}

}  // namespace quorvex::numeric
