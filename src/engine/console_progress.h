// The progress of a calculation on the console: the computing banner, the equity lines,
// one "$" per run and one "~" per solver step at the cursor, in the colours of the marks.
#pragma once

#include "console/console.h"
#include "engine/progress.h"

namespace quorvex::engine {

class ConsoleProgress : public Progress {
public:
    explicit ConsoleProgress(console::Console& console) : console_(console) {}

    void calculationStarted() override;
    void equityFound(EquityLine line, float equity) override;
    void runStarted() override;
    void solverStepped(StepMark mark) override;
    void capitalizedValueFound(float beginningInvestment) override;

private:
    console::Console& console_;
};

}  // namespace quorvex::engine
