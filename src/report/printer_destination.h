// Whether the print spooler has a printer to print on, asked before a printed report
// starts, so that a missing printer is reported before the first page rather than after
// the last one.
#pragma once

#include <optional>
#include <string>

namespace quorvex::report {

// Why no printer is set up, with how to set one; nothing when LPDEST or PRINTER names
// a printer, when the spooler has a default one (lpstat -d), or when there is no lpstat
// to ask (the spooler's client then tells for itself).
std::optional<std::string> whyNoPrinter();

}  // namespace quorvex::report
