#include "model/project.h"

#include <cmath>

namespace quorvex::model {

void clearProject(Project& project) { project = Project{}; }

void applyDefaults(Project& project)
{
    project.lineLabels[1] = "OTHER INCOME";
    project.lineLabels[2] = "DIRECT COSTS";
    project.lineLabels[3] = "REV.ADVAL";
    project.lineLabels[4] = "PAYROLL COSTS";
    project.lineLabels[5] = "ADMIN & GEN COSTS";
    project.lineLabels[6] = "INVEN.ADVAL COSTS";
    project.lineLabels[7] = "F.ASSET.ADVAL COSTS";
    project.lineLabels[8] = " YEAR";
    project.lineLabels[9] = "DEFAULT";
    project.lineLabels[10] = "TAXABLE EARNINGS";
    project.iterationLimit = 15;
    project.errorLimitFraction = 0.0001f;
    project.errorLimitDollars = 25;
}

void nameAnalysisMode(Project& project)
{
    if (project.modeRateOfReturn > 0)
        project.analysisOption = " R.O.R.";
    else if (project.modeLifeCycle > 0)
        project.analysisOption = " LIFE-CYCLE";
    else if (project.modePresentValue > 0)
        project.analysisOption = " CAP.P.V.";
}

void restoreEnteredRates(Project& project)
{
    project.borrowingRate = project.savedBorrowingRate;
    project.reinvestmentRate = project.savedReinvestmentRate;
}

void applyRateRule(Project& project)
{
    if (project.initialEquity < 100 && (project.simBorrowingRate > 0.01f || project.simReinvestmentRate > 0.01f)) {
        project.borrowingRate = project.simBorrowingRate;
        project.reinvestmentRate = project.simReinvestmentRate;
    }
}

void setForCalcKey(Project& project)
{
    project.runNumber = 0;
    project.runRate[1] = 0;
}

void resetForLoad(Project& project)
{
    static_cast<ProjectData&>(project) = ProjectData{};
    static_cast<EngineState&>(project) = EngineState{};
    static_cast<ReportValues&>(project) = ReportValues{};
}

int periodColumn(float period)
{
    const float column = std::nearbyint(period);
    // Far outside any table (or not a number): no column, and no undefined conversion.
    if (!(column >= -1.0f && column <= static_cast<float>(maxPeriods + 1))) return -1;
    return static_cast<int>(column);
}

}  // namespace quorvex::model
