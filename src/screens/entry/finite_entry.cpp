#include "screens/entry/finite_entry.h"

#include <string>

#include "model/finite_values.h"
#include "model/run_time_error.h"
#include "screens/entry/value_labels.h"
#include "screens/fault_report.h"

namespace quorvex::screens::entry {

bool refuseNonFiniteEntry(App& app, const model::Project& beforeTheEntry)
{
    const auto value = model::firstNonFiniteValue(app.project);
    if (!value) return false;
    std::string named = valueLabel(app.project, value->name);
    if (value->period >= 0) named += " of period " + std::to_string(value->period);
    app.project = beforeTheEntry;
    reportFault(app.console, model::errorNumber::overflow, named + " would be too large: enter a smaller number");
    return true;
}

}  // namespace quorvex::screens::entry
