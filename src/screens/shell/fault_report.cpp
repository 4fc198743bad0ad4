/*
 * Prints the error number, a fixed heading and the explanation, then holds the screen until a key
 * so they can be read.
 */
#include "screens/shell/fault_report.h"

namespace quorvex::screens::shell {

void reportFault(console::Console& console, int number, std::string_view explanation)
{
    console.newLine();
    console.printNumber(static_cast<float>(number));
    console.printText("unknown error", true);
    console.printText(explanation, true);
    console.printText("Press any key to continue...", true);
    console.waitKey();
}

}  // namespace quorvex::screens::shell
