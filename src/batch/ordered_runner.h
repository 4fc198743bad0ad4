// Items made on several threads and handed on in their order: item i is consumed only
// after items 0..i-1, on the calling thread, so the output is the same whatever the
// number of threads (one thread makes them on the calling thread itself). The makers stay at most a window of items ahead of the consumer,
// so the memory held does not grow with the number of items.
//
// No lock is shared by the items: a maker takes the next index from a counter and puts
// its item in the slot of the window that the index names; the consumer takes the slots
// in turn. Each side blocks (C++20 atomic wait, no spinning) only when it must wait for
// the other, on a counter that the other advances.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace quorvex::batch {

// Returns the number of items consumed: all of them, or those before the first item not
// made when the stop flag was seen.
template <typename Item>
std::size_t runInOrder(std::size_t count, unsigned threads, const std::function<Item(std::size_t)>& make,
                       const std::function<void(std::size_t, Item&)>& consume, const std::atomic<bool>* stop = nullptr)
{
    // One thread makes and consumes on the calling thread, with no hand-over between
    // threads (and their wakeups) for each item.
    const auto stopped = [&] { return stop && stop->load(); };
    if (threads <= 1) {
        std::size_t done = 0;
        for (; done < count && !stopped(); ++done) {
            Item item = make(done);
            consume(done, item);
        }
        return done;
    }
    struct Slot {
        std::optional<Item> item;
        std::atomic<bool> ready{false};
    };
    // A window much wider than the threads, so that a maker held up, or the consumer
    // left waiting for a core on a busy machine, does not soon hold up the rest: with
    // 4 x threads + 256 items, -j 8 fell to half of 8 processes under load.
    const std::size_t window = 32 * static_cast<std::size_t>(threads) + 256;
    std::vector<Slot> slots(window);
    std::atomic<std::size_t> next{0};      // the next item to make
    std::atomic<std::size_t> consumed{0};  // the next item to consume
    std::atomic<unsigned> running{threads};
    // Advanced whenever the waiting side may go on: an item made or a maker ended (for the
    // consumer), an item consumed or a maker ended (for the makers).
    std::atomic<unsigned> madeOrEnded{0};
    std::atomic<unsigned> consumedOrEnded{0};
    const auto advance = [](std::atomic<unsigned>& counter, bool everyone) {
        counter.fetch_add(1, std::memory_order_release);
        if (everyone)
            counter.notify_all();
        else
            counter.notify_one();
    };

    const auto maker = [&] {
        while (!stopped()) {
            const std::size_t index = next.fetch_add(1);
            if (index >= count) break;
            bool inWindow = false;
            while (!stopped()) {
                const unsigned seen = consumedOrEnded.load(std::memory_order_acquire);
                if (index < consumed.load(std::memory_order_acquire) + window) {
                    inWindow = true;
                    break;
                }
                consumedOrEnded.wait(seen);
            }
            if (!inWindow) break;
            Slot& slot = slots[index % window];
            slot.item.emplace(make(index));
            slot.ready.store(true, std::memory_order_release);
            advance(madeOrEnded, false);
        }
        running.fetch_sub(1);
        advance(madeOrEnded, false);
        advance(consumedOrEnded, true);
    };
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(maker);

    std::size_t done = 0;
    while (done < count) {
        Slot& slot = slots[done % window];
        bool made = false;
        for (;;) {
            const unsigned seen = madeOrEnded.load(std::memory_order_acquire);
            if (slot.ready.load(std::memory_order_acquire)) {
                made = true;
                break;
            }
            if (running.load() == 0) {
                made = slot.ready.load(std::memory_order_acquire);
                break;
            }
            madeOrEnded.wait(seen);
        }
        if (!made) break;
        Item item = std::move(*slot.item);
        slot.item.reset();
        slot.ready.store(false, std::memory_order_relaxed);
        consume(done, item);
        ++done;
        consumed.store(done, std::memory_order_release);
        advance(consumedOrEnded, true);
    }
    pool.clear();
    return done;
}

}  // namespace quorvex::batch
