/*
 * Runs one report from the ready question to the closing notice. runReport does the work for both
 * devices: it prepares the values, asks, opens a sink through the given opener, lets the report
 * writer fill the sink's stream and then finishes it. The printer and disk entry points differ
 * only in the form and the opener they pass. The session carries the file name, and also the error
 * context and channel, which are set before a sink is opened.
 */
#include "screens/output/report_run.h"

#include "report/report_values.h"
#include "screens/shown_title.h"
#include "text/letter_key.h"

namespace quorvex::screens::output {
namespace {

using console::Console;

bool isPrinter(report::ReportForm form) { return form == report::ReportForm::printer; }

// The question before a report; true for "y" or "Y".
bool deviceReady(App& app, report::ReportForm form)
{
    Console& console = app.console;
    console.clearScreen();
    console.locate(12, 24);
    console.setColor(black, brightWhite);
    console.printText(isPrinter(form) ? " IS PRINTER READY (y/n)? " : " IS DRIVE READY (y/n)?");
    console.drawFrame();
    const std::string answer = console.waitKey();
    // Any key but Y counts as no. Only a refusal clears the screen here; after a yes the question
    // stays until showCopyingBanner clears it.
    if (text::isLetterKey(answer, 'Y')) return true;
    console.clearScreen();
    return false;
}

void showCopyingBanner(App& app)
{
    Console& console = app.console;
    console.clearScreen();
    console.locate(8, 20);
    console.setColor(brightWhite, blue);
    console.printText(" C O P Y I N G  /  P R I N T I N G  *  *  *  * ");
    console.locate(12, 6);
    console.setColor(yellow, black);
    console.printText(shownTitle(app.project.projectTitle, 6));
    console.drawFrame();
    // No key is awaited after the banner, so it is flushed before the writing starts.
    console.flush();
}

// Between two printer pages: the user positions the paper and presses Enter.
void waitForNextPage(App& app)
{
    Console& console = app.console;
    console.clearScreen();
    console.beep();
    console.locate(12, 5);
    console.printText(" W H E N   N E X T   P A G E   I S   P O S I T I O N E D ");
    console.locate(15, 30);
    // The input serves only to wait for Enter; whatever is typed is dropped.
    console.inputText(" P R E S S   R E T U R N ");
    console.clearScreen();
    console.locate(12, 20);
    console.setColor(black, brightWhite);
    console.printText(" P R I N T I N G  *  * ");
    console.setColor(yellow, black);
    console.flush();
}

}  // namespace

bool runReport(App& app, report::ReportForm form, const SinkOpener& openSink)
{
    model::Project& project = app.project;
    // The prepared values replace the project before the question is asked, so they stay in memory
    // even when the answer is no.
    project = report::preparedForViews(project);
    if (!deviceReady(app, form)) return false;
    std::unique_ptr<report::ReportSink> sink;
    if (isPrinter(form)) {
        // Set before the device is opened, so that a printer that cannot be reached is
        // reported as a printing error.
        app.session.errorContext = ErrorContext::printing;
        app.session.reportChannel = 4;
        sink = openSink(app);
    }
    showCopyingBanner(app);
    if (!isPrinter(form)) {
        // The suffix must be on before the opener runs, because the disk opener reads fileName:
        // "COSTS" is opened as "COSTS.PRN". Coming after the ready question, it leaves the name as
        // typed when the user refuses.
        app.session.fileName += ".PRN";
        app.session.errorContext = ErrorContext::reportFile;
        app.session.reportChannel = 2;
        sink = openSink(app);
    }
    // The program keeps the mark the report's last row test leaves.
    project.otherIncomeMark = report::writeReport(project, form, sink->stream(), [&] { waitForNextPage(app); });
    // This follows the last write to the stream. If writeReport throws, finish is skipped and the
    // sink is only destroyed.
    sink->finish();
    return true;
}

bool runPrinterReport(App& app)
{
    return runReport(app, report::ReportForm::printer, [](App&) { return report::openPrinterSink(); });
}

bool runDiskReport(App& app, report::ReportForm form)
{
    return runReport(app, form, [](App& opened) { return report::openFileSink(opened.session.fileName); });
}

Route finishReport(App& app)
{
    Console& console = app.console;
    console.clearScreen();
    console.locate(10, 6);
    console.setColor(black, brightWhite);
    console.printText(" F I N I S H E D  *  *  * ");
    console.beep();
    console.setColor(yellow, black);
    return Route::commandBar;
}

}  // namespace quorvex::screens::output
