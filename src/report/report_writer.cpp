/*
 * Writes a prepared project as report lines: title, analysis headings, ending values, period
 * blocks and sensitivity table, with a closing for the printer only. One writer object lives for
 * one report and holds the form, the line builder and the mark that the period blocks return. The
 * form decides the control characters, the delimiters and how the periods are split. The amounts
 * come partly from texts that the preparation step made, so that step has to run first.
 */
#include "report/report_writer.h"

#include <algorithm>
#include <string>

#include "report/period_block.h"
#include "report/period_range.h"
#include "report/report_lines.h"
#include "report/report_values.h"

namespace quorvex::report {
namespace {

// Printer control characters.
const std::string condensedDoubleWidth = "\x0F\x1B\x0E";  // condensed on, double width for the line
const std::string formFeed = "\x0C";
// Double width, the mark, double width off, superscript on, "tm", superscript off.
const std::string closingMark = std::string("\x0E[$=$]\x14\x1BS") + '\0' + "tm\x1BT";

// The number of periods in one block of the printer and pagewise forms.
constexpr int blockPeriods = 10;

class ReportWriter {
public:
    ReportWriter(const model::Project& project, ReportForm form, std::ostream& out, const PageTurn& turnPage)
        : project_(project), form_(form), lines_(out), turnPage_(turnPage),
          delimiter_(form == ReportForm::commaDelimited ? " , " : "")
    {
    }

    // The order of the calls is the order on paper, since each part appends to the same stream.
    // The mark is returned last because writeBlocks sets it.
    std::string write()
    {
        writeTitle();
        writeHeading();
        writeEndingValues();
        writeBlocks();
        writeSensitivityTable();
        if (form_ == ReportForm::printer) writePrinterClosing();
        return mark_;
    }

private:
    void writeTitle()
    {
        if (form_ == ReportForm::printer) {
            lines_.emptyLines(2);
            lines_.text(condensedDoubleWidth);
        }
        // Only the comma-delimited form quotes the title, as a comma in it would otherwise split
        // it into several cells.
        lines_
            .text(form_ == ReportForm::commaDelimited ? spreadsheetCell(project_.projectTitle) : project_.projectTitle)
            .end();
    }

    void writeHeading()
    {
        // The three modes are tested one by one, so several headings can appear together; the
        // empty line at the end is written even when there are none.
        if (project_.modeRateOfReturn > 0) lines_.blanks(55).text("(RATE-OF-RETURN ANALYSIS)").end();
        if (project_.runRate[1] != 0 && project_.modeLifeCycle > 0) {
            lines_.blanks(40).text("(LIFE-CYCLE COST ANALYSIS: TLC = $");
            amount(project_.totalLifeCycleCost).text(")").end();
        }
        if (project_.modePresentValue > 0) lines_.blanks(50).text("(CAPITALIZED PRESENT VALUE ANALYSIS)").end();
        lines_.end();
    }

    void writeEndingValues()
    {
        const model::Project& p = project_;
        const auto& ratios = p.summaryRatios;
        lines_.text(p.lineLabels[8]).text("-0 ENDING VALUES:").toColumn(39).text("INITIAL CASH EQUITY      $");
        // Reads back the text that reportValues made from the rounded-down equity, so 2500.75 is
        // printed from 2500.
        amount(readBack(p.initialEquityText)).text("  EFFECTIVE TAX RATE= ").picture("#.####", p.taxRate);
        lines_.text("     VAR. COSTS  =").picture(" #.####", ratios[5]).text(delimiter_).end();

        lines_.text("FIXED ASSETS      $");
        amount(p.beginningInvestment).toColumn(39).text("ENDING VALUE OF EQUITY   $");
        amount(p.endingEquity).text("  BORROWING RATE    = ").picture("#.####", p.borrowingRate);
        lines_.text("     FIXED COSTS =").picture(" #.####", ratios[6]).text(delimiter_).end();

        lines_.text("WORKING CAPITAL   $");
        amount(p.initialWorkingCapital).toColumn(39).text("TOTAL DEPRECIATION       $");
        amount(p.depreciationTotal).text("  REINVESTMENT RATE = ").picture("#.####", p.reinvestmentRate);
        lines_.text("     CAPITAL REC =").picture(" #.####", ratios[7]).text(delimiter_).end();

        // The future value of run 1: the one the calculation leaves in futureValueInvest
        // is cleared before the final pass.
        lines_.text("TOTAL INVEST      $");
        // The column is counted from the start of the line, so the second group lines up at 39 as
        // long as the first stays within 38 characters; a longer one would push it onto a new
        // line.
        amount(p.totalInitialInvestment).toColumn(39).picture("F.V. INVEST. (I= #.####", p.compoundingRate).text(") $");
        amount(p.firstRunFutureValueInvest).text("  INFLATION RATE    = ").picture("#.####", p.inflationRate);
        lines_.text("     TAX COSTS   =").picture(" #.####", ratios[8]);

        // Line 4 has passed column 39, so this starts a line of its own.
        lines_.toColumn(39).picture("P.V. INVEST. (I= #.####", p.discountRate).text(") $");
        amount(readBack(p.presentValueText));
        lines_.text(isEquityProject(p) ? "  EQUITY ROR        = " : "  INTERNAL ROR      = ")
            .picture("#.####", p.runRate[1]);
        lines_.text("     A.T. PROFIT =").picture(" #.####", ratios[9]).end();
        lines_.end();
    }

