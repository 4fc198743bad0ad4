#include "screens/shell/error_handler.h"

#include "model/run_time_error.h"
#include "screens/recovery.h"
#include "text/cp437.h"

namespace quorvex::screens::shell {
namespace {

bool isNameError(int number)
{
    return number == model::errorNumber::fileNotFound || number == model::errorNumber::badFileName ||
           number == model::errorNumber::pathNotFound;
}

// The screen of the file operation under way, or Route::restart when there is none.
Route resumeRoute(float errorContext)
{
    if (errorContext == ErrorContext::save) return Route::saveProject;
    if (errorContext == ErrorContext::load || errorContext == ErrorContext::listing) return Route::listProjectFiles;
    if (errorContext == ErrorContext::printing || errorContext == ErrorContext::reportFile) return Route::commandBar;
    return Route::restart;
}

void waitForKey(console::Console& console)
{
    console.printText("Press any key to continue...", true);
    console.waitKey();
}

Route restartEmpty(App& app)
{
    clearProjectAfterKeeping(app);
    return Route::restart;
}

}  // namespace

Route handleError(App& app)
{
    console::Console& console = app.console;
    const float errorContext = app.session.errorContext;
    const Route resume = resumeRoute(errorContext);
    console.newLine();
    console.printNumber(static_cast<float>(app.pendingError));
    if (isNameError(app.pendingError)) {
        console.newLine();
        console.beep();
        console.setColor(brightWhite, black);
        console.printText("Bad file name or file not found", true);
        waitForKey(console);
        if (resume != Route::restart) return resume;
        console.printText("error -- ");
        console.printNumber(errorContext);
        console.printText("  **restart", true);
        return restartEmpty(app);
    }
    console.printText("unknown error", true);
    if (resume == Route::restart) return restartEmpty(app);
    // A file operation failed for another reason (a full disk, a file that ends early
    // or holds no project): say what failed and resume there with the project kept.
    console.setColor(brightWhite, black);
    console.printText(text::toCp437(app.pendingErrorDetail), true);
    waitForKey(console);
    return resume;
}

}  // namespace quorvex::screens::shell
