/*
 * Directs each output page to its preparation and its drawing. preparePage has to run first: it
 * changes the project and the session, while drawOutputPage takes both as const and relies on the
 * window already being settled.
 */
#include "screens/output/output_pages.h"

#include "report/report_lines.h"
#include "screens/output/page_text.h"
#include "screens/output/period_pages.h"
#include "screens/output/summary_pages.h"
#include "text/cp437.h"

namespace quorvex::screens::output {
namespace {

using console::Console;

void drawFooter(Console& console)
{
    console.setColor(black, lightCyan);
    console.printAt(24, 1,
                    text::toCp437("║  USE ARROWS                'ESC' For Input Screen           '/' Command Bar  ║"));
    // The frame comes to 1 + 19 + 39 + 20 + 1 = 80 columns; a change to the title needs the repeat
    // counts adjusted.
    console.printAt(25, 1,
                    text::toCp437("╚" + report::repeated("═", 19) + "[ D A T A   O U T P U T   S C R E E N ]" +
                                  report::repeated("═", 20) + "╝"));
    console.setColor(yellow, black);
}

}  // namespace

void preparePage(model::Project& project, Session& session, OutputPage page)
{
    switch (page) {
    case OutputPage::summary:
        session.windowFirst = 1;
        project.reinvestmentRate = 0;
        break;
    case OutputPage::revenue:
    case OutputPage::cashFlow: settleWindow(project, session); break;
    case OutputPage::sensitivity: break;
    }
}

void drawOutputPage(Console& console, const model::Project& project, const Session& session, OutputPage page)
{
    switch (page) {
    case OutputPage::summary: drawSummaryPage(console, project); break;
    case OutputPage::revenue: drawRevenuePage(console, project, session); break;
    case OutputPage::cashFlow: drawCashFlowPage(console, project, session); break;
    case OutputPage::sensitivity: drawSensitivityPage(console, project); break;
    }
    // Drawn last because the period pages may clear the screen, which would wipe a footer drawn
    // earlier.
    drawFooter(console);
}

}  // namespace quorvex::screens::output
