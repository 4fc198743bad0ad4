#include "risk/random_streams.h"

namespace quorvex::risk {
namespace {

// The SplitMix64 finaliser: every input bit changes about half of the output bits.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

double uniformOf(std::uint64_t seed, std::uint64_t trial, unsigned place)
{
    const std::uint64_t bits = mix(mix(mix(seed) ^ trial) ^ place);
    constexpr double unit = 1.0 / 9007199254740992.0;  // 2 to the power -53
    return (static_cast<double>(bits >> 11) + 0.5) * unit;
}

}  // namespace quorvex::risk
