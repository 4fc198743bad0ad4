// The sample projects of samples/ are made here, by the program's own writer: the test
// checks that each file is exactly what the writer writes for its project and that it
// reads back to the same bytes. QUORVEX_WRITE_SAMPLES=1 writes the files anew after a
// change to a sample or to the writer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/project_file.h"
#include "model/project.h"
#include "support/sample_project.h"

namespace quorvex::files {
namespace {

struct FirstPeriod {
    float units = 0, revenuePerUnit = 0, directCostPerUnit = 0, payroll = 0, admin = 0;
};

// A project as the guided entry leaves it: the first-period values spread over the life
// with the inflation escalation, depreciation straight-line over the life.
model::Project entered(const std::string& title, float analysisPeriods, float projectLife, const FirstPeriod& first)
{
    model::Project project;
    model::applyDefaults(project);
    project.projectTitle = title;
    project.analysisPeriods = analysisPeriods;
    project.projectLife = projectLife;
    project.firstUnits = first.units;
    project.firstRevenuePerUnit = first.revenuePerUnit;
    project.firstDirectCostPerUnit = first.directCostPerUnit;
    project.firstPayrollPerPeriod = first.payroll;
    project.firstAdminPerPeriod = first.admin;
    return project;
}

void spreadOverTheLife(model::Project& project)
{
    project.beginningInvestment = project.depreciableAssets + project.landCost;
    project.firstDepreciation = project.depreciableAssets * 0.9f / project.projectLife;
    project.fixedAssetAdValoremCost = project.fixedAssetAdValoremRate * project.depreciableAssets;
    for (int p = 1; static_cast<float>(p) <= project.analysisPeriods; ++p) {
        project.escalationFactor = std::pow(1 + project.inflationRate, static_cast<float>(p - 1));
        if (static_cast<float>(p) > project.projectLife) continue;
        const float factor = project.escalationFactor;
        project.revenuePerUnit[p] = project.firstRevenuePerUnit * factor;
        project.units[p] = project.firstUnits;
        project.payrollCost[p] = project.firstPayrollPerPeriod * factor;
        project.depreciation[p] = project.firstDepreciation;
        project.directCostPerUnit[p] = project.firstDirectCostPerUnit * factor;
        project.adminGenCost[p] = project.firstAdminPerPeriod * factor;
        project.fixedAssetAdValorem[p] = project.fixedAssetAdValoremRate * project.depreciableAssets * factor;
    }
    project.shownBorrowingRate = project.savedBorrowingRate = project.borrowingRate;
    project.shownReinvestmentRate = project.savedReinvestmentRate = project.reinvestmentRate;
}

struct Sample {
    const char* fileName;
    model::Project project;
};

std::vector<Sample> samples()
{
    std::vector<Sample> all;

    // Rate of return of the project's own cash flows (no equity).
    model::Project printShop = entered("PRINT SHOP EXPANSION", 10, 10, {180000, 0.45f, 0.18f, 18000, 9000});
    printShop.lineLabels[8] = "YEAR";
    printShop.modeRateOfReturn = 1;
    printShop.landCost = 40000;
    printShop.depreciableAssets = 260000;
    printShop.workingCapitalRate = 0.05f;
    printShop.taxRate = 0.34f;
    printShop.inflationRate = 0.03f;
    printShop.discountRate = 0.1f;
    printShop.fixedAssetAdValoremRate = 0.01f;
    spreadOverTheLife(printShop);
    all.push_back({"PRINTSHP.DTA", printShop});

    // Equity rate of return with borrowing and reinvestment; a title with a comma.
    model::Project apartments = entered("APARTMENT BLOCK, RIVERSIDE", 20, 20, {48, 14400, 1200, 60000, 45000});
    apartments.lineLabels[8] = "YEAR";
    apartments.lineLabels[2] = "REPAIRS";
    apartments.modeRateOfReturn = 1;
    apartments.landCost = 350000;
    apartments.depreciableAssets = 2400000;
    apartments.initialEquity = 600000;
    apartments.borrowingRate = 0.085f;
    apartments.reinvestmentRate = 0.04f;
    apartments.workingCapitalRate = 0.01f;
    apartments.taxRate = 0.3f;
    apartments.inflationRate = 0.025f;
    apartments.discountRate = 0.09f;
    apartments.fixedAssetAdValoremRate = 0.012f;
    apartments.revenueAdValoremRate = 0.005f;
    spreadOverTheLife(apartments);
    apartments.newFixedAssets[10] = 180000;  // new roofs and lifts
    all.push_back({"APARTMNT.DTA", apartments});

    // Life-cycle cost per cubic metre of a public pump station (no tax).
    model::Project pumps = entered("PUMP STATION LIFE-CYCLE COST", 25, 25, {2000000, 0.5f, 0.08f, 95000, 20000});
    pumps.lineLabels[8] = "YEAR";
    pumps.lineLabels[2] = "ENERGY";
    pumps.modeLifeCycle = 1;
    pumps.depreciableAssets = 1800000;
    pumps.landCost = 60000;
    pumps.inflationRate = 0.02f;
    pumps.discountRate = 0.06f;
    pumps.workingCapitalRate = 0.02f;
    spreadOverTheLife(pumps);
    pumps.newFixedAssets[13] = 250000;  // pump overhaul
    all.push_back({"PUMPSTN.DTA", pumps});

    // Capitalized present value of a warehouse let on a fixed lease.
    model::Project warehouse = entered("LEASED WAREHOUSE", 15, 15, {1, 180000, 0, 12000, 8000});
    warehouse.lineLabels[8] = "YEAR";
    warehouse.lineLabels[4] = "CARETAKER";
    warehouse.modePresentValue = 1;
    warehouse.landCost = 300000;
    warehouse.depreciableAssets = 1500000;
    warehouse.taxRate = 0.25f;
    warehouse.discountRate = 0.08f;
    warehouse.fixedAssetAdValoremRate = 0.008f;
    spreadOverTheLife(warehouse);
    all.push_back({"WAREHSE.DTA", warehouse});

    // Quarterly: inflation, a life of 16 quarters analysed over 24, a mid-life
    // replacement, an investment tax credit and the sale of the old vans.
    model::Project fleet = entered("DELIVERY FLEET", 24, 16, {3000, 38, 14.5f, 42000, 6000});
    fleet.lineLabels[8] = "QTR.";
    fleet.lineLabels[1] = "VAN SALES";
    fleet.modeRateOfReturn = 1;
    fleet.depreciableAssets = 240000;
    fleet.investmentTaxCredit = 12000;
    fleet.workingCapitalRate = 0.03f;
    fleet.taxRate = 0.28f;
    fleet.inflationRate = 0.01f;
    fleet.discountRate = 0.025f;
    fleet.compoundingRate = 0.02f;
    fleet.otherIncomeMark = "P";
    spreadOverTheLife(fleet);
    fleet.newFixedAssets[9] = 60000;
    fleet.otherIncome[16] = 15000;
    fleet.taxCredits[1] = 12000;
    fleet.taxCreditsEntered[1] = 12000;
    all.push_back({"FLEET.DTA", fleet});
    return all;
}

using testing::written;

TEST(Samples, AreWhatTheWriterWritesAndReadBackToTheSameBytes)
{
    const std::filesystem::path folder = std::filesystem::path(QUORVEX_SOURCE_DIR) / "samples";
    const char* rewrite = std::getenv("QUORVEX_WRITE_SAMPLES");
    for (const Sample& sample : samples()) {
        const std::string expected = written(sample.project);
        if (rewrite && std::string(rewrite) == "1")
            std::ofstream(folder / sample.fileName, std::ios::binary) << expected;
        std::ifstream input(folder / sample.fileName, std::ios::binary);
        std::ostringstream contents;
        contents << input.rdbuf();
        EXPECT_EQ(contents.str(), expected) << sample.fileName;

        std::istringstream again(contents.str());
        model::Project loaded;
        readProjectFile(again, loaded);
        EXPECT_EQ(written(loaded), expected) << sample.fileName;
    }
}

}  // namespace
}  // namespace quorvex::files
