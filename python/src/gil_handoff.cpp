#include "gil_handoff.h"

#include <atomic>
#include <chrono>

namespace quorvex::python {
namespace {

// The thread that holds the GIL, or is taking it, by the address of its thread_local;
// nullptr when no thread of the module claims it.
std::atomic<const void*> claim{nullptr};
thread_local const char thisThread = 0;

// About the time a sleeping thread takes to wake: spinning longer would cost more than
// the sleep it saves.
constexpr auto longestSpin = std::chrono::microseconds(50);

void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

bool takeClaim()
{
    const void* none = nullptr;
    return claim.compare_exchange_weak(none, &thisThread, std::memory_order_acquire, std::memory_order_relaxed);
}

}  // namespace

ReleasedGil::ReleasedGil() : state(PyEval_SaveThread())
{
    // Only the claim's own thread gives it up: another thread's claim is one that
    // waits for the GIL this thread has just let go.
    const void* self = &thisThread;
    claim.compare_exchange_strong(self, nullptr, std::memory_order_release, std::memory_order_relaxed);
}

ReleasedGil::~ReleasedGil()
{
    bool claimed = takeClaim();
    if (!claimed) {
        const auto deadline = std::chrono::steady_clock::now() + longestSpin;
        while (!(claimed = takeClaim()) && std::chrono::steady_clock::now() < deadline) relax();
    }
    PyEval_RestoreThread(state);
    // Having waited out a claim whose thread let go of the GIL elsewhere, this thread
    // holds the GIL now: the claim is its own.
    if (!claimed) claim.store(&thisThread, std::memory_order_relaxed);
}

}  // namespace quorvex::python
