// The one project held in memory, with its controls and the working values of the
// calculations and reports. The screens keep their flow state apart (screens/session.h).
//
// Every number is a single-precision float, counters and period numbers included.
// Texts are code page 437 byte strings. The values are grouped by how long they live,
// so that a load can start the project afresh and keep the controls and the labels
// (see resetForLoad); the groups are bases of Project, so every value is
// reached under its own name, as in project.analysisPeriods.
#pragma once

#include <array>
#include <string>

namespace quorvex::model {

// Periods run from 1 to analysisPeriods (at most 200); index 0 is no period.
inline constexpr int maxPeriods = 200;
using Series = std::array<float, maxPeriods + 1>;

// Runs 1..16 are the sensitivity runs, 17 a mode's own solve; slots 0..17 exist.
using RunTable = std::array<float, 18>;

// The inputs and stored values of the venture, entered or loaded, and the per-period
// series, entered and computed.
struct ProjectData {
    // Horizon and identity.
    std::string projectTitle;
    float analysisPeriods = 0;
    float projectLife = 0;

    // Analysis mode.
    float modeRateOfReturn = 0;
    float modeLifeCycle = 0;
    float modePresentValue = 0;
    std::string analysisOption;

    // Investment and assets (dollars).
    float landCost = 0;
    float depreciableAssets = 0;
    float investmentTaxCredit = 0;
    float beginningInvestment = 0;
    float firstDepreciation = 0;
    float nonTaxedGain = 0;

    // Equity and rates (rates are fractions per period).
    float initialEquity = 0;
    float borrowingRate = 0;
    float reinvestmentRate = 0;
    float taxRate = 0;
    float inflationRate = 0;
    float compoundingRate = 0;
    float discountRate = 0;
    float workingCapitalRate = 0;
    float revenueAdValoremRate = 0;
    float inventoryAdValoremRate = 0;
    float fixedAssetAdValoremRate = 0;
    float fixedAssetAdValoremCost = 0;

    // Copies of the two financing rates.
    float shownBorrowingRate = 0;
    float shownReinvestmentRate = 0;
    float savedBorrowingRate = 0;
    float savedReinvestmentRate = 0;
    float simBorrowingRate = 0;
    float simReinvestmentRate = 0;

    // First-period cash-flow data, spread over the periods by the period extension.
    float firstUnits = 0;
    float firstRevenuePerUnit = 0;
    float basePricePerUnit = 0;
    float firstDirectCostPerUnit = 0;
    float firstPayrollPerPeriod = 0;
    float firstAdminPerPeriod = 0;

    // Other stored values.
    float escalationFactor = 0;
    std::string otherIncomeMark;
    float spareValue = 0;

    // Entered (or extended) per-period series.
    Series units{};
    Series revenuePerUnit{};
    Series otherIncome{};
    Series directCostPerUnit{};
    Series payrollCost{};
    Series adminGenCost{};
    Series newFixedAssets{};
    Series depreciation{};
    Series taxDebits{};
    Series taxCredits{};
    Series fixedAssetAdValorem{};
    Series taxDebitsEntered{};
    Series taxCreditsEntered{};

    // Per-period series computed by the simulation pass.
    Series cumulativeNetCashFlow{};
    Series afterTaxEarnings{};
    Series taxableEarnings{};
    Series borrowedBalance{};
    Series taxDebitsApplied{};
    Series reinvestedBalance{};
    Series netRevenues{};
    Series operatingRevenues{};
    Series investment{};
    Series afterTaxNetCashFlow{};
    Series operatingProfit{};
    Series interestIncomeExpense{};
    Series totalCost{};
    Series directCosts{};
    Series totalFixedCost{};
    Series totalVariableCost{};
    Series workingCapitalLevel{};
    Series revenueAdValorem{};
    Series unitVariableCost{};
    Series additionalWorkingCapital{};
    Series inventoryAdValorem{};

    // Learning and market-entry curves.
    float curvePercent = 0;
    float curveRate = 0;
};

// Line labels 1..10 name report and entry lines; 0 holds the labels screen's answer.
struct Labels {
    std::array<std::string, 11> lineLabels;
};

// Controls of the solvers and of the wipe.
struct Controls {
    float errorLimitFraction = 0;
    float errorLimitDollars = 0;
    float iterationLimit = 0;
    std::string rsEquityAnswer;
};

// The values of the engine's codes.
struct EquityPass {
    static constexpr float normal = 0;
    static constexpr float rsEquityIteration = 4;  // passes of the R.S. equity iteration
    static constexpr float beforeTaxPrePass = 5;   // the pre-pass that derives an equity
};
struct AnalysisKind {
    static constexpr float rateOfReturn = 0;
    static constexpr float lifeCycle = 1;
    static constexpr float presentValue = 2;
};

// Working values of the simulation pass, the controller, the solves and the runs.
struct EngineState {
    // Sensitivity factors and pass switches.
    float priceFactor = 0;
    float unitsFactor = 0;
    float variableCostFactor = 0;
    float fixedCostFactor = 0;
    float fixedAssetFactor = 0;
    float afterTaxFactor = 0;
    float equityPass = EquityPass::normal;
    float finalPassFlag = 0;

