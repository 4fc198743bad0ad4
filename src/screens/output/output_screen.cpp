/*
 * Runs the key loop of the results screen. The current page is a local variable, the window start
 * lives in the session, and the show lambda prepares and draws the page after a change. Leaving by
 * "/" saves the page in the session together with a return point; leaving by Esc does not.
 */
#include "screens/output/output_screen.h"

#include "console/keys.h"

namespace quorvex::screens::output {
namespace {

namespace keys = console::keys;

// One step of the window, kept within the analysis.
void moveWindow(const model::Project& project, Session& session, float step)
{
    session.windowFirst += step;
    // With 10 periods, a step right from 6 gives 7; 7 + 4 is over 10, so the window goes back to
    // 6.
    if (session.windowFirst + 4 > project.analysisPeriods) session.windowFirst -= 1;
    if (session.windowFirst < 1) session.windowFirst += 1;
    // With fewer than four periods the two corrections above can leave the window at
    // period 0; it stays at period 1 instead.
    if (session.windowFirst < 1) session.windowFirst = 1;
}

OutputPage pageBelow(OutputPage page)
{
    switch (page) {
    case OutputPage::summary: return OutputPage::revenue;
    case OutputPage::revenue: return OutputPage::cashFlow;
    case OutputPage::cashFlow: return OutputPage::sensitivity;
    case OutputPage::sensitivity: return OutputPage::summary;
    }
    return OutputPage::summary;
}

OutputPage pageAbove(OutputPage page)
{
    switch (page) {
    case OutputPage::summary: return OutputPage::sensitivity;
    case OutputPage::revenue: return OutputPage::summary;
    case OutputPage::cashFlow: return OutputPage::revenue;
    case OutputPage::sensitivity: return OutputPage::cashFlow;
    }
    return OutputPage::summary;
}

}  // namespace

Route runOutputScreen(App& app, OutputPage page)
{
    model::Project& project = app.project;
    Session& session = app.session;
    console::Console& console = app.console;
    const auto show = [&] {
        preparePage(project, session, page);
        drawOutputPage(console, project, session, page);
    };
    show();
    for (;;) {
        const std::string key = console.waitKey();
        if (key == keys::left || key == keys::right) {
            // The step counts even on the summary page, which is not redrawn: windowFirst goes
            // from 1 to 2, and Down then opens the revenue page at period 2. From the sensitivity
            // page the step is lost, because preparing the summary sets the window back to 1.
            moveWindow(project, session, key == keys::right ? 1.0f : -1.0f);
            // The summary page has no window; the sensitivity page gives way to it.
            if (page == OutputPage::summary) continue;
            if (page == OutputPage::sensitivity) page = OutputPage::summary;
            show();
        } else if (key == keys::up || key == keys::down) {
            console.clearScreen();
            page = key == keys::down ? pageBelow(page) : pageAbove(page);
            show();
        } else if (key == "/") {
            app.wipe();
            console.locate(14, 24);
            console.setColor(yellow, black);
            console.printText(" 'Esc' to return output screen");
            // Stored as the enum's position, 0 for the summary to 3 for the sensitivity page, so
            // reordering OutputPage changes what a saved number means.
            session.outputPage = static_cast<float>(page);
            app.leaveReturnPoint(Route::outputScreenResume);
            return Route::commandBarRestoring;
        } else if (key == keys::escape) {
            session.keyIn = "";
            app.wipe();
            return Route::dataInputs;
        }
    }
}

}  // namespace quorvex::screens::output
