/*
 * Draws the revenue and cash-flow pages as tables of five periods, one ScreenRow per line.
 * settleWindow must run first: from windowFirst it works out two period ranges in the session, one
 * for the whole window and one cut at the project's life. drawRows then picks one of the two by
 * each row's kind. The drawing functions only read the session, so a stale window gives stale
 * columns.
 */
#include "screens/output/period_pages.h"

#include <algorithm>
#include <span>
#include <string>

#include "report/period_range.h"
#include "report/report_values.h"
#include "screens/output/page_text.h"
#include "screens/shown_title.h"
#include "text/number_text.h"

namespace quorvex::screens::output {
namespace {

using console::Console;
using model::Project;
using model::ProjectData;
using model::Series;

// An operating row runs from firstShownPeriod to operatingLast and so stops at the project's life;
// a full row runs from windowFirst to windowLast and goes on to the end of the analysis.
enum class RowKind { operating, full };

// The screen row is given outright, so gaps between numbers are blank lines. labelIndex counts
// only where label is null. Each picture is 12 characters wide, the width of a column head, and a
// picture of another width would shift the later cells of its row.
struct ScreenRow {
    int row;
    const char* label;  // the fixed label, or nullptr for a user-labelled row
    int labelIndex;
    Series ProjectData::*series;
    const char* picture;
    RowKind kind;
    Colour colour;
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

// Ends at row 17 because drawCashFlowPage puts the monies heading at row 19 and its two rows at 20
// and 21, above the footer.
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

// Fewer columns than the window has room for: the screen is cleared first.
void clearForShortWindow(Console& console, const Session& session)
{
    // Operating rows then print fewer cells than the window holds, and figures from an earlier
    // window would stay visible beside them. The two ends differ only when the life ends before
    // the window does.
    if (session.windowLast > session.operatingLast) console.clearScreen();
}

void drawWindowHeads(Console& console, const Project& project, const Session& session)
{
    console.setColor(black, lightCyan);
    // The dots are a background: the title and the status line are printed over them, and they
    // remain visible wherever neither reaches.
    console.printAt(1, 1, ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  . ");
    constexpr int statusColumn = 46;
    // Limited to 45 characters so that it ends before the status line at column 46.
    console.printAt(1, 1, shownTitle(project.projectTitle, 1, statusColumn - 1));
    console.locate(1, statusColumn);
    printStatus(console, project, "|", "|");
    // These 20 characters bring the cursor to column 21, where drawRows starts its figures.
    console.printAt(2, 1, " * * * * * * * * *  ");
    // Five heads are printed even if the window was cut short, so a head can stand over an empty
    // column. Each is filled up to 12 characters: one of 9 gets 3 spaces in front. A longer head
    // is not cut and pushes the following ones to the right.
    for (int k = 0; k < 5; ++k) {
        const std::string head =
            project.lineLabels[8] + text::numberText(session.windowFirst + static_cast<float>(k)) + " ";
        console.printText(std::string(head.size() < 12 ? 12 - head.size() : 0, ' ') + head);
    }
}

void drawRows(Console& console, const Project& project, const Session& session, std::span<const ScreenRow> rows)
{
    for (const ScreenRow& row : rows) {
        console.setColor(row.colour, black);
        console.printAt(row.row, 1,
                        row.label ? std::string(row.label) : report::paddedLabel(project.lineLabels[row.labelIndex]));
        // Set explicitly so that the first figure starts at column 21 whatever the length of the
        // label.
        console.locate(row.row, 21);
        const bool operating = row.kind == RowKind::operating;
        const int first = report::lastPeriodWithin(operating ? session.firstShownPeriod : session.windowFirst);
        const int last = report::lastPeriodWithin(operating ? session.operatingLast : session.windowLast);
        const Series& values = project.*row.series;
        // Cells follow one another without positioning, so the first period of the range always
        // takes the first column. The lower bound keeps the index from going negative, and a range
        // whose end lies before its start prints nothing.
        for (int p = std::max(first, 0); p <= last; ++p) printUsing(console, row.picture, values[p]);
    }
}

}  // namespace

// Works out both ranges from windowFirst alone, so it can be repeated without drifting. It starts
// from a full window of five, cuts both ranges at the analysis and then the operating one at the
// life.
void settleWindow(const Project& project, Session& session)
{
    session.windowLast = session.windowFirst + 4;
    session.firstShownPeriod = session.windowFirst;
    session.operatingLast = session.windowLast;
    if (session.windowLast > project.analysisPeriods) {
        session.windowLast = project.analysisPeriods;
        session.operatingLast = project.analysisPeriods;
    }
    // With a life of 5 and 10 periods analysed, a window from 3 ends at 7: operating rows stop at
    // 5, full rows run on to 7.
    if (session.operatingLast > project.projectLife) {
        session.operatingLast = project.projectLife;
        // With a life of 5, a window ending at 7 stays as it is, since 7 - 2 is not over 5. One
        // ending at 8 gives 6, and the operating range becomes 0 to 0. The period strip reads the
        // same firstShownPeriod and turns that 0 into 1.
        if (session.windowLast - 2 > project.projectLife) {
            session.operatingLast = 0;
            session.firstShownPeriod = 0;
        }
    }
}

void drawRevenuePage(Console& console, const Project& project, const Session& session)
{
    clearForShortWindow(console, session);
    drawWindowHeads(console, project, session);
    drawRows(console, project, session, revenueRows);
}

void drawCashFlowPage(Console& console, const Project& project, const Session& session)
{
    clearForShortWindow(console, session);
    drawWindowHeads(console, project, session);
    drawRows(console, project, session, cashFlowRows);
    // The borrowed and reinvested balances belong to equity projects only; for others the page
    // ends with the cumulative cash flow.
    if (!report::isEquityProject(project)) return;
    console.setColor(lightGreen, black);
    console.printAt(19, 1, "BEGINING-OF-" + project.lineLabels[8] + " VALUES  FOR  MONIES . .");
    drawRows(console, project, session, moniesRows);
}

}  // namespace quorvex::screens::output
