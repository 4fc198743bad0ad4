#include "report/printer_destination.h"

#include <cstdlib>

#include "model/run_time_error.h"
#include "report/spooler_process.h"

namespace quorvex::report {
namespace {

// The destination that the variable names; "" when it is unset or empty.
std::string named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

struct Answer {
    bool ended;  // lpstat ended with the status 0
    std::string output;
};

// lpstat's answer, or nothing when there is no lpstat to start.
std::optional<Answer> askLpstat(const std::string& option)
{
    try {
        SpoolerProcess lpstat({"lpstat", option});
        const bool ended = lpstat.finish();
        return Answer{ended, lpstat.output()};
    } catch (const model::RunTimeError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<NoPrinter> whyNoPrinter()
{
    // lp takes LPDEST first, then PRINTER, then the spooler's default.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const std::string destination = named(variable);
        if (destination.empty()) continue;
        // "-vNAME" keeps a name that begins with "-" from being read as an option.
        const auto answer = askLpstat("-v" + destination);
        if (!answer || answer->ended) return std::nullopt;
        return NoPrinter{std::string(variable) + " names the printer \"" + destination + "\", which the spooler lacks",
                         "set " + std::string(variable) + " to a printer that lpstat -v lists"};
    }
    const auto answer = askLpstat("-d");
    if (!answer || answer->output.find("system default destination:") != std::string::npos) return std::nullopt;
    return NoPrinter{"no printer is set up", "set PRINTER=NAME or a default with lpoptions -d NAME"};
}

}  // namespace quorvex::report
