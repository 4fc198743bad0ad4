/*
 * Pairs each output name with a small function that reads its value from a project, and with the
 * text that explains it. The lambdas capture nothing, so they convert to the plain function
 * pointer in ResultFigure and the table can be a compile-time constant without shared state. A
 * caller walks the span and calls value on its project, which must have been calculated first
 * because the functions only read stored results. Figures tied to one analysis mode test that mode
 * and give none in the others, since the member holds a number whatever the mode.
 */
#include "exports/result_figures.h"

#include "exports/schema.h"

namespace quorvex::exports {
namespace {

using model::Project;
using Figure = std::optional<float>;

// clang-format off
constexpr ResultFigure figures[] = {
    {"rate_of_return", [](const Project& p) -> Figure { return rateOfReturn(p); },
     "The rate of return of the base case, a fraction per period (period_unit): the equity rate of return (EqRR) of an equity project, else the internal rate of return (IRR); None when the calculation found none (rate_status says why)."},
    {"life_cycle_cost", [](const Project& p) -> Figure { return p.runLifeCycleCost[1]; },
     "The first period's life-cycle cost per unit of the base case: the price at which the project earns the discount rate."},
    {"total_life_cycle_cost", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::lifeCycle ? Figure(p.totalLifeCycleCost) : std::nullopt; },
     "The total life-cycle cost (TLC) of a life-cycle analysis; None in the other modes."},
    {"capitalized_value", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::presentValue ? Figure(p.beginningInvestment) : std::nullopt; },
     "The capitalized present value of a present-value analysis (the beginning investment it found); None in the other modes."},
    {"price", [](const Project& p) -> Figure { return model::analysisModeOf(p) == model::AnalysisMode::lifeCycle ? Figure(p.revenuePerUnit[1]) : std::nullopt; },
     "The first period's price that a life-cycle analysis solved for and the program stores in its project after Calc; None in the other modes."},
    {"equity", [](const Project& p) -> Figure { return p.initialEquity; },
     "The initial equity the calculation ran with (an N.L. or R.S. equity when it derived one)."},
    {"ending_equity", [](const Project& p) -> Figure { return p.endingEquity; },
     "The ending value of the equity, as the report shows it."},
    {"present_value_invest", [](const Project& p) -> Figure { return p.presentValueInvest; },
     "P.V. INVEST. of the report, whole dollars: without equity the net present value of the flows at the discount rate; with equity the present value of the ending equity balance, after financing (not metrics' net_present_value)."},
    {"first_run_future_value_invest", [](const Project& p) -> Figure { return p.firstRunFutureValueInvest; },
     "F.V. INVEST. of the report: the future value of the investment at the compounding rate."},
    {"variable_cost_share", [](const Project& p) -> Figure { return p.variableCostShare; }, "The variable costs' share of the net revenues."},
    {"fixed_cost_share", [](const Project& p) -> Figure { return p.fixedCostShare; }, "The fixed costs' share of the net revenues."},
    {"capital_recovery_share", [](const Project& p) -> Figure { return p.capitalRecoveryShare; }, "The capital recovery's share of the net revenues."},
    {"tax_cost_share", [](const Project& p) -> Figure { return p.taxCostShare; }, "The tax cost's share of the net revenues."},
    {"profit_share", [](const Project& p) -> Figure { return p.profitShare; }, "The after-tax profit's share of the net revenues."},
};
// clang-format on

}  // namespace

// The span views the constant array, which lives as long as the program, so callers may keep it
// and the pointers in it. Its order is the order of the table, so moving an entry moves it in the
// outputs that walk the span. A new figure needs just a new entry: the array takes its size from
// the list, and the span follows.
std::span<const ResultFigure> resultFigures() { return figures; }

}  // namespace quorvex::exports
