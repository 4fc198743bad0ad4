/*
 * Drives the program as a flat loop: runRoute calls the screen for a route, and the route it
 * returns is the next one run. As each screen returns before the next starts, the call stack does
 * not grow however long the session lasts. A run-time error unwinds the screen that threw it and
 * becomes a route like the others.
 */
#include "shell/screen_loop.h"

#include "engine/calculation_screen.h"
#include "engine/controls_screen.h"
#include "entry/curves_screen.h"
#include "entry/data_inputs_screen.h"
#include "entry/guided_entry.h"
#include "entry/item_entry.h"
#include "entry/labels_screen.h"
#include "files/file_screens.h"
#include "model/run_time_error.h"
#include "report/report_screens.h"
#include "shell/command_bar.h"
#include "shell/error_handler.h"
#include "shell/start_up.h"

namespace quorvex::shell {

Route runRoute(Route route, App& app)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // Route added without a case.
    switch (route) {
    case Route::end: return Route::end;
    case Route::startUp: return startUp(app);
    case Route::restart: return restart(app);
    case Route::dataInputs: return entry::showDataInputs(app);
    case Route::commandBar: return openCommandBar(app);
    case Route::commandBarRestoring: return openCommandBarRestoring(app);
    case Route::newProject: return startNewProject(app);
    case Route::quit: return quitProgram(app);
    case Route::listProjectFiles: return files::listProjectFiles(app);
    case Route::loadProject: return files::loadProject(app);
    case Route::saveProject: return files::saveProject(app);
    case Route::calculation: return engine::runCalculationScreen(app);
    case Route::refreshPass: return engine::runRefreshPass(app);
    case Route::printMenu: return report::showPrintMenu(app);
    case Route::outputScreen: return report::openOutputScreen(app);
    case Route::outputScreenResume: return report::resumeOutputScreen(app);
    case Route::handleError: return handleError(app);
    case Route::guidedEntry: return entry::runGuidedEntry(app);
    case Route::labels: return entry::showLabels(app);
    case Route::controls: return engine::controlsMenu(app);
    case Route::curves: return entry::offerCurves(app);
    case Route::lineNumberPrompt: return entry::askLineNumber(app);
    case Route::itemEntry: return entry::enterChosenItem(app);
    case Route::analysisMode: return entry::selectAnalysisMode(app);
    }
    // Reached only by a value with no case above; it ends the program.
    return Route::end;
}

void runProgram(App& app, Route first)
{
    Route next = first;
    while (next != Route::end) {
        // The try is inside the loop so that the loop survives an error. Other exception types
        // pass through to the caller, and a run-time error thrown by the handler itself runs the
        // handler again.
        try {
            next = runRoute(next, app);
        } catch (const model::RunTimeError& error) {
            // Stored before the handler's turn, since the exception is gone once this block ends.
            app.pendingError = error.number();
            app.pendingErrorDetail = error.what();
            next = Route::handleError;
        }
    }
}

}  // namespace quorvex::shell
