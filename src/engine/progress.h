// What a calculation shows while it runs. The engine says what happened; the screen
// draws it at the cursor in the colours of the marks.
#pragma once

namespace quorvex::engine {

// The kinds of "~" a solver step prints.
enum class StepMark {
    rateOrPrice,  // a rate-search iteration or a life-cycle step
    investment,   // a present-value step
    rsEquity,     // an R.S. equity step
};

// The equity lines of a calculation.
enum class EquityLine {
    initial,              // "EQUITY = $" under the banner
    rsEquity,             // "R.S.EQUITY = $"
    limitedByInvestment,  // " EQUITY LIMITED BY INITIAL INVESTMENT $"
    nonLeveraged,         // "N.L. EQUITY = $"
};

class Progress {
public:
    virtual ~Progress() = default;
    // The computing banner on a cleared screen.
    virtual void calculationStarted() = 0;
    virtual void equityFound(EquityLine line, float equity) = 0;
    // One "$" per run.
    virtual void runStarted() = 0;
    // One "~" per solver step.
    virtual void solverStepped(StepMark mark) = 0;
    // " CAPITALIZED P.V.= $ " with the beginning investment the present-value solve reached.
    virtual void capitalizedValueFound(float beginningInvestment) = 0;
    // Whether it draws anything. One that draws nothing computes nothing either, so the
    // calculation need not forget the exception flags it raises.
    virtual bool draws() const { return true; }
};

}  // namespace quorvex::engine
