// A calculation that shows nothing on the way, for the headless tools and the runs
// with chosen factors.
#pragma once

#include "engine/progress.h"

namespace quorvex::engine {

class SilentProgress : public Progress {
public:
    void calculationStarted() override {}
    void equityFound(EquityLine, float) override {}
    void runStarted() override {}
    void solverStepped(StepMark) override {}
    void capitalizedValueFound(float) override {}
    bool draws() const override { return false; }
};

}  // namespace quorvex::engine
