// The preparation step that every view of the results starts with: it derives the
// values the output screen and the reports show from the project and the results of
// the last calculation, and the texts that those views read back as numbers.
#pragma once

#include <string>

#include "model/project.h"

namespace quorvex::report {

// Fills the sensitivity table's 100 % cells, clears the ending equity of a project
// without equity, makes the equity, present-value and future-value texts, copies the
// summary ratios (floored at -9.99), the total life-cycle cost of a life-cycle
// analysis and the other-income mark. Runs only for a project in memory.
void prepareReportValues(model::Project& project);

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

// otherIncomeMark: "P" when a row test held, else "".
void setOtherIncomeMark(model::Project& project, bool held);

// The label of a user-labelled row: the label text, blanks up to 19 characters (none
// when it is longer) and "$".
std::string paddedLabel(const std::string& label);

// Whether a project counts as financed by equity in the views' labels and rows. The
// pages test "> 10" and "< 10" in places and "10 or more" in others; an equity of
// exactly 10 is treated as an equity project throughout.
bool isEquityProject(const model::Project& project);

}  // namespace quorvex::report
