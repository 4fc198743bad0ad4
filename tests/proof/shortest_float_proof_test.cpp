// The float writer against std::to_chars over every one of the 2^32 bit patterns, on
// every core. Prints the counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "support/shortest_float_check.h"

namespace quorvex::test {
namespace {

TEST(ShortestFloatProof, EveryBitPatternIsTheLibrarys)
{
    const auto start = std::chrono::steady_clock::now();
    // hardware_concurrency may return 0 when the count is unknown. One thread is then used,
    // because a stride of 0 would start no worker and check nothing.
    const std::uint64_t threads = std::max(1u, std::thread::hardware_concurrency());
    ShortestFloatCounts total;
    std::mutex totalLock;
    std::vector<std::thread> workers;
    for (std::uint64_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            ShortestFloatCounts counts;
            // The threads take interleaved patterns: with 8 of them, thread 3 checks 3, 11, 19 and
            // so on. The counter has 64 bits because a 32-bit one would wrap before reaching 2^32
            // and the loop would not end.
            for (std::uint64_t bits = t; bits < (std::uint64_t{1} << 32); bits += threads)
                checkShortestFloat(static_cast<std::uint32_t>(bits), counts);
            // The lock is taken once per worker, after its loop, so the checks themselves run
            // without waiting for each other.
            const std::lock_guard lock(totalLock);
            total.add(counts);
        });
    }
    // After the joins no worker can still write the total, so it is read below without the lock.
    for (std::thread& worker : workers) worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf(
        "every float: %llu cases, %llu written by the writer, %llu left to std::to_chars "
        "(%llu of them inside its range), %llu differences, %.1f s on %llu threads\n",
        static_cast<unsigned long long>(total.cases), static_cast<unsigned long long>(total.cases - total.fallbacks),
        static_cast<unsigned long long>(total.fallbacks), static_cast<unsigned long long>(total.undecided),
        static_cast<unsigned long long>(total.differences), seconds.count(), static_cast<unsigned long long>(threads));
    EXPECT_EQ(total.cases, std::uint64_t{1} << 32);
    EXPECT_EQ(total.differences, 0u) << total.firstDifferences;
    EXPECT_EQ(total.undecided, 0u);
}

}  // namespace
}  // namespace quorvex::test
