#include "engine/simulation_pass.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "engine/arithmetic_fault.h"
#include "model/period_extension.h"

namespace quorvex::engine {

using model::EquityPass;
using model::periodsUpTo;
using model::Project;

namespace {

void initializePass(Project& project)
{
    project.afterTaxFactor = 1 - project.taxRate;
    project.finalPassFlag = 0;
    project.priceFactor = 1;
    project.unitsFactor = 1;
    project.variableCostFactor = 1;
    project.fixedCostFactor = 1;
    project.fixedAssetFactor = 1;
    project.secondRate = project.discountRate;
    project.trialRate = 0;
    project.simReinvestmentRate = project.reinvestmentRate;
    project.simBorrowingRate = project.borrowingRate;
    project.iterationCount = 0;
    if (project.taxDebits[0] == 0) {
        const int periods = periodsUpTo(project.analysisPeriods);
        std::fill(project.taxDebitsApplied.begin() + 1, project.taxDebitsApplied.begin() + 1 + periods, 0.0f);
    }
}

// a if the condition holds, else b, chosen by the bits: the compiler keeps two such
// choices on one condition as choices instead of moving the product of the two into a
// branch, which would keep the loop out of vector registers.
inline float selectBits(bool condition, float a, float b)
{
    const std::uint32_t mask = -static_cast<std::uint32_t>(condition);
    return std::bit_cast<float>((std::bit_cast<std::uint32_t>(a) & mask) | (std::bit_cast<std::uint32_t>(b) & ~mask));
}

// Checks of the costs' operations: none in a pass; each in turn when the order of two
// faults is sought.
struct Unchecked {
    void operator()(float) const {}
};

struct FirstFault {
    int flags = 0;  // the fault flags of the first operation that raised any
    void operator()(float value)
    {
        // The value is stored before the flags are read, so that its operation has run.
        volatile float computed = value;
        static_cast<void>(computed);
        if (flags == 0) flags = raisedFaultFlags();
    }
};

// The scalars of a pass are read into locals first: the tables and the scalars live in
// one project, and locals let the compiler keep them in registers while the tables are
// written. The arithmetic is the same, operation for operation, and the loops have no
// branches, so that they run in vector registers. `check` follows each numbered item.
template <typename Check>
inline void computeCostsChecked(Project& project, int lifePeriods, Check& check)
{
    const float priceFactor = project.priceFactor;
    const float unitsFactor = project.unitsFactor;
    const float variableCostFactor = project.variableCostFactor;
    const float fixedCostFactor = project.fixedCostFactor;
    const float fixedAssetFactor = project.fixedAssetFactor;
    const float revenueAdValoremRate = project.revenueAdValoremRate;
    const float inventoryAdValoremRate = project.inventoryAdValoremRate;
    const float workingCapitalRate = project.workingCapitalRate;
    for (int p = 1; p <= lifePeriods; ++p) {
        const float units = project.units[p];
        const float operatingRevenues = project.revenuePerUnit[p] * units * priceFactor * unitsFactor;
        check(operatingRevenues);
        const float directCosts = project.directCostPerUnit[p] * units * unitsFactor;
        check(directCosts);
        float totalFixedCost =
            (project.adminGenCost[p] + project.fixedAssetAdValorem[p] * fixedAssetFactor) * fixedCostFactor;
        check(totalFixedCost);
        const float revenueAdValorem = operatingRevenues * revenueAdValoremRate;
        check(revenueAdValorem);
        // Payroll counts as a variable cost.
        const float totalVariableCost = (directCosts + revenueAdValorem + project.payrollCost[p]) * variableCostFactor;
        check(totalVariableCost);
        const float inventoryAdValorem =
            (totalFixedCost + totalVariableCost) * inventoryAdValoremRate * workingCapitalRate * fixedAssetFactor;
        check(inventoryAdValorem);
        totalFixedCost = totalFixedCost + inventoryAdValorem;
        check(totalFixedCost);
        // The unit variable cost divides by the units only above one unit. Below, the
        // division is by 1 * 1, which leaves the cost as it is: no branch, and no
        // product or division that the rule would not make, so no fault flag it would
        // not raise.
        const bool perUnit = units > 1;
        const float divisor = (perUnit ? units : 1.0f) * selectBits(perUnit, unitsFactor, 1.0f);
        const float unitVariableCost = totalVariableCost / divisor;
        check(unitVariableCost);
        const float totalCost = totalFixedCost + totalVariableCost;
        check(totalCost);
        project.operatingRevenues[p] = operatingRevenues;
        project.directCosts[p] = directCosts;
        project.revenueAdValorem[p] = revenueAdValorem;
        project.totalVariableCost[p] = totalVariableCost;
        project.inventoryAdValorem[p] = inventoryAdValorem;
        project.totalFixedCost[p] = totalFixedCost;
        project.unitVariableCost[p] = unitVariableCost;
        project.totalCost[p] = totalCost;
    }
}

[[gnu::target_clones("avx2", "default")]] void computeCosts(Project& project, int lifePeriods)
{
    Unchecked unchecked;
    computeCostsChecked(project, lifePeriods, unchecked);
}

// The working capital that period p needs; it is in place at the end of period p - 1.
float workingCapitalFor(const Project& project, int p)
{
    return project.workingCapitalRate *
           (project.totalCost[p] - project.variableCostFactor * project.revenueAdValorem[p]);
}

[[gnu::target_clones("avx2", "default")]] void computeWorkingCapitalAndInvestment(Project& project, int lifePeriods)
{
    const float assetFactor = project.fixedAssetFactor;
    project.initialWorkingCapital = workingCapitalFor(project, 1);
    project.workingCapitalLevel[1] = workingCapitalFor(project, 2);
    project.additionalWorkingCapital[1] = project.workingCapitalLevel[1] - project.initialWorkingCapital;
    project.investment[1] = project.newFixedAssets[1] * assetFactor + project.additionalWorkingCapital[1];
    // The levels of periods 2..life - 1 and their changes, in one loop without carried
    // state: the level of the period before, workingCapitalFor(q), is computed again (the
    // same operations give the same value) rather than read back from the level just
    // stored, which would wait for that store.
    for (int q = 2; q <= lifePeriods - 1; ++q) {
        const float level = workingCapitalFor(project, q + 1);
        const float additional = level - workingCapitalFor(project, q);
        project.workingCapitalLevel[q] = level;
        project.additionalWorkingCapital[q] = additional;
        project.investment[q] = project.newFixedAssets[q] * assetFactor + additional;
    }
    // A life below one period (only a damaged file can hold one) still ends in period 1.
    project.lastLifePeriod = static_cast<float>(std::max(lifePeriods, 1));
}

// The ending values that need no sum over the life: what the period loop needs first.
void startEndingValues(Project& project)
{
    const float assetFactor = project.fixedAssetFactor;
    project.residualValue = 0;
    // An amount entered for the last period of the life is dropped: the divestment
    // takes its place.
    project.newFixedAssets[static_cast<int>(project.lastLifePeriod)] = 0;
    project.totalInitialInvestment = project.beginningInvestment * assetFactor + project.initialWorkingCapital;
    if (project.equityPass == EquityPass::beforeTaxPrePass) project.afterTaxFactor = 1;
    project.equityBalance = project.initialEquity * assetFactor - project.totalInitialInvestment;
    project.withinLifeFlag = 1;
    project.cumulativeCash = -project.totalInitialInvestment;
    project.npvTolerance = project.errorLimitFraction * project.totalInitialInvestment;
    if (project.npvTolerance > project.errorLimitDollars) project.npvTolerance = project.errorLimitDollars;
    // Without equity there is neither borrowing nor reinvestment; the copies keep the
    // entered rates for the controller and the command bar to put back.
    if (project.initialEquity < 10) {
        project.borrowingRate = 0;
        project.reinvestmentRate = 0;
    }
}

// The book value at the end of the life from its sums, and the divestment of the last
// period of the life: the book value and all working capital come back.
void divest(Project& project, float grossAssetValue, float lifeDepreciationTotal)
{
    const int last = static_cast<int>(project.lastLifePeriod);
    const float assetFactor = project.fixedAssetFactor;
    project.grossAssetValue = grossAssetValue;
    project.lifeDepreciationTotal = lifeDepreciationTotal;
    project.endingBookValue = grossAssetValue - lifeDepreciationTotal;
    // The factor reaches the divested book value once more here and once more below.
    project.newFixedAssets[last] = -project.endingBookValue * assetFactor;
    project.additionalWorkingCapital[last] = -project.workingCapitalLevel[last - 1];
    project.investment[last] = project.newFixedAssets[last] * assetFactor + project.additionalWorkingCapital[last];
}

// The values of a pass that every period of the period loop reads.
struct PeriodTerms {
    float assetFactor;
    float afterTaxFactor;
    float taxRate;
    bool taxesApplied;
};

// The earnings and the cash flow of period p from its interest and its depreciation D.
inline void computeEarnings(Project& project, int p, float periodDepreciation, const PeriodTerms& terms,
                            bool firstPeriod)
{
    const float netRevenues = project.interestIncomeExpense[p] + project.operatingRevenues[p] + project.otherIncome[p];
    const float operatingProfit = netRevenues - project.totalVariableCost[p] - project.totalFixedCost[p];
    const float taxableEarnings = operatingProfit - periodDepreciation;
    float afterTaxEarnings = taxableEarnings * terms.afterTaxFactor + periodDepreciation;
    if (terms.taxesApplied) {
        // A negative taxable income yields a negative tax.
        const float taxDebitsApplied = taxableEarnings * terms.taxRate + project.taxDebits[p];
        project.taxDebitsApplied[p] = taxDebitsApplied;
        afterTaxEarnings = taxableEarnings + (project.taxCredits[p] - taxDebitsApplied) + periodDepreciation;
    }
    // The credit of period 1 carries the investment tax credit and scales with the assets.
    if (firstPeriod)
        afterTaxEarnings = afterTaxEarnings - project.taxCredits[1] + project.taxCredits[1] * terms.assetFactor;
    project.netRevenues[p] = netRevenues;
    project.taxableEarnings[p] = taxableEarnings;
    project.afterTaxEarnings[p] = afterTaxEarnings;
    project.afterTaxNetCashFlow[p] = afterTaxEarnings - project.investment[p];
    project.operatingProfit[p] = operatingProfit;
}

// Periods first..last whose interest is already in the table: no period needs the one
// before, so the loop runs in vector registers. withinLifeFlag is 1 or 0 for them all.
[[gnu::target_clones("avx2", "default")]] void computeEarningsOf(Project& project, int first, int last,
                                                                 float withinLifeFlag, const PeriodTerms& terms)
{
    if (first == 1 && last >= 1) {
        computeEarnings(project, 1, project.depreciation[1] * terms.assetFactor * withinLifeFlag, terms, true);
        first = 2;
    }
    for (int p = first; p <= last; ++p)
        computeEarnings(project, p, project.depreciation[p] * terms.assetFactor * withinLifeFlag, terms, false);
}

// The same for the periods first..last but one, which waits for the divestment.
void computeEarningsBesides(Project& project, int first, int last, int besides, float withinLifeFlag,
                            const PeriodTerms& terms)
{
    computeEarningsOf(project, first, std::min(last, besides - 1), withinLifeFlag, terms);
    computeEarningsOf(project, std::max(first, besides + 1), last, withinLifeFlag, terms);
}

// The ending values and the period loop. The balance of a period earns or costs
// interest in that period on the amount at its beginning; with no equity, money that
// accumulates after the life earns the discount rate after tax. Only those interest
// rows depend on the periods before: the periods whose interest does not are computed
// first, side by side, except the life's last, which waits for the book value. Then
// one loop adds up the book value over the life and the running cash of the periods
// before the last, three chains of additions that do not wait on each other.
void runEndingValuesAndPeriods(Project& project, PassPurpose purpose)
{
    startEndingValues(project);
    const int periods = periodsUpTo(project.analysisPeriods);
    const int last = static_cast<int>(project.lastLifePeriod);
    const bool interestComputed = purpose == PassPurpose::calculation;
    const float initialEquity = project.initialEquity;
    const float projectLife = project.projectLife;
    const PeriodTerms terms{project.fixedAssetFactor, project.afterTaxFactor, project.taxRate,
                            project.equityPass < EquityPass::beforeTaxPrePass};
    // The first period after the life (p > projectLife), and the first whose interest
    // depends on the balance of the period before.
    const int afterLife = std::isnan(projectLife) ? periods + 1 : std::min(periodsUpTo(projectLife) + 1, periods + 1);
    int carried = periods + 1;
    if (interestComputed && initialEquity > 10) carried = 1;
    if (interestComputed && initialEquity < 10) carried = afterLife;
    const int lastFree = carried - 1;
    const auto flagOf = [&](int p) { return p < afterLife ? 1.0f : 0.0f; };

    float withinLifeFlag = project.withinLifeFlag;
    float cumulativeCash = project.cumulativeCash;
    float equityBalance = project.equityBalance;
    const auto addToCash = [&](int p) {
        cumulativeCash = cumulativeCash + project.afterTaxNetCashFlow[p];
        project.cumulativeNetCashFlow[p] = cumulativeCash * 0.001f;
        equityBalance = initialEquity * terms.assetFactor + cumulativeCash;
    };

    computeEarningsBesides(project, 1, std::min(lastFree, afterLife - 1), last, withinLifeFlag, terms);
    if (lastFree >= afterLife) {
        withinLifeFlag = 0;
        computeEarningsBesides(project, afterLife, lastFree, last, withinLifeFlag, terms);
    }

    float grossAssetValue = project.beginningInvestment * terms.assetFactor + project.nonTaxedGain;
    float lifeDepreciationTotal = 0;
    const auto addToBookValue = [&](int p) {
        grossAssetValue = grossAssetValue + project.newFixedAssets[p] * terms.assetFactor;
        lifeDepreciationTotal = lifeDepreciationTotal + project.depreciation[p] * terms.assetFactor;
    };
    const int addedBefore = std::min(last - 1, lastFree);
    for (int p = 1; p <= addedBefore; ++p) {
        addToBookValue(p);
        addToCash(p);
    }
    for (int p = addedBefore + 1; p <= last; ++p) addToBookValue(p);
    divest(project, grossAssetValue, lifeDepreciationTotal);
    if (last <= lastFree) computeEarningsOf(project, last, last, flagOf(last), terms);
    for (int p = addedBefore + 1; p <= lastFree; ++p) addToCash(p);

    const float borrowingRate = project.borrowingRate;
    const float reinvestmentRate = project.reinvestmentRate;
    const float discountRate = project.discountRate;
    for (int p = carried; p <= periods; ++p) {
        if (p >= afterLife) withinLifeFlag = 0;
        const float periodDepreciation = project.depreciation[p] * terms.assetFactor * withinLifeFlag;
        if (initialEquity > 10 && equityBalance < 0) {
            project.interestIncomeExpense[p] = equityBalance * borrowingRate;
            project.borrowedBalance[p] = -equityBalance / 1000;
            project.reinvestedBalance[p] = 0;
        } else if (initialEquity > 10 && equityBalance > 0) {
            project.interestIncomeExpense[p] = equityBalance * reinvestmentRate;
            project.reinvestedBalance[p] = equityBalance / 1000;
            project.borrowedBalance[p] = 0;
        } else if (p >= afterLife && initialEquity < 10) {
            project.interestIncomeExpense[p] = checkedQuotient(cumulativeCash * discountRate, terms.afterTaxFactor);
        }
        computeEarnings(project, p, periodDepreciation, terms, p == 1);
        addToCash(p);
    }
    project.withinLifeFlag = withinLifeFlag;
    project.cumulativeCash = cumulativeCash;
    project.equityBalance = equityBalance;
}

}  // namespace

void runPass(Project& project, PassPurpose purpose)
{
    const int lifePeriods = periodsUpTo(project.projectLife);
    computeCosts(project, lifePeriods);
    computeWorkingCapitalAndInvestment(project, lifePeriods);
    runEndingValuesAndPeriods(project, purpose);
}

void startPass(Project& project, PassPurpose purpose)
{
    initializePass(project);
    runPass(project, purpose);
}

void throwFirstFault(Project& project)
{
    const int raised = raisedFaultFlags();
    if (raised == 0) return;
    if ((raised & FE_DIVBYZERO) != 0 && raised != FE_DIVBYZERO) {
        // Only the unit variable cost divides without a check, so the costs of the pass
        // are computed again (the same values, the inputs being unchanged), each
        // operation checked in their order, and the first fault found is the one thrown.
        clearArithmeticFlags();
        FirstFault first;
        computeCostsChecked(project, periodsUpTo(project.projectLife), first);
        clearArithmeticFlags();
        std::feraiseexcept(first.flags != 0 ? first.flags : raised);
    }
    throwOnArithmeticFlags();
}

}  // namespace quorvex::engine
