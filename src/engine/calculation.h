// A whole calculation: the chain of simulation passes that the Calc key starts, with
// the rate searches, the equity pre-pass, the life-cycle and present-value solves and
// the sixteen sensitivity runs, ending in the final display pass.
//
// A calculation is a function: the project's inputs and the few working values that one
// calculation leaves for the next go in, a result comes out, and the inputs are not
// changed. The program applies the result to its project; the headless tools read it.
#pragma once

#include <optional>

#include "engine/calculation_cause.h"
#include "engine/progress.h"
#include "model/project.h"

namespace quorvex::engine {

enum class CalculationOutcome {
    finished,   // the final display pass has run: the PRINT TO menu follows
    failed,     // a search or solve did not converge: " CAN'T COMPUTE DATA! "
    needsMode,  // no analysis mode is chosen: nothing was computed
};

// The working values that a calculation reads before it sets them, so that they carry
// from the last calculation of a project into its next. A project just loaded or
// entered carries none (every value 0).
struct Carried {
    // The residual of the last life-cycle or present-value step: the step-gain rule
    // of the first step compares the new residual's sign with it.
    float previousResidual = 0;
    // The trial rate of the last rate-search iteration, which a search that was
    // abandoned (beyond +-9.99 or at the iteration limit) leaves behind: the next
    // search's second rate after its first iteration.
    float lastTrialRate = 0;
};

// What the project's last calculation left for the next one.
Carried carriedFrom(const model::Project& project);

// Puts a calculation's working values in place in a copy of the inputs: every one
// afresh, but the carried ones (calculate does this first).
void startAfresh(model::Project& working, const Carried& carried);

// The equity a calculation derived, as its last equity line showed it.
struct DerivedEquity {
    EquityLine line;  // rsEquity, limitedByInvestment or nonLeveraged
    float amount;
};

struct Result {
    Result() = default;
    // A result whose project holds the inputs, for calculateInPlace: copied, not set
    // afresh and then overwritten.
    explicit Result(const model::Project& inputs) : calculated(inputs) {}

    CalculationOutcome outcome = CalculationOutcome::failed;
    int passes = 0;  // simulation passes run
    Cause cause = Cause::none;  // why a failed calculation failed
    // Per run slot: why the run's rate is 0 without having been found (Cause::none
    // where it was found), so that the headless tools can show it as no rate.
    RateCauses missingRates{};
    std::optional<DerivedEquity> derivedEquity;
    std::optional<float> capitalizedValue;  // " CAPITALIZED P.V.= $ "
    // The project as the calculation leaves it: the run tables, the shares, the ending
    // values and the series of the final display pass, the life-cycle prices or the
    // capitalized investment it solved for, and the equity it derived. The program
    // takes it as its project after Calc; saving it saves what Calc leaves.
    model::Project calculated;

    float rate() const { return calculated.runRate[1]; }
    bool rateFound(int run) const { return missingRates[static_cast<std::size_t>(run)] == Cause::none; }
    float lifeCycleCost() const { return calculated.runLifeCycleCost[1]; }
    Carried carried() const { return carriedFrom(calculated); }
};

// Calculates the project as the Calc key finds it (the command bar has put the rates a
// calculation starts from in place; see model::setForCalcKey); the caller refuses a
// calculation when no project is in memory. Only the inputs (entered values, period
// entries, controls) and the carried values are read: the working values of an earlier
// calculation that the project may hold are not. An arithmetic fault throws
// model::RunTimeError with its run-time error number (11 division by zero, 6
// overflow, 5 illegal function call); the inputs are unchanged.
Result calculate(const model::Project& inputs, const Carried& carried, Progress& progress);
// The same with no progress shown.
Result calculate(const model::Project& inputs, const Carried& carried = {});

// The same into a result the caller keeps: the project it holds is overwritten, its
// storage (the texts among it) reused, so that a calculation into a result that held a
// project before allocates nothing.
void calculate(const model::Project& inputs, const Carried& carried, Progress& progress, Result& result);

// The same with no progress shown.
void calculate(const model::Project& inputs, const Carried& carried, Result& result);

// The same on the inputs that result.calculated holds, calculated in place (no copy is
// made). After a fault it holds the tables as far as the calculation got.
void calculateInPlace(Result& result, const Carried& carried, Progress& progress);

}  // namespace quorvex::engine
