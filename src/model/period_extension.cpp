/*
 * Rebuilds the per-period series from the first-period values, one period at a time. The powers of
 * the inflation growth are computed once up front; each period then takes its factor through
 * project.escalationFactor and is either filled or wiped, depending on the project life. A count
 * of 0 periods leaves the project untouched.
 */
#include "model/period_extension.h"

#include <algorithm>
#include <span>

#include "numeric/power.h"

namespace quorvex::model {

int periodsUpTo(float count)
{
    // Written as a negated comparison so that a NaN, which fails every ordering test, also gives
    // 0.
    if (!(count >= 1.0f)) return 0;
    // The cap comes before the cast, because converting a float too large for int is undefined.
    if (count >= static_cast<float>(maxPeriods)) return maxPeriods;
    return static_cast<int>(count);
}

namespace {

// A first-period value above 0 overwrites the life; 0 or less keeps what was entered
// period by period.
void fillFromFirst(Series& series, int p, float firstValue, float factor)
{
    if (firstValue > 0) series[p] = firstValue * factor;
}

void extendWithinLife(Project& project, int p)
{
    const float factor = project.escalationFactor;
    if (project.newFixedAssets[p] < 0) project.newFixedAssets[p] = 0;
    fillFromFirst(project.revenuePerUnit, p, project.firstRevenuePerUnit, factor);
    fillFromFirst(project.units, p, project.firstUnits, 1);
    fillFromFirst(project.payrollCost, p, project.firstPayrollPerPeriod, factor);
    fillFromFirst(project.depreciation, p, project.firstDepreciation, 1);
    fillFromFirst(project.directCostPerUnit, p, project.firstDirectCostPerUnit, factor);
    fillFromFirst(project.adminGenCost, p, project.firstAdminPerPeriod, factor);
    project.fixedAssetAdValorem[p] = project.fixedAssetAdValoremRate * project.depreciableAssets * factor;
}

void clearAfterLife(Project& project, int p)
{
    for (Series* series :
         {&project.revenuePerUnit, &project.units, &project.payrollCost, &project.depreciation,
          &project.directCostPerUnit, &project.adminGenCost, &project.newFixedAssets, &project.operatingRevenues,
          &project.totalVariableCost, &project.totalFixedCost, &project.additionalWorkingCapital, &project.investment})
        (*series)[p] = 0;
}

}  // namespace

void extendPeriods(Project& project)
{
    const int periods = periodsUpTo(project.analysisPeriods);
    // escalation[p - 1] = (1 + inflationRate)^(p - 1)
    Series escalation;
    // Only the entries the loop reads are filled, at least one even for 0 periods. At 10 %
    // inflation they start 1, 1.1, 1.21.
    numeric::fillPowers(1 + project.inflationRate, std::span(escalation).first(std::max(periods, 1)));
    for (int p = 1; p <= periods; ++p) {
        // Must be set before extendWithinLife, which reads it from the project; the last period's
        // factor stays there after the loop.
        project.escalationFactor = escalation[p - 1];
        project.taxableEarnings[p] = 0;
        project.afterTaxEarnings[p] = 0;
        project.afterTaxNetCashFlow[p] = 0;
        project.cumulativeNetCashFlow[p] = 0;
        // A fractional life is not rounded up: with a life of 2.5, period 2 is filled and period 3
        // wiped.
        if (static_cast<float>(p) > project.projectLife)
            clearAfterLife(project, p);
        else
            extendWithinLife(project, p);
    }
}

}  // namespace quorvex::model
