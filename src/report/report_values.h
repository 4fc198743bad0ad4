// The values that every view of the results shows, derived from the project and the
// results of its last calculation, and the texts that those views read back as numbers.
// Nothing here changes the project or computes a figure of the calculation.
#pragma once

#include <string>

#include "model/project.h"

namespace quorvex::report {

// The sensitivity table with its 100 % cells filled, the ending equity (0 without
// equity), the equity, present-value and future-value texts and the summary ratios
// (floored at -9.99).
model::ReportValues reportValues(const model::Project& project);

// A copy of the project as the views show it: its report values in place and the
// other-income mark ("P" when the other income of the time frame sums above 0), which
// the program keeps in its project and saves with it.
model::Project preparedForViews(const model::Project& project);
// The same in place, without a copy.
void prepareForViews(model::Project& project);

// The future value in whole thousands as the text the views show: "K" below a million
// thousands, whole millions and "M" above, "" when even the millions do not fit.
std::string thousandsOrMillionsText(float thousands);

// A number printed in the plain form: the number text and the blank that follows it.
std::string printedNumber(float value);

// A text made by the preparation step, read back as a number as the views show it
// (a double-precision value; 0 for an empty text).
double readBack(const std::string& text);

// The unit letter shown beside a read-back amount: the text's last character.
std::string unitLetter(const std::string& text);

// The straight line through the life-cycle costs at -10 % and +10 % of the base
// quantity x0, as the sensitivity table writes it: "   = A +  (B * X)" with A in
// cents rounded down; "" when either cost or the base quantity is 0.
std::string sensitivityLineText(float costAtMinus10, float costAtPlus10, float baseQuantity);

// The other-income mark: "P" when a row test held, else "".
std::string otherIncomeMark(bool held);

// The label of a user-labelled row: the label text, blanks up to 19 characters (none
// when it is longer) and "$".
std::string paddedLabel(const std::string& label);

// Whether a project counts as financed by equity in the views' labels and rows. The
// pages test "> 10" and "< 10" in places and "10 or more" in others; an equity of
// exactly 10 is treated as an equity project throughout.
bool isEquityProject(const model::Project& project);

}  // namespace quorvex::report
