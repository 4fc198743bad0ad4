// The cash-flow simulation pass: one scenario's income statement, cash flow and
// borrowed or reinvested balances, period by period, under the sensitivity factors,
// equity, prices and investment the project holds. A pass works in place on the
// period tables, allocates nothing and draws nothing.
#pragma once

#include "model/project.h"

namespace quorvex::engine {

// What a pass is run for.
enum class PassPurpose {
    calculation,   // a pass of a calculation: the interest of every period is computed
    tableRefresh,  // a table refresh (after a load, the curves, key R): the interest
                   // rows of the last calculation are kept
};

// The pass initialisation (factors 1, search state reset, rates copied) and a pass.
// The caller makes sure a project is in memory.
void startPass(model::Project& project, PassPurpose purpose = PassPurpose::calculation);
// One pass without initialisation, as every solver step runs it.
void runPass(model::Project& project, PassPurpose purpose = PassPurpose::calculation);

// Throws the run-time error of the first fault raised since the flags were cleared by
// passes and solver steps (throwOnArithmeticFlags). Every division but the unit
// variable cost's is checked and throws at once, so a division by zero raised beside
// another fault is the unit variable cost's: the costs of the last pass are run again
// with each operation checked to tell which fault came first.
void throwFirstFault(model::Project& project);

}  // namespace quorvex::engine
