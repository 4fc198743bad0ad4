#include "screens/recovery.h"

#include <ctime>
#include <sstream>

#include "files/project_file.h"
#include "files/recovery_file.h"
#include "model/period_extension.h"
#include "model/run_time_error.h"
#include "text/cp437.h"

namespace quorvex::screens {
namespace {

// The project file text of the project as the user made it: its financing rates as
// entered, and its periods spread from the first-period values as the extension spreads
// them. What the program recomputes by itself is no change of the user's: a load whose
// file holds the spread figures with other last digits, or a pass that writes the
// divestment into the last period's new fixed assets (which the extension clears). ""
// for a project that no file could hold (a value that is not finite).
std::string savedForm(const model::Project& project)
{
    model::Project entered = project;
    entered.borrowingRate = entered.savedBorrowingRate;
    entered.reinvestmentRate = entered.savedReinvestmentRate;
    model::extendPeriods(entered);
    std::ostringstream text;
    try {
        files::writeProjectFile(entered, text);
    } catch (const model::RunTimeError&) {
        return "";
    }
    return text.str();
}

// A guided entry ended before its time frame leaves a project that no file reads back.
bool hasItsPeriods(const model::Project& project)
{
    const auto withinTables = [](float periods) { return periods >= 3 && periods <= model::maxPeriods; };
    return withinTables(project.analysisPeriods) && withinTables(project.projectLife);
}

// The title as a note names it: cut so that the note's words up to the recovery file's
// path fit the 80 columns of a terminal after the program's "quorvex: ", as the screens
// cut the title to their room.
std::string noteTitle(const std::string& title)
{
    constexpr std::size_t noteRoom = 80 - std::string_view("quorvex: the unsaved project \"\" is kept in ").size();
    return title.substr(0, noteRoom);
}

}  // namespace

void noteProjectSaved(App& app, const model::Project& asInItsFile) { app.savedProjectText = savedForm(asInItsFile); }

bool hasUnsavedChanges(const App& app)
{
    if (app.session.dataState == DataState::noProject) return false;
    const std::string now = savedForm(app.project);
    return now.empty() || now != app.savedProjectText;
}

void keepUnsavedProject(App& app)
{
    if (app.recoveryFolder.empty() || !hasUnsavedChanges(app)) return;
    const std::string title = "\"" + text::toUtf8(noteTitle(app.project.projectTitle)) + "\"";
    if (!hasItsPeriods(app.project)) {
        app.recoveryNotes.push_back("the unsaved project " + title + " had no time frame yet and was not kept");
        return;
    }
    try {
        const auto file =
            files::writeRecoveryFile(app.project, app.recoveryFolder, std::time(nullptr), *app.fileSystem);
        app.recoveryNotes.push_back("the unsaved project " + title + " is kept in " + file.string());
    } catch (const model::RunTimeError& error) {
        app.recoveryNotes.push_back("the unsaved project " + title + " could not be kept: " + error.what());
    }
}

void clearProjectAfterKeeping(App& app)
{
    keepUnsavedProject(app);
    app.clearProject();
    app.returnPoints.clear();
    noteProjectSaved(app, app.project);
}

}  // namespace quorvex::screens
