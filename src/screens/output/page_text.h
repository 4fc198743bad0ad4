// Small pieces of text that the report screens write at fixed places.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/print_using.h"
#include "model/project.h"
#include "screens/colours.h"

namespace quorvex::screens::output {

// The rates and the mode that every status line of the output screen ends with.
inline void printRatesAndMode(console::Console& console, const model::Project& project)
{
    console.printNumber(project.shownBorrowingRate);
    console.printNumber(project.shownReinvestmentRate);
    console.printText(" | ");
    console.printText(project.analysisOption);
}

// The status line of the period and summary pages between its two marks: the life,
// the periods, the rates and the mode.
inline void printStatus(console::Console& console, const model::Project& project, std::string_view open,
                        std::string_view close)
{
    console.printText(open);
    console.printNumber(project.projectLife);
    console.printNumber(project.analysisPeriods);
    console.printText(" | ");
    printRatesAndMode(console, project);
    console.printText(close);
}

}  // namespace quorvex::screens::output
