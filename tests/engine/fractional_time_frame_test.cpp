// A time frame or a life typed with a fraction: the residual and the future value
// compound to the time frame as typed, the sums run over the whole periods, and a
// fractional life ends in its whole period.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/calculation.h"
#include "model/period_extension.h"
#include "report/report_values.h"
#include "report/report_writer.h"
#include "support/engine_fixtures.h"

namespace quorvex::engine {
namespace {

using model::Project;

// The largest error of a single-precision sum of `terms` terms whose magnitudes add up
// to `magnitude`: a rounding of each addition, each product and each power.
double roundingBound(int terms, double magnitude) { return 3.0 * (terms + 2) * std::ldexp(magnitude, -24); }

// At every life-cycle step (the first thing after each computation of the residual),
// checks the residual and the future value against the formulas, in double
// precision, on the tables of the pass they were computed from.
class ResidualChecker : public testing::RecordingProgress {
public:
    explicit ResidualChecker(const Project& project) : project_(project) {}

    void solverStepped(StepMark mark) override
    {
        RecordingProgress::solverStepped(mark);
        if (mark == StepMark::rateOrPrice && project_.costSolvePhase == 2) check();
    }

    int checks = 0;

private:
    void check()
    {
        ++checks;
        const Project& project = project_;
        const double horizon = project.analysisPeriods;
        const int periods = static_cast<int>(horizon);
        const double discount = 1.0 + static_cast<double>(project.discountRate);
        const double compounding = 1.0 + static_cast<double>(project.compoundingRate);
        double residual = 0, futureValue = 0, residualSize = 0, futureSize = 0;
        if (project.initialEquity < 10) {
            const double investment = project.totalInitialInvestment;
            const double lastFlow = project.afterTaxNetCashFlow[periods];
            const double grownInvestment = std::pow(compounding, horizon) * investment;
            residual = -investment;
            residualSize = std::abs(investment);
            for (int p = 1; p <= periods; ++p) {
                const double term = project.afterTaxNetCashFlow[p] / std::pow(discount, p);
                residual += term;
                residualSize += std::abs(term);
            }
            futureValue = lastFlow - grownInvestment;
            futureSize = std::abs(lastFlow) + std::abs(grownInvestment);
            for (int p = 1; p <= static_cast<int>(horizon - 1); ++p) {
                const double term = project.afterTaxNetCashFlow[p] * std::pow(compounding, horizon - p);
                futureValue += term;
                futureSize += std::abs(term);
            }
            if (futureValue > -500 && futureValue < 0) futureValue = 0;
        } else {
            const double equity = project.initialEquity;
            residual = project.equityBalance / std::pow(discount, horizon) - equity * project.fixedAssetFactor;
            residualSize = std::abs(residual) + std::abs(equity * project.fixedAssetFactor);
            futureValue = std::pow(compounding, horizon) * equity;
            futureSize = std::abs(futureValue);
        }
        EXPECT_NEAR(project.residualValue, residual, roundingBound(periods, residualSize)) << events;
        EXPECT_NEAR(project.futureValueInvest, futureValue, roundingBound(periods, futureSize)) << events;
    }

    const Project& project_;
};

TEST(FractionalTimeFrame, TheResidualAndTheFutureValueFollowTheFormulasInEveryMode)
{
    for (const float horizon : {10.25f, 10.5f, 10.75f})
        for (const float life : {7.0f, 7.5f})
            for (const char mode : {'R', 'L', 'P'})
                for (const bool financed : {false, true}) {
                    Project project = testing::fractionalLine(horizon, life, mode, financed);
                    ResidualChecker checker(project);
                    const std::string name = std::to_string(horizon) + " periods, life " + std::to_string(life) +
                                             ", mode " + mode + (financed ? ", financed" : "");
                    SCOPED_TRACE(name);
                    ASSERT_EQ(testing::calculateWorking(project, checker), CalculationOutcome::finished)
                        << checker.events;
                    EXPECT_GT(checker.checks, 11);
                    EXPECT_EQ(project.analysisPeriods, horizon) << "the time frame as typed";
                }
}

TEST(FractionalTimeFrame, AFractionalLifeEndsInItsWholePeriod)
{
    Project project = testing::fractionalLine(10.5f, 7.5f, 'R', false);
    testing::RecordingProgress progress;
    ASSERT_EQ(testing::calculateInPlace(project, progress).outcome, CalculationOutcome::finished);
    // The divestment and the return of all working capital in period 7; nothing after.
    EXPECT_EQ(project.lastLifePeriod, 7);
    EXPECT_LT(project.newFixedAssets[7], 0);
    EXPECT_EQ(project.additionalWorkingCapital[7], -project.workingCapitalLevel[6]);
    EXPECT_EQ(project.investment[8], 0);
    EXPECT_EQ(project.depreciation[8], 0);
    // Period 8 is after the life: the money accumulated earns the discount rate.
    EXPECT_NE(project.interestIncomeExpense[8], 0);
}

TEST(FractionalTimeFrame, AFailedCalculationPutsTheTypedTimeFrameBack)
{
    // The pre-pass shortens the time frame to the life; a search that cannot converge
    // fails while it is shortened.
    Project project = testing::leveragedLine();
    project.analysisPeriods = 10.75f;
    project.projectLife = 7.5f;
    testing::extend(project);
    project.iterationLimit = 1;
    testing::RecordingProgress progress;
    ASSERT_EQ(testing::calculateInPlace(project, progress).outcome, CalculationOutcome::failed) << progress.events;
    EXPECT_EQ(project.analysisPeriods, 10.75f);
}

// The pagewise report of the line over 10.75 periods with a life of 7.5, compared byte
// for byte with tests/golden/FRACTION.pagewise.PRN; QUORVEX_UPDATE_GOLDEN=1 writes it
// anew.
TEST(FractionalTimeFrame, TheReportOfAFractionalTimeFrameIsItsGoldenFile)
{
    Project project = testing::fractionalLine(10.75f, 7.5f, 'R', false);
    project.projectTitle = "LINE OVER 10.75 PERIODS";
    testing::RecordingProgress progress;
    ASSERT_EQ(testing::calculateInPlace(project, progress).outcome, CalculationOutcome::finished);
    project = report::preparedForViews(project);
    std::ostringstream written;
    report::writeReport(project, report::ReportForm::pagewise, written);

    const std::string golden = QUORVEX_SOURCE_DIR "/tests/golden/FRACTION.pagewise.PRN";
    if (std::getenv("QUORVEX_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << written.str();
    std::ifstream input(golden, std::ios::binary);
    std::ostringstream expected;
    expected << input.rdbuf();
    EXPECT_FALSE(written.str().empty());
    EXPECT_TRUE(written.str() == expected.str()) << golden << " differs from the report written now";
}

}  // namespace
}  // namespace quorvex::engine
