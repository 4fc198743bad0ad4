#include "engine/whole_powers.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include <immintrin.h>

namespace quorvex::engine {

namespace {

// The tables and polynomials of the library's powf, as its FMA variant holds them.
struct Log2Entry {
    double invc;  // 1 / c for the centre c of the entry's interval
    double logc;  // log2 c
};
constexpr Log2Entry log2Table[16] = {
    {0x1.661ec79f8f3bep+0, -0x1.efec65b963019p-2}, {0x1.571ed4aaf883dp+0, -0x1.b0b6832d4fca4p-2},
    {0x1.49539f0f010b0p+0, -0x1.7418b0a1fb77bp-2}, {0x1.3c995b0b80385p+0, -0x1.39de91a6dcf7bp-2},
    {0x1.30d190c8864a5p+0, -0x1.01d9bf3f2b631p-2}, {0x1.25e227b0b8ea0p+0, -0x1.97c1d1b3b7af0p-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.2f9e393af3c9fp-3}, {0x1.12358f08ae5bap+0, -0x1.960cbbf788d5cp-4},
    {0x1.0953f419900a7p+0, -0x1.a6f9db6475fcep-5}, {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.338ca9f24f53dp-4},  {0x1.ca4b31f026aa0p-1, 0x1.476a9543891bap-3},
    {0x1.b2036576afce6p-1, 0x1.e840b4ac4e4d2p-3},  {0x1.9c2d163a1aa2dp-1, 0x1.40645f0c6651cp-2},
    {0x1.886e6037841edp-1, 0x1.88e9c2c1b9ff8p-2},  {0x1.767dcf5534862p-1, 0x1.ce0a44eb17bccp-2},
};
constexpr double log2Poly[5] = {0x1.27616c9496e0bp-2, -0x1.71969a075c67ap-2, 0x1.ec70a6ca7baddp-2,
                                -0x1.7154748bef6c8p-1, 0x1.71547652ab82bp+0};
// 2^(j / 32) for j = 0..31, with its exponent bits taken out.
constexpr std::uint64_t exp2Table[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51, 0x3fef72b83c7d517b,
    0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1, 0x3fef06fe0a31b715, 0x3feef1a7373aa9cb,
    0x3feedea64c123422, 0x3feece086061892d, 0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429,
    0x3feea47eb03a5585, 0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d, 0x3feee89f995ad3ad,
    0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069, 0x3fef5818dcfba487, 0x3fef7c97337b9b5f,
    0x3fefa4afa2a490da, 0x3fefd0765b6e4540,
};
constexpr double exp2Shift = 0x1.8p+47;  // rounds to a multiple of 1/32
constexpr double exp2Poly[3] = {0x1.c6af84b912394p-5, 0x1.ebfce50fac4f3p-3, 0x1.62e42ff0c52d6p-1};

// A positive normal float: the bases the library's powf takes on its common path.
bool positiveNormal(std::uint32_t bits) { return bits - 0x00800000u < 0x7f800000u - 0x00800000u; }

// log2 of a positive normal float, as the library's powf takes it: x = 2^k z with z
// near 1, log2 x = k + log2 c + log1p(z / c - 1) / ln 2 by a polynomial.
[[gnu::target("fma")]] inline double log2Of(std::uint32_t bits)
{
    const std::uint32_t offset = bits - 0x3f330000u;
    const Log2Entry& entry = log2Table[(offset >> 19) % 16];
    const std::uint32_t top = offset & 0xff800000u;
    const int k = static_cast<std::int32_t>(top) >> 23;
    const double z = std::bit_cast<float>(bits - top);
    const double r = __builtin_fma(z, entry.invc, -1.0);
    const double y0 = entry.logc + static_cast<double>(k);
    const double r2 = r * r;
    const double y = __builtin_fma(log2Poly[0], r, log2Poly[1]);
    const double p = __builtin_fma(log2Poly[2], r, log2Poly[3]);
    const double r4 = r2 * r2;
    double q = __builtin_fma(log2Poly[4], r, y0);
    q = __builtin_fma(p, r2, q);
    return __builtin_fma(y, r4, q);
}

// Whether the library's powf finishes y * log2 x on its common path: below 126 in
// magnitude, so that the result is a normal float.
bool commonPath(double yLog2x)
{
    constexpr std::uint64_t limit = std::bit_cast<std::uint64_t>(126.0) >> 47;
    return (std::bit_cast<std::uint64_t>(yLog2x) >> 47 & 0xffff) < limit;
}

// 2^t for |t| < 126, rounded to float, as the library's powf finishes: t = k / 32 + r,
// 2^(k / 32) from the table and 2^r by a polynomial.
[[gnu::target("fma")]] inline float exp2Rounded(double t)
{
    double kd = t + exp2Shift;
    const std::uint64_t ki = std::bit_cast<std::uint64_t>(kd);
    kd = kd - exp2Shift;
    const double r = t - kd;
    const double scale = std::bit_cast<double>(exp2Table[ki % 32] + (ki << 47));
    const double z = __builtin_fma(exp2Poly[0], r, exp2Poly[1]);
    const double r2 = r * r;
    double y = __builtin_fma(exp2Poly[2], r, 1.0);
    y = __builtin_fma(z, r2, y);
    return static_cast<float>(y * scale);
}

float libraryPower(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

// The same power at the exponents p .. p + 3 at once, in the lanes of a vector: each
// lane is the same sequence of IEEE operations as exp2Rounded.
[[gnu::target("avx2,fma")]] inline __m128 exp2Rounded(__m256d t)
{
    const __m256d shift = _mm256_set1_pd(exp2Shift);
    __m256d kd = _mm256_add_pd(t, shift);
    const __m256i ki = _mm256_castpd_si256(kd);
    kd = _mm256_sub_pd(kd, shift);
    const __m256d r = _mm256_sub_pd(t, kd);
    const __m256i entry = _mm256_and_si256(ki, _mm256_set1_epi64x(31));
    const __m256i tableBits =
        _mm256_i64gather_epi64(reinterpret_cast<const long long*>(exp2Table), entry, sizeof(std::uint64_t));
    const __m256d scale = _mm256_castsi256_pd(_mm256_add_epi64(tableBits, _mm256_slli_epi64(ki, 47)));
    const __m256d z = _mm256_fmadd_pd(_mm256_set1_pd(exp2Poly[0]), r, _mm256_set1_pd(exp2Poly[1]));
    const __m256d r2 = _mm256_mul_pd(r, r);
    __m256d y = _mm256_fmadd_pd(_mm256_set1_pd(exp2Poly[2]), r, _mm256_set1_pd(1.0));
    y = _mm256_fmadd_pd(z, r2, y);
    return _mm256_cvtpd_ps(_mm256_mul_pd(y, scale));
}

// Whether all four lanes are on the common path (see commonPath).
[[gnu::target("avx2,fma")]] inline bool commonPath(__m256d t)
{
    constexpr long long limit = static_cast<long long>(std::bit_cast<std::uint64_t>(126.0) >> 47);
    const __m256i top = _mm256_and_si256(_mm256_srli_epi64(_mm256_castpd_si256(t), 47), _mm256_set1_epi64x(0xffff));
    return _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpgt_epi64(_mm256_set1_epi64x(limit), top))) == 0xf;
}

[[gnu::target("avx2,fma")]] void fillOwnPowers(float base, int periods, float* powers)
{
    const double log2Base = log2Of(std::bit_cast<std::uint32_t>(base));
    int p = 1;
    // Four exponents at a time while all four powers are on the common path.
    const __m256d log2Bases = _mm256_set1_pd(log2Base);
    __m256d exponents = _mm256_setr_pd(1, 2, 3, 4);
    for (; p + 3 <= periods; p += 4) {
        const __m256d t = _mm256_mul_pd(exponents, log2Bases);
        if (!commonPath(t)) break;
        _mm_storeu_ps(powers + p, exp2Rounded(t));
        exponents = _mm256_add_pd(exponents, _mm256_set1_pd(4));
    }
    for (; p <= periods; ++p) {
        const double t = static_cast<double>(static_cast<float>(p)) * log2Base;
        powers[p] = commonPath(t) ? exp2Rounded(t) : libraryPower(base, p);
    }
}

// The own computation against powf on bases in [0.5, 2) that reach every entry of the
// logarithm's table, each at the exponents 1..200 (which reach every entry of the
// other), and on the growth factors of the rates -5 % to 26.5 % in steps of 0.5 %.
bool comparedWithLibrary()
{
    float powers[201];
    std::uint32_t state = 12345;
    for (int sample = 0; sample < 320; ++sample) {
        state = state * 1664525u + 1013904223u;
        const float base = sample < 256 ? std::bit_cast<float>(0x3f000000u + (state >> 8) % 0x01000000u)
                                        : 1 + static_cast<float>(sample - 266) * 0.005f;
        fillOwnPowers(base, 200, powers);
        for (int p = 1; p <= 200; ++p)
            if (std::bit_cast<std::uint32_t>(powers[p]) != std::bit_cast<std::uint32_t>(libraryPower(base, p)))
                return false;
    }
    return true;
}

// The overflows of powf on the way are no faults of a calculation: the flags are put
// back as they were.
bool agreesWithLibrary()
{
    std::fenv_t environment;
    std::feholdexcept(&environment);
    const bool agrees = comparedWithLibrary();
    std::fesetenv(&environment);
    return agrees;
}

bool libraryHasFmaVariant()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("fma") && __builtin_cpu_supports("avx2");
}

}  // namespace

bool ownWholePowersInUse()
{
    static const bool inUse = libraryHasFmaVariant() && agreesWithLibrary();
    return inUse;
}

void fillWholePowers(float base, int periods, float* powers)
{
    if (ownWholePowersInUse() && positiveNormal(std::bit_cast<std::uint32_t>(base))) {
        fillOwnPowers(base, periods, powers);
        return;
    }
    for (int p = 1; p <= periods; ++p) powers[p] = libraryPower(base, p);
}

}  // namespace quorvex::engine
