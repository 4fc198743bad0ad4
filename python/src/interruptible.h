// Long work of the module that Ctrl-C can stop: the work runs on a thread of its own with
// the GIL released while the calling thread looks at Python's signals every 50 ms. A
// KeyboardInterrupt (or another signal handler's exception) sets the work's stop flag,
// waits for the work to end (it stops within a step) and is raised.
#pragma once

#include <pybind11/pybind11.h>

#include <atomic>
#include <chrono>
#include <future>

#include "gil_handoff.h"

namespace quorvex::python {

template <typename Work>
auto runInterruptibly(Work work)
{
    namespace py = pybind11;
    std::atomic<bool> stop{false};
    auto result = std::async(std::launch::async, [&] { return work(&stop); });
    {
        const ReleasedGil released;
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            const py::gil_scoped_acquire held;
            if (PyErr_CheckSignals() == 0) continue;
            stop = true;
            {
                const py::gil_scoped_release waiting;
                result.wait();
            }
            throw py::error_already_set();
        }
    }
    return result.get();
}

}  // namespace quorvex::python
