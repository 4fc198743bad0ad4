/*
 * Builds projects in memory for the engine tests, runs calculations on them and records the
 * progress they report. A base project starts from the model's defaults, gets its first-period
 * values and is then spread over its periods; the variants copy a finished project and change a
 * few fields. A variant that changes spread values or the time frame must spread again, while one
 * that changes rates, equity or mode does not. The two calculation helpers differ in what they
 * carry over and in what a fault leaves behind. The recorder turns progress calls into a string of
 * words that tests can compare or count.
 */
#include "support/engine_fixtures.h"

#include <fstream>

#include "engine/calculation_steps.h"
#include "files/project_file.h"
#include "model/period_extension.h"

namespace quorvex::testing {

void extend(model::Project& project) { model::extendPeriods(project); }

namespace {

// Sets the working, shown and saved copy of each rate together, so that none of them is left at
// its default and disagrees with the others.
void setRates(model::Project& project, float borrowing, float reinvestment)
{
    project.borrowingRate = project.shownBorrowingRate = project.savedBorrowingRate = borrowing;
    project.reinvestmentRate = project.shownReinvestmentRate = project.savedReinvestmentRate = reinvestment;
}

}  // namespace

// The base for most of the other fixtures, so changing a number here also moves their expected
// results.
model::Project processingLine()
{
    model::Project project;
    model::applyDefaults(project);
    project.projectTitle = "FOOD PROCESSING LINE";
    project.analysisPeriods = 10;
    project.projectLife = 10;
    project.modeRateOfReturn = 1;
    project.analysisOption = "RR";
    project.landCost = 20000;
    project.depreciableAssets = 180000;
    // Land and depreciable assets add up to this: 20,000 + 180,000 = 200,000. A change to one of
    // the three needs a change to another.
    project.beginningInvestment = 200000;
    // A tenth of the depreciable assets, which writes off 180,000 in equal parts over the 10
    // periods.
    project.firstDepreciation = 18000;
    project.taxRate = 0.34f;
    project.inflationRate = 0.03f;
    project.compoundingRate = 0.06f;
    project.discountRate = 0.1f;
    project.workingCapitalRate = 0.1f;
    project.revenueAdValoremRate = 0.01f;
    project.inventoryAdValoremRate = 0.02f;
    project.fixedAssetAdValoremRate = 0.015f;
    // A stored product, not worked out again when a factor changes: 0.015 * 180,000 = 2,700. It
    // has to come after both factors are set.
    project.fixedAssetAdValoremCost = project.fixedAssetAdValoremRate * project.depreciableAssets;
    project.firstUnits = 12000;
    project.firstRevenuePerUnit = 19;
    project.basePricePerUnit = 19;
    project.firstDirectCostPerUnit = 8;
    project.firstPayrollPerPeriod = 52000;
    project.firstAdminPerPeriod = 21000;
    // Comes last, because it spreads the values entered above; a first-period value set after it
    // would not reach the later periods.
    extend(project);
    return project;
}

// Equity covers 80,000 of the 200,000 investment. It and the rates are set on the spread project
// without spreading again, so the period values are the same as those of processingLine.
model::Project financedLine()
{
    model::Project project = processingLine();
    project.initialEquity = 80000;
    setRates(project, 0.09f, 0.05f);
    return project;
}

model::Project leveragedLine()
{
    model::Project project = processingLine();
    setRates(project, 0.09f, 0.05f);
    return project;
}

// The mode flags and the option code describe the same choice, so the old flag is cleared and the
// code changed along with the new flag.
model::Project lifeCycleLine()
{
    model::Project project = processingLine();
    project.modeRateOfReturn = 0;
    project.modeLifeCycle = 1;
    project.analysisOption = "LC";
    return project;
}

model::Project presentValueLine()
{
    model::Project project = processingLine();
    project.modeRateOfReturn = 0;
    project.modePresentValue = 1;
    project.analysisOption = "PV";
    project.investmentTaxCredit = 5000;
    // The credit is entered twice, as the project's amount and in the table for period 1, because
    // the periods are not spread again here.
    project.taxCredits[1] = 5000;
    return project;
}

// Its life is shorter than its time frame, so tests reach the periods after the project has ended,
// here 9 to 12.
model::Project warehouse()
{
    model::Project project;
    model::applyDefaults(project);
    project.projectTitle = "REGIONAL WAREHOUSE";
    project.analysisPeriods = 12;
    project.projectLife = 8;
    project.modeRateOfReturn = 1;
    project.analysisOption = "RR";
    project.landCost = 60000;
    project.depreciableAssets = 340000;
    project.beginningInvestment = 400000;
    project.firstDepreciation = 30000;
    project.taxRate = 0.3f;
    project.inflationRate = 0.05f;
    project.compoundingRate = 0.07f;
    project.discountRate = 0.08f;
    project.workingCapitalRate = 0.05f;
    project.fixedAssetAdValoremRate = 0.01f;
    project.firstUnits = 40000;
    project.firstRevenuePerUnit = 6.5f;
    project.basePricePerUnit = 6.5f;
    project.firstDirectCostPerUnit = 1.2f;
    project.firstPayrollPerPeriod = 70000;
    project.firstAdminPerPeriod = 30000;
    // The index is the period number. These entries lie in periods 2 to 6, all within the life of
    // 8.
    project.newFixedAssets[3] = 25000;
    project.newFixedAssets[5] = 40000;
    project.taxDebits[2] = 1500;
    project.taxCredits[4] = 2500;
    project.otherIncome[6] = 8000;
    extend(project);
    return project;
}

model::Project utilityProject(float modeRateOfReturn, float modeLifeCycle, float modePresentValue)
{
    model::Project project = processingLine();
    project.projectTitle = "MUNICIPAL UTILITY";
    project.analysisPeriods = 200;
    project.projectLife = 200;
    project.modeRateOfReturn = modeRateOfReturn;
    project.modeLifeCycle = modeLifeCycle;
    project.modePresentValue = modePresentValue;
    project.inflationRate = 0.002f;
    project.discountRate = 0.008f;
    project.compoundingRate = 0.005f;
    project.landCost = 200000;
    project.depreciableAssets = 1800000;
    project.beginningInvestment = 2000000;
    // Again an even write-off: 200 periods of 9,000 make 1,800,000.
    project.firstDepreciation = 9000;
    project.fixedAssetAdValoremRate = 0.0008f;
    // Worked out again from the new rate and assets, 0.0008 * 1,800,000 = 1,440; otherwise the
    // 2,700 of processingLine would remain.
    project.fixedAssetAdValoremCost = project.fixedAssetAdValoremRate * project.depreciableAssets;
    project.firstRevenuePerUnit = 15;
    project.basePricePerUnit = 15;
    project.firstPayrollPerPeriod = 30000;
    extend(project);
    return project;
}

model::Project fractionalLine(float analysisPeriods, float projectLife, char mode, bool financed)
{
    model::Project project = financed ? financedLine() : processingLine();
    project.analysisPeriods = analysisPeriods;
    project.projectLife = projectLife;
    // Each comparison gives 1 or 0, so 'P' sets the three flags to 0, 0 and 1; a letter other than
    // R, L or P would leave all three off.
    project.modeRateOfReturn = mode == 'R';
    project.modeLifeCycle = mode == 'L';
    project.modePresentValue = mode == 'P';
    extend(project);
    // Written after the spreading, so that extend cannot overwrite it.
    project.afterTaxNetCashFlow[11] = 1.0e6f;
    return project;
}

// Defaults and the load reset come before the read, so that a field the file does not set has a
// known value.
model::Project loadSample(const std::string& fileName)
{
    model::Project project;
    model::applyDefaults(project);
    model::resetForLoad(project);
    // The folder is joined to the macro as adjacent string literals, so the macro must be a quoted
    // literal. Binary mode keeps the bytes as they are stored.
    std::ifstream input(std::string(QUORVEX_SOURCE_DIR "/samples/") + fileName, std::ios::binary);
    files::readProjectFile(input, project);
    return project;
}

model::Project bareVenture(float otherIncomeOfPeriodOne)
{
    model::Project project;
    model::applyDefaults(project);
    project.modeRateOfReturn = 1;
    project.analysisPeriods = project.projectLife = 3;
    project.beginningInvestment = project.depreciableAssets = 10000;
    project.discountRate = 0.1f;
    project.firstUnits = 1;
    project.firstRevenuePerUnit = project.basePricePerUnit = 100;
    // One unit sold at 100 and costing 100 earns nothing, which leaves the other income as the
    // sole gain.
    project.firstDirectCostPerUnit = 100;
    extend(project);
    // Set after the spreading and for period 1 alone, so the other periods do not get it.
    project.otherIncome[1] = otherIncomeOfPeriodOne;
    return project;
}

// Each event adds one word and a closing blank; count() relies on that blank to tell words apart.
void RecordingProgress::calculationStarted() { events += "B "; }

void RecordingProgress::equityFound(engine::EquityLine line, float equity)
{
    // Indexed by the enum's value, so the order must match EquityLine. The amount is written with
    // six decimals, as in 80000.000000, while lastAmount keeps the float itself for exact checks.
    constexpr const char* names[] = {"E=", "RS=", "LIM=", "NL="};
    events += names[static_cast<int>(line)] + std::to_string(equity) + " ";
    lastAmount = equity;
}

void RecordingProgress::runStarted() { events += "$ "; }

void RecordingProgress::solverStepped(engine::StepMark mark)
{
    // Must stay in the order of StepMark, which indexes it.
    constexpr const char* names[] = {"~R ", "~I ", "~S "};
    events += names[static_cast<int>(mark)];
}

// Shares lastAmount with equityFound, so that field holds whichever of the two was reported last.
void RecordingProgress::capitalizedValueFound(float beginningInvestment)
{
    events += "PV=" + std::to_string(beginningInvestment) + " ";
    lastAmount = beginningInvestment;
}

// With the events "B $ ~R ~R E=80000.000000 ", count("~R") is 2 and count("E=") is 1. The token
// must not be empty, since its last character is read.
int RecordingProgress::count(const std::string& token) const
{
    // Words are separated by blanks; a token ending in "=" matches the word's start.
    const bool prefix = token.back() == '=';
    int found = 0;
    for (std::size_t start = 0; start < events.size();) {
        const std::size_t end = events.find(' ', start);
        const std::string word = events.substr(start, end - start);
        if (prefix ? word.rfind(token, 0) == 0 : word == token) ++found;
        // Steps over the blank; after the last word this reaches the end of the string, so the
        // closing blank does not add an empty word.
        start = end == std::string::npos ? events.size() : end + 1;
    }
    return found;
}

// Starts with nothing carried over from an earlier calculation, unlike calculateInPlace. The
// number of passes is stored after a fault too, and a null pointer means the caller does not want
// it.
engine::CalculationOutcome calculateWorking(model::Project& project, engine::Progress& progress, int* passes)
{
    engine::startAfresh(project, {});
    engine::Calculation calculation(project, progress);
    const engine::CalculationOutcome outcome = calculation.run();
    if (passes) *passes = calculation.passes();
    return outcome;
}

engine::Result calculateInPlace(model::Project& project, engine::Progress& progress)
{
    engine::Result result = engine::calculate(project, engine::carriedFrom(project), progress);
    // Copied and not moved, because the caller still gets the whole result, with its calculated
    // project.
    project = result.calculated;
    return result;
}

}  // namespace quorvex::testing
