// The roots of the rate of return, the NPV profile, the break-even points and a goal
// seek as JSON members, under snake_case names.
#pragma once

#include <optional>

#include "analysis/rates_of_return.h"
#include "exports/json_writer.h"
#include "risk/break_even.h"

namespace quorvex::exports {

// "rates_of_return" and "npv_profile"; the MIRR is the rate the verdict points to when
// there are several.
void writeRatesOfReturn(JsonWriter& json, const analysis::RatesOfReturn& rates, std::optional<float> mirr);
// "break_even": the target and the five groups, or null.
void writeBreakEven(JsonWriter& json, const std::optional<risk::BreakEvenPoints>& points);
// One solve as an object.
void writeSolve(JsonWriter& json, const risk::SolveResult& solve);

// "one rate", "several rates", "no rate".
const char* verdictName(analysis::RateVerdict verdict);
// "solved", "no factor in range", "unsettled", "can't start", "wrong mode".
const char* outcomeName(risk::SolveOutcome outcome);

}  // namespace quorvex::exports
