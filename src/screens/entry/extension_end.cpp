#include "screens/entry/extension_end.h"

#include "model/period_extension.h"
#include "screens/entry/finite_entry.h"

namespace quorvex::screens::entry {

Route extendAndContinue(App& app, const model::Project& beforeTheEntry)
{
    console::Console& console = app.console;
    const Session& session = app.session;
    const bool noProject = session.dataState == DataState::noProject;
    if (!noProject) model::extendPeriods(app.project);
    if (refuseNonFiniteEntry(app, beforeTheEntry)) return Route::dataInputs;
    if (noProject) {
        console.clearScreen();
        console.newLine();
        console.setColor(lightRed, black);
        console.printText(" N O   D A T A  *  *  ");
        console.setColor(yellow, black);
        console.beep();
        return Route::commandBar;
    }
    console.locate(2, 2);
    console.setColor(black, brightWhite);
    console.printText("  E X T E N S I O N S    R E C A L C U L A T E D  *  * ", true);
    console.setColor(yellow, black);
    if (session.entryMode > EntryMode::guided || session.keyIn == "E") return Route::dataInputs;
    // keyIn "N" (the cash-flow question answered N) asks for a pass that ends on the data
    // inputs screen. It runs with its initialisation: right after New the sensitivity
    // factors are still 0, and a pass without them divides by zero.
    if (session.keyIn == "N") return Route::refreshPass;
    return Route::curves;
}

}  // namespace quorvex::screens::entry