    // Ending values of a pass.
    float initialWorkingCapital = 0;
    float grossAssetValue = 0;
    float lifeDepreciationTotal = 0;
    float endingBookValue = 0;
    float totalInitialInvestment = 0;
    float cumulativeCash = 0;
    float equityBalance = 0;
    float npvTolerance = 0;
    float residualValue = 0;
    float withinLifeFlag = 0;
    float lastLifePeriod = 0;

    // Controller and rate search.
    float runNumber = 0;
    float analysisKind = AnalysisKind::rateOfReturn;
    float costSolvePhase = 0;
    float iterationCount = 0;
    float trialRate = 0;
    float secondRate = 0;
    float lastTrialRate = 0;
    float npvAtTrialRate = 0;
    float npvAtSecondRate = 0;
    RunTable runRate{};
    float firstRunRate = 0;
    float savedAnalysisPeriods = 0;

    // Life-cycle and present-value solves.
    float presentValueInvest = 0;
    float futureValueInvest = 0;
    float futureValueInvestK = 0;
    // The future value taken in run 1 (with presentValueInvest), kept for the reports
    // because the shares step clears futureValueInvest before the final display pass.
    float firstRunFutureValueInvest = 0;
    float stepGain = 0;
    float previousResidual = 0;
    float previousSolvedValue = 0;
    float presentValueNetRevenues = 0;
    float priceAdjustment = 0;
    float investmentScale = 0;
    float relativeChange = 0;
    float priceRestoreFactor = 0;
    RunTable runLifeCycleCost{};

    // Average distribution of revenues.
    float variableCostShare = 0;
    float fixedCostShare = 0;
    float capitalRecoveryShare = 0;
    float profitShare = 0;
    float taxCostShare = 0;
    float netRevenueTotal = 0;
    float depreciationTotal = 0;

    // The present value of the final display pass's net revenues at the discount rate:
    // the total life-cycle cost of a life-cycle analysis (0 in the other modes).
    float totalLifeCycleCost = 0;
};

// What the views of the results show, derived from the project and its calculation
// (report::reportValues); the calculation's own tables stay as it left them.
struct ReportValues {
    std::array<float, 12> summaryRatios{};  // 1..11 used
    // The sensitivity table as shown: each row's 100 % cell is run 1's, and the price
    // row's costs at -10 % and +10 % are 0 (the price is what the solve finds).
    RunTable sensitivityRates{};
    RunTable sensitivityLifeCycleCosts{};
    // The ending value of the equity, 0 for a project without equity.
    float endingEquity = 0;
    std::string initialEquityText;
    std::string endingEquityThousandsText;
    std::string presentValueText;
    std::string futureValueText;
};

struct Project : ProjectData, Labels, Controls, EngineState, ReportValues {};

// Every number 0, every text "": the state after start-up, New, Quit and an error restart.
void clearProject(Project& project);

// Default labels, iteration limit and error limits, in that order.
void applyDefaults(Project& project);

// The name of the chosen analysis mode (" R.O.R.", " LIFE-CYCLE", " CAP.P.V.") in place
// of the typed option, as the data inputs screen shows it and the reports print it.
void nameAnalysisMode(Project& project);

// The entered borrowing and reinvestment rates back in place of the rates a calculation
// left, as the command bar's restoring entry does.
void restoreEnteredRates(Project& project);

// The rates that the last simulation start took stand while a small equity makes a
// pre-pass derive the equity from them (the command bar applies this as it opens).
void applyRateRule(Project& project);

// What the command bar's Calc key sets in the project before the calculation starts:
// runNumber 0 and runRate[1] 0.
void setForCalcKey(Project& project);

// Clears everything a project file holds or a calculation derives, keeping the controls
// and the labels, so that a loaded file gives the same figures whatever
// was in memory before.
void resetForLoad(Project& project);

// The table column of a period number: rounded to the nearest whole number, halves to
// the even neighbour (2.5 selects column 2, 3.5 column 4); -1 for a number far outside
// the tables or not a number.
int periodColumn(float period);

}  // namespace quorvex::model
