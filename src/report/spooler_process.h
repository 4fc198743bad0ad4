// A program of the print spooler, started directly with fixed arguments (no shell),
// with its input from a pipe, its output kept and its messages kept for the user.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quorvex::report {

class SpoolerProcess {
public:
    // Starts the program; a run-time error "File not found" when it is missing,
    // "Device I/O error" when it cannot be started.
    explicit SpoolerProcess(std::vector<std::string> command);
    SpoolerProcess(const SpoolerProcess&) = delete;
    SpoolerProcess& operator=(const SpoolerProcess&) = delete;
    // Ends its input and waits for it, if that was not done.
    ~SpoolerProcess();

    // Writes all bytes to its input; false when it stopped reading.
    bool write(const std::string& bytes);
    // Ends its input and waits for it to end; true when it ended with status 0.
    bool finish();

    // What it wrote to its output and to its error stream (after finish).
    std::string output() const;
    std::string messages() const;

private:
    void closeAll();

    pid_t child_ = -1;
    int input_ = -1;
    int output_ = -1;    // a memory file, read back after the program ends
    int messages_ = -1;  // likewise
};

}  // namespace quorvex::report
