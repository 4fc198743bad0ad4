// Where a report goes: the printer's spooler or a ".PRN" file, behind one interface so
// that the screens (and the headless tools) hand a report to either the same way.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace quorvex::report {

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual std::ostream& stream() = 0;
    // Puts the finished report in place (the file) or hands it over (the printer).
    virtual void finish() = 0;
};

// The print spooler (a run-time error when the spooler cannot be started); whether it
// has the printer is asked before, with whyNoPrinter (printer_destination.h).
std::unique_ptr<ReportSink> openPrinterSink();

// The file a typed name names, mapped as the project files' names are (drive letters,
// "\" folders, letter case), written whole or not at all (a run-time error for a name
// the host refuses).
std::unique_ptr<ReportSink> openFileSink(const std::string& typedName);

}  // namespace quorvex::report
