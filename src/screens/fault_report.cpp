/*
 * Prints a fault's number with a line of explanation, then holds the screen until a key is
 * pressed. faultAdvice supplies such a line for three arithmetic errors.
 */
#include "screens/fault_report.h"

#include "model/run_time_error.h"

namespace quorvex::screens {

void reportFault(console::Console& console, int number, std::string_view explanation)
{
    console.newLine();
    console.printNumber(static_cast<float>(number));
    console.printText("unknown error", true);
    console.printText(explanation, true);
    console.printText("Press any key to continue...", true);
    console.waitKey();
}

// The views point at string literals, so they stay valid after the return. A caller can get an
// empty view and should expect it.
std::string_view faultAdvice(int number)
{
    switch (number) {
    case model::errorNumber::overflow:
        return "A figure outgrew single precision: check the amounts or shorten the time frame";
    case model::errorNumber::divisionByZero:
        return "A division by zero: check the tax rate (not 100 %), the rates and the revenues";
    case model::errorNumber::illegalFunctionCall:
        return "A figure is not a number or has no logarithm: check the equity and the rates";
    default: return "";
    }
}

}  // namespace quorvex::screens
