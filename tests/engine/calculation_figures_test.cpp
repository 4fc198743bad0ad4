// Every figure a calculation leaves, bit for bit: the series of the reports, the run
// tables, the shares and the scalars at the end of a calculation of the 200-period
// utility, of every sample and of the fixture projects, in every analysis mode,
// compared as hex floats with tests/golden/calculation_figures.txt. The file was
// recorded once from the engine as it stood before it was made faster, so that no
// rework of the engine changes a bit unnoticed; QUORVEX_UPDATE_GOLDEN=1 writes it anew
// after a deliberate change of the figures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculation.h"
#include "model/run_time_error.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

using model::Project;

// The bits of a value as a hex float. A NaN is only "nan": which sign and payload an
// invalid operation leaves depends on the order of the operands the compiler picks for
// a commutative operation, and no figure shows it.
std::string hexFloat(float value)
{
    if (std::isnan(value)) return "nan";
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

#define FIGURE(name)          \
    {                         \
#name, &Project::name \
    }

const std::pair<const char*, float Project::*> scalars[] = {
    FIGURE(analysisPeriods),
    FIGURE(projectLife),
    FIGURE(beginningInvestment),
    FIGURE(depreciableAssets),
    FIGURE(firstDepreciation),
    FIGURE(initialEquity),
    FIGURE(borrowingRate),
    FIGURE(reinvestmentRate),
    FIGURE(simBorrowingRate),
    FIGURE(simReinvestmentRate),
    FIGURE(firstRevenuePerUnit),
    FIGURE(basePricePerUnit),
    FIGURE(priceFactor),
    FIGURE(unitsFactor),
    FIGURE(variableCostFactor),
    FIGURE(fixedCostFactor),
    FIGURE(fixedAssetFactor),
    FIGURE(afterTaxFactor),
    FIGURE(equityPass),
    FIGURE(finalPassFlag),
    FIGURE(initialWorkingCapital),
    FIGURE(grossAssetValue),
    FIGURE(lifeDepreciationTotal),
    FIGURE(endingBookValue),
    FIGURE(totalInitialInvestment),
    FIGURE(cumulativeCash),
    FIGURE(equityBalance),
    FIGURE(npvTolerance),
    FIGURE(residualValue),
    FIGURE(withinLifeFlag),
    FIGURE(lastLifePeriod),
    FIGURE(runNumber),
    FIGURE(analysisKind),
    FIGURE(costSolvePhase),
    FIGURE(iterationCount),
    FIGURE(trialRate),
    FIGURE(secondRate),
    FIGURE(lastTrialRate),
    FIGURE(npvAtTrialRate),
    FIGURE(npvAtSecondRate),
    FIGURE(firstRunRate),
    FIGURE(savedAnalysisPeriods),
    FIGURE(presentValueInvest),
    FIGURE(futureValueInvest),
    FIGURE(futureValueInvestK),
    FIGURE(firstRunFutureValueInvest),
    FIGURE(stepGain),
    FIGURE(previousResidual),
    FIGURE(previousSolvedValue),
    FIGURE(presentValueNetRevenues),
    FIGURE(priceAdjustment),
    FIGURE(investmentScale),
    FIGURE(relativeChange),
    FIGURE(priceRestoreFactor),
    FIGURE(variableCostShare),
    FIGURE(fixedCostShare),
    FIGURE(capitalRecoveryShare),
    FIGURE(profitShare),
    FIGURE(taxCostShare),
    FIGURE(netRevenueTotal),
    FIGURE(depreciationTotal),
};

// The series a calculation writes, and the entered ones that its solves change.
const std::pair<const char*, model::Series Project::*> series[] = {
    FIGURE(cumulativeNetCashFlow),
    FIGURE(afterTaxEarnings),
    FIGURE(taxableEarnings),
    FIGURE(borrowedBalance),
    FIGURE(taxDebitsApplied),
    FIGURE(reinvestedBalance),
    FIGURE(netRevenues),
    FIGURE(operatingRevenues),
    FIGURE(investment),
    FIGURE(afterTaxNetCashFlow),
    FIGURE(operatingProfit),
    FIGURE(interestIncomeExpense),
    FIGURE(totalCost),
    FIGURE(directCosts),
    FIGURE(totalFixedCost),
    FIGURE(totalVariableCost),
    FIGURE(workingCapitalLevel),
    FIGURE(revenueAdValorem),
    FIGURE(unitVariableCost),
    FIGURE(additionalWorkingCapital),
    FIGURE(inventoryAdValorem),
    FIGURE(revenuePerUnit),
    FIGURE(newFixedAssets),
    FIGURE(depreciation),
    FIGURE(fixedAssetAdValorem),
    FIGURE(taxCredits),
};

const std::pair<const char*, model::RunTable Project::*> runTables[] = {FIGURE(runRate), FIGURE(runLifeCycleCost)};

#undef FIGURE

// The values of a row, up to its last one that is not +0.
template <typename Row>
std::string rowText(const Row& row)
{
    std::size_t end = row.size();
    while (end > 0 && hexFloat(row[end - 1]) == "0x0p+0") --end;
    std::string text;
    for (std::size_t column = 0; column < end; ++column) text += " " + hexFloat(row[column]);
    return text;
}

// One line a figure, each headed by the case; first how the calculation ended and
// what it showed.
std::string figures(const std::string& name, Project project)
{
    testing::RecordingProgress progress;
    std::string text = name + " end ";
    try {
        // On the project itself, so that a fault shows how far the calculation got.
        int passes = 0;
        const CalculationOutcome outcome = testing::calculateWorking(project, progress, &passes);
        text += std::to_string(static_cast<int>(outcome)) + " passes " + std::to_string(passes);
    } catch (const model::RunTimeError& error) {
        text += "fault " + std::to_string(error.number());
    }
    text += "\n" + name + " shown " + progress.events + "\n";
    text += name + " rsEquityAnswer " + project.rsEquityAnswer + "\n";
    for (const auto& [figure, member] : scalars) text += name + " " + figure + " " + hexFloat(project.*member) + "\n";
    for (const auto& [figure, member] : runTables) text += name + " " + figure + rowText(project.*member) + "\n";
    for (const auto& [figure, member] : series) text += name + " " + figure + rowText(project.*member) + "\n";
    return text;
}

Project inMode(Project project, char mode)
{
    project.modeRateOfReturn = mode == 'R';
    project.modeLifeCycle = mode == 'L';
    project.modePresentValue = mode == 'P';
    return project;
}

std::string allFigures()
{
    Project rsEquity = testing::leveragedLine();
    rsEquity.rsEquityAnswer = "Y";
    // A search that fails, and the three kinds of fault: a division by zero in the
    // shares, an overflow in the passes, a division by a tax factor of 0 in a pass.
    Project failing = testing::processingLine();
    failing.iterationLimit = 1;
    Project noShares = testing::processingLine();
    noShares.firstUnits = 0;
    for (int p = 1; p <= 10; ++p) noShares.units[p] = p == 1 ? 0.5f : 12000;
    Project overflowing = testing::processingLine();
    overflowing.firstRevenuePerUnit = 1e30f;
    overflowing.firstUnits = 1e10f;
    testing::extend(overflowing);
    Project fullyTaxed = testing::warehouse();
    fullyTaxed.taxRate = 1;
    const std::vector<std::pair<std::string, std::function<Project()>>> projects = {
        {"UTILITY", [] { return testing::utilityProject(1, 0, 0); }},
        {"APARTMNT", [] { return testing::loadSample("APARTMNT.DTA"); }},
        {"FLEET", [] { return testing::loadSample("FLEET.DTA"); }},
        {"PRINTSHP", [] { return testing::loadSample("PRINTSHP.DTA"); }},
        {"PUMPSTN", [] { return testing::loadSample("PUMPSTN.DTA"); }},
        {"WAREHSE", [] { return testing::loadSample("WAREHSE.DTA"); }},
        {"LINE", testing::processingLine},
        {"FINANCED", testing::financedLine},
        {"LEVERAGED", testing::leveragedLine},
        {"RSEQUITY", [&] { return rsEquity; }},
        {"WAREHOUSE", testing::warehouse},
        {"FRACTION", [] { return testing::fractionalLine(10.75f, 7.5f, 'R', false); }},
        {"FAILING", [&] { return failing; }},
        {"NOSHARES", [&] { return noShares; }},
        {"OVERFLOW", [&] { return overflowing; }},
        {"TAXED100", [&] { return fullyTaxed; }},
    };
    std::string text;
    for (const auto& [name, make] : projects)
        for (const char mode : {'R', 'L', 'P'}) text += figures(name + " " + mode, inMode(make(), mode));
    return text;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) all.push_back(line);
    return all;
}

TEST(CalculationFigures, AreBitForBitThoseRecorded)
{
    const std::string file = QUORVEX_SOURCE_DIR "/tests/golden/calculation_figures.txt";
    const std::string computed = allFigures();
    if (std::getenv("QUORVEX_UPDATE_GOLDEN") != nullptr) std::ofstream(file, std::ios::binary) << computed;
    std::ifstream input(file, std::ios::binary);
    std::ostringstream recorded;
    recorded << input.rdbuf();

    const std::vector<std::string> expected = lines(recorded.str());
    const std::vector<std::string> actual = lines(computed);
    ASSERT_FALSE(expected.empty()) << file;
    EXPECT_EQ(actual.size(), expected.size());
    int differences = 0;
    for (std::size_t line = 0; line < std::min(actual.size(), expected.size()) && differences < 10; ++line)
        if (actual[line] != expected[line]) {
            ++differences;
            ADD_FAILURE() << "recorded: " << expected[line].substr(0, 400)
                          << "\ncomputed: " << actual[line].substr(0, 400);
        }
}

}  // namespace
}  // namespace quorvex::engine
