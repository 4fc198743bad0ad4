// Whether the print spooler has the printer that a printed report would go to, asked
// before the report starts, so that a missing printer is refused at once rather than
// reported after the last page.
#pragma once

#include <optional>
#include <string>

namespace quorvex::report {

// Why a printed report cannot start, on two short lines: what is wrong, and how to
// set a printer.
struct NoPrinter {
    std::string what;
    std::string advice;
};

// Nothing when the destination that lp would take exists: the one that LPDEST or else
// PRINTER names (lpstat -v NAME knows it), or the spooler's default one (lpstat -d);
// nothing also when there is no lpstat to ask (the spooler's client then tells for
// itself). lpstat is started directly, without a shell, with the name as one argument.
std::optional<NoPrinter> whyNoPrinter();

}  // namespace quorvex::report
