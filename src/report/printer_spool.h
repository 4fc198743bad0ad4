// The printer ("LPT1" of the reports) on this host: the print spooler's client `lp`,
// started directly with fixed arguments (no shell) to print the stream raw, control
// characters included. Its output is kept off the screen; its messages explain a job it
// refuses.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "report/spooler_process.h"

namespace quorvex::report {

class PrinterSpool {
public:
    // Starts the spooler client (the default prints raw on the printer that PRINTER
    // names, else on the default one); a run-time error "File not found" when the
    // program is missing, "Device I/O error" when it cannot be started.
    explicit PrinterSpool(std::vector<std::string> command = {"lp", "-o", "raw"});
    // A report that was not finished is abandoned: the spooler gets no input, so
    // nothing is printed.
    ~PrinterSpool() = default;

    std::ostream& stream() { return buffer_; }
    // Hands the whole report to the spooler and waits for it to take the job; a
    // run-time error "Device I/O error" with the spooler's own message when it refuses
    // or fails.
    void finish();

private:
    SpoolerProcess process_;
    std::ostringstream buffer_;
};

}  // namespace quorvex::report
