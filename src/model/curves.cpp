/*
 * Scales a series period by period with a multiplier that closes a fixed share of its gap to 1
 * each time. Both public functions share one path and differ only in the series and first value
 * they hand over.
 */
#include "model/curves.h"

#include "model/period_extension.h"

namespace quorvex::model {

void applyCurve(Series& series, float projectLife, float& curvePercent, float curveRate)
{
    const int periods = periodsUpTo(projectLife);
    for (int p = 1; p <= periods; ++p) {
        // The multiplier is used before it advances: 0.6 with a rate of 0.5 gives 0.6, 0.8, 0.9.
        series[p] = series[p] * curvePercent;
        curvePercent = (1 - curvePercent) * curveRate + curvePercent;
    }
}

namespace {

void applyTypedCurve(Project& project, Series& series, float& firstValue)
{
    // The percents are turned into fractions in place and zeroed afterwards, so each call needs
    // freshly typed ones: a second call without them would multiply the periods by 0.
    project.curveRate = project.curveRate / 100;
    project.curvePercent = project.curvePercent / 100;
    applyCurve(series, project.projectLife, project.curvePercent, project.curveRate);
    project.curvePercent = 0;
    project.curveRate = 0;
    firstValue = 0;
}

}  // namespace

void applyLearningCurve(Project& project) { applyTypedCurve(project, project.units, project.firstUnits); }

void applyMarketEntryCurve(Project& project)
{
    applyTypedCurve(project, project.revenuePerUnit, project.firstRevenuePerUnit);
}

}  // namespace quorvex::model
