// Built with the earlier engine's headers and its namespace renamed (engine_before.cmake).
#include "before/engine_before.h"

#include "engine/calculation.h"
#include "engine/simulation_pass.h"

namespace quorvex::before {

namespace {

class SilentProgress : public engine::Progress {
public:
    void calculationStarted() override {}
    void equityFound(engine::EquityLine, float) override {}
    void runStarted() override {}
    void solverStepped(engine::StepMark) override {}
    void capitalizedValueFound(float) override {}
};

}  // namespace

CalculationEnd runCalculation(model::Project& project)
{
    SilentProgress progress;
    const engine::CalculationResult result = engine::runCalculation(project, progress);
    return {result.outcome == engine::CalculationOutcome::finished, result.passes};
}

void startPass(model::Project& project) { engine::startPass(project); }
void runPass(model::Project& project) { engine::runPass(project); }

}  // namespace quorvex::before
