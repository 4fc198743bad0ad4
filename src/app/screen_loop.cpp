/*
 * Drives the program as a chain of routes: runRoute calls the screen of a route, and the route it
 * returns is the next one runProgram runs. Screens thus do not call one another from here, and the
 * stack does not grow with the session. What has to outlast a screen travels in the shared app, as
 * a run-time error does on its way to the error handler.
 */
#include "app/screen_loop.h"

#include "model/run_time_error.h"
#include "screens/calculation/calculation_screen.h"
#include "screens/calculation/controls_screen.h"
#include "screens/entry/curves_screen.h"
#include "screens/entry/data_inputs_screen.h"
#include "screens/entry/guided_entry.h"
#include "screens/entry/item_entry.h"
#include "screens/entry/labels_screen.h"
#include "screens/output/report_screens.h"
#include "screens/project_files/file_screens.h"
#include "screens/recovery.h"
#include "screens/shell/command_bar.h"
#include "screens/shell/error_handler.h"
#include "screens/shell/start_up.h"

namespace quorvex::app {

// The loop runs every screen: their namespaces are read here as the screens' own.
using namespace screens;

Route runRoute(Route route, App& app)
{
    switch (route) {
    // runProgram stops before it would pass this route; the case answers a direct caller.
    case Route::end: return Route::end;
    case Route::startUp: return shell::startUp(app);
    case Route::restart: return shell::restart(app);
    case Route::dataInputs: return entry::showDataInputs(app);
    case Route::commandBar: return shell::openCommandBar(app);
    case Route::commandBarRestoring: return shell::openCommandBarRestoring(app);
    case Route::newProject: return shell::startNewProject(app);
    case Route::quit: return shell::quitProgram(app);
    case Route::listProjectFiles: return project_files::listProjectFiles(app);
    case Route::loadProject: return project_files::loadChosenFile(app);
    case Route::saveProject: return project_files::saveProject(app);
    case Route::calculation: return calculation::runCalculationScreen(app);
    case Route::refreshPass: return calculation::runRefreshPass(app);
    case Route::printMenu: return output::showPrintMenu(app);
    case Route::outputScreen: return output::openOutputScreen(app);
    case Route::outputScreenResume: return output::resumeOutputScreen(app);
    case Route::handleError: return shell::handleError(app);
    case Route::guidedEntry: return entry::runGuidedEntry(app);
    case Route::labels: return entry::showLabels(app);
    case Route::controls: return calculation::controlsMenu(app);
    case Route::curves: return entry::offerCurves(app);
    case Route::lineNumberPrompt: return entry::askLineNumber(app);
    case Route::itemEntry: return entry::enterChosenItem(app);
    case Route::analysisMode: return entry::selectAnalysisMode(app);
    }
    // Reached only with a value that is none of the routes above; it ends the loop.
    return Route::end;
}

int runProgram(App& app, Route first)
{
    Route next = first;
    while (next != Route::end) {
        try {
            next = runRoute(next, app);
        } catch (const model::RunTimeError& error) {
            // The exception is gone once the next screen runs, so its number and text are left in
            // the app for the handler. An error thrown by the handler itself comes back here too
            // and replaces them.
            app.pendingError = error.number();
            app.pendingErrorDetail = error.what();
            next = Route::handleError;
        } catch (const console::Interruption& interruption) {
            // Done here, while the app still holds the project; the caller destroys it soon after
            // the status is returned. Other exceptions are not caught in this loop and leave
            // runProgram.
            keepUnsavedProject(app);
            return interruption.exitStatus();
        }
    }
    return 0;
}

}  // namespace quorvex::app
