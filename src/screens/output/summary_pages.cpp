/*
 * Paints the two pages that show a project's totals instead of its periods. Each page clears the
 * screen, draws the frame and a status line in row 1, then places captions and figures at fixed
 * rows and columns. The project is only read, so its report values must be ready beforehand. Many
 * figures continue from where the cursor was left, so the order of the prints within a row
 * matters.
 */
#include "screens/output/summary_pages.h"

#include <string>

#include "report/report_values.h"
#include "screens/output/page_text.h"
#include "screens/shown_title.h"

namespace quorvex::screens::output {

using console::Console;
using model::Project;

void drawSummaryPage(Console& console, const Project& project)
{
    console.clearScreen();
    console.drawFrame();
    console.setColor(black, brightWhite);
    // This dotted band is laid down first and the title is printed over it from the same column,
    // so the dots show only beyond the title's end. Swapping the two would wipe out the title.
    console.printAt(2, 3, "  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ");
    console.setColor(black, lightGreen);
    console.locate(1, 42);
    printStatus(console, project, "<", ">");
    console.setColor(black, brightWhite);
    console.printAt(2, 3, shownTitle(project.projectTitle, 3));
    console.setColor(black, lightCyan);
    console.locate(3, 3);
    // The three tests are independent and each label continues at the cursor, so several analyses
    // can stand side by side in row 3. The life-cycle label also needs a nonzero runRate[1].
    if (project.modeRateOfReturn > 0) console.printText(" RATE-OF-RETURN ANALYSIS ");
    if (project.runRate[1] != 0 && project.modeLifeCycle > 0)
        printUsing(console, " LIFE-CYCLE ANALYSIS: TLC = $#########,.", project.totalLifeCycleCost);
    if (project.modePresentValue > 0) console.printText(" CAPITALIZED PRESENT VALUE ANALYSIS ");

    console.setColor(yellow, black);
    printPictureAt(console, 5, 15, "F.ASSET INVEST.  =$#########,.", project.beginningInvestment);
    printPictureAt(console, 6, 15, "WORKING CAPITAL  =$#########,.", project.initialWorkingCapital);
    printPictureAt(console, 7, 15, "TOTAL INVEST.    =$#########,.", project.totalInitialInvestment);
    console.locate(8, 15);
    // The equity is held as text, and readBack supplies the number that the picture needs.
    printUsing(console, "INITIAL EQUITY   =$#########,.", report::readBack(project.initialEquityText));
    console.locate(9, 15);
    printUsing(console, "ENDING EQUITY    =$#########,.", report::readBack(project.endingEquityThousandsText));
    // The ending equity is held in thousands, so a text of 2500 stands for 2.5 million and is
    // marked with K.
    console.printText("K");
    printPictureAt(console, 10, 15, "T.DEPRECIATION   =$#########,.", project.depreciationTotal);
    // The rate sits inside the caption, so the line starts at column 11 instead of 15. The caption
    // fills columns 11 to 30 and ")=$" puts the dollar sign at 33, under those of the lines above.
    printPictureAt(console, 11, 11, "F.V. INVEST(I=#.####", project.compoundingRate);
    console.printText(")=$");
    printUsing(console, "#########,.", report::readBack(project.futureValueText));
    // The unit letter is taken from the same text as the amount, so the two must stay together.
    console.printText(report::unitLetter(project.futureValueText));
    printPictureAt(console, 12, 11, "P.V. INVEST(I=#.####", project.discountRate);
    console.printText(")=$");
    // The present value gets no unit letter but one more digit place than the future value.
    printUsing(console, "##########,.", report::readBack(project.presentValueText));

    console.setColor(black, lightCyan);
    console.printAt(14, 42, " AVERAGE DISTRIBUTION OF REVENUES ");
    console.setColor(yellow, black);
    // The indexes follow the layout of the page, not the order of the array: the left column takes
    // 2, 3, 4 and 10, and entry 1 comes below the table.
    const auto& ratios = project.summaryRatios;
    const struct {
        const char* left;
        float leftValue;
        const char* right;
        float rightValue;
    } lines[] = {
        {"INFLATION RATE     = #.####", project.inflationRate, "VAR.COST    = #.####", ratios[5]},
        {"EFFECTIVE TAX RATE = #.####", ratios[2], "FIXED COST  = #.####", ratios[6]},
        {"BORROWING RATE     = #.####", ratios[3], "CAPITAL REC = #.####", ratios[7]},
        {"REINVESTMENT RATE  = #.####", ratios[4], "TAX COST    = #.####", ratios[8]},
        {"COMPOUNDING RATE   = #.####", ratios[10], "A.T. PROFIT = #.####", ratios[9]},
    };
    // The five pairs fill rows 15 to 19; the two lines after the loop use 20 and 21, so another
    // pair would run into them.
    int row = 15;
    for (const auto& line : lines) {
        printPictureAt(console, row, 8, line.left, line.leftValue);
        printPictureAt(console, row, 48, line.right, line.rightValue);
        ++row;
    }
    printPictureAt(console, 20, 8, "DISCOUNT RATE      = #.####", ratios[1]);
    printPictureAt(console, 21, 8,
                   report::isEquityProject(project) ? "EQUITY ROR         = #.####" : "INTERNAL ROR       = #.####",
                   project.firstRunRate);
}

void drawSensitivityPage(Console& console, const Project& project)
{
    console.clearScreen();
    console.drawFrame();
    console.setColor(black, lightGreen);
    console.printAt(1, 30, "<");
    console.printNumber(project.projectLife);
    console.printNumber(project.analysisPeriods);
    console.printText(" | $");
    console.printNumber(project.initialEquity);
    console.printText("| ");
    printRatesAndMode(console, project);
    console.printText(">");
    console.setColor(black, brightWhite);
    const std::string_view heading = " SENSITIVITIES OF ", after = " DATA ";
    // The heading is 18 characters long, so the title starts at column 22. Its last allowed column
    // leaves the 6 characters of " DATA " free inside the frame.
    const int titleColumn = 4 + static_cast<int>(heading.size());
    console.printAt(4, 4, heading);
    console.printText(shownTitle(project.projectTitle, titleColumn, lastFramedColumn - static_cast<int>(after.size())));
    console.printText(after);
    console.setColor(yellow, black);
    printPictureAt(console, 8, 9,
                   report::isEquityProject(project) ? "FIRST PERIOD'S LIFE-CYCLE COST ($'s/UNIT): EQUITY ROR= #.####"
                                                    : "FIRST PERIOD'S LIFE-CYCLE COST ($'s/UNIT): INTERNAL ROR= #.####",
                   project.discountRate);
    console.printAt(10, 19, "VALUES:       -10%        100%        +10%");
    // Each row shows three consecutive runs, for -10%, 100% and +10%: UNITS takes runs 2, 3 and 4,
    // and VAR COST takes 8, 9 and 10. A wrong firstRun would show another row's figures without
    // any error.
    const struct {
        int row;
        const char* label;
        int firstRun;
    } rows[] = {{11, "UNITS     ", 2}, {13, "VAR COST  ", 8}, {14, "FIXED CST ", 11}, {15, "F.ASSETS  ", 14}};
    for (const auto& row : rows) {
        console.printAt(row.row, 21, row.label);
        // A figure is 7 wide with 5 blanks after it, so the columns start at 31, 43 and 55,
        // beneath the percentages. The labels are padded to 10 characters for the same reason.
        for (int run = row.firstRun; run < row.firstRun + 3; ++run) {
            printUsing(console, "#####.#", project.sensitivityLifeCycleCosts[run]);
            console.printSpaces(5);
        }
    }
    // Only run 6 is shown here. The 8 characters of the label and 14 blanks lead from column 21 to
    // 43, which puts the figure in the 100% column.
    console.printAt(12, 21, "$'S/UNIT" + std::string(14, ' '));
    printUsing(console, "#####.#", project.sensitivityLifeCycleCosts[6]);
}

}  // namespace quorvex::screens::output
