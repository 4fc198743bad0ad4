/*
 * Draws the command bar over whatever the screen shows, waits for a command key and turns it into
 * the Route that the screen loop runs next. The raw key stays in session.keyIn, where the next
 * screen can read it. New and Quit come back here as routes of their own: both wipe, keep and
 * clear the project, then go to the guided entry or the exit screen. Esc instead takes the newest
 * entry of app.returnPoints.
 */
#include "screens/shell/command_bar.h"

#include <cctype>

#include "screens/recovery.h"
#include "screens/shell/title_screens.h"
#include "text/letter_key.h"

namespace quorvex::screens::shell {
namespace {

void drawCommandBar(console::Console& console)
{
    console.locate(22, 1);
    console.setColor(green, black);
    console.printText(std::string(78, '\xCD'), true);
    console.locate(22, 1);
    console.setColor(black, lightGreen);
    console.printText("[$=$]", true);
    console.locate(22, 76);
    console.printText("[$=$]");
    console.locate(23, 1);
    console.setColor(white, black);
    console.printText("  New.dta   Old.dta   Save.dta   Data.Inputs   Labels   Etc   Calc   Prn   Quit  ");
    console.setColor(lightCyan, black);
    // Columns of the initials in the text above: two blanks put N at 3, and "New.dta" with three
    // blanks puts O at 13. Changing a word shifts every column after it.
    constexpr struct {
        int column;
        char letter;
    } letters[] = {{3, 'N'}, {13, 'O'}, {23, 'S'}, {34, 'D'}, {48, 'L'}, {57, 'E'}, {63, 'C'}, {70, 'P'}, {76, 'Q'}};
    for (const auto& mark : letters) {
        console.locate(23, mark.column);
        console.printText(std::string(1, mark.letter));
    }
}

}  // namespace

Route openCommandBar(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    app.session.keyIn = "";
    app.session.entryMode = EntryMode::guided;
    drawCommandBar(console);
    model::applyRateRule(project);
    console.drawFrame();
    for (;;) {
        app.session.keyIn = console.waitKey();
        // Also keeps keyIn[0] below from being read when the key is empty.
        if (app.session.keyIn.size() != 1) continue;
        const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(app.session.keyIn[0])));
        switch (key) {
        // No wipe here, nor for Q: startNewProject and quitProgram do their own.
        case 'N': return Route::newProject;
        case 'O': app.wipe(); return Route::listProjectFiles;
        case 'S': app.wipe(); return Route::saveProject;
        case 'D': app.wipe(); return Route::dataInputs;
        case 'L': app.wipe(); return Route::labels;
        case 'E': app.wipe(); return Route::controls;
        case 'P': app.wipe(); return Route::printMenu;
        case '\x1B': {
            // Esc with no screen waiting to be resumed leaves the bar waiting.
            if (app.returnPoints.empty()) continue;
            app.wipe();
            app.session.dataState = DataState::resumed;
            // Last in, first out: the entry is removed as it is used, so a second Esc resumes the
            // one before it.
            const Route resume = app.returnPoints.back();
            app.returnPoints.pop_back();
            return resume;
        }
        case 'C':
            app.wipe();
            model::setForCalcKey(project);
            return Route::calculation;
        case 'Q': return Route::quit;
        default: continue;
        }
    }
}

Route openCommandBarRestoring(App& app)
{
    // Must come first, because the plain entry applies the rate rule to the project's rates.
    model::restoreEnteredRates(app.project);
    return openCommandBar(app);
}

Route startNewProject(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    app.wipe();
    clearProjectAfterKeeping(app);
    app.session.dataState = DataState::project;
    app.session.keyIn = "1";
    console.locate(2, 6);
    console.setColor(brightWhite, blue);
    console.printText(" YOU ARE STARTING A NEW DATA FILE *  *  * ", true);
    console.setColor(yellow, black);
    model::applyDefaults(project);
    // Noted after the defaults are set, so that they do not count as unsaved changes.
    noteProjectSaved(app, project);
    return Route::guidedEntry;
}

Route quitProgram(App& app)
{
    console::Console& console = app.console;
    app.wipe();
    // Done before the key is read, so R also returns to an emptied project; Route::restart relies
    // on this and does not clear.
    clearProjectAfterKeeping(app);
    showExitScreen(console);
    app.session.exitKey = console.waitKey();
    if (text::isLetterKey(app.session.exitKey, 'R')) {
        console.clearScreen();
        return Route::restart;
    }
    app.wipe();
    console.setColor(brightWhite, black);
    return Route::end;
}

}  // namespace quorvex::screens::shell
