/*
 * Header and rows are built from the same padded columns, so their widths must be changed
 * together. A row fills in what its outcome has reached: the title and mode once loaded, the
 * figures once calculated, and the status text always.
 */
#include "batch/summary_table.h"

#include <cstdio>
#include <optional>

#include "batch/terminal_text.h"
#include "report/report_values.h"
#include "text/cp437.h"

namespace quorvex::batch {
namespace {

constexpr std::size_t titleWidth = 30;

// A column: the text padded to the width and a blank after it.
std::string column(std::string text, std::size_t width)
{
    // Longer text is not cut; it pushes the rest of its row to the right.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text + ' ';
}

std::string fixed(double value, int decimals, int width)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

// The title in UTF-8, cut to the column (by characters, not bytes).
std::string titleColumn(const std::string& cp437Title)
{
    // CP437 has one byte a character, so cutting and counting come before the conversion: in UTF-8
    // an accented letter takes two bytes and would upset the padding.
    const std::string cut = cp437Title.substr(0, titleWidth);
    return text::toUtf8(cut) + std::string(titleWidth - cut.size(), ' ') + ' ';
}

std::string equityText(const ProjectOutcome& outcome)
{
    if (!outcome.calculation.derivedEquity) return "";
    const char* kind = "N.L.";
    if (outcome.calculation.derivedEquity->line == engine::EquityLine::rsEquity) kind = "R.S.";
    if (outcome.calculation.derivedEquity->line == engine::EquityLine::limitedByInvestment) kind = "LIM.";
    // Four characters of kind and eleven of amount fill the column of 15.
    return std::string(kind) + fixed(outcome.calculation.derivedEquity->amount, 0, 11);
}

}  // namespace

std::string summaryHeader(std::size_t fileWidth)
{
    return column("FILE", fileWidth) + column("TITLE", titleWidth) + column("MODE", 4) + column("KIND", 4) +
           column("    RATE", 8) + column("LC COST/UNIT", 12) + column("  CAPITALIZED P.V.", 18) +
           column("DERIVED EQUITY", 15) + "STATUS\n";
}

std::string summaryRow(const ProjectOutcome& outcome, std::size_t fileWidth)
{
    // Escaped before padding, since a control character grows to four characters.
    std::string row = column(terminalText(outcome.task.file), fileWidth);
    row += outcome.loaded ? titleColumn(outcome.project.projectTitle) : column("", titleWidth);
    row += column(outcome.loaded ? modeName(outcome.project) : "", 4);
    if (isCalculated(outcome.status)) {
        const model::Project& project = outcome.project;
        row += column(report::isEquityProject(project) ? "EqRR" : "IRR", 4);
        // A run without a rate shows none, set to the right like the numbers.
        const std::optional<float> rate = outcome.rateOfRun(1);
        row += column(rate ? fixed(*rate, 4, 8) : "    none", 8);
        row += column(fixed(project.runLifeCycleCost[1], 3, 12), 12);
        row +=
            column(outcome.calculation.capitalizedValue ? fixed(*outcome.calculation.capitalizedValue, 0, 18) : "", 18);
        row += column(equityText(outcome), 15);
    } else {
        // Blanks of the same widths as the figures above keep the status in its column.
        row += column("", 4) + column("", 8) + column("", 12) + column("", 18) + column("", 15);
    }
    return row + terminalText(outcome.statusText) + "\n";
}

}  // namespace quorvex::batch
