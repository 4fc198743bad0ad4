/*
 * Writes a block of the period report from a table of rows, each naming a label, a series of the
 * project and the rules for printing it. The writer walks the table in order: it tests whether a
 * row is present, picks the periods to show, then prints the label and one value per period, with
 * a separator before each value in the comma-delimited form. Some presence tests overwrite a
 * shared mark, so the table's order decides what is returned. The same tables give periodLines its
 * names and series, without the presence tests.
 */
#include "report/period_block.h"

#include <cmath>
#include <string>

#include "report/period_range.h"
#include "report/report_values.h"
#include "text/picture_format.h"

namespace quorvex::report {
namespace {

using model::ProjectData;
using model::Series;

constexpr std::string_view delimiter = " , ";

// Which periods of the block a row shows.
enum class Window {
    operating,        // blockFirst .. the smaller of blockLast and the project life
    full,             // blockFirst .. blockLast
    operatingProfit,  // the operating window, or period 0 alone when that is empty
};

// When an optional row is written.
enum class Presence {
    always,
    sumPositive,     // the values, each rounded down, add up to more than 0
    firstPeriodSet,  // the value of period 1 is not 0
};

// Selects the picture for a row's values; thousands also changes the end of the label in the
// comma-delimited form.
enum class ValueForm { column, price, thousands };

// In the tables label and name are null together, and labelIndex is read only then; the 0 in a
// fixed row is not used.
struct PeriodRow {
    const char* label;  // the fixed label, or nullptr for a user-labelled row
    const char* name;   // the fixed label without its dot leaders and unit mark
    int labelIndex;     // the user label's index into lineLabels
    // A pointer to member, so the constant table holds no data and is applied to a project with .*
    // when a row is tested or written.
    Series ProjectData::*series;
    ValueForm form;
    Window window;
    Presence presence;
    bool emptyLineAfter;
};

// clang-format off
constexpr PeriodRow periodRows[] = {
    {"UNITS  .  .  .  .  #", "UNITS", 0, &ProjectData::units, ValueForm::column, Window::operating, Presence::always, false},
    {"DOLLARS/UNIT .  .  $", "DOLLARS/UNIT", 0, &ProjectData::revenuePerUnit, ValueForm::price, Window::operating, Presence::always, true},
    {"OPERATING REVENUES $", "OPERATING REVENUES", 0, &ProjectData::operatingRevenues, ValueForm::column, Window::operating, Presence::always, false},
    {"INTEREST INC-EXP . $", "INTEREST INC-EXP", 0, &ProjectData::interestIncomeExpense, ValueForm::column, Window::full, Presence::always, false},
    {nullptr, nullptr, 1, &ProjectData::otherIncome, ValueForm::column, Window::full, Presence::sumPositive, false},
    {"   NET REVENUES .  $", "NET REVENUES", 0, &ProjectData::netRevenues, ValueForm::column, Window::full, Presence::always, true},
    {nullptr, nullptr, 2, &ProjectData::directCosts, ValueForm::column, Window::operating, Presence::sumPositive, false},
    {nullptr, nullptr, 3, &ProjectData::revenueAdValorem, ValueForm::column, Window::operating, Presence::firstPeriodSet, false},
    {nullptr, nullptr, 4, &ProjectData::payrollCost, ValueForm::column, Window::operating, Presence::sumPositive, false},
    {"   TOTAL VAR COST  $", "TOTAL VAR COST", 0, &ProjectData::totalVariableCost, ValueForm::column, Window::operating, Presence::always, false},
    {"UNIT VARIABLE COST $", "UNIT VARIABLE COST", 0, &ProjectData::unitVariableCost, ValueForm::price, Window::operating, Presence::always, true},
    {nullptr, nullptr, 5, &ProjectData::adminGenCost, ValueForm::column, Window::operating, Presence::sumPositive, false},
    {nullptr, nullptr, 6, &ProjectData::inventoryAdValorem, ValueForm::column, Window::operating, Presence::firstPeriodSet, false},
    {nullptr, nullptr, 7, &ProjectData::fixedAssetAdValorem, ValueForm::column, Window::operating, Presence::firstPeriodSet, false},
    {"   TOTAL F.C. .  . $", "TOTAL F.C.", 0, &ProjectData::totalFixedCost, ValueForm::column, Window::operating, Presence::always, true},
    {"OPERATING PROFIT   $", "OPERATING PROFIT", 0, &ProjectData::operatingProfit, ValueForm::column, Window::operatingProfit, Presence::always, true},
    {"NEW FIXED ASSETS   $", "NEW FIXED ASSETS", 0, &ProjectData::newFixedAssets, ValueForm::column, Window::operating, Presence::always, false},
    {"ADN'L WORK CAPITAL $", "ADN'L WORK CAPITAL", 0, &ProjectData::additionalWorkingCapital, ValueForm::column, Window::operating, Presence::always, false},
    {"   INVESTMENT .  . $", "INVESTMENT", 0, &ProjectData::investment, ValueForm::column, Window::operating, Presence::always, true},
    {"DEPRECIATION .  .  $", "DEPRECIATION", 0, &ProjectData::depreciation, ValueForm::column, Window::operating, Presence::always, true},
    {nullptr, nullptr, 10, &ProjectData::taxableEarnings, ValueForm::column, Window::full, Presence::sumPositive, false},
    {"TAX DEBITS  .  .   $", "TAX DEBITS", 0, &ProjectData::taxDebitsApplied, ValueForm::column, Window::full, Presence::sumPositive, false},
    {"TAX CREDITS .  .   $", "TAX CREDITS", 0, &ProjectData::taxCredits, ValueForm::column, Window::full, Presence::sumPositive, false},
    {"A.T. EARNINGS  .   $", "A.T. EARNINGS", 0, &ProjectData::afterTaxEarnings, ValueForm::column, Window::full, Presence::always, false},
    {"A.T. NET CASH FLOW $", "A.T. NET CASH FLOW", 0, &ProjectData::afterTaxNetCashFlow, ValueForm::column, Window::full, Presence::always, true},
    {"ACUM NET CASH FLOW $", "ACUM NET CASH FLOW", 0, &ProjectData::cumulativeNetCashFlow, ValueForm::thousands, Window::full, Presence::always, true},
};

// These rows go straight to writeRow, so their presence and emptyLineAfter have no effect here,
// and they leave the mark alone.
constexpr PeriodRow capitalBudgetingRows[] = {
    {"     BORROWED  . . $", "BORROWED", 0, &ProjectData::borrowedBalance, ValueForm::thousands, Window::full, Presence::always, false},
    {"     REINVESTED. . $", "REINVESTED", 0, &ProjectData::reinvestedBalance, ValueForm::thousands, Window::full, Presence::always, false},
};
// clang-format on

std::string trimmed(const std::string& text)
{
    // For "  AB " first is 2 and the last non-blank is 3, so two characters are kept; an empty or
    // blank text gives npos and returns early.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Both ends are included; first greater than last means no periods.
struct PeriodSpan {
    int first;
    int last;
};

// Serves one block. It keeps references to the project and the lines, so both must outlive it.
class BlockWriter {
public:
    // A project life of 7.5 in a block ending at 10 gives an operatingLast_ of 7; a negative life
    // gives -1, which leaves no operating periods.
    BlockWriter(const model::Project& project, ReportForm form, ReportLines& lines, int blockFirst, int blockLast)
        : project_(project), lines_(lines), delimited_(form == ReportForm::commaDelimited), first_(blockFirst),
          last_(blockLast), operatingLast_(std::min(blockLast, lastPeriodWithin(project.projectLife)))
    {
    }

    std::string write()
    {
        lines_.text(repeated("- ", 30)).text("CASH FLOWS").text(repeated(" -", 30)).end();
        writeColumnHeads();
        for (const PeriodRow& row : periodRows) writeRowIfPresent(row);
        if (isEquityProject(project_)) writeCapitalBudgeting();
        return mark_;
    }

private:
    // Separates its cells just as writeRow does, so that in the comma-delimited form each head
    // stands in the same field as its values.
    void writeColumnHeads()
    {
        const std::string& periodName = project_.lineLabels[8];
        lines_.text(cell(periodName + "-END VALUES . . "));
        for (int p = first_; p <= last_; ++p) {
            separate();
            lines_.text(cell("   " + periodName + text::formatPicture("####", static_cast<float>(p))));
        }
        lines_.end();
    }

    void writeCapitalBudgeting()
    {
        lines_.text(repeated("- ", 28)).text("CAPITAL BUDGETING").text(repeated(" -", 28)).end();
        lines_.text("BEGINING-OF-").text(project_.lineLabels[8]).text(" VALUES  FOR  MONIES . . .").end();
        for (const PeriodRow& row : capitalBudgetingRows) writeRow(row);
        lines_.end();
    }

    // A row that fails its test is dropped together with the empty line after it.
    void writeRowIfPresent(const PeriodRow& row)
    {
        const Series& values = project_.*row.series;
        switch (row.presence) {
        case Presence::always: break;
        case Presence::firstPeriodSet:
            // Looks at period 1 whatever periods the block covers, so the row appears in all
            // blocks of a project or in none.
            if (values[1] == 0) return;
            break;
        case Presence::sumPositive:
            // The last of these tests is what the report leaves in the mark.
            mark_ = otherIncomeMark(roundedDownSum(values) > 0);
            if (mark_.empty()) return;
            break;
        }
        writeRow(row);
        if (row.emptyLineAfter) lines_.end();
    }

    void writeRow(const PeriodRow& row)
    {
        lines_.text(cell(label(row)));
        const Series& values = project_.*row.series;
        const PeriodSpan span = window(row.window);
        // An empty span still writes the label, and a row cut short by the project life simply
        // ends early, with no filler cells.
        for (int p = span.first; p <= span.last; ++p) {
            separate();
            lines_.picture(valuePicture(row.form), values[p]);
        }
        lines_.end();
    }

    // The thousands rows all have fixed labels ending in "$", so the replaced character is the
    // unit mark: "ACUM NET CASH FLOW $" becomes "ACUM NET CASH FLOW K".
    std::string label(const PeriodRow& row) const
    {
        std::string text = row.label ? std::string(row.label) : paddedLabel(project_.lineLabels[row.labelIndex]);
        // A spreadsheet cell holds the number alone, so the thousands mark moves into the label.
        if (delimited_ && row.form == ValueForm::thousands) text.back() = 'K';
        return text;
    }

    // Every picture is 11 characters wide, which keeps the columns aligned between rows of
    // different forms; a new one should match.
    const char* valuePicture(ValueForm form) const
    {
        switch (form) {
        case ValueForm::price: return "########.##";
        case ValueForm::thousands: return delimited_ ? "###########" : "##########K";
        case ValueForm::column: break;
        }
        return "###########";
    }

    // With a project life of 8 and a block of 11 to 20, operating gives {11, 8}, which the loop in
    // writeRow skips, while operatingProfit gives {0, 0} and prints the single value of period 0.
    PeriodSpan window(Window kind) const
    {
        const bool operatingEmpty = first_ > operatingLast_;
        switch (kind) {
        case Window::full: return {first_, last_};
        case Window::operating: return {first_, operatingLast_};
        case Window::operatingProfit: return operatingEmpty ? PeriodSpan{0, 0} : PeriodSpan{first_, operatingLast_};
        }
        return {first_, last_};
    }

    // Sums over the whole analysis, not just the block, and leaves out period 0. Rounding comes
    // before adding: 0.9 and 0.9 give 0, and 1.2 with -0.5 gives 1 - 1 = 0, so neither series
    // counts as positive.
    float roundedDownSum(const Series& values) const
    {
        float sum = 0;
        const int last = lastPeriodWithin(project_.analysisPeriods);
        for (int p = 1; p <= last; ++p) sum += std::floor(values[p]);
        return sum;
    }

    // Called before each value and never after the last, so a line has no trailing comma.
    void separate()
    {
        if (delimited_) lines_.text(delimiter);
    }

    std::string cell(const std::string& text) const { return delimited_ ? spreadsheetCell(text) : text; }

    const model::Project& project_;
    ReportLines& lines_;
    const bool delimited_;
    const int first_;
    const int last_;
    const int operatingLast_;
    // The result of the last row test, as the project's other-income mark takes it.
    std::string mark_;
};

}  // namespace

std::string writePeriodBlock(const model::Project& project, ReportForm form, ReportLines& lines, int blockFirst,
                             int blockLast)
{
    // A new writer for each call starts with an empty mark, so nothing carries over from an
    // earlier block.
    return BlockWriter(project, form, lines, blockFirst, blockLast).write();
}

// Uses the tables in the order that write does, so a row added there shows up here too.
std::vector<PeriodLine> periodLines(const model::Project& project)
{
    std::vector<PeriodLine> lines;
    const auto add = [&](const PeriodRow& row) {
        // User labels lose their outer blanks; a blank one gives an empty name but keeps its line.
        lines.push_back({row.name ? std::string(row.name) : trimmed(project.lineLabels[row.labelIndex]), row.series});
    };
    for (const PeriodRow& row : periodRows) add(row);
    if (isEquityProject(project))
        for (const PeriodRow& row : capitalBudgetingRows) add(row);
    return lines;
}

}  // namespace quorvex::report
