/*
 * Sets up, resets and adjusts the single project in memory. Clearing replaces the whole object,
 * while a load replaces just the groups that must not carry over. The rate functions copy between
 * the working borrowing and reinvestment rates and their saved or simulated counterparts.
 */
#include "model/project.h"

#include <cmath>

namespace quorvex::model {

void clearProject(Project& project) { project = Project{}; }

// Overwrites only these labels and limits; label 0 and the rest of the project stay as they are.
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

AnalysisMode analysisModeOf(const ProjectData& project)
{
    // The order settles which mode wins when several flags are set: rate of return, then
    // life-cycle, then present value.
    if (project.modeRateOfReturn >= 1) return AnalysisMode::rateOfReturn;
    if (project.modeLifeCycle >= 1) return AnalysisMode::lifeCycle;
    if (project.modePresentValue >= 1) return AnalysisMode::presentValue;
    return AnalysisMode::none;
}

void nameAnalysisMode(Project& project)
{
    switch (analysisModeOf(project)) {
    case AnalysisMode::rateOfReturn: project.analysisOption = " R.O.R."; break;
    case AnalysisMode::lifeCycle: project.analysisOption = " LIFE-CYCLE"; break;
    case AnalysisMode::presentValue: project.analysisOption = " CAP.P.V."; break;
    // With no mode chosen, the existing text stays.
    case AnalysisMode::none: break;
    }
}

void restoreEnteredRates(Project& project)
{
    project.borrowingRate = project.savedBorrowingRate;
    project.reinvestmentRate = project.savedReinvestmentRate;
}

void applyRateRule(Project& project)
{
    // One rate above 0.01 is enough for both to be copied: simulated rates of 0.08 and 0 also set
    // the reinvestment rate to 0.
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
    // Copied from groups made once: a group made afresh for each load is cleared and
    // then copied, twice the work for a load of the headless tools.
    static const ProjectData clearedData{};
    static const EngineState clearedState{};
    static const ReportValues clearedReport{};
    // Each cast assigns a single base of Project, which is what leaves Labels and Controls alone.
    static_cast<ProjectData&>(project) = clearedData;
    static_cast<EngineState&>(project) = clearedState;
    static_cast<ReportValues&>(project) = clearedReport;
}

int periodColumn(float period)
{
    const float column = std::nearbyint(period);
    // Far outside any table (or not a number): no column, and no undefined conversion.
    if (!(column >= -1.0f && column <= static_cast<float>(maxPeriods + 1))) return -1;
    // Can be 201, one past the last column, as well as -1, so check the range before indexing.
    return static_cast<int>(column);
}

}  // namespace quorvex::model