    void writeBlocks()
    {
        const int periods = lastPeriodWithin(project_.analysisPeriods);
        const bool sideways = form_ == ReportForm::sideways || form_ == ReportForm::commaDelimited;
        // With 25 periods the blocks are 1-10, 11-20 and 21-25. The max gives one pass even with
        // no periods, so the block writer is still called, with last below first.
        for (int first = 1; first <= std::max(periods, 1); first += blockPeriods) {
            const int last = sideways ? periods : std::min(first + blockPeriods - 1, periods);
            // Each block overwrites the mark, so the one of the last block is what the caller
            // gets.
            mark_ = writePeriodBlock(project_, form_, lines_, first, last);
            if (sideways) return;
            // Turns the page only when another block follows: with 25 periods after the first and
            // second block, with exactly 10 not at all.
            if (form_ == ReportForm::printer && first + blockPeriods <= periods) turnPrinterPage();
        }
    }

    void turnPrinterPage()
    {
        // An equity project ends the page with a form feed, others with 20 empty lines. Either
        // goes into the stream before the callback runs.
        if (isEquityProject(project_))
            lines_.text(formFeed).end();
        else
            lines_.emptyLines(20);
        if (turnPage_) turnPage_();
        // The control characters are sent again because double width holds for one line only.
        lines_.text(condensedDoubleWidth).text(project_.projectTitle).end();
        lines_.emptyLines(7);
    }

    void writeSensitivityTable()
    {
        const model::Project& p = project_;
        // The rule is 58 + 13 + 58 = 129 characters wide.
        lines_.text(repeated("- ", 29)).text("SENSITIVITIES").text(repeated(" -", 29)).end();
        if (isEquityProject(p))
            lines_.blanks(26)
                .text("EQUITY ROR (EqRR) . . ")
                .blanks(14)
                .text(p.lineLabels[8])
                .text(" 1 LC $'S/UNIT: EqRR = ");
        else
            lines_.blanks(26)
                .text("INTERNAL ROR (IRR) . . .")
                .blanks(9)
                .text(p.lineLabels[8])
                .text(" 1 LC $'S/UNIT: IRR = ");
        lines_.text(printedNumber(p.discountRate)).end();
        lines_.text("VALUES ADJUSTED TO -->    -10%     100%     +10%  ").blanks(9);
        lines_.text("    -10%       100%       +10%   ----->  WHERE $'s/UNIT=A + (B * X)").end();

        const auto& cost = p.sensitivityLifeCycleCosts;
        // Runs 2 and 4 are the -10 % and +10 % cases of this row, and run 3 between them is the
        // unchanged project. The quantity passed along must be the unadjusted one, since
        // sensitivityLineText scales it by 0.9 and 1.1 itself.
        sensitivityRow("    UNITS", 2, sensitivityLineText(cost[2], cost[4], seriesAt(p.units, p.projectLife)));
        // The price row gets no line, because its two outer costs were set to 0 in the
        // preparation.
        sensitivityRow("    $'S/UNIT", 5, "");
        sensitivityRow("    VARIABLE COSTS", 8, sensitivityLineText(cost[8], cost[10], p.unitVariableCost[1]));
        sensitivityRow("    FIXED COSTS      ", 11, sensitivityLineText(cost[11], cost[13], p.totalFixedCost[1]));
        sensitivityRow("    FIXED ASSETS     ", 14, sensitivityLineText(cost[14], cost[16], p.beginningInvestment));
    }

    // The three runs firstRun .. firstRun + 2 of one sensitivity row.
    void sensitivityRow(const std::string& label, int firstRun, const std::string& line)
    {
        // Fills the label up to 21 characters: "    UNITS" has 9 and gets 12 blanks. The min stops
        // the unsigned subtraction from wrapping round for a longer label, which gets none.
        lines_.text(label).blanks(static_cast<int>(21 - std::min<std::size_t>(label.size(), 21)));
        for (int run = firstRun; run < firstRun + 3; ++run) lines_.picture("   #.####", project_.sensitivityRates[run]);
        lines_.blanks(11);
        for (int run = firstRun; run < firstRun + 3; ++run)
            lines_.picture("####.###   ", project_.sensitivityLifeCycleCosts[run]);
        lines_.text(line).end();
    }

    void writePrinterClosing()
    {
        lines_.emptyLines(2);
        // The line is empty here, so the mark follows 119 blanks.
        lines_.toColumn(120).text(closingMark).end();
        lines_.text(formFeed).end();
    }

    // A template, so that a float and a double each reach their own overload of picture without a
    // conversion.
    template <typename Number>
    ReportLines& amount(Number value)
    {
        // The delimiter is empty in every form but the comma-delimited one, where the picture
        // leaves out its comma because a comma separates cells there.
        return lines_.picture(delimiter_.empty() ? "##########,." : "##########.", value);
    }

    const model::Project& project_;
    const ReportForm form_;
    ReportLines lines_;
    // A reference to the caller's function, which may be a temporary default argument; it stays
    // valid because the writer does not outlive the call of writeReport.
    const PageTurn& turnPage_;
    const std::string delimiter_;
    std::string mark_;
};

}  // namespace

std::string writeReport(const model::Project& project, ReportForm form, std::ostream& out, const PageTurn& turnPage)
{
    return ReportWriter(project, form, out, turnPage).write();
}

}  // namespace quorvex::report
