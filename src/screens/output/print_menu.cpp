/*
 * Draws the prompts on the way to a report and turns the answers into values the caller can branch
 * on. The PRINT TO menu waits until a key names a destination or the command bar, the disk menu
 * judges a single key, and the name prompt takes a line. The destination key and the file name
 * also stay in the session, where later steps read the name. No report is opened or written here.
 */
#include "screens/output/print_menu.h"

#include "screens/output/page_text.h"
#include "screens/shown_title.h"
#include "text/letter_key.h"

namespace quorvex::screens::output {
namespace {

using console::Console;

void drawTitleAt(Console& console, const model::Project& project, int row, int column)
{
    console.setColor(brightWhite, black);
    console.printAt(row, column, shownTitle(project.projectTitle, column));
}

}  // namespace

PrintDestination choosePrintDestination(App& app)
{
    Console& console = app.console;
    model::Project& project = app.project;
    console.drawFrame();
    drawTitleAt(console, project, 2, 4);
    console.setColor(brightWhite, blue);
    console.printAt(7, 10, " PRINT TO . . ");
    console.setColor(black, brightWhite);
    console.printAt(10, 25, " (D)isk ? ");
    console.printAt(13, 40, " (S)creen ? ");
    console.printAt(16, 55, " or (P)rinter ? ");
    console.setColor(brightWhite, blue);
    console.printAt(20, 18, " '/' FOR COMMAND.BAR ");
    console.setColor(blue, brightWhite);
    // The key letters are printed again over the captions in another colour, so the columns must
    // agree: " (D)isk ? " starts at column 25, which puts its D at 27.
    console.printAt(10, 27, "D");
    console.printAt(13, 42, "S");
    console.printAt(16, 60, "P");
    for (;;) {
        // A key that matches nothing goes round again without a redraw, and keyIn then holds the
        // last key pressed.
        app.session.keyIn = console.waitKey();
        if (app.session.keyIn == "/") return PrintDestination::commandBar;
        if (text::isLetterKey(app.session.keyIn, 'D')) return PrintDestination::disk;
        if (text::isLetterKey(app.session.keyIn, 'S')) return PrintDestination::screen;
        if (text::isLetterKey(app.session.keyIn, 'P')) return PrintDestination::printer;
    }
}

std::optional<report::ReportForm> chooseDiskFileType(App& app)
{
    Console& console = app.console;
    model::Project& project = app.project;
    console.clearScreen();
    console.drawFrame();
    drawTitleAt(console, project, 3, 5);
    // The key for the form goes into a local below, so keyIn still says disk when this menu
    // returns.
    app.session.keyIn = "D";
    console.setColor(black, lightCyan);
    console.printAt(7, 12, " P R I N T   O U T P U T   T O   A   D I S K   F I L E ");
    console.setColor(brightWhite, black);
    console.printAt(9, 11, " .  .  .  to create a");
    console.printAt(11, 25, " (P)agewise ASCII file,");
    console.printAt(14, 32, " (A)SCII sideways file");
    console.printAt(16, 20, "Or a");
    console.printAt(18, 29, " (C)omma delimited ASCII sideways file");
    console.setColor(lightCyan, black);
    console.printAt(11, 27, "P");
    console.printAt(14, 34, "A");
    console.printAt(18, 31, "C");
    const std::string diskFileType = console.waitKey();
    if (text::isLetterKey(diskFileType, 'P')) return report::ReportForm::pagewise;
    if (text::isLetterKey(diskFileType, 'A')) return report::ReportForm::sideways;
    if (text::isLetterKey(diskFileType, 'C')) return report::ReportForm::commaDelimited;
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
    console.setColor(brightWhite, white);
    // Eight blanks on white make the field at columns 31 to 38, and ".PRN" follows at 39. The
    // suffix is only shown here; runReport appends it to the name.
    console.printAt(12, 31, "        ");
    console.setColor(brightWhite, black);
    console.printAt(12, 39, ".PRN");
    console.setColor(yellow, black);
    console.locate(12, 20);
    app.session.fileName = console.inputText("FILE I.D.");
    // The "/" stays in fileName, so the caller must act on false before it uses the name.
    return app.session.fileName != "/";
}

}  // namespace quorvex::screens::output
