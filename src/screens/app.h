// Everything the screens share: the console, the one project, the flow state of the
// session, the return points of the command bar and the error being handled. Passed to
// every screen explicitly.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "files/file_system.h"
#include "model/project.h"
#include "screens/colours.h"
#include "screens/route.h"
#include "screens/session.h"

namespace quorvex::screens {

struct App {
    explicit App(console::Console& screenConsole) : console(screenConsole) {}

    console::Console& console;
    model::Project project;
    Session session;
    // Screens that opened the command bar and wait to be resumed by Esc there, the
    // most recent last.
    std::vector<Route> returnPoints;
    // The run-time error number that the error handler reports, and what failed.
    int pendingError = 0;
    std::string pendingErrorDetail;
    // The file system of the project files and the listing; tests put in their own.
    files::FileSystem* fileSystem = &files::hostFileSystem();
    // The pattern whose listing failed last: the listing that the error handler starts
    // again with the same pattern shows the question at once instead of failing again.
    std::string failedListing;
    // The project as it was last loaded or saved, in its file's form, to tell whether
    // the project in memory has unsaved changes (see shell/recovery.h).
    std::string savedProjectText;
    // Where projects with unsaved changes are kept before they are lost; none when
    // empty (the tests' default; the program sets the user's folder).
    std::filesystem::path recoveryFolder;
    // The recovery files written and the recoveries that failed, one line each, for the
    // program to tell when it has given the terminal back.
    std::vector<std::string> recoveryNotes;

    // The project cleared (every number 0, every text "") with the flow state: the state
    // after start-up, New, Quit and an error restart.
    void clearProject()
    {
        model::clearProject(project);
        session = Session{};
    }

    // The wipe between screens at the session's wink rate. The first three wipes only
    // clear; the fourth sets a wink rate of 800 when none is set and animates, and the
    // next two animated wipes tell how to make them faster.
    void wipe();

    // Leaves a return point that Esc at the command bar resumes. Older return points are
    // dropped beyond a few, so that a user who keeps leaving screens for the command bar
    // never grows the list without bound.
    void leaveReturnPoint(Route resume)
    {
        constexpr std::size_t returnPointLimit = 16;
        if (returnPoints.size() == returnPointLimit) returnPoints.erase(returnPoints.begin());
        returnPoints.push_back(resume);
    }

    // Forgets the return points into the output screen: after a load, New, an edit or
    // a new calculation its pages would show figures that no longer hold.
    void dropOutputReturnPoints() { std::erase(returnPoints, Route::outputScreenResume); }
};

}  // namespace quorvex::screens
