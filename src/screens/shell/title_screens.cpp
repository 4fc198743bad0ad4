#include "screens/shell/title_screens.h"

#include <initializer_list>
#include <string>

namespace quorvex::screens::shell {
namespace {

using console::Console;

const std::string disclaimerHeading = "    - - - D I S C L A I M E R   O F   L I A B I L I T Y - - -";
const char* const disclaimerLines[] = {
    "The  authors  of  QUORVEX  make  no  warranties,  express or implied,",
    "with  respect to  the  quality,  performance, or  fitness  of  any ",
    "software distributed regardless of descriptions or stated purpose.",
};

void drawTitleScreen(Console& console)
{
    console.clearScreen();
    console.printAt(3, 4, 4, 0, std::string(74, '\xB2'), true);
    console.printAt(4, 4, 0, 10, std::string(30, ' ') + "Q U O R V E X" + std::string(31, ' '), true);
    console.printAt(5, 4, 4, 0, std::string(74, '\xB0'), true);
    console.newLine();
    console.printAt(7, 14, 10, 0, "               [$=$]   VER 3.21   [$=$]", true);
    console.newLine();
    console.printAt(15, 32, 11, 0, " C O M P U T E S ");
    console.printAt(16, 5, 15, 0, "  Internal & Equity ROR - Life Cycle Cost - Capitalized Present Value ");
    console.printAt(17, 10, 11, 0, "        (For Techno-Economic & Small Business Analyses)");
    console.printAt(20, 7, 4, 0, std::string(67, '\xB0'));
    console.printAt(22, 7, 4, 0, std::string(67, '\xB2'));
    console.drawFrame();
    console.printAt(24, 4, 14, 0, "[ (C)ontinue ]");
    console.printAt(24, 7, 11, 0, "C");
    console.setColor(14, 0);
}

void drawNoticeScreen(Console& console)
{
    console.clearScreen();
    console.locate(3, 21);
    console.printText("[$=$] QUORVEX [$=$]", true);
    console.printAt(15, 8, 12, 0, disclaimerHeading, true);
    for (int line = 0; line < 3; ++line) console.printAt(16 + line, 8, 15, 0, disclaimerLines[line], true);
    console.printAt(19, 8, 12, 0, "            - - - ALL RISK ARE WITH THE USER - - -", true);
    console.drawFrame();
    console.printAt(24, 4, 14, 0, "[ (C)ontinue ]");
    console.printAt(24, 64, 14, 0, "[ (G)lossary ]");
    console.printAt(24, 7, 11, 0, "C");
    console.printAt(24, 67, 11, 0, "G");
}

// One glossary entry: the term in light green inside its sentence in bright white.
struct GlossaryEntry {
    const char* lead;  // words before the term on its first line
    const char* term;
    std::initializer_list<const char*> lines;  // the rest of the first line, then the others
};

void drawGlossaryPage(Console& console, int firstRow, std::initializer_list<GlossaryEntry> entries)
{
    console.clearScreen();
    console.printAt(3, 1, 14, 0, "                     - - - - G L O S S A R Y - - - -", true);
    int row = firstRow;
    for (const GlossaryEntry& entry : entries) {
        console.printAt(row, 1, 15, 0, std::string("    ") + entry.lead);
        console.setColor(10, 0);
        console.printText(entry.term);
        console.setColor(15, 0);
        bool first = true;
        for (const char* line : entry.lines) {
            if (!first) console.printText("    ");
            console.printText(line, true);
            first = false;
            ++row;
        }
        ++row;  // an empty line between the entries
    }
    console.drawFrame();
    console.printAt(24, 2, 14, 0, "[ (C)ontinue ]");
    console.printAt(24, 5, 11, 0, "C");
    console.waitKey();
}

void showGlossary(Console& console)
{
    drawGlossaryPage(
        console, 6,
        {{"The ", "INTERNAL RATE-OF-RETURN (IRR)",
          {" is the discount rate at which the net",
           "cash flows of a project have a present value of exactly zero.  It is the",
           "average compound rate of interest earned by the monies that finance the",
           "project, and so a single-rate measure of its techno-economic efficiency,",
           "suited to ranking alternative projects of comparable risk and economic",
           "life."}},
         {"A ", "NON-LEVERAGING INITIAL EQUITY INVESTMENT",
          {" typically yields equity rates",
           "of return almost equal to the project's IRR, for a broad range of equal",
           "borrowing and reinvestment rates at or below the IRR.  To be accurate,",
           "this equity must be calculated from the before-tax net cash flows of",
           "the project."}},
         {"", "PAYBACK", {" is not a recommended criterion of economic efficiency."}}});
    drawGlossaryPage(
        console, 5,
        {{"", "EQUITY",
          {" is the net ownership value of a project: its total value less all",
           "loans, liens and other charges against it."}},
         {"The ", "EQUITY RATE-OF-RETURN (EqRR)",
          {" is the average compound rate of",
           "interest that turns an initial equity investment into a given terminal",
           "equity value.  That terminal value combines the earnings of the project,",
           "the interest expense of its borrowing and the interest income of its",
           "reinvestment, so the EqRR measures the efficiency of the equity monies",
           "alone."}},
         {"A ", "LEVERAGED EQUITY INVESTMENT",
          {" has a debt-to-equity ratio that makes the",
           "return on equity greater than the project's IRR, as it does when the",
           "borrowing rates are below the IRR."}}});
    console.setColor(14, 0);
    console.clearScreen();
}

}  // namespace

void showTitleScreens(Console& console)
{
    drawTitleScreen(console);
    console.waitKey();
    for (;;) {
        drawNoticeScreen(console);
        const std::string key = console.waitKey();
        if (key == "C" || key == "c") {
            console.clearScreen();
            return;
        }
        if (key == "G" || key == "g") {
            showGlossary(console);
            return;
        }
    }
}

void showExitScreen(Console& console)
{
    console.clearScreen();
    console.printAt(5, 20, 10, 0, "[$=$] QUORVEX [$=$]");
    console.printAt(5, 20, 14, 0, "[$=$]");
    console.printAt(5, 34, 14, 0, "[$=$]");
    console.printAt(10, 8, 12, 0, disclaimerHeading, true);
    for (int line = 0; line < 3; ++line) console.printAt(11 + line, 8, 14, 0, disclaimerLines[line], true);
    console.printAt(15, 8, 12, 0, "             - - - ALL RISK ARE WITH THE USER - - -", true);
    console.drawFrame();
    console.printAt(24, 3, 14, 0, "[ (R)eturn to program ]");
    console.printAt(24, 6, 11, 0, "R");
    console.printAt(24, 61, 14, 0, "[ (Q)uit to exit ]");
    console.printAt(24, 64, 11, 0, "Q");
    console.setColor(15, 0);
}

}  // namespace quorvex::screens::shell
