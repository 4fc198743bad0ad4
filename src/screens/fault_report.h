// A fault that the screen in charge reports itself, keeping the project, in the form of
// the error handler: the number and "unknown error" on a line of their own, one line of
// what happened and what to change, and a key awaited.
#pragma once

#include <string_view>

#include "console/console.h"

namespace quorvex::screens {

void reportFault(console::Console& console, int number, std::string_view explanation);

// One line under an arithmetic fault's number: what happened and what to change ("" for
// a number that is no arithmetic fault).
std::string_view faultAdvice(int number);

}  // namespace quorvex::screens
