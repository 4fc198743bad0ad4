/*
 * Derives the figures and texts that the views show from a calculated project. reportValues builds
 * them in a separate object, and prepareForViews then stores that object in the project and adds
 * the other-income mark. The remaining functions format numbers as text or read such texts back,
 * so the views work with the rounded figures.
 */
#include "report/report_values.h"

#include <charconv>
#include <cmath>

#include "report/period_range.h"
#include "text/number_text.h"

namespace quorvex::report {
namespace {

constexpr float summaryRatioFloor = -9.99f;
constexpr float oneMillion = 1000000.0f;

// The 100 % column of every sensitivity row is the unchanged project's rate; the price
// row's -10 % and +10 % costs mean nothing (the price is what the solve finds).
void fillSensitivityTable(const model::Project& project, model::ReportValues& values)
{
    values.sensitivityRates = project.runRate;
    values.sensitivityLifeCycleCosts = project.runLifeCycleCost;
    // The rows start at runs 2, 5, 8, 11 and 14 and take three runs each, so these are their
    // middle cells.
    for (const int run : {3, 6, 9, 12, 15}) values.sensitivityRates[run] = project.runRate[1];
    values.sensitivityLifeCycleCosts[5] = 0;
    values.sensitivityLifeCycleCosts[7] = 0;
}

void copySummaryRatios(const model::Project& project, model::ReportValues& values)
{
    // The order fixes the indices: the report writer reads ratios 5 to 9 as the variable, fixed,
    // capital, tax and profit shares.
    const float sources[] = {project.discountRate,         project.taxRate,           project.simBorrowingRate,
                             project.simReinvestmentRate,  project.variableCostShare, project.fixedCostShare,
                             project.capitalRecoveryShare, project.taxCostShare,      project.profitShare,
                             project.compoundingRate,      project.inflationRate};
    for (int index = 1; index <= 11; ++index) {
        const float ratio = sources[index - 1];
        values.summaryRatios[index] = ratio < summaryRatioFloor ? summaryRatioFloor : ratio;
    }
}

float otherIncomeSum(const model::Project& project)
{
    float sum = 0;
    const int last = lastPeriodWithin(project.analysisPeriods);
    for (int p = 1; p <= last; ++p) sum += project.otherIncome[p];
    return sum;
}

}  // namespace

std::string thousandsOrMillionsText(float thousands)
{
    if (-oneMillion < thousands && thousands < oneMillion) return text::numberText(thousands) + "K";
    // A value of exactly a million thousands is shown in millions too, and so is a
    // millions value of exactly a million: every value gets a text of its own.
    const float millions = std::floor(thousands / 1000.0f);
    if (millions < -oneMillion || millions > oneMillion) return "";
    return text::numberText(millions) + "M";
}

std::string printedNumber(float value) { return text::numberText(value) + " "; }

// Parsed with from_chars, which reads "." as the point whatever the user's locale says
// (the terminal takes the locale from the environment).
double readBack(const std::string& text)
{
    // from_chars does not skip blanks, so a leading one would make the result 0. It stops at the
    // first character that is no part of the number, so a closing "K" or "M" does no harm;
    // unitLetter supplies that letter.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    double value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

std::string unitLetter(const std::string& text) { return text.empty() ? "" : text.substr(text.size() - 1); }

std::string sensitivityLineText(float costAtMinus10, float costAtPlus10, float baseQuantity)
{
    // A base quantity of 0 would also make the divisor of the slope 0.
    if (costAtMinus10 == 0 || costAtPlus10 == 0 || baseQuantity == 0) return "";
    // With costs 120 and 100 and a base quantity of 100, the slope is 20 / (90 - 110) = -1 and the
    // intercept 100 + 110 = 210, apart from float rounding; 210 - 90 gives the 120 back.
    const float slope = (costAtMinus10 - costAtPlus10) / (0.9f * baseQuantity - 1.1f * baseQuantity);
    const float intercept = costAtPlus10 - slope * baseQuantity * 1.1f;
    const float interceptCents = std::floor(intercept * 100.0f) / 100.0f;
    return "   = " + printedNumber(interceptCents) + " +  (" + printedNumber(slope) + " * X)";
}

std::string otherIncomeMark(bool held) { return held ? "P" : ""; }

std::string paddedLabel(const std::string& label)
{
    std::string padded = label;
    if (padded.size() < 19) padded.append(19 - padded.size(), ' ');
    return padded + "$";
}

bool isEquityProject(const model::Project& project) { return project.initialEquity >= 10; }

model::ReportValues reportValues(const model::Project& project)
{
    model::ReportValues values;
    fillSensitivityTable(project, values);
    values.endingEquity = project.initialEquity < 9 ? 0.0f : project.equityBalance;
    values.initialEquityText = text::numberText(std::floor(project.initialEquity));
    values.endingEquityThousandsText = text::numberText(std::floor(values.endingEquity / 1000.0f));
    values.presentValueText = text::numberText(project.presentValueInvest);
    values.futureValueText = thousandsOrMillionsText(project.futureValueInvestK);
    copySummaryRatios(project, values);
    return values;
}

void prepareForViews(model::Project& project)
{
    // The cast assigns just the ReportValues part of the project; the inputs and results outside
    // it stay as they are.
    static_cast<model::ReportValues&>(project) = reportValues(project);
    project.otherIncomeMark = otherIncomeMark(otherIncomeSum(project) > 0);
}

model::Project preparedForViews(const model::Project& project)
{
    model::Project prepared = project;
    prepareForViews(prepared);
    return prepared;
}

}  // namespace quorvex::report
