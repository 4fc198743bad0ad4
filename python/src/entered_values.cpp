/*
 * Takes numbers and texts set from Python, refuses those outside their rules and brings the rest
 * of the project into step. A table says how each settable number is checked, which members repeat
 * it and what must be worked out again. A number is looked up with enteredNumber, then checked and
 * written by storeNumber; setNumber adds endItemEdit, which spreads the change over the periods.
 * Texts go through setText, which has a rule for each and does not call endItemEdit. The checks
 * come before the first write, so a refused value leaves the project as it was.
 */
#include "entered_values.h"

#include <cctype>
#include <cstdio>

#include "errors.h"
#include "model/entry_rules.h"
#include "model/period_extension.h"
#include "model/project_fields.h"
#include "python_text.h"
#include "text/letter_key.h"
#include "text/number_text.h"

namespace quorvex::python {
namespace {

using P = model::Project;

// Every number that can be set by name; the others are read only.
// clang-format off
constexpr EnteredNumber enteredNumbers[] = {
    {&P::analysisPeriods, Entry::timeFrame, false, {}, nullptr},
    {&P::projectLife, Entry::life, false, {}, nullptr},
    {&P::landCost, Entry::derived, false, {}, nullptr},
    {&P::depreciableAssets, Entry::derived, false, {}, nullptr},
    {&P::investmentTaxCredit, Entry::derived, false, {}, nullptr},
    {&P::firstDepreciation, Entry::extended, false, {}, nullptr},
    {&P::nonTaxedGain, Entry::stored, false, {}, nullptr},
    {&P::initialEquity, Entry::extended, false, {}, nullptr},
    {&P::borrowingRate, Entry::extended, true, {&P::shownBorrowingRate, &P::savedBorrowingRate}, nullptr},
    {&P::reinvestmentRate, Entry::extended, true, {&P::shownReinvestmentRate, &P::savedReinvestmentRate}, nullptr},
    {&P::taxRate, Entry::extended, true, {}, nullptr},
    {&P::inflationRate, Entry::extended, true, {}, nullptr},
    {&P::compoundingRate, Entry::extended, true, {}, nullptr},
    {&P::discountRate, Entry::extended, true, {}, nullptr},
    {&P::workingCapitalRate, Entry::extended, true, {}, nullptr},
    {&P::revenueAdValoremRate, Entry::extended, true, {}, nullptr},
    {&P::inventoryAdValoremRate, Entry::extended, true, {}, nullptr},
    {&P::fixedAssetAdValoremRate, Entry::extended, true, {}, model::deriveFixedAssetAdValoremCost},
    {&P::firstUnits, Entry::extended, false, {}, nullptr},
    {&P::firstRevenuePerUnit, Entry::extended, false, {&P::basePricePerUnit}, nullptr},
    {&P::firstDirectCostPerUnit, Entry::extended, false, {}, nullptr},
    {&P::firstPayrollPerPeriod, Entry::extended, false, {}, nullptr},
    {&P::firstAdminPerPeriod, Entry::derived, false, {}, nullptr},
    {&P::spareValue, Entry::stored, false, {}, nullptr},
    {&P::errorLimitFraction, Entry::stored, false, {}, nullptr},
    {&P::errorLimitDollars, Entry::stored, false, {}, nullptr},
    {&P::iterationLimit, Entry::stored, false, {}, nullptr},
};
// clang-format on

void checkTimeFrame(float periods)
{
    if (!model::isTimeFrameAccepted(periods))
        refuseEntry("the time frame (analysis_periods) is taken from 3 to 200 periods, not" +
                    text::numberText(periods));
}

// Sets no upper limit of its own, since storeNumber cuts a longer life to the time frame once it
// is stored.
void checkLife(float life)
{
    if (!model::isProjectLifeAccepted(life))
        refuseEntry("the project life (project_life) is taken from 3 periods up, not" + text::numberText(life));
}

// A number in its shortest form for a message: 30, 0.3, 1e+06.
std::string shortText(double number)
{
    // Seven significant digits hide the tail of a float widened to double: 0.3f prints as 0.3, not
    // 0.3000000119.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", number);
    return text;
}

// A life longer than the time frame is cut to it.
void cutLifeToTimeFrame(model::Project& project)
{
    // With 24 periods a life of 30 becomes 24. The cut life is what the project keeps: lengthening
    // the time frame later does not bring the 30 back.
    if (project.analysisPeriods < project.projectLife) project.projectLife = project.analysisPeriods;
}

}  // namespace

// Null means that the number is read only. Otherwise the pointer is into the static table, so it
// stays valid and must not be freed.
const EnteredNumber* enteredNumber(Number member)
{
    for (const EnteredNumber& entered : enteredNumbers)
        if (entered.member == member) return &entered;
    return nullptr;
}

// A rate is a fraction a period: above -1, where nothing is left to compound or discount,
// and at most 1 (100 %). A larger fraction is nearly always a percent typed from habit,
// which would overflow the calculation or leave it no rate; the refusal names the
// fraction meant.
void checkRate(const EnteredNumber& entered, float rate, bool typedAsPercent)
{
    const float scale = typedAsPercent ? 100.0f : 1.0f;
    // Written as the condition to accept, so that a NaN, which fails both comparisons, is refused
    // too.
    if (rate > -scale && rate <= scale) return;
    const std::string name = pythonNameOf(model::numberFields(), entered.member);
    if (typedAsPercent)
        refuseEntry(name + " is typed as a percent a period in new(), above -100 and at most 100, not " +
                    shortText(rate));
    // The hint is for values above 1 up to 100: 5 adds "for 5 % give 0.05", while 250 or -2 gets
    // the plain refusal.
    std::string message = name + " is a fraction a period, above -1 and at most 1, not " + shortText(rate);
    if (rate > 1.0f && rate <= 100.0f)
        message += ": for " + shortText(rate) + " % give " + shortText(static_cast<double>(rate) / 100);
    refuseEntry(message);
}

// Leaves the periods and the mode's name as they were; endItemEdit must follow for an entry that
// is not Entry::stored.
void storeNumber(model::Project& project, const EnteredNumber& entered, float value)
{
    if (entered.entry == Entry::timeFrame) checkTimeFrame(value);
    if (entered.entry == Entry::life) checkLife(value);
    if (entered.percent) checkRate(entered, value, false);
    project.*entered.member = value;
    // The copies must hold the same value as the member, as the shown and saved borrowing rates
    // do. Unused places in the table are null and skipped.
    for (const Number copy : entered.copies)
        if (copy) project.*copy = value;
    // Runs after the store because it reads the new value from the project.
    if (entered.derive) entered.derive(project);
    if (entered.entry == Entry::timeFrame || entered.entry == Entry::life) cutLifeToTimeFrame(project);
}

// An Entry::stored number ends here, as no period depends on it; an Entry::derived one also has
// the entry values derived before the periods are extended.
void setNumber(model::Project& project, const EnteredNumber& entered, float value)
{
    storeNumber(project, entered, value);
    if (entered.entry != Entry::stored) endItemEdit(project, entered.entry == Entry::derived);
}

bool isEnteredText(Text member)
{
    return member == &P::projectTitle || member == &P::analysisOption || member == &P::rsEquityAnswer;
}

// Does not check the member itself: a text that isEnteredText would turn down is stored unchecked
// by the last line.
void setText(model::Project& project, Text member, const std::string& value)
{
    if (member == &P::analysisOption) {
        // The answer is tried on a scratch copy first, so a refused one cannot leave the project's
        // mode half changed.
        model::ProjectData answered;
        if (!model::chooseAnalysisMode(answered, value))
            refuseEntry("the analysis option is one of RR, LC and PV (or rr, lc, pv), not \"" + value + "\"");
        model::chooseAnalysisMode(project, value);
        project.analysisOption = value;
        model::nameAnalysisMode(project);
        return;
    }
    if (member == &P::projectTitle) checkFileText(value, "the title");
    if (member == &P::rsEquityAnswer) {
        // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can
        // be.
        if (value.size() != 1 || !std::isalpha(static_cast<unsigned char>(value[0])))
            refuseEntry("the R.S. equity answer is one letter: Y (or y) for yes, any other for no");
        // The controls menu takes any answer but Y as N.
        project.rsEquityAnswer = text::isLetterKey(value, 'Y') ? value : "N";
        // It clears the equity with every R.S. equity answer.
        project.initialEquity = 0;
        // Going on to the plain store below would put the raw answer back, "q" in place of "N".
        return;
    }
    project.*member = value;
}

// The order counts: the extension has to see the values just derived.
void endItemEdit(model::Project& project, bool deriveValues)
{
    if (deriveValues) model::deriveEntryValues(project);
    model::extendPeriods(project);
    model::nameAnalysisMode(project);
}

// An empty text passes. The text is checked byte by byte, and what names it at the start of the
// refusal.
void checkFileText(const std::string& text, const char* what)
{
    for (const char character : text)
        if (!model::isLabelCharacter(static_cast<unsigned char>(character)))
            refuseEntry(std::string(what) +
                        " holds a character that the project file cannot keep (a control character or \")");
}

}  // namespace quorvex::python
