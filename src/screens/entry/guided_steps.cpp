/*
 * Draws the screens of the guided entry and stores the answers in the project and the session.
 * Each step returns the one to run next, and what a later step needs from an earlier one travels
 * in the App. Steps that test editing() leave the sequence after their own entry when a single
 * item is being changed; the others name the same follower in both modes, or let the answer pick
 * it. Prompts without a row of their own appear where the heading or the previous answer left the
 * cursor, so their order matters.
 */
#include "screens/entry/guided_steps.h"

#include <cmath>

#include "model/entry_rules.h"
#include "screens/entry/entry_prompts.h"
#include "text/letter_key.h"

namespace quorvex::screens::entry {
namespace {

bool editing(const Session& session) { return session.entryMode > EntryMode::guided; }

// A cleared screen with the frame and the step's heading.
void startFramedScreen(console::Console& console, int row, int column, std::string_view heading)
{
    console.clearScreen();
    console.drawFrame();
    console.printAt(row, column, brightWhite, blue, heading, true);
}

// The colour of the prompts and the empty line before the first one.
void beginPrompts(console::Console& console, Colour foreground)
{
    console.setColor(foreground, black);
    console.newLine();
}

// Asks in list order, which fixes the screen order of prompts whose row is 0.
void askAll(App& app, std::initializer_list<const NumberPrompt*> prompts)
{
    for (const NumberPrompt* prompt : prompts) ask(app, *prompt);
}

// The rest of a row of the framed screen blanked from the column on, in the current
// colours, so that a prompt asked again there shows only the new answer; the cursor is
// left at the column.
void clearToFrame(console::Console& console, int row, int column)
{
    console.locate(row, column);
    // From column 4 this prints screenColumns - 4 blanks, which end one column short of the last
    // and so spare the right edge of the frame.
    console.printSpaces(console::screenColumns - column);
    console.locate(row, column);
}

// A message at the cursor that covers what the row held before, up to the frame.
void printClearingToFrame(console::Console& console, std::string_view message)
{
    console.printText(message);
    // The cursor column is read after the message is printed, so the blanks begin where the text
    // ends, whatever its length.
    console.printSpaces(console::screenColumns - console.screen().cursorColumn);
    console.newLine();
}

}  // namespace

EntryStep runTitleStep(App& app)
{
    console::Console& console = app.console;
    console.drawFrame();
    console.setColor(brightWhite, black);
    console.locate(6, 4);
    app.project.projectTitle = console.inputText("TITLE");
    console.newLine();
    return editing(app.session) ? EntryStep::dataInputs : EntryStep::timeFrame;
}

// Goes on below the title without clearing the screen, so each prompt blanks its own row before it
// is asked again.
EntryStep runTimeFrameStep(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    for (;;) {
        // Without this reset, an N from the previous round would still be there when the new
        // numbers need no cut, and the test at the end would ask for them again.
        app.session.okAnswer = "";
        clearToFrame(console, 9, 4);
        project.analysisPeriods = console.inputNumber("TIME FRAME FOR ANALYSIS(PERIODS) .");
        // A refused time frame is asked again before the project life is reached.
        if (!model::isTimeFrameAccepted(project.analysisPeriods)) continue;
        // A refused project life repeats this inner loop alone; the accepted time frame stands.
        for (;;) {
            clearToFrame(console, 10, 4);
            project.projectLife = console.inputNumber("PROJECT LIFE (PERIODS) . . . . . .");
            if (model::isProjectLifeAccepted(project.projectLife)) break;
            printClearingToFrame(console, "BAD DATA");
        }
        // The project life may not exceed the time frame: with 10 periods and a life of 15, the
        // life becomes 10, is shown, and has to be confirmed.
        if (project.analysisPeriods < project.projectLife) {
            project.projectLife = project.analysisPeriods;
            clearToFrame(console, 18, 35);
            console.printText("PROJECT LIFE = ");
            console.printNumber(project.projectLife, true);
            clearToFrame(console, 20, 35);
            app.session.okAnswer = console.inputText("Okay (Y/N)");
        }
        // N or n asks for both numbers again. Other answers accept the cut, and so does the empty
        // answer set at the top when no cut was needed.
        if (app.session.okAnswer != "N" && app.session.okAnswer != "n") return EntryStep::junction;
    }
}

// After a file load the loader itself shows " ** FILE DATA LOADED ** " and runs the
// refresh pass, so the sequence reaches this step only from the time frame.
EntryStep runJunctionStep(App&) { return EntryStep::analysisMode; }

EntryStep runAnalysisModeStep(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    for (;;) {
        startFramedScreen(console, 4, 4, " SELECT ANALYSIS MODE ");
        console.setColor(yellow, black);
        console.locate(6, 6);
        console.printText("RR for Rate-of-Return analysis");
        console.locate(7, 6);
        console.printText("LC for Life-Cycle cost analysis");
        console.locate(8, 6);
        console.printText("PV for capitalized Present Value analysis");
        console.locate(12, 6);
        // The text is stored before it is checked, so a refused option stays in the project until
        // the next answer replaces it. The refusal redraws the whole screen.
        project.analysisOption = console.inputText(" OPTION  FOR  ANALYSIS ");
        if (!model::chooseAnalysisMode(project, project.analysisOption)) continue;
        return editing(app.session) ? EntryStep::dataInputs : EntryStep::investmentFactors;
    }
}

EntryStep runInvestmentFactorsStep(App& app)
{
    startFramedScreen(app.console, 4, 4, "      INVESTMENT FACTORS       ");
    beginPrompts(app.console, yellow);
    askAll(app, {&prompts::workingCapital, &prompts::taxRate, &prompts::inflationRate, &prompts::compoundingRate,
                 &prompts::discountRate});
    return EntryStep::equity;
}

EntryStep runEquityStep(App& app)
{
    startFramedScreen(app.console, 2, 4, " E Q U I T Y   I N V E S T M E N T   F A C T O R S ");
    app.console.printAt(3, 15, brightWhite, blue, "(ENTER ZEROS FOR IRR ANALYSIS)", true);
    beginPrompts(app.console, brightWhite);
    // The borrowing and reinvestment answers each go to three project fields, so the shown and
    // saved values equal the rate after this step.
    askAll(app, {&prompts::initialEquity, &prompts::borrowingRate, &prompts::reinvestmentRate});
    return EntryStep::assets;
}

EntryStep runAssetsStep(App& app)
{
    startFramedScreen(app.console, 3, 4, "       ASSETS & RELATED FACTORS      ");
    beginPrompts(app.console, yellow);
    askAssets(app);
    return EntryStep::newFixedAssets;
}

EntryStep runOperatingCashFlowsStep(App& app)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.printAt(4, 4, brightWhite, blue, "      OPERATING CASH FLOWS     ", true);
    beginPrompts(console, yellow);
    askAll(app, {&prompts::revenueAdValorem, &prompts::inventoryAdValorem});
    // The cost set here depends on the depreciable assets, which the guided order asks for
    // earlier, in the assets step.
    askFixedAssetAdValorem(app);
    return EntryStep::cashFlowQuestion;
}

