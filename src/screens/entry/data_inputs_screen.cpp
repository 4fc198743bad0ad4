/*
 * Draws the data inputs screen and takes the choice of an item to edit. The part that does not
 * scroll comes from constant tables that pair screen places with project fields; the bottom lines,
 * frame and banner follow, and the period strip then takes over and decides the next route. A line
 * number typed at the prompt is parsed leniently and left in the session's editItem for the item
 * entry. The session's data state decides how far the drawing goes.
 */
#include "screens/entry/data_inputs_screen.h"

#include <algorithm>

#include "console/print_using.h"
#include "screens/entry/entry_steps.h"
#include "screens/entry/period_strip.h"
#include "screens/shown_title.h"
#include "text/typed_line.h"

namespace quorvex::screens::entry {
namespace {

using console::printPictureAt;

using model::ProjectData;

// The places of the fixed part's items: a number through its picture at a row and
// column with a text after it, the label rows of items 6 to 9 (label cut to its width, "$" at column 23),
// the ad valorem items 22 to 24 (label cut to 13 characters, rate at column 74).
struct PictureItem {
    int row;
    int column;
    const char* picture;
    // A pointer to member, so the constant tables name a field and the project is supplied only
    // when the item is printed.
    float ProjectData::*value;
    const char* after = "";
};
struct LabelRow {
    int row;
    const char* item;
    // Index into the project's lineLabels, not the item number: item 6 shows label 1, item 8 label
    // 4.
    int label;
    std::size_t width;
};
struct AdValoremItem {
    int row;
    const char* item;
    int label;
    const char* picture;
    float ProjectData::*rate;
};

// clang-format off
constexpr PictureItem investmentItems[] = {
    {4, 2, "2. BEGIN.INVEST: $ ##########,.", &ProjectData::beginningInvestment},
    {4, 33, " = #########,.", &ProjectData::depreciableAssets, "(depr)"},
    {4, 53, " + #########,.", &ProjectData::landCost, "(non-depr)"},
    {5, 5, "INVEST. TAX CREDIT = $ #########,.", &ProjectData::investmentTaxCredit},
    {5, 50, " 3. EQUITY = $ ##########,.", &ProjectData::initialEquity},
};
constexpr LabelRow labelRows[] = {
    {9, " 6. ", 1, 22}, {10, " 7. ", 2, 20}, {11, " 8. ", 4, 22}, {12, " 9. ", 5, 22},
};
constexpr struct { int row; const char* text; } seriesHeads[] = {
    {7, " 4. NUMBER OF UNITS(#)"}, {8, " 5. DOLLARS/UNIT ($'s)"},
    {13, "10. NEW FIXED ASSETS $"}, {14, "11. DEPRECIATION . . $"},
    {15, "12. TAX DEBITS . . . $"}, {16, "13. TAX CREDITS  . . $"},
};
constexpr PictureItem rateItems[] = {
    {18, 2, "14. TAX RATE  .####", &ProjectData::taxRate},
    {19, 2, "15. INFLATION .####", &ProjectData::inflationRate},
    {20, 2, "16. COMPOUND  .####", &ProjectData::compoundingRate},
    {21, 2, "17. DISCOUNT  .####", &ProjectData::discountRate},
    {18, 24, "18. BORROWING RATE     .####", &ProjectData::shownBorrowingRate},
    {19, 24, "19. REINVESTMENT RATE  .####", &ProjectData::shownReinvestmentRate},
    {20, 24, "20. WORKING CAPITAL    .####", &ProjectData::workingCapitalRate},
};
constexpr AdValoremItem adValoremItems[] = {
    {18, "22. ", 3, ".#### ", &ProjectData::revenueAdValoremRate},
    {19, "23. ", 6, ".####", &ProjectData::inventoryAdValoremRate},
    {20, "24. ", 7, ".####", &ProjectData::fixedAssetAdValoremRate},
};
// clang-format on

void printPictureItem(console::Console& console, const model::Project& project, const PictureItem& item)
{
    // The text after the number has no place of its own; it starts where the picture leaves the
    // cursor.
    printPictureAt(console, item.row, item.column, item.picture, project.*item.value);
    console.printText(item.after);
}

void drawInvestment(console::Console& console, const model::Project& project)
{
    console.setColor(yellow, black);
    console.printAt(3, 2, "1. TITLE: ");
    console.setColor(brightWhite, black);
    console.printAt(3, 12, shownTitle(project.projectTitle, 12));
    console.setColor(yellow, black);
    for (const PictureItem& item : investmentItems) printPictureItem(console, project, item);
}

void drawSeriesHeads(console::Console& console, const model::Project& project)
{
    console.setColor(black, brightWhite);
    console.printAt(6, 1, " DATA ENTRIES  - - - > ");
    console.setColor(brightWhite, blue);
    for (const auto& head : seriesHeads) console.printAt(head.row, 2, head.text);
    for (const LabelRow& row : labelRows) {
        console.locate(row.row, 2);
        console.printText(row.item);
        // The substr only shortens: a label below the width is printed whole, and the tab then
        // lines up the dollar signs.
        console.printText(std::string_view(project.lineLabels[row.label]).substr(0, row.width));
        console.printTab(23);
        console.printText("$");
    }
}

void drawRates(console::Console& console, const model::Project& project)
{
    console.setColor(green, black);
    // One character, 78 repeats and one more fill columns 1 to 80 exactly.
    console.printAt(17, 1, "\xC6" + std::string(78, '\xCD') + "\xB5");
    console.setColor(yellow, black);
    for (const PictureItem& item : rateItems) printPictureItem(console, project, item);
    for (const AdValoremItem& item : adValoremItems) {
        console.printAt(item.row, 55, item.item);
        console.printText(std::string_view(project.lineLabels[item.label]).substr(0, 13));
        printPictureAt(console, item.row, 74, item.picture, project.*item.rate);
    }
    console.printAt(21, 24, "21. ANALYTIC MODE: ");
    console.setColor(black, lightCyan);
    console.printAt(21, 43, project.analysisOption);
    console.setColor(yellow, black);
    console.printAt(21, 55, "25. DATA CURVES");
}

void drawFixedPart(console::Console& console, const model::Project& project)
{
    drawInvestment(console, project);
    drawSeriesHeads(console, project);
    drawRates(console, project);
}

void drawFooter(console::Console& console)
{
    console.setColor(lightCyan, black);
    // The whole line is printed first, then the key names again in yellow over themselves. Their
    // columns 9, 34 and 64 are counted from this text, so a change to its wording or spacing must
    // move them too.
    console.printAt(23, 1, "  USE:  <- -> TO SCROLL,        'ENTER' TO TOGGLE,  &         'ESC' FOR OUTPUTS ");
    console.setColor(yellow, black);
    console.printAt(23, 9, "<- ->");
    console.printAt(23, 34, "ENTER");
    console.printAt(23, 64, "ESC");
}

void drawBanner(console::Console& console)
{
    console.setColor(green, black);
    // The later texts cover parts of this line. Its centre words take columns 35 to 49 (4 blanks,
    // 30 bars, then 15 characters), and the 25 characters printed from column 29 reach column 53,
    // so those words do not stay visible.
    console.printAt(1, 1, "    " + std::string(30, '\xCD') + " DATA EXCHANGE " + std::string(28, '\xCD'));
    console.setColor(black, lightGreen);
    console.printAt(1, 29, "< D A T A   I N P U T S >");
    console.printAt(1, 1, "[$=$]");
    console.printAt(1, 76, "[$=$]");
}

// The bottom lines, the frame, the banner and the period strip with its keys. A project
// whose life is below 3 periods cannot be shown further: the command bar follows.
Route drawFromBottomLines(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    console.setColor(black, lightGreen);
    // Blanks the row first, because the line number prompt paints over it and an empty answer
    // there comes straight back to this function without redrawing the upper part.
    console.printAt(22, 1, std::string(80, ' '));
    console.printAt(22, 1, " LINE LABELS: ");
    console.printText(project.lineLabels[9]);
    if (project.projectLife < 3) return Route::commandBarRestoring;
    console.printAt(22, 36, " ECONOMIC LIFE = ");
    console.printNumber(project.projectLife);
    console.printAt(22, 62, " TIME FRAME = ");
    console.printNumber(project.analysisPeriods);
    drawFooter(console);
    console.drawFrame();
    drawBanner(console);
    return runPeriodStrip(app);
}

}  // namespace

// Reads the longest number at the start of the answer and ignores what follows: "12abc" gives 12.
// Blanks, a sign, digits, a point and an exponent marked by E or D are stepped over in that order,
// each optional. Blank input gives 0, and so does text that the parser cannot read, so a caller
// cannot tell these from a typed 0.
float leadingNumber(std::string_view answer)
{
    // Tests the bound as well as the character, so the digit loops stop at the end of the answer.
    const auto isDigit = [&](std::size_t i) { return i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; };
    std::size_t start = answer.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    std::size_t end = start;
    if (answer[end] == '+' || answer[end] == '-') ++end;
    while (isDigit(end)) ++end;
    if (end < answer.size() && answer[end] == '.') ++end;
    while (isDigit(end)) ++end;
    if (end < answer.size() && std::string_view("EeDd").find(answer[end]) != std::string_view::npos) {
        std::size_t exponent = end + 1;
        if (exponent < answer.size() && (answer[exponent] == '+' || answer[exponent] == '-')) ++exponent;
        // The exponent counts only when a digit follows: for "12E+" the end stays after the 2 and
        // the result is 12.
        if (isDigit(exponent)) {
            while (isDigit(exponent)) ++exponent;
            end = exponent;
        }
    }
    const double number = text::parseNumber(answer.substr(start, end - start)).value_or(0);
    // Limited while still a double, because converting a value beyond the range of float is
    // undefined; 1e30 lies well inside that range.
    return static_cast<float>(std::clamp(number, -1e30, 1e30));
}

// Enters editing mode with no item chosen, then draws from the top down. An investment below 500
// only brings a warning, and the drawing goes on. Without a project the fixed part is still shown
// under the notice, but the bottom lines and the period strip are skipped and the command bar
// follows.
Route showDataInputs(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    app.session.entryMode = EntryMode::editing;
    app.session.editItem = 0;
    if (project.beginningInvestment < 500) {
        console.locate(2, 57);
        console.setColor(black, lightRed);
        console.printText(" WARNING:INVEST= $");
        console.printNumber(project.beginningInvestment, true);
    }
    if (app.session.dataState == DataState::noProject) {
        console.locate(10, 40);
        console.setColor(black, lightRed);
        console.printText(" *  *  NO DATA *  * ");
    }
    model::nameAnalysisMode(project);
    drawFixedPart(console, project);
    if (app.session.dataState == DataState::noProject) return Route::commandBar;
    return drawFromBottomLines(app);
}

// The answer picks one of four ways: "/" leaves for the command bar, an empty one returns to the
// strip, a usable item number opens its entry, and anything else shows the data inputs again.
Route askLineNumber(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    // Black on black: the 78 characters of dots blot out row 22 from column 2 to 79 without being
    // seen.
    console.setColor(black, black);
    std::string dots = "  ";
    for (int i = 0; i < 38; ++i) dots += ". ";
    console.printAt(22, 2, dots);
    console.setColor(black, brightWhite);
    console.printAt(23, 2, std::string(50, ' ') + "[ENTER  '/' FOR Command Bar]");
    console.locate(23, 2);
    console.setColor(black, lightGreen);
    console.beep();
    const std::string lineNumberAnswer = console.inputText(" LINE NUMBER: ");
    // Set before the answer is looked at. Only "/" and an empty answer put the state back to
    // project; after a number or other text it stays resumed. The run rate below is cleared
    // whatever the answer.
    app.session.dataState = DataState::resumed;
    project.firstRunRate = 0;
    console.setColor(yellow, black);
    if (lineNumberAnswer == "/") {
        app.session.dataState = DataState::project;
        return Route::commandBarRestoring;
    }
    if (lineNumberAnswer.empty()) {
        app.session.dataState = DataState::project;
        return drawFromBottomLines(app);
    }
    app.session.editItem = leadingNumber(lineNumberAnswer);
    // Text without a leading number ends here too, before the screen is cleared or the entry mode
    // changed.
    if (app.session.editItem == 0) return Route::dataInputs;
    console.clearScreen();
    app.session.keyIn = "N";
    app.session.entryMode = EntryMode::itemOrPass;
    console.locate(8, 2);
    console.setColor(yellow, black);
    // The upper bound is tested first, so itemNumber is not called for an entry such as 26 or
    // 1e30. By now the screen is already clear, and the data inputs are drawn afresh on it.
    if (app.session.editItem > 25 || itemNumber(app.session.editItem) == 0) return Route::dataInputs;
    return Route::itemEntry;
}

}  // namespace quorvex::screens::entry
