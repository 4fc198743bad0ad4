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
    static constexpr std::array<std::string_view, 9> separators = {"/", "\\", ";", "-", "'", ",", ".", "[", "]"};
    return std::ranges::find(separators, name) != separators.end();
}

void showListing(console::Console& console, const files::Listing& listing)
{
    for (const std::string& entry : listing.entries) {
        const int column = console.screen().cursorColumn;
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
    model::Project& project = app.project;
    console::Console& console = app.console;
    project.dataState = model::DataState::project;
    console.clearScreen();
    project.errorContext = model::ErrorContext::listing;
    std::string pattern = project.fileSpec;
    if (pattern.empty()) {
        console.setColor(brightWhite, blue);
        console.locate(2, 1);
        console.printText("   dir *.DTA ", true);
        console.setColor(yellow, black);
        project.fileSpec = fallbackPattern;
        console.locate(4, 1);
        pattern = defaultPattern;
    } else {
        console.locate(1, 1);
    }
    console.printText(files::directoryLine(pattern, *app.fileSystem), true);
    // A listing that failed just before with this pattern would fail again and again:
    // this time the question follows at once, so the user can name another or leave.
    if (pattern != app.failedListing) {
        app.failedListing = pattern;
        showListing(console, files::listFiles(pattern, *app.fileSystem));
    }
    app.failedListing.clear();
    project.fileSpec = "";

    console.locate(18, 6);
    console.setColor(black, brightWhite);
    console.printText(" ANOTHER DRIVE OR FILE SPEC (Y/N)? ");
    project.keyIn = "";
    console.setColor(yellow, black);
    project.keyIn = console.waitKey();
    const bool printable = project.keyIn.size() == 1 && static_cast<unsigned char>(project.keyIn[0]) >= 32;
    console.printText(printable ? project.keyIn : "", true);
    console.newLine();
    console.newLine();

    if (text::isLetterKey(project.keyIn, 'Y')) {
        project.fileSpec = console.inputText("NEW DRIVE OR FILESPEC ([d:]\\xxx\\...\\xxx.DTA) : ");
        return Route::listProjectFiles;
    }
    if (text::isLetterKey(project.keyIn, 'N')) {
        console.locate(20, 20);
        project.fileName = console.inputText("SELECTION");
        project.fileChannel = projectFileChannel;
        return Route::loadProject;
    }
    console.clearScreen();
    return Route::listProjectFiles;
}

Route loadProject(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    if (isSeparatorName(project.fileName)) {
        console.clearScreen();
        return Route::commandBar;
    }
    project.errorContext = model::ErrorContext::load;
    if (project.fileName.empty()) return Route::listProjectFiles;

    // Read into a copy started afresh: nothing of another project survives the load,
    // and a file that fails part-way leaves the project in memory untouched.
    model::Project loaded = project;
    model::resetForLoad(loaded);
    files::loadProjectFile(project.fileName, *app.fileSystem, loaded);
    loaded.keyIn = "N";
    // The refresh pass that follows is part of the load: a file whose figures it cannot
    // compute is refused here, and the project in memory stays.
    model::Project refreshed = loaded;
    try {
        engine::refreshTables(refreshed);
    } catch (const model::RunTimeError& fault) {
        throw model::RunTimeError(fault.number(), std::string(faultAdvice(fault.number())));
    }
    keepUnsavedProject(app);
    project = std::move(loaded);
    app.dropOutputReturnPoints();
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
    if (project.dataState == model::DataState::noProject) {
        console.clearScreen();
        console.locate(2, 3);
        console.setColor(black, red);
        console.printText(" NO DATA TO SAVE * * ", true);
        console.beep();
        console.setColor(yellow, black);
        return Route::commandBar;
    }
    do {
        project.errorContext = model::ErrorContext::save;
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
        project.fileName = console.inputText("DATA I.D.");
        console.newLine();
        console.clearScreen();
    } while (project.fileName.empty());
    if (project.fileName == "/") {
        app.wipe();
        return Route::commandBarRestoring;
    }

    project.fileChannel = projectFileChannel;
    files::saveProjectFile(project.fileName, *app.fileSystem, project);
    noteProjectSaved(app, project);

    console.clearScreen();
    console.locate(2, 51);
    console.setColor(black, red);
    console.printText(" DATA SAVED AS: " + project.fileName + " ", true);
    console.setColor(yellow, black);
    return Route::dataInputs;
}

}  // namespace quorvex::screens::project_files
