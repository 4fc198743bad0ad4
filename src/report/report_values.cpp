#include "report/report_values.h"

#include <charconv>
#include <cmath>

#include "engine/discounting.h"
#include "report/period_range.h"
#include "text/number_text.h"

namespace quorvex::report {
namespace {

constexpr float summaryRatioFloor = -9.99f;
constexpr float oneMillion = 1000000.0f;

// The 100 % column of every sensitivity row is the unchanged project's rate; the price
// row's -10 % and +10 % costs mean nothing (the price is what the solve finds).
void fillSensitivityTable(model::Project& project)
{
    for (const int run : {3, 6, 9, 12, 15}) project.runRate[run] = project.runRate[1];
    project.runLifeCycleCost[5] = 0;
    project.runLifeCycleCost[7] = 0;
}

void copySummaryRatios(model::Project& project)
{
    const float sources[] = {project.discountRate,         project.taxRate,           project.simBorrowingRate,
                             project.simReinvestmentRate,  project.variableCostShare, project.fixedCostShare,
                             project.capitalRecoveryShare, project.taxCostShare,      project.profitShare,
                             project.compoundingRate,      project.inflationRate};
    for (int index = 1; index <= 11; ++index) {
        const float ratio = sources[index - 1];
        project.summaryRatios[index] = ratio < summaryRatioFloor ? summaryRatioFloor : ratio;
    }
}

// Present value of the net revenues at the discount rate. A report is shown whatever
// rate the user entered after the calculation.
float totalLifeCycleCost(const model::Project& project)
{
    return engine::presentValue(project.netRevenues, project.discountRate, lastPeriodWithin(project.analysisPeriods), 0,
                                engine::ZeroDivisor::infinite);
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
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    double value = 0;
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

std::string unitLetter(const std::string& text) { return text.empty() ? "" : text.substr(text.size() - 1); }

std::string sensitivityLineText(float costAtMinus10, float costAtPlus10, float baseQuantity)
{
    if (costAtMinus10 == 0 || costAtPlus10 == 0 || baseQuantity == 0) return "";
    const float slope = (costAtMinus10 - costAtPlus10) / (0.9f * baseQuantity - 1.1f * baseQuantity);
    const float intercept = costAtPlus10 - slope * baseQuantity * 1.1f;
    const float interceptCents = std::floor(intercept * 100.0f) / 100.0f;
    return "   = " + printedNumber(interceptCents) + " +  (" + printedNumber(slope) + " * X)";
}

void setOtherIncomeMark(model::Project& project, bool held) { project.otherIncomeMark = held ? "P" : ""; }

std::string paddedLabel(const std::string& label)
{
    std::string padded = label;
    if (padded.size() < 19) padded.append(19 - padded.size(), ' ');
    return padded + "$";
}

bool isEquityProject(const model::Project& project) { return project.initialEquity >= 10; }

void prepareReportValues(model::Project& project)
{
    fillSensitivityTable(project);
    if (project.initialEquity < 9) project.equityBalance = 0;
    project.initialEquityText = text::numberText(std::floor(project.initialEquity));
    project.endingEquityThousandsText = text::numberText(std::floor(project.equityBalance / 1000.0f));
    project.presentValueText = text::numberText(project.presentValueInvest);
    project.futureValueText = thousandsOrMillionsText(project.futureValueInvestK);
    copySummaryRatios(project);
    if (project.modeLifeCycle > 0) project.totalLifeCycleCost = totalLifeCycleCost(project);
    setOtherIncomeMark(project, otherIncomeSum(project) > 0);
}

}  // namespace quorvex::report
