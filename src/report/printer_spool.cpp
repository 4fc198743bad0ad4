/*
 * Hands a finished report from a memory buffer to the spooler process that the constructor has
 * already started, then turns a refused or broken job into a run-time error.
 */
#include "report/printer_spool.h"

#include "files/file_errors.h"

namespace quorvex::report {
namespace {

// The first line the spooler wrote, without its line end.
std::string firstLine(const std::string& messages)
{
    const std::size_t start = messages.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    const std::size_t end = messages.find_first_of("\r\n", start);
    return messages.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

PrinterSpool::PrinterSpool(std::vector<std::string> command) : process_(std::move(command)) {}

void PrinterSpool::finish()
{
    // The wait runs even after a failed write, so the program has ended and its messages are whole
    // when they are read for the error.
    const bool written = process_.write(buffer_.str());
    const bool accepted = process_.finish();
    if (written && accepted) return;
    const std::string message = firstLine(process_.messages());
    files::raise(files::fileError::deviceIoError,
                 "printer: " + (message.empty() ? std::string("the spooler did not take the report") : message));
}

}  // namespace quorvex::report
