/*
 * Turns keyword arguments into a project in a fixed order. The keywords are first checked and
 * gathered under their current names; then the labels, heading, numbers and period lists are
 * stored, the derived values and the period extension run over them, and the curves and tax lists
 * follow. The order matters: the lists are checked against the time frame, and the tax credits use
 * the investment tax credit stored before them. The project is a local value until the end, so a
 * refusal on the way leaves the caller with no half-built one.
 */
#include "new_project.h"

#include <set>
#include <string>

#include "engine/table_refresh.h"
#include "entered_values.h"
#include "errors.h"
#include "exports/schema.h"
#include "model/curves.h"
#include "model/entry_rules.h"
#include "model/period_extension.h"
#include "model/project_fields.h"
#include "project_values.h"
#include "python_numbers.h"
#include "python_text.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::Project;
using P = model::Project;

// The numbers the guided entry asks, in its order.
constexpr Number guidedNumbers[] = {
    &P::workingCapitalRate,
    &P::taxRate,
    &P::inflationRate,
    &P::compoundingRate,
    &P::discountRate,
    &P::initialEquity,
    &P::borrowingRate,
    &P::reinvestmentRate,
    &P::landCost,
    &P::depreciableAssets,
    &P::investmentTaxCredit,
    &P::revenueAdValoremRate,
    &P::inventoryAdValoremRate,
    &P::fixedAssetAdValoremRate,
    &P::firstUnits,
    &P::firstRevenuePerUnit,
    &P::firstDirectCostPerUnit,
    &P::firstPayrollPerPeriod,
    &P::firstAdminPerPeriod,
};

// The period lists of the answer "S" to the cash-flow question, in the chain's order;
// the tax lists are items of the data inputs screen, entered after the sequence.
constexpr const char* chainLists[] = {"units",        "revenue_per_unit", "other_income", "direct_cost_per_unit",
                                      "payroll_cost", "admin_gen_cost",   "depreciation"};
constexpr const char* taxLists[] = {"tax_debits", "tax_credits"};

std::string numberName(Number member) { return pythonNameOf(model::numberFields(), member); }

// The keyword arguments of new(); an unknown name is a TypeError, as Python gives it.
class Entries {
public:
    explicit Entries(const py::kwargs& entries)
    {
        const std::set<std::string> accepted = acceptedNames();
        for (const auto& [given, value] : entries) {
            // Renamed before the check, so that an old name is accepted and stored under the
            // current one, the only name that take() looks for.
            const std::string name = currentName(given.cast<std::string>());
            if (!accepted.count(name))
                throw py::type_error("new() got an unexpected keyword argument '" + given.cast<std::string>() + "'");
            // Python itself refuses a keyword given twice, so a repeat here comes from two
            // spellings that currentName() turns into one name.
            if (entries_.contains(name)) throw py::type_error("new() got " + name + " twice, under its old name too");
            entries_[name.c_str()] = value;
        }
    }

    // An entry not given comes back as a null object, which tests false. An explicit None is a
    // real object, so it counts as given and goes on to the conversion or type check of its entry.
    // The entry stays in the dictionary.
    py::object take(const std::string& name) const
    {
        return entries_.contains(name) ? py::reinterpret_borrow<py::object>(entries_[name.c_str()]) : py::object();
    }

    float number(const std::string& name) const
    {
        const py::object value = take(name);
        return value ? projectNumber(value, name) : 0.0f;
    }

private:
    // A number added to guidedNumbers, or a line added to a list table, is accepted without a
    // change here. The names written out must match the spelling that the enter functions pass to
    // take(), or the entry would be accepted and then ignored.
    static std::set<std::string> acceptedNames()
    {
        std::set<std::string> names = {"project_title",    "analysis_periods", "project_life",   "analysis_option",
                                       "new_fixed_assets", "line_labels",      "learning_curve", "market_entry_curve"};
        for (const Number member : guidedNumbers) names.insert(numberName(member));
        names.insert(std::begin(chainLists), std::end(chainLists));
        names.insert(std::begin(taxLists), std::end(taxLists));
        return names;
    }

    // The schema's name of a keyword that the module once named otherwise.
    static std::string currentName(const std::string& given)
    {
        // Only number fields are searched for old names; the name of a text, list or curve passes
        // through as given.
        for (const model::Field<float>& field : model::numberFields())
            if (exports::oldName(field.name) == given) return exports::schemaName(field.name);
        return given;
    }

    py::dict entries_;
};

