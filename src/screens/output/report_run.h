// Writing a printed or disk report from the screens: the report values, the ready
// question, the banner, the report through its sink (with the page waits of the
// printer) and the closing notice.
#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "report/report_sinks.h"
#include "report/report_writer.h"
#include "screens/app.h"

namespace quorvex::screens::output {

// Opens the sink of a report once the user said the device is ready.
using SinkOpener = std::function<std::unique_ptr<report::ReportSink>(App&)>;

// Prints the report on the spooler. False when the printer was not ready.
bool runPrinterReport(App& app);

// Writes the report of the form to the file named by fileName, which gets ".PRN"
// appended. False when the drive was not ready.
bool runDiskReport(App& app, report::ReportForm form);

// The report of the form into the sink that the opener gives: what the two above do
// with the spooler and the file, kept apart so that any sink can stand in.
bool runReport(App& app, report::ReportForm form, const SinkOpener& openSink);

// " F I N I S H E D " and the command bar.
Route finishReport(App& app);

}  // namespace quorvex::screens::output
