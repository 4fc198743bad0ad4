// The one set of names and units shared by every machine-readable output (JSON lines,
// CSV files, the Python module): snake-case names, money in dollars, rates as fractions
// of the project's period, and period tables that start with period 0, the outlay.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/decision_metrics.h"
#include "exports/project_outcome.h"
#include "model/project.h"
#include "model/project_fields.h"

namespace quorvex::exports {

// The output name of a value or series of the project: its model name in snake case,
// except that a first-period value is named after the series it starts
// (firstPayrollPerPeriod is first_payroll_cost, as payrollCost is payroll_cost).
// The name of a field of the project's tables (model/project_fields.h).
const std::string& schemaName(std::string_view modelName);
// The name the Python module used before, where it differs ("" otherwise).
std::string oldName(std::string_view modelName);

// The numbers written under "values": every number field but those the engine keeps in
// whole thousands for the report (its dollars are another field).
bool inValues(const model::Field<float>& field);

// A period table in dollars for periods 0 to the analysis periods. Period 0 is the
// outlay: the after-tax and the cumulative net cash flow are -totalInitialInvestment,
// the investment is totalInitialInvestment, every other series 0. The cumulative net
// cash flow is the engine's running sum of the after-tax flows in dollars, of which it
// keeps thousands; the borrowed and reinvested balances are 1000 times its thousands.
std::vector<float> periodTable(const model::Project& project, const model::Field<model::Series>& field);

// The project's time unit as the outputs name it: "month", "quarter" or "year".
std::string periodUnit(const model::Project& project);

// The report's own name of every series that the report shows (the user's line labels
// among them), by schema name, in the report's order.
std::vector<std::pair<std::string, std::string>> lineLabels(const model::Project& project);

// The rate of return of run 1; none when the calculation found no rate (the engine then
// keeps 0: its search left +-9.99, or the equity's ending balance was below 0.001).
std::optional<float> rateOfReturn(const model::Project& project);
// "ok", or "no rate" with the reason the engine knows.
std::string rateStatus(const model::Project& project);

// "equity" when the rate of return is the equity's (EqRR), "internal" for the IRR.
const char* rateKind(const model::Project& project);

// "ok", "can't compute" or "file error".
const char* statusName(ProjectStatus status);

// The decision metrics under their names, in the outputs' order: a figure (none where its
// formula has no value), a count or a truth.
using MetricValue = std::variant<std::optional<float>, int, bool>;
std::vector<std::pair<const char*, MetricValue>> namedMetrics(const analysis::DecisionMetrics& metrics);

}  // namespace quorvex::exports
