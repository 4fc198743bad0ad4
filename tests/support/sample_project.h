// A complete project whose every stored value is set, for the tests of the project
// file and its screens. Its values have few digits, so that they read back exactly.
#pragma once

#include "model/project.h"

namespace quorvex::testing {

// Builds the project afresh for each caller, so a test may change its copy. The defaults go in
// first because the assignments after them replace only the members named here.
inline model::Project sampleProject()
{
    model::Project project;
    model::applyDefaults(project);
    // The commas here and in label 5 would show up a reader that splits text at commas.
    project.projectTitle = "MILL, NORTH SITE";
    project.lineLabels[1] = "RENTS";
    project.lineLabels[5] = "ADMIN, GENERAL";
    project.lineLabels[8] = "QTR.";
    // The loop below fills periods 1 to 12; a change of this number or of the life has to be made
    // there as well.
    project.analysisPeriods = 12;
    project.projectLife = 12;
    project.modeRateOfReturn = 1;
    project.landCost = 250000;
    project.otherIncomeMark = "P";
    project.workingCapitalRate = 0.02f;
    project.taxRate = 0.38f;
    project.inflationRate = 0.01f;
    project.discountRate = 0.03f;
    project.firstRevenuePerUnit = 42.5f;
    project.firstUnits = 12000;
    project.firstDirectCostPerUnit = 18.25f;
    project.firstPayrollPerPeriod = 65000;
    project.compoundingRate = 0.025f;
    project.reinvestmentRate = 0.015f;
    project.borrowingRate = 0.0275f;
    project.firstDepreciation = 75000;
    project.fixedAssetAdValoremRate = 0.004f;
    project.investmentTaxCredit = 7500;
    project.initialEquity = 250000;
    project.nonTaxedGain = 1000;
    project.spareValue = 3;
    project.firstAdminPerPeriod = 21000;
    project.revenueAdValoremRate = 0.005f;
    project.escalationFactor = 1.1157f;
    project.inventoryAdValoremRate = 0.002f;
    project.fixedAssetAdValoremCost = 4000;
    project.depreciableAssets = 1000000;
    project.beginningInvestment = 1250000;
    for (int p = 1; p <= 12; ++p) {
        const auto step = static_cast<float>(p);
        // The additions, debits and credits each fall in a single period, a different one for
        // each, so a value that moves to a neighbouring period or series is noticed.
        project.newFixedAssets[p] = p == 6 ? 50000.f : 0.f;
        project.depreciation[p] = 75000;
        // Quarters and eighths are exact in binary: period 3 gives 43.25 here and 18.625 for the
        // direct cost. Period 1 is already a step above the first-period value set earlier, so the
        // two cannot be confused.
        project.revenuePerUnit[p] = 42.5f + step / 4;
        project.directCostPerUnit[p] = 18.25f + step / 8;
        project.otherIncome[p] = 1200 + 10 * step;
        project.units[p] = 12000 + 250 * step;
        project.payrollCost[p] = 65000 + 500 * step;
        project.adminGenCost[p] = 21000 + 100 * step;
        project.fixedAssetAdValorem[p] = 4000 + 40 * step;
        project.taxDebits[p] = p == 3 ? 1500.f : 0.f;
        project.taxCredits[p] = p == 1 ? 7500.f : 0.f;
    }
    return project;
}

}  // namespace quorvex::testing
