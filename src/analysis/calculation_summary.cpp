/*
 * Runs a calculation with a progress listener that copies figures reported on the way into the
 * summary, beside the outcome the run returns.
 */
#include "analysis/calculation_summary.h"

#include "analysis/calculation_run.h"

namespace quorvex::analysis {
namespace {

class RecordingProgress : public engine::Progress {
public:
    explicit RecordingProgress(CalculationSummary& summary) : summary_(summary) {}
    void calculationStarted() override {}
    void equityFound(engine::EquityLine line, float equity) override
    {
        // The initial line is skipped, so derivedEquity stays empty until another line is
        // reported; a later one replaces it.
        if (line != engine::EquityLine::initial) summary_.derivedEquity = DerivedEquity{line, equity};
    }
    void runStarted() override {}
    void solverStepped(engine::StepMark) override {}
    void capitalizedValueFound(float beginningInvestment) override { summary_.capitalizedValue = beginningInvestment; }

private:
    // Held by reference: the summary must outlive the listener.
    CalculationSummary& summary_;
};

}  // namespace

CalculationSummary calculateWithSummary(model::Project& project)
{
    CalculationSummary summary;
    RecordingProgress recording(summary);
    summary.outcome = calculate(project, recording);
    return summary;
}

}  // namespace quorvex::analysis
