#include "screens/entry/labels_screen.h"

#include <string>

#include "console/keys.h"
#include "model/entry_rules.h"
#include "screens/shown_title.h"

namespace quorvex::screens::entry {
namespace {

using model::labelLength;

// The label shown on each screen line 1 to 9, and the default listed beside it.
struct ScreenLine {
    int label;
    const char* defaultName;
};
constexpr ScreenLine screenLines[] = {
    {1, "OTHER INCOME"},        {2, "DIRECT COSTS"},      {3, "REV.AVAL"},
    {4, "PAYROLL COSTS"},       {5, "ADMIN & GEN COSTS"}, {6, "INVEN.ADVAL COSTS"},
    {7, "F.ASSET.ADVAL COSTS"}, {10, "TAXABLE EARNINGS"}, {8, "YEAR"},
};
constexpr int setNameLabel = 9;
constexpr int timeUnitLabel = 8;

void drawLabels(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    console.clearScreen();
    console.drawFrame();
    console.setColor(black, brightWhite);
    console.locate(2, 4);
    console.printText(" L A B E L S   *   *  ");
    console.locate(23, 58);
    console.printText(" '/' FOR Command Bar ");
    console.setColor(brightWhite, black);
    console.locate(4, 8);
    console.printText(shownTitle(project.projectTitle, 8));
    console.setColor(black, lightGreen);
    console.locate(8, 5);
    console.printText(" FILE NAME (0): " + project.lineLabels[setNameLabel]);
    console.setColor(yellow, black);
    for (int line = 1; line <= 9; ++line) {
        console.locate(9 + line, 15);
        console.printText(std::to_string(line) + ". " + project.lineLabels[screenLines[line - 1].label]);
    }
    console.setColor(black, lightCyan);
    console.locate(8, 48);
    console.printText(" Default Labels . . . ");
    console.setColor(yellow, black);
    for (int line = 1; line <= 9; ++line) {
        console.locate(9 + line, 50);
        console.printText(screenLines[line - 1].defaultName);
    }
    console.locate(20, 14);
    console.printText(" LINE #");
    app.session.keyIn = "";
    project.runNumber = 0;
}

// Keys that would not read back from the project file as typed (control characters,
// extended keys, the double quote that opens a quoted text) are not taken into a label.
bool takenIntoLabel(const std::string& key)
{
    return key.size() == 1 && model::isLabelCharacter(static_cast<unsigned char>(key[0]));
}

// The white field of 19 cells with the label typed so far.
void drawLabelField(console::Console& console, const std::string& label)
{
    console.locate(20, 25);
    console.setColor(brightWhite, brightWhite);
    console.printText(std::string(labelLength, '.'));
    console.locate(20, 25);
    console.setColor(black, brightWhite);
    console.printText(label);
}

// Retypes a label from nothing in a white field of 19 cells; Enter or "@" ends it, and
// so does the 19th character. Backspace erases the last character typed.
void editLabel(App& app, std::string& label)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    app.dropOutputReturnPoints();
    project.runNumber = 0;
    label = "";
    app.session.keyIn = "";
    drawLabelField(console, label);
    std::string& key = project.lineLabels[0];
    for (;;) {
        key = console.waitKey();
        if (key == "@" || key == "\r") break;
        if (key == console::keys::backspace && !label.empty()) {
            label.pop_back();
            drawLabelField(console, label);
        }
        if (!takenIntoLabel(key)) continue;
        label += key;
        console.locate(20, 25);
        console.printText(label);
        if (label.size() == labelLength) break;
        key = "";
    }
    key = "";
    console.setColor(yellow, black);
}

// " 1=MONTH, 2=QUARTER, 3=YEAR ": any other answer keeps the time unit.
void chooseTimeUnit(App& app)
{
    model::Project& project = app.project;
    app.dropOutputReturnPoints();
    app.console.locate(20, 24);
    project.lineLabels[0] = app.console.inputText(" 1=MONTH, 2=QUARTER, 3=YEAR ");
    const std::string& answer = project.lineLabels[0];
    std::string& timeUnit = project.lineLabels[timeUnitLabel];
    if (answer == "1")
        timeUnit = "MONTH";
    else if (answer == "2")
        timeUnit = "QTR.";
    else if (answer == "3")
        timeUnit = "YEAR";
}

}  // namespace

Route showLabels(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    for (;;) {
        drawLabels(app);
        app.session.keyIn = console.waitKey();
        const std::string& key = app.session.keyIn;
        console.locate(20, 21);
        console.printText(" " + key + ": ");
        if (key == "9") {
            chooseTimeUnit(app);
        } else if (key == "/") {
            console.locate(20, 7);
            app.wipe();
            return Route::commandBarRestoring;
        } else if (key == "0") {
            console.locate(20, 5);
            console.printText(" LABELS' FILE NAME: ");
            editLabel(app, project.lineLabels[setNameLabel]);
        } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '8') {
            editLabel(app, project.lineLabels[screenLines[key[0] - '1'].label]);
        }
    }
}

}  // namespace quorvex::screens::entry
