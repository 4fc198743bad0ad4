/*
 * Paints the opening and closing screens at fixed rows and columns and steps through the opening
 * ones. The title screen passes on any key, while the notice screen insists on C or G; G leads
 * through two glossary pages and then straight on, not back to the notice. Both ways out leave a
 * cleared screen for the caller. The exit screen is only drawn, and shares the disclaimer text
 * with the notice. No state is kept between calls apart from the console's own.
 */
#include "screens/shell/title_screens.h"
#include "screens/colours.h"
#include "text/letter_key.h"

#include <initializer_list>
#include <string>

namespace quorvex::screens::shell {
namespace {

using console::Console;

const std::string disclaimerHeading = "    - - - D I S C L A I M E R   O F   L I A B I L I T Y - - -";
// Both screens loop over exactly three lines and place their closing sentence at a fixed row: 19
// after rows 16 to 18 on the notice, 15 after rows 11 to 13 on the exit screen. A fourth line
// needs both loops and the notice's closing row changed.
const char* const disclaimerLines[] = {
    "The  authors  of  QUORVEX  make  no  warranties,  express or implied,",
    "with  respect to  the  quality,  performance, or  fitness  of  any ",
    "software distributed regardless of descriptions or stated purpose.",
};

// The three bands are each 74 characters wide, from column 4 to 77. The middle one reaches that
// with 30 blanks, the 13 characters of the spaced name and 31 blanks, so a new name needs new
// padding.
void drawTitleScreen(Console& console)
{
    console.clearScreen();
    console.printAt(3, 4, red, black, std::string(74, '\xB2'), true);
    console.printAt(4, 4, black, lightGreen, std::string(30, ' ') + "Q U O R V E X" + std::string(31, ' '), true);
    console.printAt(5, 4, red, black, std::string(74, '\xB0'), true);
    console.newLine();
    console.printAt(7, 14, lightGreen, black, "               [$=$]   VER 3.21   [$=$]", true);
    console.newLine();
    console.printAt(15, 32, lightCyan, black, " C O M P U T E S ");
    console.printAt(16, 5, brightWhite, black,
                    "  Internal & Equity ROR - Life Cycle Cost - Capitalized Present Value ");
    console.printAt(17, 10, lightCyan, black, "        (For Techno-Economic & Small Business Analyses)");
    console.printAt(20, 7, red, black, std::string(67, '\xB0'));
    console.printAt(22, 7, red, black, std::string(67, '\xB2'));
    console.drawFrame();
    // Written after the frame, as on the other screens here, so the prompt stays on top wherever
    // the two overlap.
    console.printAt(24, 4, yellow, black, "[ (C)ontinue ]");
    // The key letter is painted again in its own colour three columns after the bracket: a prompt
    // at 4 has its C at 7, and the one at 64 on the notice has its G at 67.
    console.printAt(24, 7, lightCyan, black, "C");
    console.setColor(yellow, black);
}

void drawNoticeScreen(Console& console)
{
    console.clearScreen();
    console.locate(3, 21);
    console.printText("[$=$] QUORVEX [$=$]", true);
    console.printAt(15, 8, lightRed, black, disclaimerHeading, true);
    for (int line = 0; line < 3; ++line) console.printAt(16 + line, 8, brightWhite, black, disclaimerLines[line], true);
    console.printAt(19, 8, lightRed, black, "            - - - ALL RISK ARE WITH THE USER - - -", true);
    console.drawFrame();
    console.printAt(24, 4, yellow, black, "[ (C)ontinue ]");
    console.printAt(24, 64, yellow, black, "[ (G)lossary ]");
    console.printAt(24, 7, lightCyan, black, "C");
    console.printAt(24, 67, lightCyan, black, "G");
}

// One glossary entry: the term in light green inside its sentence in bright white.
struct GlossaryEntry {
    // Empty when the sentence opens with the term itself.
    const char* lead;  // words before the term on its first line
    const char* term;
    // The list does not own its array, which lasts only as long as the braced argument, so an
    // entry must not be kept after drawGlossaryPage returns. The first string brings its own
    // leading blank to part it from the term.
    std::initializer_list<const char*> lines;  // the rest of the first line, then the others
};

// Lays the entries out from firstRow downwards, one row for each string in lines and one blank row
// after each entry. On the first page the entry at row 6 has six lines and ends at row 11, so the
// next starts at 13; that one has five and the third starts at 19. Nothing here checks that a page
// ends above the prompt on row 24.
void drawGlossaryPage(Console& console, int firstRow, std::initializer_list<GlossaryEntry> entries)
{
    console.clearScreen();
    console.printAt(3, 1, yellow, black, "                     - - - - G L O S S A R Y - - - -", true);
    int row = firstRow;
    for (const GlossaryEntry& entry : entries) {
        console.printAt(row, 1, brightWhite, black, std::string("    ") + entry.lead);
        console.setColor(lightGreen, black);
        console.printText(entry.term);
        console.setColor(brightWhite, black);
        bool first = true;
        for (const char* line : entry.lines) {
            // Only the continuation lines are indented here; the first follows the term on a row
            // already indented with the lead.
            if (!first) console.printText("    ");
            console.printText(line, true);
            first = false;
            ++row;
        }
        ++row;  // an empty line between the entries
    }
    console.drawFrame();
    console.printAt(24, 2, yellow, black, "[ (C)ontinue ]");
    console.printAt(24, 5, lightCyan, black, "C");
    // Any key turns the page, although the prompt names C.
    console.waitKey();
}

void showGlossary(Console& console)
{
    drawGlossaryPage(
        console, 6,
        {{"The ",
          "INTERNAL RATE-OF-RETURN (IRR)",
          {" is the discount rate at which the net",
           "cash flows of a project have a present value of exactly zero.  It is the",
           "average compound rate of interest earned by the monies that finance the",
           "project, and so a single-rate measure of its techno-economic efficiency,",
           "suited to ranking alternative projects of comparable risk and economic", "life."}},
         {"A ",
          "NON-LEVERAGING INITIAL EQUITY INVESTMENT",
          {" typically yields equity rates", "of return almost equal to the project's IRR, for a broad range of equal",
           "borrowing and reinvestment rates at or below the IRR.  To be accurate,",
           "this equity must be calculated from the before-tax net cash flows of", "the project."}},
         {"", "PAYBACK", {" is not a recommended criterion of economic efficiency."}}});
    drawGlossaryPage(
        console, 5,
        {{"",
          "EQUITY",
          {" is the net ownership value of a project: its total value less all",
           "loans, liens and other charges against it."}},
         {"The ",
          "EQUITY RATE-OF-RETURN (EqRR)",
          {" is the average compound rate of", "interest that turns an initial equity investment into a given terminal",
           "equity value.  That terminal value combines the earnings of the project,",
           "the interest expense of its borrowing and the interest income of its",
           "reinvestment, so the EqRR measures the efficiency of the equity monies", "alone."}},
         {"A ",
          "LEVERAGED EQUITY INVESTMENT",
          {" has a debt-to-equity ratio that makes the",
           "return on equity greater than the project's IRR, as it does when the",
           "borrowing rates are below the IRR."}}});
    console.setColor(yellow, black);
    // The second page is still showing, and showTitleScreens returns right after this without
    // clearing.
    console.clearScreen();
}

}  // namespace

void showTitleScreens(Console& console)
{
    drawTitleScreen(console);
    console.waitKey();
    // Any key other than C or G draws the notice again and waits once more.
    for (;;) {
        drawNoticeScreen(console);
        const std::string key = console.waitKey();
        if (text::isLetterKey(key, 'C')) {
            console.clearScreen();
            return;
        }
        if (text::isLetterKey(key, 'G')) {
            showGlossary(console);
            return;
        }
    }
}

void showExitScreen(Console& console)
{
    console.clearScreen();
    console.printAt(5, 20, lightGreen, black, "[$=$] QUORVEX [$=$]");
    // Paints the two badges over the green line in yellow: the text starts at 20, and five
    // characters, a blank, the seven-letter name and another blank put the second badge at 34.
    console.printAt(5, 20, yellow, black, "[$=$]");
    console.printAt(5, 34, yellow, black, "[$=$]");
    console.printAt(10, 8, lightRed, black, disclaimerHeading, true);
    for (int line = 0; line < 3; ++line) console.printAt(11 + line, 8, yellow, black, disclaimerLines[line], true);
    console.printAt(15, 8, lightRed, black, "             - - - ALL RISK ARE WITH THE USER - - -", true);
    console.drawFrame();
    console.printAt(24, 3, yellow, black, "[ (R)eturn to program ]");
    console.printAt(24, 6, lightCyan, black, "R");
    console.printAt(24, 61, yellow, black, "[ (Q)uit to exit ]");
    console.printAt(24, 64, lightCyan, black, "Q");
    console.setColor(brightWhite, black);
}

}  // namespace quorvex::screens::shell
