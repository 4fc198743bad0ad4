// Feeds arbitrary typed lines to the input-line parser and through it to an item entry.
// The parser takes a line whole or refuses it ("Redo from start"); it never crashes and
// never gives a number that is not finite. A number it gives, entered as one of the
// values the entry prompts and period lists take and spread over the periods, either
// leaves a project of finite values, which a project file holds, or is refused by the
// check of the entries; the check and the file writer never disagree about the values a
// file holds.
//
// The first byte chooses the items expected (one to four, each a number or a text), the
// second the value the entry goes into; the rest is the typed line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "files/project_file.h"
#include "model/entry_rules.h"
#include "model/finite_values.h"
#include "model/period_extension.h"
#include "model/run_time_error.h"
#include "text/typed_line.h"

namespace {

using quorvex::model::Project;
using quorvex::model::ProjectData;
using quorvex::text::InputKind;

// The values the entry prompts store, and whether they are typed as percents.
struct EnteredValue {
    float ProjectData::*value;
    bool percent;
};
constexpr EnteredValue enteredValues[] = {
    {&ProjectData::workingCapitalRate, true},
    {&ProjectData::taxRate, true},
    {&ProjectData::inflationRate, true},
    {&ProjectData::compoundingRate, true},
    {&ProjectData::discountRate, true},
    {&ProjectData::initialEquity, false},
    {&ProjectData::borrowingRate, true},
    {&ProjectData::reinvestmentRate, true},
    {&ProjectData::landCost, false},
    {&ProjectData::depreciableAssets, false},
    {&ProjectData::investmentTaxCredit, false},
    {&ProjectData::revenueAdValoremRate, true},
    {&ProjectData::inventoryAdValoremRate, true},
    {&ProjectData::fixedAssetAdValoremRate, true},
    {&ProjectData::firstUnits, false},
    {&ProjectData::firstRevenuePerUnit, false},
    {&ProjectData::firstDirectCostPerUnit, false},
    {&ProjectData::firstPayrollPerPeriod, false},
    {&ProjectData::firstAdminPerPeriod, false},
};
// The series the period lists store into.
constexpr quorvex::model::Series ProjectData::*listedSeries[] = {
    &ProjectData::units,          &ProjectData::revenuePerUnit,
    &ProjectData::otherIncome,    &ProjectData::directCostPerUnit,
    &ProjectData::payrollCost,    &ProjectData::adminGenCost,
    &ProjectData::newFixedAssets, &ProjectData::depreciation,
    &ProjectData::taxDebits,      &ProjectData::taxCredits,
};

// A project of 24 periods and a life of 20 with a little of everything, inflated 5 %.
Project smallProject()
{
    Project project;
    quorvex::model::applyDefaults(project);
    project.projectTitle = "FUZZ";
    project.analysisPeriods = 24;
    project.projectLife = 20;
    project.modeRateOfReturn = 1;
    project.inflationRate = 0.05f;
    project.taxRate = 0.3f;
    project.landCost = 1000;
    project.depreciableAssets = 9000;
    project.firstUnits = 100;
    project.firstRevenuePerUnit = 12;
    project.firstPayrollPerPeriod = 500;
    return project;
}

bool fileRefuses(const Project& project)
{
    std::ostringstream output;
    try {
        quorvex::files::writeProjectFile(project, output);
    } catch (const quorvex::model::RunTimeError& error) {
        if (error.number() != quorvex::model::errorNumber::overflow) std::abort();
        return true;
    }
    return false;
}

void enter(const std::vector<float>& numbers, unsigned target)
{
    Project project = smallProject();
    const std::size_t choices = std::size(enteredValues) + std::size(listedSeries);
    const std::size_t chosen = target % choices;
    if (chosen < std::size(enteredValues)) {
        const EnteredValue& entry = enteredValues[chosen];
        project.*entry.value = entry.percent ? quorvex::model::percentAsFraction(numbers[0]) : numbers[0];
        quorvex::model::deriveFixedAssetAdValoremCost(project);
        quorvex::model::deriveEntryValues(project);
    } else {
        // A period list entry: a period the period check takes, and an amount.
        if (numbers.size() < 2 || !quorvex::model::isListPeriodAccepted(numbers[0], project.analysisPeriods)) return;
        const int period = quorvex::model::periodColumn(numbers[0]);
        if (period < 0) return;
        const auto series = listedSeries[chosen - std::size(enteredValues)];
        (project.*series)[period] =
            series == &ProjectData::taxCredits
                ? quorvex::model::enteredTaxCredit(numbers[0], numbers[1], project.investmentTaxCredit)
                : numbers[1];
    }
    quorvex::model::extendPeriods(project);
    const bool refused = quorvex::model::firstNonFiniteValue(project).has_value();
    // What the check lets through a file holds; what a file refuses the check refused.
    if (fileRefuses(project) && !refused) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    std::vector<InputKind> kinds;
    for (unsigned item = 0; item <= (data[0] & 3u); ++item)
        kinds.push_back((data[0] >> (2 + item)) & 1u ? InputKind::text : InputKind::number);
    const std::string_view line(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto values = quorvex::text::parseInputLine(line, kinds);
    if (!values) return 0;
    if (values->size() != kinds.size()) std::abort();
    std::vector<float> numbers;
    for (const auto& value : *values)
        if (const float* number = std::get_if<float>(&value)) {
            if (!std::isfinite(*number)) std::abort();
            numbers.push_back(*number);
        }
    if (!numbers.empty()) enter(numbers, data[1]);
    return 0;
}
