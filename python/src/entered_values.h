// What setting a value by name does: the project takes it as the screen that changes
// that value takes it, with the same refusals, the same copies and the same period
// extension afterwards. Values that the program derives or keeps for itself are read
// only.
#pragma once

#include <array>
#include <string>

#include "model/project.h"

namespace quorvex::python {

using Number = float model::Project::*;
using Text = std::string model::Project::*;

enum class Entry {
    stored,     // taken as given: the controls, the non-taxed gain, the spare value
    extended,   // an item of the data inputs screen: stored, then the period extension
    derived,    // stored, then the derived-values step and the period extension
    timeFrame,  // refused outside 3..200; a longer life is cut to it; then the extension
    life,       // refused below 3, cut to the time frame; then the extension
};

struct EnteredNumber {
    Number member;
    Entry entry;
    bool percent;                         // a rate, typed as a percent in quorvex.new()
    std::array<Number, 2> copies;         // values that take the same entry
    void (*derive)(model::ProjectData&);  // what the entry derives from it at once
};

// The entry of a number that can be set by name; nullptr for a read-only one.
const EnteredNumber* enteredNumber(Number member);

// Sets the number as its screen does (a rate as its fraction, above -1 and at most 1;
// refusals raise EntryRefused).
void setNumber(model::Project& project, const EnteredNumber& entered, float value);

// Refuses (EntryRefused) a rate outside its range, naming the fraction a percent
// stands for: a fraction above -1 and at most 1, or, typed as a percent, above -100 and
// at most 100.
void checkRate(const EnteredNumber& entered, float rate, bool typedAsPercent);

// Stores the value (a rate as its fraction) into the number, its copies and what it
// derives at once, with its refusals, but without the period extension: the guided
// entry of quorvex.new() extends once at its end.
void storeNumber(model::Project& project, const EnteredNumber& entered, float value);

// Whether a text can be set by name, and setting it: the title, the analysis option
// (RR, LC or PV, refused otherwise) and the R.S. equity answer of the controls menu.
bool isEnteredText(Text member);
void setText(model::Project& project, Text member, const std::string& value);

// The end of an item edit: the derived-values step when asked, the period extension,
// and the data inputs screen's state (editing, the mode named).
void endItemEdit(model::Project& project, bool deriveValues);

// Refuses a title or label character that would not read back from the project file.
void checkFileText(const std::string& text, const char* what);

}  // namespace quorvex::python
