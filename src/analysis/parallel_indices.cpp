/*
 * Workers draw indices from one atomic counter while the calling thread waits, reports progress
 * and finally joins them.
 */
#include "analysis/parallel_indices.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvex::analysis {

std::size_t forEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                         const ProgressReport& progress, const std::atomic<bool>* stop)
{
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex mutex;
    std::condition_variable finished;
    const unsigned threadCount = threads < 1 ? 1 : threads;
    unsigned running = threadCount;
    const auto worker = [&] {
        for (;;) {
            if (stop && stop->load()) break;
            // Each draw is unique; with count 3 and two threads, the draws 3 and 4 end the
            // workers.
            const std::size_t index = next.fetch_add(1);
            if (index >= count) break;
            work(index);
            done.fetch_add(1);
        }
        // Changing running under the waiter's mutex keeps the last notification from falling
        // between its check and its sleep.
        const std::lock_guard lock(mutex);
        --running;
        finished.notify_one();
    };
    std::vector<std::jthread> pool;
    for (unsigned i = 0; i < threadCount; ++i) pool.emplace_back(worker);
    for (;;) {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; })) break;
        // A slow progress callback must not hold up workers that are finishing.
        lock.unlock();
        if (progress) progress(done.load(), count);
    }
    // Joins the threads before the locals they reference go away.
    pool.clear();
    if (progress) progress(done.load(), count);
    return done.load();
}

}  // namespace quorvex::analysis