EntryStep runCashFlowQuestion(App& app)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.newLine();
    console.locate(4, 2);
    console.setColor(brightWhite, blue);
    // The answer stays in the session because extendAndContinue tests keyIn when the entry ends: E
    // leads to the data inputs screen and N to the refresh pass. Here both take the first-period
    // route, like every answer but S.
    app.session.keyIn = console.inputText(" CASH FLOW ENTRIES: (F)IRST OR (S)PECIFIC PERIODS ");
    console.setColor(yellow, black);
    return text::isLetterKey(app.session.keyIn, 'S') ? EntryStep::periodChain : EntryStep::firstUnits;
}

EntryStep runFirstUnitsStep(App& app)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.locate(3, 2);
    console.setColor(black, brightWhite);
    console.printText(" ENTER 1st PERIOD DATA ");
    console.setColor(yellow, black);
    ask(app, prompts::firstUnits);
    // As a single item the units go straight to the extension, without the dollar amounts or the
    // derived values step.
    return editing(app.session) ? EntryStep::extension : EntryStep::firstDollars;
}

EntryStep runFirstDollarsStep(App& app)
{
    console::Console& console = app.console;
    console.clearScreen();
    console.locate(3, 2);
    console.setColor(black, brightWhite);
    console.printText(" 1st PERIOD $-DATA INCREASES");
    // The whole percent of the stored fraction, taken in double precision: a rate typed
    // as 3 is stored just below 0.03 and shows 2.
    console.printNumber(static_cast<float>(std::floor(static_cast<double>(app.project.inflationRate) * 100.0)));
    console.printText("%/PERIOD ", true);
    beginPrompts(console, yellow);
    // The revenue answer also sets the base price per unit; the other three prompts write one
    // field each.
    askAll(app, {&prompts::firstRevenue, &prompts::firstDirectCost, &prompts::firstPayroll, &prompts::firstAdmin});
    return EntryStep::derivedValues;
}

EntryStep runDerivedValuesStep(App& app)
{
    // Runs once the last amount is in and before the extension, which works on the project as it
    // is left here. Editing the assets or the first-period admin costs comes through here too.
    model::deriveEntryValues(app.project);
    return EntryStep::extension;
}

}  // namespace quorvex::screens::entry
