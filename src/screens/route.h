// Where control goes next. Every screen returns the route to the one that follows;
// the screen loop runs them one after another, so no screen calls another.
#pragma once

namespace quorvex::screens {

enum class Route {
    end,                  // the program ends
    startUp,              // arm, clear, title screens, defaults
    restart,              // start-up without clearing (exit screen, error handler)
    dataInputs,           // the data inputs screen
    commandBar,           // the plain entry of the command bar
    commandBarRestoring,  // the entry that first restores the entered rates
    newProject,           // "New.dta"
    quit,                 // "Quit" and the exit screen
    listProjectFiles,     // "Old.dta": the directory listing
    loadProject,          // the loader, with fileName chosen
    saveProject,          // "Save.dta"
    calculation,          // "Calc": a whole calculation
    refreshPass,          // a table refresh pass (after a load), ending on the data inputs screen
    printMenu,            // the PRINT TO menu
    outputScreen,         // the data output screen, opened from the PRINT TO menu
    outputScreenResume,   // the data output screen, resumed by Esc at the command bar
    handleError,          // the error handler, for the error in App::pendingError
    guidedEntry,          // the guided entry of a new project, from its title step
    labels,               // "Labels": the line labels screen
    controls,             // "Etc": the controls menu
    curves,               // the learning and market-entry curves
    lineNumberPrompt,     // the data inputs screen's item choice; the period strip's return point
    itemEntry,            // the entry step of the data inputs item chosen (editItem)
    analysisMode,         // the analysis-mode selection in editing mode, then the data inputs screen
};

}  // namespace quorvex::screens
