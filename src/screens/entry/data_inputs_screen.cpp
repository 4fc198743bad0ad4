#include "screens/entry/data_inputs_screen.h"

#include <algorithm>

#include "text/typed_line.h"
#include "screens/entry/entry_steps.h"
#include "console/print_using.h"
#include "screens/entry/period_strip.h"

namespace quorvex::screens::entry {
namespace {

using console::printPictureAt;

// The name of the chosen analysis mode replaces the typed option.
void nameAnalysisMode(model::Project& project)
{
    if (project.modeRateOfReturn > 0)
        project.analysisOption = " R.O.R.";
    else if (project.modeLifeCycle > 0)
        project.analysisOption = " LIFE-CYCLE";
    else if (project.modePresentValue > 0)
        project.analysisOption = " CAP.P.V.";
}

// Rows 9 to 12: item number, the label cut to its width, and "$" tabbed to column 23.
void printLabelRow(console::Console& console, int row, std::string_view item, const std::string& label,
                   std::size_t width)
{
    console.locate(row, 2);
    console.printText(item);
    console.printText(std::string_view(label).substr(0, width));
    console.printTab(23);
    console.printText("$");
}

// Items 22 to 24: the label cut to 13 characters and its rate.
void printAdValoremRow(console::Console& console, int row, std::string_view item, const std::string& label,
                       std::string_view picture, float rate)
{
    console.printAt(row, 55, item);
    console.printText(std::string_view(label).substr(0, 13));
    printPictureAt(console, row, 74, picture, rate);
}

void drawFixedPart(console::Console& console, model::Project& project)
{
    const auto& labels = project.lineLabels;
    console.setColor(yellow, black);
    console.printAt(3, 2, "1. TITLE: ");
    console.setColor(brightWhite, black);
    console.printAt(3, 12, project.projectTitle);
    console.setColor(yellow, black);
    printPictureAt(console, 4, 2, "2. BEGIN.INVEST: $ ##########,.", project.beginningInvestment);
    printPictureAt(console, 4, 33, " = #########,.", project.depreciableAssets);
    console.printText("(depr)");
    printPictureAt(console, 4, 53, " + #########,.", project.landCost);
    console.printText("(non-depr)");
    printPictureAt(console, 5, 5, "INVEST. TAX CREDIT = $ #########,.", project.investmentTaxCredit);
    printPictureAt(console, 5, 50, " 3. EQUITY = $ ##########,.", project.initialEquity);
    console.setColor(black, brightWhite);
    console.printAt(6, 1, " DATA ENTRIES  - - - > ");
    console.setColor(brightWhite, blue);
    console.printAt(7, 2, " 4. NUMBER OF UNITS(#)");
    console.printAt(8, 2, " 5. DOLLARS/UNIT ($'s)");
    printLabelRow(console, 9, " 6. ", labels[1], 22);
    printLabelRow(console, 10, " 7. ", labels[2], 20);
    printLabelRow(console, 11, " 8. ", labels[4], 22);
    printLabelRow(console, 12, " 9. ", labels[5], 22);
    console.printAt(13, 2, "10. NEW FIXED ASSETS $");
    console.printAt(14, 2, "11. DEPRECIATION . . $");
    console.printAt(15, 2, "12. TAX DEBITS . . . $");
    console.printAt(16, 2, "13. TAX CREDITS  . . $");
    console.setColor(green, black);
    console.printAt(17, 1, "\xC6" + std::string(78, '\xCD') + "\xB5");
    console.setColor(yellow, black);
    printPictureAt(console, 18, 2, "14. TAX RATE  .####", project.taxRate);
    printPictureAt(console, 18, 24, "18. BORROWING RATE     .####", project.shownBorrowingRate);
    printAdValoremRow(console, 18, "22. ", labels[3], ".#### ", project.revenueAdValoremRate);
    printPictureAt(console, 19, 2, "15. INFLATION .####", project.inflationRate);
    printPictureAt(console, 19, 24, "19. REINVESTMENT RATE  .####", project.shownReinvestmentRate);
    printAdValoremRow(console, 19, "23. ", labels[6], ".####", project.inventoryAdValoremRate);
    printPictureAt(console, 20, 2, "16. COMPOUND  .####", project.compoundingRate);
    printPictureAt(console, 20, 24, "20. WORKING CAPITAL    .####", project.workingCapitalRate);
    printAdValoremRow(console, 20, "24. ", labels[7], ".####", project.fixedAssetAdValoremRate);
    printPictureAt(console, 21, 2, "17. DISCOUNT  .####", project.discountRate);
    console.printAt(21, 24, "21. ANALYTIC MODE: ");
    nameAnalysisMode(project);
    console.setColor(black, lightCyan);
    console.printAt(21, 43, project.analysisOption);
    console.setColor(yellow, black);
    console.printAt(21, 55, "25. DATA CURVES");
}

void drawFooter(console::Console& console)
{
    console.setColor(lightCyan, black);
    console.printAt(23, 1, "  USE:  <- -> TO SCROLL,        'ENTER' TO TOGGLE,  &         'ESC' FOR OUTPUTS ");
    console.setColor(yellow, black);
    console.printAt(23, 9, "<- ->");
    console.printAt(23, 34, "ENTER");
    console.printAt(23, 64, "ESC");
}

void drawBanner(console::Console& console)
{
    console.setColor(green, black);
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

float leadingNumber(std::string_view answer)
{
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
        if (isDigit(exponent)) {
            while (isDigit(exponent)) ++exponent;
            end = exponent;
        }
    }
    const double number = text::parseNumber(answer.substr(start, end - start)).value_or(0);
    return static_cast<float>(std::clamp(number, -1e30, 1e30));
}

Route showDataInputs(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    project.entryMode = model::EntryMode::editing;
    project.editItem = 0;
    if (project.beginningInvestment < 500) {
        console.locate(2, 57);
        console.setColor(black, lightRed);
        console.printText(" WARNING:INVEST= $");
        console.printNumber(project.beginningInvestment, true);
    }
    if (project.dataState == model::DataState::noProject) {
        console.locate(10, 40);
        console.setColor(black, lightRed);
        console.printText(" *  *  NO DATA *  * ");
    }
    drawFixedPart(console, project);
    if (project.dataState == model::DataState::noProject) return Route::commandBar;
    return drawFromBottomLines(app);
}

Route askLineNumber(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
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
    project.dataState = model::DataState::resumed;
    project.firstRunRate = 0;
    console.setColor(yellow, black);
    if (lineNumberAnswer == "/") {
        project.dataState = model::DataState::project;
        return Route::commandBarRestoring;
    }
    if (lineNumberAnswer.empty()) {
        project.dataState = model::DataState::project;
        return drawFromBottomLines(app);
    }
    project.editItem = leadingNumber(lineNumberAnswer);
    if (project.editItem == 0) return Route::dataInputs;
    console.clearScreen();
    project.keyIn = "N";
    project.entryMode = model::EntryMode::itemOrPass;
    console.locate(8, 2);
    console.setColor(yellow, black);
    if (project.editItem > 25 || itemNumber(project.editItem) == 0) return Route::dataInputs;
    return Route::itemEntry;
}

}  // namespace quorvex::screens::entry
