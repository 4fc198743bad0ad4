// Work on the indices 0..count-1 shared out to threads, for the trials of a risk
// analysis: each index is done once, by whichever thread takes it next.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace quorvex::analysis {

// How far the work has gone, reported on the calling thread every tenth of a second or so.
using ProgressReport = std::function<void(std::size_t done, std::size_t count)>;

// Runs work(index) for every index on the given number of threads (at least 1) and
// returns the number of indices done. A set stop flag ends the work early: no index is
// started after it is seen, the ones under way are finished.
std::size_t forEachIndex(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work,
                         const ProgressReport& progress = {}, const std::atomic<bool>* stop = nullptr);

}  // namespace quorvex::analysis