void enterLabels(Project& project, const Entries& entries)
{
    const py::object labels = entries.take("line_labels");
    if (!labels) return;
    if (!py::isinstance<py::dict>(labels))
        throw py::type_error("line_labels takes a dict of label number (1 to 10) to str, not " + typeNameOf(labels));
    for (const auto& [index, label] : labels.cast<py::dict>()) {
        // In Python bool is a subclass of int, so without the second test True would name label 1.
        if (!py::isinstance<py::int_>(index) || py::isinstance<py::bool_>(index))
            throw py::type_error("line_labels numbers the labels by int (1 to 10), not " + typeNameOf(index));
        if (!py::isinstance<py::str>(label))
            throw py::type_error("line label " + py::repr(index).cast<std::string>() + " takes a str, not " +
                                 typeNameOf(label));
        setLineLabel(project, index.cast<int>(), label.cast<py::str>());
    }
}

// The title, the time frame and life, and the analysis mode: refused as their steps
// refuse them.
void enterHeading(Project& project, const Entries& entries)
{
    const py::object title = entries.take("project_title");
    if (title) setText(project, &P::projectTitle, projectText(title, "project_title"));
    // The time frame goes in before the life, which is cut to it: with 20 periods, a life of 30 is
    // stored as 20. Either one left out arrives as 0 and is refused, since both must be at least
    // 3.
    storeNumber(project, *enteredNumber(&P::analysisPeriods), entries.number("analysis_periods"));
    storeNumber(project, *enteredNumber(&P::projectLife), entries.number("project_life"));
    const py::object option = entries.take("analysis_option");
    const std::string answer = option ? projectText(option, "analysis_option") : "";
    if (!model::chooseAnalysisMode(project, answer))
        refuseEntry("the analysis option is one of RR, LC and PV (or rr, lc, pv), not \"" + answer + "\"");
    // Stored as typed once it is accepted, so "rr" stays in lower case here.
    project.analysisOption = answer;
}

void enterNumbers(Project& project, const Entries& entries)
{
    for (const Number member : guidedNumbers) {
        const EnteredNumber& entered = *enteredNumber(member);
        const float typed = entries.number(numberName(member));
        // The range is checked on the percent as typed, so that a refusal speaks of the caller's
        // own figure: 12 passes and is stored as 0.12, while 150 is refused before it becomes 1.5.
        if (entered.percent) checkRate(entered, typed, true);
        storeNumber(project, entered, entered.percent ? model::percentAsFraction(typed) : typed);
    }
}

// Enters the list when it is given; true when it was.
bool enterList(Project& project, const Entries& entries, const std::string& name)
{
    const py::object list = entries.take(name);
    if (!list) return false;
    // The result of periodListOf() is used without a null test, so a name passed to this function
    // must be that of a line in the period list table.
    enterPeriodList(project, *periodListOf(name), periodEntries(list, name));
    return true;
}

// The curves offered at the end of the sequence; a market-entry curve ends in a refresh pass.
void enterCurves(Project& project, const Entries& entries)
{
    const auto curve = [&](const char* name, void (*apply)(Project&)) {
        const py::object given = entries.take(name);
        if (!given) return false;
        // A str is a sequence too, and one of two characters would pass the length test, so it is
        // ruled out by type.
        if (!py::isinstance<py::sequence>(given) || py::isinstance<py::str>(given) || py::len(given) != 2)
            throw py::type_error(std::string(name) + " takes a (percent, rate) pair, not " + typeNameOf(given));
        // The curve function takes nothing but the project, so the pair reaches it through these
        // two fields. Both curves share them: when both are given, the market-entry pair replaces
        // the learning pair, which has been applied by then.
        project.curvePercent = projectNumber(given[py::int_(0)], std::string(name) + " percent");
        project.curveRate = projectNumber(given[py::int_(1)], std::string(name) + " rate");
        apply(project);
        return true;
    };
    curve("learning_curve", model::applyLearningCurve);
    if (curve("market_entry_curve", model::applyMarketEntryCurve)) engine::refreshTables(project);
}

}  // namespace

model::Project newProject(const py::kwargs& kwargs)
{
    Entries entries(kwargs);
    Project project;
    model::applyDefaults(project);
    enterLabels(project, entries);
    enterHeading(project, entries);
    enterNumbers(project, entries);
    // The lists come after the numbers: where a call gives both first_units and units, the list
    // sets the stored first value to 0, and the extension keeps the list's amounts.
    enterList(project, entries, "new_fixed_assets");
    // The period lists of the answer "S" to the cash-flow question.
    for (const char* name : chainLists) enterList(project, entries, name);
    // storeNumber() and enterPeriodList() leave the extension to their caller, so this one pass
    // serves all the entries above. The curves wait for it because they reshape the series as they
    // stand.
    model::deriveEntryValues(project);
    model::extendPeriods(project);
    enterCurves(project, entries);
    model::nameAnalysisMode(project);
    // Each tax list is an item edit of its own, so giving both runs the period extension twice
    // more.
    for (const char* name : taxLists)
        if (enterList(project, entries, name)) endItemEdit(project, false);
    return project;
}

}  // namespace quorvex::python
