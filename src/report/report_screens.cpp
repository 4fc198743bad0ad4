/*
 * Routes the user between the print menu, the output screen and the report runs, with the project
 * in the app as the shared state. The menu loops until a choice yields a route, and opening the
 * output screen prepares the report values before its first page is shown. Both entries refuse a
 * project whose dataState is 1.
 */
#include "report/report_screens.h"

#include "report/output_screen.h"
#include "report/print_menu.h"
#include "report/report_run.h"
#include "report/report_values.h"

namespace quorvex::report {
namespace {

// The refusal of the views without a project in memory.
shell::Route refuseNoData(shell::App& app, int background)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.locate(2, 3);
    console.setColor(0, background);
    console.printText(" NO DATA TO PRINT * * ");
    console.beep();
    return shell::Route::commandBar;
}

constexpr int red = 4;
constexpr int lightRed = 12;

}  // namespace

shell::Route showPrintMenu(shell::App& app)
{
    model::Project& project = app.project;
    for (;;) {
        app.console.clearScreen();
        project.keyIn = "";
        if (project.dataState == 1) return refuseNoData(app, lightRed);
        switch (choosePrintDestination(app)) {
        case PrintDestination::commandBar: app.wipe(); return shell::Route::commandBar;
        case PrintDestination::screen: app.console.clearScreen(); return shell::Route::outputScreen;
        case PrintDestination::printer:
            app.console.clearScreen();
            // A run that returns false falls back to the menu, which the next pass of the loop
            // draws afresh.
            if (runPrinterReport(app)) return finishReport(app);
            break;
        case PrintDestination::disk: {
            const std::optional<ReportForm> form = chooseDiskFileType(app);
            // Leaving the file type choice returns to the menu, while leaving the file name below
            // goes to the command bar.
            if (!form) break;
            if (!askReportFileName(app)) {
                app.wipe();
                return shell::Route::commandBar;
            }
            if (runDiskReport(app, *form)) return finishReport(app);
            break;
        }
        }
    }
}

shell::Route openOutputScreen(shell::App& app)
{
    model::Project& project = app.project;
    if (project.dataState == 1) return refuseNoData(app, red);
    prepareReportValues(project);
    project.windowFirst = project.firstShownPeriod;
    project.reinvestmentRate = project.simReinvestmentRate;
    return runOutputScreen(app, OutputPage::revenue);
}

shell::Route resumeOutputScreen(shell::App& app)
{
    // Prepares no values and leaves the period window alone, so the page comes back with what the
    // project holds.
    return runOutputScreen(app, static_cast<OutputPage>(static_cast<int>(app.project.outputPage)));
}

}  // namespace quorvex::report
