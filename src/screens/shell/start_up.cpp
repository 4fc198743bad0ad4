#include "screens/shell/start_up.h"

#include "screens/recovery.h"
#include "screens/shell/title_screens.h"

namespace quorvex::screens::shell {

Route startUp(App& app)
{
    app.clearProject();
    app.returnPoints.clear();
    noteProjectSaved(app, app.project);
    return restart(app);
}

Route restart(App& app)
{
    model::Project& project = app.project;
    app.session.winkRate = 0;
    showTitleScreens(app.console);
    app.wipe();
    app.session.keyIn = "";
    app.session.dataState = DataState::noProject;
    app.session.fileSpec = "";
    model::applyDefaults(project);
    noteProjectSaved(app, project);
    // With keyIn "" the defaults lead to the data inputs screen, which with no project
    // opens the command bar.
    return Route::dataInputs;
}

}  // namespace quorvex::screens::shell
