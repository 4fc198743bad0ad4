// The run-time error number an operation raises, for tables of refusals.
#pragma once

#include <functional>

#include "model/run_time_error.h"

namespace quorvex::testing {

// The number of the run-time error the action raises; 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const model::RunTimeError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace quorvex::testing
