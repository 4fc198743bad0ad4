#include "screens/output/print_menu.h"

#include "screens/output/page_text.h"

namespace quorvex::screens::output {
namespace {

using console::Console;

void drawTitleAt(Console& console, const model::Project& project, int row, int column)
{
    console.setColor(15, 0);
    console.printAt(row, column, project.projectTitle);
}

bool isKey(const std::string& key, char letter)
{
    return key.size() == 1 && (key[0] == letter || key[0] == letter - 'A' + 'a');
}

}  // namespace

PrintDestination choosePrintDestination(App& app)
{
    Console& console = app.console;
    model::Project& project = app.project;
    console.drawFrame();
    drawTitleAt(console, project, 2, 4);
    console.setColor(15, 1);
    console.printAt(7, 10, " PRINT TO . . ");
    console.setColor(0, 15);
    console.printAt(10, 25, " (D)isk ? ");
    console.printAt(13, 40, " (S)creen ? ");
    console.printAt(16, 55, " or (P)rinter ? ");
    console.setColor(15, 1);
    console.printAt(20, 18, " '/' FOR COMMAND.BAR ");
    console.setColor(1, 15);
    console.printAt(10, 27, "D");
    console.printAt(13, 42, "S");
    console.printAt(16, 60, "P");
    for (;;) {
        project.keyIn = console.waitKey();
        if (project.keyIn == "/") return PrintDestination::commandBar;
        if (isKey(project.keyIn, 'D')) return PrintDestination::disk;
        if (isKey(project.keyIn, 'S')) return PrintDestination::screen;
        if (isKey(project.keyIn, 'P')) return PrintDestination::printer;
    }
}

std::optional<report::ReportForm> chooseDiskFileType(App& app)
{
    Console& console = app.console;
    model::Project& project = app.project;
    console.clearScreen();
    console.drawFrame();
    drawTitleAt(console, project, 3, 5);
    project.keyIn = "D";
    console.setColor(0, 11);
    console.printAt(7, 12, " P R I N T   O U T P U T   T O   A   D I S K   F I L E ");
    console.setColor(15, 0);
    console.printAt(9, 11, " .  .  .  to create a");
    console.printAt(11, 25, " (P)agewise ASCII file,");
    console.printAt(14, 32, " (A)SCII sideways file");
    console.printAt(16, 20, "Or a");
    console.printAt(18, 29, " (C)omma delimited ASCII sideways file");
    console.setColor(11, 0);
    console.printAt(11, 27, "P");
    console.printAt(14, 34, "A");
    console.printAt(18, 31, "C");
    const std::string diskFileType = console.waitKey();
    if (isKey(diskFileType, 'P')) return report::ReportForm::pagewise;
    if (isKey(diskFileType, 'A')) return report::ReportForm::sideways;
    if (isKey(diskFileType, 'C')) return report::ReportForm::commaDelimited;
    return std::nullopt;
}

bool askReportFileName(App& app)
{
    Console& console = app.console;
    model::Project& project = app.project;
    console.clearScreen();
    console.drawFrame();
    drawTitleAt(console, project, 6, 8);
    console.printAt(18, 18, "'.PRN' is automatically appended to file name");
    console.setColor(15, 7);
    console.printAt(12, 31, "        ");
    console.setColor(15, 0);
    console.printAt(12, 39, ".PRN");
    console.setColor(14, 0);
    console.locate(12, 20);
    project.fileName = console.inputText("FILE I.D.");
    return project.fileName != "/";
}

}  // namespace quorvex::screens::output
