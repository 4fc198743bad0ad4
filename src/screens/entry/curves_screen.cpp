#include "screens/entry/curves_screen.h"

#include "model/curves.h"
#include "screens/entry/finite_entry.h"
#include "text/letter_key.h"

namespace quorvex::screens::entry {
namespace {

struct CurvePrompt {
    int explanationRow;  // the first of the two explanation lines; the second follows
    const char* explanation[2];
    int questionRow;
    const char* question;
};

constexpr CurvePrompt learningPrompt{4,
                                     {" Allows 'UNITS FOR REVENUE (#'s)' to be modified to simulate startup ",
                                      " losses of rated production capacities.                              "},
                                     2,
                                     " LEARNING CURVE (Y/N)? "};

constexpr CurvePrompt marketEntryPrompt{6,
                                        {" Allows '$'s REVENUE' data to be modified to represent revenue losses ",
                                         " due to introductory discounting of prices.                           "},
                                        4,
                                        " MARKET ENTRY CURVE (Y/N)? "};

// Draws the prompt on a clear screen and reads keys until Y or N in either case, which
// is echoed and left in keyIn; true for Y.
bool askYesNo(App& app, const CurvePrompt& prompt)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.setColor(black, lightCyan);
    for (int line = 0; line < 2; ++line) {
        console.locate(prompt.explanationRow + line, 6);
        console.printText(prompt.explanation[line], true);
    }
    console.setColor(brightWhite, blue);
    console.locate(prompt.questionRow, 2);
    console.printText(prompt.question);
    console.setColor(yellow, black);
    std::string& key = app.session.keyIn;
    do key = console.waitKey();
    while (key != "Y" && key != "y" && key != "N" && key != "n");
    console.printText(key, true);
    return text::isLetterKey(key, 'Y');
}

// The two typed percents of a curve into curvePercent and curveRate.
void readCurve(App& app, const char* percentPrompt, const char* ratePrompt)
{
    model::Project& project = app.project;
    project.curvePercent = app.console.inputNumber(percentPrompt);
    app.console.newLine();
    project.curveRate = app.console.inputNumber(ratePrompt);
}

// The learning-curve prompt on the units.
void askLearningCurve(App& app)
{
    if (!askYesNo(app, learningPrompt)) return;
    app.console.locate(8, 2);
    readCurve(app, "Adjusted 1st period quanity is a percent of unadjusted amount, PCT(%) = ",
              " . . . with capacity losses regained at a period-to-period RATE(%) = ");
    model::applyLearningCurve(app.project);
}

// The market-entry prompt on the prices; true when the curve was applied.
bool askMarketEntryCurve(App& app)
{
    if (!askYesNo(app, marketEntryPrompt)) return false;
    app.console.locate(8, 2);
    app.console.newLine();
    readCurve(app, "Adjusted 1st period price as a percent of unadjusted price, PCT(%) = ",
              " . . . with price discounts regained at a period-to-period RATE(%) = ");
    model::applyMarketEntryCurve(app.project);
    return true;
}

}  // namespace

Route offerCurves(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    const model::Project beforeTheCurves = project;
    app.session.keyIn = "";
    askLearningCurve(app);
    if (refuseNonFiniteEntry(app, beforeTheCurves)) return Route::dataInputs;
    if (!askMarketEntryCurve(app)) {
        console.clearScreen();
        return Route::dataInputs;
    }
    if (refuseNonFiniteEntry(app, beforeTheCurves)) return Route::dataInputs;
    console.clearScreen();
    console.locate(2, 1);
    console.setColor(brightWhite, black);
    console.printText(" N E W   D A T A   E N T E R E D   *  *  *  *  ");
    if (app.session.entryMode > EntryMode::guided) return Route::dataInputs;
    // The end of the guided entry: a refresh pass fills the tables, then the data inputs.
    app.session.keyIn = "N";
    return Route::refreshPass;
}

}  // namespace quorvex::screens::entry
