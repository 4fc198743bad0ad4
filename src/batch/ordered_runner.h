// Items made on several threads and handed on in their order: item i is consumed only
// after items 0..i-1, on the calling thread, so the output is the same whatever the
// number of threads. The makers stay at most a window of items ahead of the consumer,
// so the memory held does not grow with the number of items.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvex::batch {

// Returns the number of items consumed: all of them, or those before the first item not
// made when the stop flag was seen.
template <typename Item>
std::size_t runInOrder(std::size_t count, unsigned threads, const std::function<Item(std::size_t)>& make,
                       const std::function<void(std::size_t, Item&)>& consume, const std::atomic<bool>* stop = nullptr)
{
    const std::size_t window = 4 * static_cast<std::size_t>(threads);
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::size_t, Item> made;
    std::size_t next = 0;      // the next item to make
    std::size_t consumed = 0;  // the next item to consume
    unsigned running = threads;
    const auto stopped = [&] { return stop && stop->load(); };
    const auto maker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return next >= count || stopped() || next < consumed + window; });
            if (next >= count || stopped()) break;
            const std::size_t index = next++;
            lock.unlock();
            Item item = make(index);
            lock.lock();
            made.emplace(index, std::move(item));
            changed.notify_all();
        }
        --running;
        changed.notify_all();
    };
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < threads; ++i) pool.emplace_back(maker);
    std::unique_lock lock(mutex);
    while (consumed < count) {
        changed.wait(lock, [&] { return made.count(consumed) > 0 || running == 0; });
        const auto found = made.find(consumed);
        if (found == made.end()) break;
        Item item = std::move(found->second);
        made.erase(found);
        lock.unlock();
        consume(consumed, item);
        lock.lock();
        ++consumed;
        changed.notify_all();
    }
    lock.unlock();
    pool.clear();
    return consumed;
}

}  // namespace quorvex::batch
