#include "screens/entry/finite_entry.h"

#include <string>

#include "analysis/loaded_project.h"
#include "model/finite_values.h"
#include "model/run_time_error.h"
#include "screens/entry/value_labels.h"
#include "screens/fault_report.h"

namespace quorvex::screens::entry {

bool refuseNonFiniteEntry(App& app, const model::Project& beforeTheEntry)
{
    if (const auto value = model::firstNonFiniteValue(app.project)) {
        std::string named = valueLabel(app.project, value->name);
        if (value->period >= 0) named += " of period " + std::to_string(value->period);
        app.project = beforeTheEntry;
        reportFault(app.console, model::errorNumber::overflow, named + " would be too large: enter a smaller number");
        return true;
    }
    // An entry that a save would keep but Old.dta could not load back (its refresh pass
    // overflows) is refused as well; a project that did not load back before the entry
    // (one still being entered) is not held against it.
    const auto fault = analysis::reloadFault(app.project);
    if (!fault || analysis::reloadFault(beforeTheEntry)) return false;
    app.project = beforeTheEntry;
    reportFault(app.console, fault->number(), std::string(fault->what()) + ": the file would not load back");
    return true;
}

}  // namespace quorvex::screens::entry
