/*
 * Lists project files, loads one and saves the project, each as a route that returns the next
 * route to take. The listing passes the user's choice on through the session: a pattern in
 * fileSpec leads back to the listing, a name in fileName leads to the loader. Loading works on
 * copies and replaces the project only after the file has been read and its tables computed. Load
 * and save both record the saved state against which later changes are measured. Each sets the
 * error context before it touches a file.
 */
#include "screens/project_files/file_screens.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/table_refresh.h"
#include "files/directory_listing.h"
#include "files/project_store.h"
#include "model/run_time_error.h"
#include "screens/fault_report.h"
#include "screens/recovery.h"
#include "screens/shown_title.h"
#include "text/letter_key.h"

namespace quorvex::screens::project_files {
namespace {

constexpr float projectFileChannel = 2;
constexpr const char* defaultPattern = "*.dta";
// The pattern that a failing default listing falls back to.
constexpr const char* fallbackPattern = "*.*";

// Typed at "SELECTION", each of these leads back to the command bar.
bool isSeparatorName(const std::string& name)
{
    // The whole name is compared, so "-" leads back but "A-B" is a file name. An empty name is not
    // in the list either; loadProject sends it to the listing.
    static constexpr std::array<std::string_view, 9> separators = {"/", "\\", ";", "-", "'", ",", ".", "[", "]"};
    return std::ranges::find(separators, name) != separators.end();
}

void showListing(console::Console& console, const files::Listing& listing)
{
    for (const std::string& entry : listing.entries) {
        const int column = console.screen().cursorColumn;
        // An entry that would pass the right edge starts a new line: with 80 columns, 18
        // characters at column 63 end at 80 and stay, but at 64 they wrap. At column 1 the entry
        // is printed whatever its length, as a new line would gain nothing.
        if (column > 1 && column + static_cast<int>(entry.size()) - 1 > console::screenColumns) console.newLine();
        console.printText(entry);
    }
    console.newLine();
    console.printNumber(static_cast<float>(listing.bytesFree));
    console.printText("Bytes free", true);
}

}  // namespace

Route listProjectFiles(App& app)
{
    console::Console& console = app.console;
    app.session.dataState = DataState::project;
    console.clearScreen();
    app.session.errorContext = ErrorContext::listing;
    // A copy is needed, because fileSpec is given the fallback below while this pass still lists
    // the default pattern.
    std::string pattern = app.session.fileSpec;
    if (pattern.empty()) {
        console.setColor(brightWhite, blue);
        console.locate(2, 1);
        console.printText("   dir *.DTA ", true);
        console.setColor(yellow, black);
        // Set before the listing is tried: if "*.dta" fails, fileSpec is left at "*.*" and the
        // next pass lists that. A listing that succeeds empties it again.
        app.session.fileSpec = fallbackPattern;
        console.locate(4, 1);
        pattern = defaultPattern;
    } else {
        console.locate(1, 1);
    }
    console.printText(files::directoryLine(pattern, *app.fileSystem), true);
    // A listing that failed just before with this pattern would fail again and again:
    // this time the question follows at once, so the user can name another or leave.
    if (pattern != app.failedListing) {
        // Noted before the call and cleared only after it returns, so a throw leaves the pattern
        // behind. If "*.*" fails after "*.dta", the pass after that finds it here and goes
        // straight to the question.
        app.failedListing = pattern;
        showListing(console, files::listFiles(pattern, *app.fileSystem));
    }
    app.failedListing.clear();
    app.session.fileSpec = "";

    console.locate(18, 6);
    console.setColor(black, brightWhite);
    console.printText(" ANOTHER DRIVE OR FILE SPEC (Y/N)? ");
    app.session.keyIn = "";
    console.setColor(yellow, black);
    app.session.keyIn = console.waitKey();
    // Only a single character from code 32 up is echoed; control codes and longer key strings
    // print an empty line. The cast keeps codes above 127 from counting as negative where char is
    // signed.
    const bool printable = app.session.keyIn.size() == 1 && static_cast<unsigned char>(app.session.keyIn[0]) >= 32;
    console.printText(printable ? app.session.keyIn : "", true);
    console.newLine();
    console.newLine();

    if (text::isLetterKey(app.session.keyIn, 'Y')) {
        // An empty answer leaves fileSpec empty, so the next pass lists the default pattern.
        app.session.fileSpec = console.inputText("NEW DRIVE OR FILESPEC ([d:]\\xxx\\...\\xxx.DTA) : ");
        return Route::listProjectFiles;
    }
    if (text::isLetterKey(app.session.keyIn, 'N')) {
        console.locate(20, 20);
        app.session.fileName = console.inputText("SELECTION");
        app.session.fileChannel = projectFileChannel;
        return Route::loadProject;
    }
    // Any other key lists again, with the default pattern because fileSpec was emptied above.
    console.clearScreen();
    return Route::listProjectFiles;
}

Route loadProject(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    if (isSeparatorName(app.session.fileName)) {
        console.clearScreen();
        return Route::commandBar;
    }
    app.session.errorContext = ErrorContext::load;
    if (app.session.fileName.empty()) return Route::listProjectFiles;

    // Read into a copy started afresh: nothing of another project survives the load,
    // and a file that fails part-way leaves the project in memory untouched.
    model::Project loaded = project;
    model::resetForLoad(loaded);
    files::loadProjectFile(app.session.fileName, *app.fileSystem, loaded);
    // The refresh pass that follows is part of the load: a file whose figures it cannot
    // compute is refused here, and the project in memory stays.
    model::Project refreshed = loaded;
    try {
        engine::refreshTables(refreshed);
    } catch (const model::RunTimeError& fault) {
        // The fault keeps its number but carries the advice text for that number as its message.
        throw model::RunTimeError(fault.number(), std::string(faultAdvice(fault.number())));
    }
    // This must come after every step that can refuse the file and before the assignment below,
    // which overwrites the project it is meant to keep.
    keepUnsavedProject(app);
    project = std::move(loaded);
    app.session.keyIn = "N";
    app.dropOutputReturnPoints();
    // The refreshed copy is noted, not the project just taken over, so that the figures computed
    // by the refresh pass do not look like changes made by the user.
    noteProjectSaved(app, refreshed);

    console.clearScreen();
    console.locate(1, 15);
    console.setColor(black, brightWhite);
    console.printText(" ** FILE DATA LOADED ** ");
    console.setColor(yellow, black);
    return Route::refreshPass;
}

Route saveProject(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    if (app.session.dataState == DataState::noProject) {
        console.clearScreen();
        console.locate(2, 3);
        console.setColor(black, red);
        console.printText(" NO DATA TO SAVE * * ", true);
        console.beep();
        console.setColor(yellow, black);
        return Route::commandBar;
    }
    // An empty name asks again, on a screen cleared at the end of the round; "/" ends the loop and
    // leaves without writing.
    do {
        app.session.errorContext = ErrorContext::save;
        console.drawFrame();
        console.locate(5, 6);
        console.setColor(brightWhite, black);
        console.printText(shownTitle(project.projectTitle, 6), true);
        console.locate(20, 6);
        console.setColor(brightWhite, black);
        console.printText("Append '.DTA' to filename to include in QUORVEX data listings", true);
        console.setColor(brightWhite, white);
        console.locate(12, 23);
        console.printText("        ", true);
        console.locate(12, 12);
        console.setColor(yellow, black);
        app.session.fileName = console.inputText("DATA I.D.");
        console.newLine();
        console.clearScreen();
    } while (app.session.fileName.empty());
    if (app.session.fileName == "/") {
        app.wipe();
        return Route::commandBarRestoring;
    }

    app.session.fileChannel = projectFileChannel;
    files::saveProjectFile(app.session.fileName, *app.fileSystem, project);
    // Noted only once the file is written: if the save throws, the project still counts as
    // unsaved.
    noteProjectSaved(app, project);

    console.clearScreen();
    console.locate(2, 51);
    console.setColor(black, red);
    // The name is shown and used exactly as typed. No ".DTA" is added, which is why the prompt
    // tells the user to append it.
    console.printText(" DATA SAVED AS: " + app.session.fileName + " ", true);
    console.setColor(yellow, black);
    return Route::dataInputs;
}

}  // namespace quorvex::screens::project_files
