#include "screens/calculation/controls_screen.h"

#include <algorithm>
#include <string>

#include "screens/shown_title.h"
#include "text/letter_key.h"

namespace quorvex::screens::calculation {
namespace {

// The slowest wipe the menu offers. A larger count would stall every screen change for
// minutes or more, so an entry above it is taken as this.
constexpr float slowestWinkRate = 2000;

// The one-line remark beside each item.
void showControlRemarks(console::Console& console)
{
    constexpr struct {
        int row;
        const char* remark;
    } remarks[] = {
        {7, "(As % of initial investment.)"},
        {8, "(Freedom for Net Present Vaue <> 0.)"},
        {9, "(Tries to reach exact internal ROR.)"},
        {11, "(Discount rate determines leverage.)"},
        {13, "(Added to non-taxed divestment.)"},
        {15, "(Economic life of venture.)"},
        {16, "(Planning horizon.)"},
        {18, "(Enter 0 to 2000: Higher = Slower.)"},
    };
    console.setColor(lightCyan, black);
    for (const auto& line : remarks) {
        console.locate(line.row, 40);
        console.printText(line.remark);
    }
}

void printItem(console::Console& console, int row, const char* label)
{
    console.locate(row, 10);
    console.printText(label);
}

void drawControls(console::Console& console, const model::Project& project, const Session& session)
{
    console.clearScreen();
    console.drawFrame();
    console.locate(3, 11);
    console.setColor(black, brightWhite);
    console.printText(" C O N T R O L S,   E T C. ", true);
    console.setColor(yellow, black);
    console.locate(5, 10);
    console.setColor(brightWhite, black);
    console.printText(shownTitle(project.projectTitle, 10), true);
    console.locate(23, 58);
    console.setColor(black, brightWhite);
    console.printText(" '/' FOR Command Bar ", true);
    console.setColor(yellow, black);

    printItem(console, 7, "1. ERROR LIMIT %    =");
    console.printNumber(project.errorLimitFraction * 100);
    console.printText("%", true);
    const struct {
        int row;
        const char* label;
        float value;
    } numberItems[] = {
        {8, "2. ERROR LIMIT $    = $", project.errorLimitDollars}, {9, "3. ITERATIONS  #    =", project.iterationLimit},
        {13, "5. NON-TAXED GAIN   =", project.nonTaxedGain},       {15, "6. PROJECT LIFE     =", project.projectLife},
        {16, "7. ANALYSIS PERIODS =", project.analysisPeriods},    {18, "8. WINK RATE . . .  =", session.winkRate},
    };
    for (const auto& item : numberItems) {
        printItem(console, item.row, item.label);
        console.printNumber(item.value, true);
    }
    printItem(console, 11, "4. R.S.EQUITY (Y/N) = ");
    console.printText(project.rsEquityAnswer, true);

    showControlRemarks(console);
    console.setColor(yellow, black);
    console.locate(20, 17);
    console.printText("CHOICE ? ", true);
}

// Reads the value of an item 2 to 8, keeping the life and the analysis periods in the
// order the menu applies them: the life first raises the analysis periods, a shorter
// analysis then shortens the life.
void changeSetting(App& app, const std::string& key)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    // Items 4 to 7 change the project that the output screen shows.
    if (key.size() == 1 && key[0] >= '4' && key[0] <= '7') app.dropOutputReturnPoints();
    if (key == "2") project.errorLimitDollars = console.inputNumber("");
    if (key == "3") project.iterationLimit = console.inputNumber("");
    if (key == "4") {
        project.rsEquityAnswer = console.inputText("");
        // The next calculation takes its equity from the pre-pass.
        project.initialEquity = 0;
    }
    if (key == "5") project.nonTaxedGain = console.inputNumber("");
    if (key == "6") {
        project.projectLife = console.inputNumber("");
        if (project.projectLife < 3) project.projectLife = 3;
    }
    if (project.projectLife > project.analysisPeriods) project.analysisPeriods = project.projectLife;
    if (key == "7") {
        project.analysisPeriods = console.inputNumber("");
        if (project.analysisPeriods < project.projectLife) project.projectLife = project.analysisPeriods;
    }
    if (key == "8") app.session.winkRate = std::min(console.inputNumber(""), slowestWinkRate);
}

// At least 3 analysis periods, and neither count above the tables' 200.
void keepPeriodsInRange(model::Project& project)
{
    if (project.analysisPeriods < 3) {
        project.analysisPeriods = 3;
        project.projectLife = 3;
    }
    if (project.analysisPeriods > 200) project.analysisPeriods = 200;
    if (project.projectLife > 200) project.projectLife = 200;
}

}  // namespace

Route controlsMenu(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    for (;;) {
        // Any answer but Y is shown, and taken, as N.
        if (!text::isLetterKey(project.rsEquityAnswer, 'Y')) project.rsEquityAnswer = "N";
        drawControls(console, project, app.session);
        console.locate(20, 25);
        app.session.keyIn = console.waitKey();
        const std::string key = app.session.keyIn;
        console.locate(20, 14);
        console.printText("NEW VALUE FOR #" + key + ": ");
        if (key == "1") {
            // The error limit is redrawn at once, without the checks of the periods.
            project.errorLimitFraction = console.inputNumber("") / 100;
            continue;
        }
        changeSetting(app, key);
        keepPeriodsInRange(project);
        if (key == "/" || key == "\x1B") {
            app.wipe();
            return Route::commandBarRestoring;
        }
    }
}

}  // namespace quorvex::screens::calculation
