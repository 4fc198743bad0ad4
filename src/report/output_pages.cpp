/*
 * Sends the chosen page to the function that draws it, then puts the same footer on rows 24 and
 * 25. The footer comes last, after the page's own drawing.
 */
#include "report/output_pages.h"

#include "console/cp437.h"
#include "report/page_text.h"
#include "report/period_pages.h"
#include "report/report_lines.h"
#include "report/summary_pages.h"

namespace quorvex::report {
namespace {

using console::Console;

void drawFooter(Console& console)
{
    console.setColor(0, 11);
    console.printAt(24, 1, console::toCp437("║  USE ARROWS                'ESC' For Input Screen           '/' Command Bar  ║"));
    // The title has 39 characters, so 19 and 20 bars with the two corners fill 80 columns.
    console.printAt(25, 1,
            console::toCp437("╚" + repeated("═", 19) + "[ D A T A   O U T P U T   S C R E E N ]" + repeated("═", 20) + "╝"));
    // Later text takes this color, not the footer's.
    console.setColor(yellow, 0);
}

}  // namespace

void drawOutputPage(Console& console, model::Project& project, OutputPage page)
{
    switch (page) {
    case OutputPage::summary: drawSummaryPage(console, project); break;
    case OutputPage::revenue: drawRevenuePage(console, project); break;
    case OutputPage::cashFlow: drawCashFlowPage(console, project); break;
    case OutputPage::sensitivity: drawSensitivityPage(console, project); break;
    }
    drawFooter(console);
}

}  // namespace quorvex::report
