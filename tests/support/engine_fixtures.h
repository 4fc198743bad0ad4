// Projects for the engine tests, entered as a user would enter them (first-period
// values spread by the period extension), and a progress recorder.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::testing {

// A food-processing line: 10 periods, no equity (rate of return: internal rate),
// 3 % inflation, 34 % tax, working capital and ad valorem costs.
model::Project processingLine();
// The same line financed with 80,000 of equity, borrowing at 9 % and reinvesting at 5 %.
model::Project financedLine();
// The line with the two rates but no equity: the pre-pass derives an N.L. equity.
model::Project leveragedLine();
// The line in life-cycle mode and in capitalized present value mode.
model::Project lifeCycleLine();
model::Project presentValueLine();
// A warehouse: 8 periods of life in a 12-period time frame, 5 % inflation, new fixed
// assets in periods 3 and 5, a tax debit and a tax credit.
model::Project warehouse();
// A 200-period utility project (for the benchmarks and the long-horizon checks).
model::Project utilityProject(float modeRateOfReturn, float modeLifeCycle, float modePresentValue);
// Three periods without taxes, inflation, compounding or working capital, whose price
// equals its direct cost: the cash flows are the other income of period 1 and the
// investment of 10,000, which comes back whole in period 3.
model::Project bareVenture(float otherIncomeOfPeriodOne);

// The food-processing line over a time frame and a life of its own, in one mode ('R',
// 'L' or 'P'), with or without its equity financing. An earlier calculation over a
// longer time frame has left a flow in column 11, which no pass of these time frames
// writes.
model::Project fractionalLine(float analysisPeriods, float projectLife, char mode, bool financed);
// A project of samples/ as loading it leaves it (before its refresh pass).
model::Project loadSample(const std::string& fileName);

// A calculation applied to the project as the program applies it after Calc: the
// project becomes the calculated one, carrying what its last calculation left. After
// a fault the project is as it was.
engine::Result calculateInPlace(model::Project& project, engine::Progress& progress);

// The calculation's steps on the project itself, as calculate runs them on its copy:
// progress that reads the project sees every step, and after a fault the project is
// as far as the calculation got.
engine::CalculationOutcome calculateWorking(model::Project& project, engine::Progress& progress, int* passes = nullptr);

// Sets the first-period values of a project over its periods again after a change.
void extend(model::Project& project);

// Records what a calculation showed, one token per event: "B" banner, "$" run,
// "~R" rate or price step, "~I" investment step, "~S" R.S. step, "E=", "RS=", "LIM=",
// "NL=" equity lines and "PV=" the capitalized value, each followed by its amount.
class RecordingProgress : public engine::Progress {
public:
    void calculationStarted() override;
    void equityFound(engine::EquityLine line, float equity) override;
    void runStarted() override;
    void solverStepped(engine::StepMark mark) override;
    void capitalizedValueFound(float beginningInvestment) override;

    int count(const std::string& token) const;
    std::string events;
    float lastAmount = 0;
};

}  // namespace quorvex::testing
