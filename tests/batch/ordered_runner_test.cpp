#include "batch/ordered_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

namespace quorvex::batch {
namespace {

// Items that take uneven times come out in their order, whatever the threads.
TEST(OrderedRunner, ConsumesEveryItemInItsOrder)
{
    for (const unsigned threads : {1u, 3u, 8u}) {
        std::vector<std::size_t> order;
        const std::size_t done = runInOrder<std::size_t>(
            5000, threads,
            [](std::size_t i) {
                if (i % 97 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
                return i * 3;
            },
            [&](std::size_t i, std::size_t& item) {
                EXPECT_EQ(item, i * 3);
                order.push_back(i);
            });
        EXPECT_EQ(done, 5000u);
        ASSERT_EQ(order.size(), 5000u) << threads;
        for (std::size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i], i) << threads;
    }
}

// A stop ends the run after a prefix of the items (those made before it was seen), and
// every thread ends.
TEST(OrderedRunner, AStopEndsTheRunAfterTheItemsBeforeIt)
{
    for (const unsigned threads : {1u, 8u}) {
        std::atomic<bool> stop{false};
        std::size_t consumedItems = 0;
        const std::size_t done = runInOrder<std::size_t>(
            100000, threads,
            [&](std::size_t i) {
                if (i == 3000) stop = true;
                return i;
            },
            [&](std::size_t i, std::size_t& item) {
                EXPECT_EQ(item, i);
                ++consumedItems;
            },
            &stop);
        EXPECT_EQ(done, consumedItems) << threads;
        EXPECT_LT(done, 100000u) << threads;
    }
}

// One thread is the calling thread: -j 1 keeps a run on one core.
TEST(OrderedRunner, OneThreadMakesTheItemsOnTheCallingThread)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::size_t made = 0;
    runInOrder<std::size_t>(
        100, 1,
        [&](std::size_t i) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            ++made;
            return i;
        },
        [](std::size_t, std::size_t&) {});
    EXPECT_EQ(made, 100u);
}

}  // namespace
}  // namespace quorvex::batch
