/*
 * Walks the name tables of the data group, single numbers first and then the series, and stops at
 * the first infinity or not-a-number it meets.
 */
#include "model/finite_values.h"

#include <cmath>

#include "model/project_fields.h"

namespace quorvex::model {

std::optional<NonFiniteValue> firstNonFiniteValue(const Project& project)
{
    for (const Field<float>& field : numberFields())
        if (field.group == FieldGroup::data && !std::isfinite(project.*field.member))
            return NonFiniteValue{field.name, -1};
    for (const Field<Series>& field : seriesFields()) {
        if (field.group != FieldGroup::data) continue;
        const Series& series = project.*field.member;
        // Column 0 is tested as well, so a bad value there is reported as period 0.
        for (int period = 0; period <= maxPeriods; ++period)
            if (!std::isfinite(series[period])) return NonFiniteValue{field.name, period};
    }
    return std::nullopt;
}

}  // namespace quorvex::model
