/*
 * Writes amounts for single periods into one series of a project. A table ties each series to its
 * second copy and its first-period value, where it has them, and the same steps serve every line,
 * with exceptions for the new fixed assets and the tax credits. All periods are checked before the
 * first write, so a refused period leaves the project unchanged.
 */
#include "period_entries.h"

#include "errors.h"
#include "model/entry_rules.h"
#include "model/project_fields.h"
#include "python_text.h"
#include "text/number_text.h"

namespace quorvex::python {
namespace {

using P = model::Project;

constexpr PeriodList periodLists[] = {
    {&P::units, nullptr, &P::firstUnits},
    {&P::revenuePerUnit, nullptr, &P::firstRevenuePerUnit},
    {&P::otherIncome, nullptr, nullptr},
    {&P::directCostPerUnit, nullptr, &P::firstDirectCostPerUnit},
    {&P::payrollCost, nullptr, &P::firstPayrollPerPeriod},
    {&P::adminGenCost, nullptr, &P::firstAdminPerPeriod},
    {&P::newFixedAssets, nullptr, nullptr},
    {&P::depreciation, nullptr, &P::firstDepreciation},
    {&P::taxDebits, &P::taxDebitsEntered, nullptr},
    {&P::taxCredits, &P::taxCreditsEntered, nullptr},
};

std::string nameOf(Line series) { return pythonNameOf(model::seriesFields(), series); }

void checkPeriods(const model::Project& project, std::span<const PeriodEntry> entries)
{
    for (const PeriodEntry& entry : entries) {
        const float period = entry.first;
        if (!model::isListPeriodAccepted(period, project.analysisPeriods))
            refuseEntry("period" + text::numberText(period) + " lies beyond the time frame of" +
                        text::numberText(project.analysisPeriods) + " periods");
        // The rounded period is tested because it becomes the index into the series: -0.6 rounds
        // to -1 and is refused.
        const int column = model::periodColumn(period);
        if (column < 0 || column > model::maxPeriods)
            refuseEntry("period" + text::numberText(period) + " lies outside the periods 0 to 200");
    }
}

}  // namespace

const PeriodList* periodListOf(const std::string& name)
{
    // The pointer leads into a constant table, so it stays valid for the life of the module.
    for (const PeriodList& list : periodLists)
        if (nameOf(list.series) == name) return &list;
    return nullptr;
}

std::vector<std::string> periodListNames()
{
    std::vector<std::string> names;
    for (const PeriodList& list : periodLists) names.push_back(nameOf(list.series));
    return names;
}

void enterPeriodList(model::Project& project, const PeriodList& list, std::span<const PeriodEntry> entries)
{
    checkPeriods(project, entries);
    model::Series& series = project.*list.series;
    const bool newFixedAssets = list.series == &P::newFixedAssets;
    // Done for an empty list too; later columns that no entry names keep their amounts.
    if (!newFixedAssets) series[0] = 0;
    // Each entry is copied, so the credit added below does not reach the caller's list. Of two
    // periods that round to one column, such as 2 and 2.4, the later amount stays.
    for (auto [period, amount] : entries) {
        if (newFixedAssets && period == 0) continue;
        if (list.series == &P::taxCredits)
            amount = model::enteredTaxCredit(period, amount, project.investmentTaxCredit);
        const int column = model::periodColumn(period);
        series[column] = amount;
        if (list.copy) (project.*list.copy)[column] = amount;
    }
    if (list.firstValue) project.*list.firstValue = 0;
}

}  // namespace quorvex::python
