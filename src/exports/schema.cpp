/*
 * Gives the model's fields their output names and turns their values into the outputs' units. The
 * names are derived once from the field tables, with a short list of exceptions, and then looked
 * up by model name. Period tables are rebuilt in dollars, with the outlay placed in front as
 * period 0. The remaining functions word the time unit, line labels, statuses and metrics. Apart
 * from the name map, which is not changed once built, no state is kept between calls.
 */
#include "exports/schema.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "analysis/calculation_run.h"
#include "model/period_extension.h"
#include "report/period_block.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::exports {
namespace {

using model::Field;
using model::Project;
using model::Series;

// An exception to the snake-case rule; modelName must match the field table's spelling exactly, or
// the entry has no effect.
struct Renamed {
    std::string_view modelName;
    std::string_view name;
};
// The first-period values named after their series.
constexpr Renamed renamed[] = {
    {"firstPayrollPerPeriod", "first_payroll_cost"},
    {"firstAdminPerPeriod", "first_admin_gen_cost"},
};

// Each capital becomes an underscore and its small letter, so futureValueInvestK gives
// future_value_invest_k. Capitals in a row are split one by one, and a leading capital would give
// a leading underscore.
std::string snakeCase(std::string_view camelCase)
{
    std::string name;
    for (const char character : camelCase) {
        // The cast is needed because isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(character))) {
            name += '_';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        } else {
            name += character;
        }
    }
    return name;
}

// The engine keeps the borrowed and reinvested cash in thousands of dollars.
bool heldInThousands(Series Project::*series)
{
    return series == &Project::borrowedBalance || series == &Project::reinvestedBalance;
}

// The outlay is money paid, so it is negative in the cash flows but positive as an investment.
float outlayRow(const Project& project, Series Project::*series)
{
    if (series == &Project::afterTaxNetCashFlow || series == &Project::cumulativeNetCashFlow)
        return -project.totalInitialInvestment;
    if (series == &Project::investment) return project.totalInitialInvestment;
    return 0;
}

std::string nameOf(std::string_view modelName)
{
    for (const Renamed& rename : renamed)
        if (rename.modelName == modelName) return std::string(rename.name);
    return snakeCase(modelName);
}

// Every field's name, made once: the outputs ask for them on every line.
const std::unordered_map<std::string_view, std::string>& schemaNames()
{
    // Built on the first call, and the language makes that safe across threads. The keys are views
    // of the field tables' names, which must therefore outlive the map. If two tables shared a
    // name, emplace would keep the first.
    static const auto names = [] {
        std::unordered_map<std::string_view, std::string> map;
        const auto add = [&map](const auto& fields) {
            for (const auto& field : fields) map.emplace(field.name, nameOf(field.name));
        };
        add(model::numberFields());
        add(model::textFields());
        add(model::seriesFields());
        add(model::runTableFields());
        return map;
    }();
    return names;
}

}  // namespace

// An unknown model name throws std::out_of_range. The reference stays valid because the map is not
// changed after it is built.
const std::string& schemaName(std::string_view modelName) { return schemaNames().at(modelName); }

// firstPayrollPerPeriod gives first_payroll_per_period here, as its schema name is
// first_payroll_cost.
std::string oldName(std::string_view modelName)
{
    const std::string old = snakeCase(modelName);
    return old == schemaName(modelName) ? "" : old;
}

// Compares member pointers, so renaming the field in the table does not affect the test.
bool inValues(const Field<float>& field) { return field.member != &Project::futureValueInvestK; }

std::vector<float> periodTable(const Project& project, const Field<Series>& field)
{
    const int periods = model::periodsUpTo(project.analysisPeriods);
    const Series& series = project.*field.member;
    std::vector<float> table(static_cast<std::size_t>(periods) + 1);
    // Must be set before the loops below, because the cumulative flow starts from it: an outlay of
    // 1000 and flows of 300 and 400 give -1000, -700 and -300.
    table[0] = outlayRow(project, field.member);
    // Fills the periods in rising order, which the running sum relies on when it reads the entry
    // before.
    const auto dollarsOf = [&](auto dollars) {
        for (std::size_t p = 1; p < table.size(); ++p) table[p] = dollars(p);
    };
    if (field.member == &Project::cumulativeNetCashFlow)
        // The running sum in dollars, as the engine adds it before it keeps thousands.
        dollarsOf([&](std::size_t p) { return table[p - 1] + project.afterTaxNetCashFlow[p]; });
    else if (heldInThousands(field.member))
        // In double, so that the dollars are the float nearest to 1000 times the thousands.
        dollarsOf([&](std::size_t p) { return static_cast<float>(1000.0 * series[p]); });
    else
        std::copy(series.begin() + 1, series.begin() + static_cast<std::ptrdiff_t>(table.size()), table.begin() + 1);
    return table;
}

// Keeps just the letters of the label, in small letters, so "QTR." becomes "qtr" and then
// "quarter".
std::string periodUnit(const Project& project)
{
    std::string label;
    for (const char character : project.lineLabels[8])
        if (std::isalpha(static_cast<unsigned char>(character)))
            label += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return label == "qtr" ? "quarter" : label;
}

std::vector<std::pair<std::string, std::string>> lineLabels(const Project& project)
{
    std::vector<std::pair<std::string, std::string>> labels;
    // The outer loop over the report's lines sets the order. A line whose series matches no field
    // adds nothing, and the names are converted to UTF-8 for the outputs.
    for (const report::PeriodLine& line : report::periodLines(project))
        for (const Field<Series>& field : model::seriesFields())
            if (field.member == static_cast<Series Project::*>(line.series))
                labels.emplace_back(schemaName(field.name), text::toUtf8(line.name));
    return labels;
}

std::string rateStatus(engine::Cause baseRate)
{
    return baseRate == engine::Cause::none ? "ok" : analysis::noRateText(baseRate);
}

const char* rateKind(const Project& project) { return report::isEquityProject(project) ? "equity" : "internal"; }

const char* statusName(ProjectStatus status)
{
    switch (status) {
    case ProjectStatus::ok: return "ok";
    case ProjectStatus::noRate: return "no rate";
    case ProjectStatus::cantCompute: return "can't compute";
    case ProjectStatus::fileError: return "file error";
    }
    return "";
}

std::vector<std::pair<const char*, MetricValue>> namedMetrics(const analysis::DecisionMetrics& metrics)
{
    // The net present value is wrapped explicitly so that it is stored as an optional figure, like
    // the others, and not as a count or a truth. The order here is the order of the output.
    return {
        {"simple_payback", metrics.simplePayback},
        {"discounted_payback", metrics.discountedPayback},
        {"net_present_value", std::optional<float>(metrics.netPresentValue)},
        {"profitability_index", metrics.profitabilityIndex},
        {"mirr", metrics.modifiedInternalRate},
        {"sign_changes", metrics.signChanges},
        {"several_rates_possible", metrics.severalRatesPossible()},
    };
}

}  // namespace quorvex::exports
