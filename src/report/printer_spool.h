// The printer ("LPT1" of the reports) on this host: the print spooler's client `lp`,
// started directly with fixed arguments (no shell) to print the stream raw, control
// characters included. Its output and messages are kept off the screen.
#pragma once

#include <sys/types.h>

#include <sstream>
#include <string>
#include <vector>

namespace quorvex::report {

class PrinterSpool {
public:
    // Starts the spooler client (the default prints raw on the default printer); a
    // run-time error "File not found" when the program is missing, "Device I/O
    // error" when it cannot be started.
    explicit PrinterSpool(std::vector<std::string> command = {"lp", "-o", "raw"});
    PrinterSpool(const PrinterSpool&) = delete;
    PrinterSpool& operator=(const PrinterSpool&) = delete;
    // A report that was not finished is abandoned: the spooler gets no input, so
    // nothing is printed.
    ~PrinterSpool();

    std::ostream& stream() { return buffer_; }
    // Hands the whole report to the spooler and waits for it to take the job; a
    // run-time error "Device I/O error" when it refuses or fails.
    void finish();

private:
    // Closes the spooler's input and waits for it; true when it ended with status 0.
    bool closeAndWait();

    pid_t child_ = -1;
    int input_ = -1;
    std::ostringstream buffer_;
};

}  // namespace quorvex::report
