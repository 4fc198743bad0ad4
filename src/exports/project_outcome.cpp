#include "exports/project_outcome.h"

namespace quorvex::exports {

std::string errorText(int number, const std::string& detail)
{
    return "error " + std::to_string(number) + ": " + detail;
}

std::string modeName(const model::Project& project)
{
    switch (model::analysisModeOf(project)) {
    case model::AnalysisMode::rateOfReturn: return "RR";
    case model::AnalysisMode::lifeCycle: return "LC";
    case model::AnalysisMode::presentValue: return "PV";
    case model::AnalysisMode::none: break;
    }
    return "";
}

}  // namespace quorvex::exports
