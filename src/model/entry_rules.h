// The rules by which the entry screens take a value: which answers they refuse and what
// they derive from an answer. The screens apply them to what is typed; the headless
// tools apply them to values set by name, so that both refuse the same values.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/project.h"

namespace quorvex::model {

// The time frame is taken from 3 to 200 periods inclusive, fractions as typed.
bool isTimeFrameAccepted(float analysisPeriods);

// The project life is taken from 3 periods up; a life longer than the time frame is
// then reduced to it.
bool isProjectLifeAccepted(float projectLife);

// The analysis-mode answer: "RR", "LC" or "PV", all in capitals or all in small letters.
// Clears the three mode flags and sets the chosen one; false (every flag 0) for any
// other answer.
bool chooseAnalysisMode(ProjectData& data, std::string_view answer);

// A typed percent as the fraction that is stored: divided by 100 in single precision.
float percentAsFraction(float percent);

// The period check of the period lists: a period beyond the time frame is refused.
bool isListPeriodAccepted(float period, float analysisPeriods);

// The amount a tax-credit list stores: period 1 takes the investment tax credit on top.
float enteredTaxCredit(float period, float amount, float investmentTaxCredit);

// The fixed-asset ad valorem cost, taken whenever its rate is entered.
void deriveFixedAssetAdValoremCost(ProjectData& data);

// The derived-values step: the beginning investment, the straight-line depreciation of
// 90 % of the depreciable assets over the life, and an equity below 5 % of the
// beginning investment taken as no equity.
void deriveEntryValues(ProjectData& data);

// A line label holds at most 19 characters, each one that reads back from the project
// file as typed: no control character, no Delete, no double quote.
inline constexpr std::size_t labelLength = 19;
bool isLabelCharacter(unsigned char character);

}  // namespace quorvex::model
