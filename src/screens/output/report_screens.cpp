/*
 * Ties the print menus, the report run and the output screen together as routes. The print menu
 * loops: a finished report, a refusal or "/" leads to the command bar, the screen choice leads to
 * the output screen, and a declined step shows the menu again. Opening the output screen prepares
 * the project's values and resets the window, while resuming does neither. Both ways in check that
 * a project is in memory before they use its values.
 */
#include "screens/output/report_screens.h"

#include "report/printer_destination.h"
#include "report/report_values.h"
#include "screens/output/output_screen.h"
#include "screens/output/print_menu.h"
#include "screens/output/report_run.h"
#include "screens/shown_title.h"
#include "text/cp437.h"

namespace quorvex::screens::output {
namespace {

// The refusal of the views without a project in memory.
Route refuseNoData(App& app, Colour background)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.locate(2, 3);
    console.setColor(black, background);
    console.printText(" NO DATA TO PRINT * * ");
    console.beep();
    return Route::commandBar;
}

// A printer that the spooler lacks is refused before the report starts, on a screen of
// its own that nothing scrolls; after a key the command bar comes on a cleared screen.
Route refuseMissingPrinter(App& app, const report::NoPrinter& refusal)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.drawFrame();
    console.printAt(2, 3, black, lightRed, " NO PRINTER * * ");
    constexpr int column = 3;
    // The printer's name comes from the environment, in UTF-8.
    console.printAt(4, column, brightWhite, black, shownTitle(text::toCp437(refusal.what), column));
    console.printAt(5, column, shownTitle(text::toCp437(refusal.advice), column));
    console.printAt(7, column, yellow, black, "Press any key to continue...");
    console.beep();
    console.waitKey();
    console.clearScreen();
    return Route::commandBar;
}

}  // namespace

Route showPrintMenu(App& app)
{
    // A new round starts when the ready question is declined or the disk key names no form; the
    // screen is cleared and the menu drawn afresh.
    for (;;) {
        app.console.clearScreen();
        app.session.keyIn = "";
        if (app.session.dataState == DataState::noProject) return refuseNoData(app, lightRed);
        switch (choosePrintDestination(app)) {
        case PrintDestination::commandBar: app.wipe(); return Route::commandBar;
        case PrintDestination::screen: app.console.clearScreen(); return Route::outputScreen;
        case PrintDestination::printer:
            // An empty answer means the printer can be used. Asking here keeps a missing printer
            // from reaching the ready question.
            if (const auto refusal = report::whyNoPrinter()) return refuseMissingPrinter(app, *refusal);
            app.console.clearScreen();
            if (runPrinterReport(app)) return finishReport(app);
            break;
        case PrintDestination::disk: {
            const std::optional<report::ReportForm> form = chooseDiskFileType(app);
            // This break leaves the switch, not the loop, so a wrong key returns to the PRINT TO
            // menu, whereas "/" at the name prompt leaves for the command bar.
            if (!form) break;
            if (!askReportFileName(app)) {
                app.wipe();
                return Route::commandBar;
            }
            if (runDiskReport(app, *form)) return finishReport(app);
            break;
        }
        }
    }
}

Route openOutputScreen(App& app)
{
    model::Project& project = app.project;
    if (app.session.dataState == DataState::noProject) return refuseNoData(app, red);
    project = report::preparedForViews(project);
    // The window starts again at the first shown period; resumeOutputScreen leaves windowFirst
    // alone, so the user's place is kept.
    app.session.windowFirst = app.session.firstShownPeriod;
    // This replaces the rate that preparedForViews left. The comparison for unsaved changes puts
    // savedReinvestmentRate back first, so the replacement does not count as a change by the user.
    project.reinvestmentRate = project.simReinvestmentRate;
    return runOutputScreen(app, OutputPage::revenue);
}

Route resumeOutputScreen(App& app)
{
    // outputPage must hold the number of an OutputPage value, since the cast takes it as it is.
    return runOutputScreen(app, static_cast<OutputPage>(static_cast<int>(app.session.outputPage)));
}

}  // namespace quorvex::screens::output
