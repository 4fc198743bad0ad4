#include "gil_handoff.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quorvex::python {
namespace {

using Clock = std::chrono::steady_clock;

// The thread that holds the GIL, or is taking it, by the address of its thread_local;
// nullptr when no thread of the module claims it.
std::atomic<const void*> claim{nullptr};
thread_local const char thisThread = 0;

// About the time a sleeping thread takes to wake: spinning longer on one claim would cost
// more than the sleep it saves. While claims change hands the queue moves, and a thread
// spins on.
constexpr auto longestSpinOnOneClaim = std::chrono::microseconds(50);

// A holder that keeps the claim longer runs long Python code, waits for the GIL itself, or
// has let go of the GIL elsewhere: the others sleep until it gives up the claim, for this
// long at most, then take the GIL as any thread does. They sleep here, not on the GIL:
// threads asleep on the GIL would take it from the holders of the claim, which would then
// sleep on the GIL in turn, and the threads would keep waking each other.
constexpr auto longestSleepOnOneClaim = std::chrono::milliseconds(1);

std::mutex sleepersMutex;
std::condition_variable claimGivenUp;
std::atomic<int> sleepers{0};

void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Takes the claim when no thread holds it; otherwise tells which thread does.
bool takeClaim(const void*& holder)
{
    holder = nullptr;
    return claim.compare_exchange_strong(holder, &thisThread);
}

// Waits for the claim while its holder changes: false when one holder kept it for longer
// than a wake-up takes.
bool spinForClaim()
{
    const void* holder = nullptr;
    if (takeClaim(holder)) return true;
    const void* waitedOn = holder;
    auto deadline = Clock::now() + longestSpinOnOneClaim;
    for (;;) {
        relax();
        if (takeClaim(holder)) return true;
        const auto now = Clock::now();
        if (holder != waitedOn) {
            waitedOn = holder;
            deadline = now + longestSpinOnOneClaim;
        } else if (now >= deadline) {
            return false;
        }
    }
}

bool sleepForClaim()
{
    std::unique_lock lock(sleepersMutex);
    ++sleepers;
    const auto deadline = Clock::now() + longestSleepOnOneClaim;
    const void* holder = nullptr;
    bool claimed = takeClaim(holder);
    while (!claimed && claimGivenUp.wait_until(lock, deadline) == std::cv_status::no_timeout)
        claimed = takeClaim(holder);
    --sleepers;
    return claimed || takeClaim(holder);
}

}  // namespace

ReleasedGil::ReleasedGil() : state(PyEval_SaveThread())
{
    // Only the claim's own thread gives it up: another thread's claim is one that
    // waits for the GIL this thread has just let go.
    const void* self = &thisThread;
    if (!claim.compare_exchange_strong(self, nullptr)) return;
    // A sleeper counts itself before it looks at the claim, and this thread gave the
    // claim up before it looks at the count: one of the two sees the other.
    if (sleepers.load() > 0) {
        const std::lock_guard lock(sleepersMutex);
        claimGivenUp.notify_one();
    }
}

ReleasedGil::~ReleasedGil()
{
    const bool claimed = spinForClaim() || sleepForClaim();
    PyEval_RestoreThread(state);
    // Having waited out a claim whose thread let go of the GIL elsewhere, this thread
    // holds the GIL now: the claim is its own.
    if (!claimed) claim.store(&thisThread);
}

}  // namespace quorvex::python
