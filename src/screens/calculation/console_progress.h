// The progress of a calculation on the console: the computing banner, the equity lines,
// one "$" per run and one "~" per solver step at the cursor, in the colours of the marks.
// Every mark first checks for a signal, so that one ends a long calculation at once.
#pragma once

#include "console/console.h"
#include "engine/progress.h"

namespace quorvex::screens::calculation {

class ConsoleProgress : public engine::Progress {
public:
    explicit ConsoleProgress(console::Console& console) : console_(console) {}

    void calculationStarted() override;
    void equityFound(engine::EquityLine line, float equity) override;
    void runStarted() override;
    void solverStepped(engine::StepMark mark) override;
    void capitalizedValueFound(float beginningInvestment) override;

private:
    console::Console& console_;
};

}  // namespace quorvex::screens::calculation
