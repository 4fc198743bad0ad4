#include "entry/data_inputs_screen.h"

namespace quorvex::entry {

shell::Route showDataInputs(shell::App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    project.entryMode = 5;
    project.editItem = 0;
    if (project.beginningInvestment < 500) {
        console.locate(2, 57);
        console.setColor(0, 12);
        console.printText(" WARNING:INVEST= $");
        console.printNumber(project.beginningInvestment, true);
    }
    if (project.dataState == 1) {
        console.locate(10, 40);
        console.printText(" *  *  NO DATA *  * ");
    }
    // The inputs themselves are still to be drawn; the command bar follows.
    return shell::Route::commandBar;
}

}  // namespace quorvex::entry
