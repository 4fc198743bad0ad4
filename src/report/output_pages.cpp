#include "report/output_pages.h"

#include <span>

#include "console/cp437.h"
#include "console/number_text.h"
#include "report/period_range.h"
#include "report/print_using.h"
#include "report/report_lines.h"
#include "report/report_values.h"

namespace quorvex::report {
namespace {

using console::Console;
using model::Project;
using model::ProjectData;
using model::Series;

constexpr int yellow = 14;
constexpr int lightGreen = 10;

enum class RowKind { operating, full };

struct ScreenRow {
    int row;
    const char* label;  // the fixed label, or nullptr for a user-labelled row
    int labelIndex;
    Series ProjectData::*series;
    const char* picture;
    RowKind kind;
    int colour;
};

// clang-format off
constexpr ScreenRow revenueRows[] = {
    {3, "UNITS  .  .  .     #", 0, &ProjectData::units, "##########,.", RowKind::operating, yellow},
    {4, "DOLLARS/UNIT .     $", 0, &ProjectData::revenuePerUnit, "########,.##", RowKind::operating, yellow},
    {6, "OPERATING REV.     $", 0, &ProjectData::operatingRevenues, "##########,.", RowKind::operating, yellow},
    {7, "INTEREST INC-EXP   $", 0, &ProjectData::interestIncomeExpense, "##########,.", RowKind::full, yellow},
    {8, nullptr, 1, &ProjectData::otherIncome, "##########,.", RowKind::full, yellow},
    {9, "   NET REVENUES    $", 0, &ProjectData::netRevenues, "##########,.", RowKind::full, yellow},
    {11, nullptr, 2, &ProjectData::directCosts, "##########,.", RowKind::operating, yellow},
    {12, nullptr, 3, &ProjectData::revenueAdValorem, "##########,.", RowKind::operating, yellow},
    {13, nullptr, 4, &ProjectData::payrollCost, "##########,.", RowKind::operating, yellow},
    {14, "   TOTAL VAR COST  $", 0, &ProjectData::totalVariableCost, "##########,.", RowKind::operating, yellow},
    {15, "UNIT VARIABLE CST  $", 0, &ProjectData::unitVariableCost, "########,.##", RowKind::operating, yellow},
    {17, nullptr, 5, &ProjectData::adminGenCost, "##########,.", RowKind::operating, yellow},
    {18, nullptr, 6, &ProjectData::inventoryAdValorem, "##########,.", RowKind::operating, yellow},
    {19, nullptr, 7, &ProjectData::fixedAssetAdValorem, "##########,.", RowKind::operating, yellow},
    {20, "   TOTAL F.C. .    $", 0, &ProjectData::totalFixedCost, "##########,.", RowKind::operating, yellow},
    {22, "OPERATING PROFIT   $", 0, &ProjectData::operatingProfit, "##########,.", RowKind::operating, lightGreen},
};

constexpr ScreenRow cashFlowRows[] = {
    {4, "OPERATING PROFIT   $", 0, &ProjectData::operatingProfit, "##########,.", RowKind::operating, lightGreen},
    {6, "NEW FIXED ASSETS   $", 0, &ProjectData::newFixedAssets, "##########,.", RowKind::operating, yellow},
    {7, "ADN'L WORK CAPITAL ", 0, &ProjectData::additionalWorkingCapital, "##########,.", RowKind::operating, yellow},
    {8, "  INVESTMENT .     $", 0, &ProjectData::investment, "##########,.", RowKind::operating, yellow},
    {10, "DEPRECIATION  .    $", 0, &ProjectData::depreciation, "##########,.", RowKind::operating, yellow},
    {12, nullptr, 10, &ProjectData::taxableEarnings, "##########,.", RowKind::full, yellow},
    {13, "TAX DEBITS  .  .   $", 0, &ProjectData::taxDebitsApplied, "##########,.", RowKind::full, yellow},
    {14, "TAX CREDITS .  .   $", 0, &ProjectData::taxCredits, "##########,.", RowKind::full, yellow},
    {15, "A.T. EARNINGS  .   $", 0, &ProjectData::afterTaxEarnings, "##########,.", RowKind::full, yellow},
    {16, "A.T. NET CASH FLOWS$", 0, &ProjectData::afterTaxNetCashFlow, "##########,.", RowKind::full, yellow},
    {17, "ACUM NET CASH FLO  $", 0, &ProjectData::cumulativeNetCashFlow, "###########K", RowKind::full, yellow},
};

// Shown for an equity project (these series are held in thousands).
constexpr ScreenRow moniesRows[] = {
    {20, "     BORROWED  . . $", 0, &ProjectData::borrowedBalance, "###########K", RowKind::full, yellow},
    {21, "     REINVESTED. . $", 0, &ProjectData::reinvestedBalance, "###########K", RowKind::full, yellow},
};
// clang-format on

void printAt(Console& console, int row, int column, std::string_view text)
{
    console.locate(row, column);
    console.printText(text);
}

// The rates and the mode that every status line ends with.
void printRatesAndMode(Console& console, const Project& project)
{
    console.printNumber(project.shownBorrowingRate);
    console.printNumber(project.shownReinvestmentRate);
    console.printText(" | ");
    console.printText(project.analysisOption);
}

// Works out the window of the revenue and cash-flow pages; clears the screen when the
// window shows fewer columns than before, so that no old values stay.
void settleWindow(Console& console, Project& project)
{
    project.windowLast = project.windowFirst + 4;
    project.firstShownPeriod = project.windowFirst;
    project.operatingLast = project.windowLast;
    if (project.windowLast > project.analysisPeriods) {
        project.windowLast = project.analysisPeriods;
        project.operatingLast = project.analysisPeriods;
    }
    if (project.operatingLast > project.projectLife) {
        project.operatingLast = project.projectLife;
        if (project.windowLast - 2 > project.projectLife) {
            project.operatingLast = 0;
            project.firstShownPeriod = 0;
        }
    }
    if (project.windowLast > project.operatingLast) console.clearScreen();
}

void drawWindowHeads(Console& console, const Project& project)
{
    console.setColor(0, 11);
    printAt(console, 1, 1, ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ");
    printAt(console, 1, 1, project.projectTitle);
    printAt(console, 1, 46, "|");
    console.printNumber(project.projectLife);
    console.printNumber(project.analysisPeriods);
    console.printText(" | ");
    printRatesAndMode(console, project);
    console.printText("|");
    printAt(console, 2, 1, " * * * * * * * * *  ");
    for (int k = 0; k < 5; ++k) {
        const std::string head =
            project.lineLabels[8] + console::numberText(project.windowFirst + static_cast<float>(k)) + " ";
        console.printText(std::string(head.size() < 12 ? 12 - head.size() : 0, ' ') + head);
    }
}

void drawRows(Console& console, const Project& project, std::span<const ScreenRow> rows)
{
    for (const ScreenRow& row : rows) {
        console.setColor(row.colour, 0);
        printAt(console, row.row, 1, row.label ? std::string(row.label) : paddedLabel(project.lineLabels[row.labelIndex]));
        console.locate(row.row, 21);
        const bool operating = row.kind == RowKind::operating;
        const int first = lastPeriodWithin(operating ? project.firstShownPeriod : project.windowFirst);
        const int last = lastPeriodWithin(operating ? project.operatingLast : project.windowLast);
        const Series& values = project.*row.series;
        for (int p = std::max(first, 0); p <= last; ++p) printUsing(console, row.picture, values[p]);
    }
}

void drawRevenuePage(Console& console, Project& project)
{
    settleWindow(console, project);
    drawWindowHeads(console, project);
    drawRows(console, project, revenueRows);
}

void drawCashFlowPage(Console& console, Project& project)
{
    settleWindow(console, project);
    drawWindowHeads(console, project);
    drawRows(console, project, cashFlowRows);
    if (!isEquityProject(project)) return;
    console.setColor(lightGreen, 0);
    printAt(console, 19, 1, "BEGINING-OF-" + project.lineLabels[8] + " VALUES  FOR  MONIES . .");
    drawRows(console, project, moniesRows);
}

void printPictureAt(Console& console, int row, int column, std::string_view picture, float value)
{
    console.locate(row, column);
    printUsing(console, picture, value);
}

void drawSummaryPage(Console& console, Project& project)
{
    project.windowFirst = 1;
    project.reinvestmentRate = 0;
    console.clearScreen();
    console.drawFrame();
    console.setColor(0, 15);
    printAt(console, 2, 3, "  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ");
    console.setColor(0, lightGreen);
    printAt(console, 1, 42, "<");
    console.printNumber(project.projectLife);
    console.printNumber(project.analysisPeriods);
    console.printText(" | ");
    printRatesAndMode(console, project);
    console.printText(">");
    console.setColor(0, 15);
    printAt(console, 2, 3, project.projectTitle);
    console.setColor(0, 11);
    console.locate(3, 3);
    if (project.modeRateOfReturn > 0) console.printText(" RATE-OF-RETURN ANALYSIS ");
    if (project.runRate[1] != 0 && project.modeLifeCycle > 0)
        printUsing(console, " LIFE-CYCLE ANALYSIS: TLC = $#########,.", project.totalLifeCycleCost);
    if (project.modePresentValue > 0) console.printText(" CAPITALIZED PRESENT VALUE ANALYSIS ");

    console.setColor(yellow, 0);
    printPictureAt(console, 5, 15, "F.ASSET INVEST.  =$#########,.", project.beginningInvestment);
    printPictureAt(console, 6, 15, "WORKING CAPITAL  =$#########,.", project.initialWorkingCapital);
    printPictureAt(console, 7, 15, "TOTAL INVEST.    =$#########,.", project.totalInitialInvestment);
    console.locate(8, 15);
    printUsing(console, "INITIAL EQUITY   =$#########,.", readBack(project.initialEquityText));
    console.locate(9, 15);
    printUsing(console, "ENDING EQUITY    =$#########,.", readBack(project.endingEquityThousandsText));
    console.printText("K");
    printPictureAt(console, 10, 15, "T.DEPRECIATION   =$#########,.", project.depreciationTotal);
    printPictureAt(console, 11, 11, "F.V. INVEST(I=#.####", project.compoundingRate);
    console.printText(")=$");
    printUsing(console, "#########,.", readBack(project.futureValueText));
    console.printText(unitLetter(project.futureValueText));
    printPictureAt(console, 12, 11, "P.V. INVEST(I=#.####", project.discountRate);
    console.printText(")=$");
    printUsing(console, "##########,.", readBack(project.presentValueText));

    console.setColor(0, 11);
    printAt(console, 14, 42, " AVERAGE DISTRIBUTION OF REVENUES ");
    console.setColor(yellow, 0);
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
    int row = 15;
    for (const auto& line : lines) {
        printPictureAt(console, row, 8, line.left, line.leftValue);
        printPictureAt(console, row, 48, line.right, line.rightValue);
        ++row;
    }
    printPictureAt(console, 20, 8, "DISCOUNT RATE      = #.####", ratios[1]);
    printPictureAt(console, 21, 8, isEquityProject(project) ? "EQUITY ROR         = #.####" : "INTERNAL ROR       = #.####",
                   project.firstRunRate);
}

void drawSensitivityPage(Console& console, const Project& project)
{
    console.clearScreen();
    console.drawFrame();
    console.setColor(0, lightGreen);
    printAt(console, 1, 30, "<");
    console.printNumber(project.projectLife);
    console.printNumber(project.analysisPeriods);
    console.printText(" | $");
    console.printNumber(project.initialEquity);
    console.printText("| ");
    printRatesAndMode(console, project);
    console.printText(">");
    console.setColor(0, 15);
    printAt(console, 4, 4, " SENSITIVITIES OF " + project.projectTitle + " DATA ");
    console.setColor(yellow, 0);
    printPictureAt(console, 8, 9,
                   isEquityProject(project) ? "FIRST PERIOD'S LIFE-CYCLE COST ($'s/UNIT): EQUITY ROR= #.####"
                                            : "FIRST PERIOD'S LIFE-CYCLE COST ($'s/UNIT): INTERNAL ROR= #.####",
                   project.discountRate);
    printAt(console, 10, 19, "VALUES:       -10%        100%        +10%");
    const struct {
        int row;
        const char* label;
        int firstRun;
    } rows[] = {{11, "UNITS     ", 2}, {13, "VAR COST  ", 8}, {14, "FIXED CST ", 11}, {15, "F.ASSETS  ", 14}};
    for (const auto& row : rows) {
        printAt(console, row.row, 21, row.label);
        for (int run = row.firstRun; run < row.firstRun + 3; ++run) {
            printUsing(console, "#####.#", project.runLifeCycleCost[run]);
            console.printSpaces(5);
        }
    }
    printAt(console, 12, 21, "$'S/UNIT" + std::string(14, ' '));
    printUsing(console, "#####.#", project.runLifeCycleCost[6]);
}

void drawFooter(Console& console)
{
    console.setColor(0, 11);
    printAt(console, 24, 1, console::toCp437("║  USE ARROWS                'ESC' For Input Screen           '/' Command Bar  ║"));
    printAt(console, 25, 1,
            console::toCp437("╚" + repeated("═", 19) + "[ D A T A   O U T P U T   S C R E E N ]" + repeated("═", 20) + "╝"));
    console.setColor(yellow, 0);
}

}  // namespace

void drawOutputPage(Console& console, Project& project, OutputPage page)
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
