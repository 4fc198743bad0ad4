// Period bounds held as numbers, turned into the table columns a loop may visit.
#pragma once

#include <cmath>

#include "model/project.h"

namespace quorvex::report {

// The last whole period p with p <= bound, kept within the tables; -1 when no period
// is (a negative bound, or not a number).
inline int lastPeriodWithin(float bound)
{
    if (!(bound >= 0)) return -1;
    if (bound >= static_cast<float>(model::maxPeriods)) return model::maxPeriods;
    return static_cast<int>(std::floor(bound));
}

}  // namespace quorvex::report

namespace quorvex::report {

// The value of a series at a period number used as a column (rounded, halves to even);
// 0 for a number outside the tables.
inline float seriesAt(const model::Series& series, float period)
{
    const int column = model::periodColumn(period);
    return column >= 0 && column <= model::maxPeriods ? series[column] : 0.0f;
}

}  // namespace quorvex::report
