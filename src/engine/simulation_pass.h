// The cash-flow simulation pass: one scenario's income statement, cash flow and
// borrowed or reinvested balances, period by period, under the sensitivity factors,
// equity, prices and investment the project holds. A pass works in place on the
// period tables, allocates nothing and draws nothing.
#pragma once

#include "model/project.h"

namespace quorvex::engine {

// Where control goes at the end of a pass.
enum class PassEnd {
    noData,            // startPassGuarded with no project: nothing was computed
    dataInputs,        // keyIn "N" or "n": a table refresh, the data inputs screen follows
    printMenu,         // the final display pass of a calculation: the PRINT TO menu
    calculationStep,   // the calculation controller decides on the next pass
};

// The pass initialisation and a pass; refused with noData when no project is in memory.
PassEnd startPassGuarded(model::Project& project);
// The pass initialisation (factors 1, search state reset, rates copied) and a pass.
PassEnd startPass(model::Project& project);
// One pass without initialisation, as every solver step runs it.
PassEnd runPass(model::Project& project);

}  // namespace quorvex::engine
