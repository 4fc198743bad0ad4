#include "report/printer_destination.h"

#include <cstdlib>

#include "model/run_time_error.h"
#include "report/spooler_process.h"

namespace quorvex::report {
namespace {

bool named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> whyNoPrinter()
{
    // lp takes LPDEST first, then PRINTER, then the spooler's default.
    if (named("LPDEST") || named("PRINTER")) return std::nullopt;
    std::string answer;
    try {
        SpoolerProcess lpstat({"lpstat", "-d"});
        lpstat.finish();
        answer = lpstat.output();
    } catch (const model::RunTimeError&) {
        return std::nullopt;
    }
    if (answer.find("system default destination:") != std::string::npos) return std::nullopt;
    return "none is set up; set PRINTER=NAME or a default with lpoptions -d NAME";
}

}  // namespace quorvex::report
