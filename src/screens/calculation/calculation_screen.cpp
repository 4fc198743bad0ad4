#include "screens/calculation/calculation_screen.h"

#include <memory>
#include <string_view>

#include "engine/calculation.h"
#include "engine/table_refresh.h"
#include "model/run_time_error.h"
#include "screens/calculation/console_progress.h"
#include "screens/fault_report.h"

namespace quorvex::screens::calculation {
namespace {

// Runs an engine operation on the project. An arithmetic fault does not cost the user
// the project: its number is shown, a key awaited and the project put back exactly as
// it was. Returns false after a fault.
template <typename Operation>
bool runKeepingTheProject(App& app, Operation operation)
{
    const auto kept = std::make_unique<model::Project>(app.project);
    try {
        operation();
        return true;
    } catch (const console::Interruption&) {
        // The program ends: what it keeps is the project before the calculation.
        app.project = *kept;
        throw;
    } catch (const model::RunTimeError& error) {
        reportFault(app.console, error.number(), faultAdvice(error.number()));
        app.project = *kept;
        return false;
    }
}

void showFailure(console::Console& console)
{
    console.locate(8, 12);
    console.setColor(black, lightRed);
    console.printText(" CAN'T COMPUTE DATA! ", true);
    console.beep();
    console.locate(12, 46);
    // The value typed is not used.
    console.inputNumber(" ARE REVENUES TO LOW");
}

void refuse(console::Console& console, int row, int column, Colour background, const char* message)
{
    console.printAt(row, column, black, background, message);
    console.beep();
}

}  // namespace

Route runCalculationScreen(App& app)
{
    console::Console& console = app.console;
    model::Project& project = app.project;
    if (app.session.dataState == DataState::noProject) {
        console.clearScreen();
        refuse(console, 2, 3, red, " NO DATA TO COMPUTE * * ");
        return Route::commandBar;
    }
    app.dropOutputReturnPoints();
    ConsoleProgress progress(console);
    // The program takes the project as the calculation leaves it: the life-cycle prices,
    // the capitalized investment, a derived equity, the run tables and the final pass.
    const auto result = std::make_unique<engine::Result>();
    if (!runKeepingTheProject(app,
                              [&] { *result = engine::calculate(project, engine::carriedFrom(project), progress); }))
        return Route::commandBar;
    project = result->calculated;
    switch (result->outcome) {
    case engine::CalculationOutcome::finished:
        app.session.entryMode = EntryMode::itemOrPass;
        console.clearScreen();
        console.beep();
        return Route::printMenu;
    case engine::CalculationOutcome::failed:
        app.session.entryMode = EntryMode::itemOrPass;
        showFailure(console);
        return Route::commandBar;
    // The analysis-mode selection in editing mode, then the data inputs screen.
    case engine::CalculationOutcome::needsMode: app.session.entryMode = EntryMode::editing; return Route::analysisMode;
    }
    return Route::commandBar;
}

Route runRefreshPass(App& app)
{
    model::Project& project = app.project;
    if (app.session.dataState == DataState::noProject) {
        refuse(app.console, 2, 1, lightRed, " N O   D A T A   *  * ");
        return Route::commandBar;
    }
    const bool passed = runKeepingTheProject(app, [&] { engine::refreshTables(project); });
    if (!passed) return Route::commandBar;
    app.dropOutputReturnPoints();
    app.session.entryMode = EntryMode::itemOrPass;
    return Route::dataInputs;
}

}  // namespace quorvex::screens::calculation
