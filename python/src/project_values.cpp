/*
 * Builds the Python properties of the project class from the model's field tables, one loop for
 * each kind of field. Getters convert on the way out: numbers to float or int, texts to str,
 * tables to numpy views of the project's own memory. Setters convert and check the Python value
 * first and only then hand the change to enterLoadable as a callback, so a value that fails
 * conversion leaves the project as it was. The lambdas capture member pointers and names by value,
 * because they outlive the loops that make them.
 */
#include "project_values.h"

#include <pybind11/numpy.h>

#include <algorithm>

#include "entered_values.h"
#include "errors.h"
#include "loadable_entry.h"
#include "model/entry_rules.h"
#include "model/project_fields.h"
#include "python_numbers.h"
#include "python_text.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;
using model::FieldGroup;
using model::Project;

constexpr int timeUnitLabel = 8;

const char* groupText(FieldGroup group)
{
    switch (group) {
    case FieldGroup::data: return "project data";
    case FieldGroup::controls: return "the controls";
    case FieldGroup::engine: return "the calculation's working values";
    case FieldGroup::report: return "the report values";
    }
    // Reached only by a value outside the cases; with no default label, a compiler can warn when a
    // new group lacks its text.
    return "";
}

const char* entryText(const EnteredNumber* entered)
{
    // Null is also what makes bindNumbers define the property without a setter, so this text and
    // the property's behaviour go together.
    if (!entered) return "Read only: the program derives or keeps it.";
    switch (entered->entry) {
    case Entry::stored: return "Set as given.";
    case Entry::extended:
        return "Set as the data inputs screen takes it (a rate as its fraction, not a percent), with its copies, "
               "then the period extension.";
    case Entry::derived:
        return "Set as the data inputs screen takes it, then the derived values (beginning investment, "
               "straight-line depreciation, the 5 % equity rule) and the period extension.";
    case Entry::timeFrame:
        return "Refused (EntryRefused) outside 3 to 200; a longer life is cut to it; then the period extension.";
    case Entry::life: return "Refused (EntryRefused) below 3; cut to the time frame; then the period extension.";
    }
    return "";
}

template <typename Value>
std::string docOf(const model::Field<Value>& field, const std::string& kind, const std::string& entry)
{
    // Shows the model's own field name, while the property itself goes by the schema name. The
    // text ends in a space when entry is empty, so bindSeries can append its own sentences
    // directly.
    return kind + " " + std::string(field.name) + " of " + groupText(field.group) + ". " + entry;
}

// A float32 array over values owned by the project object, which it keeps alive.
template <std::size_t size>
py::array_t<float> viewOf(std::array<float, size>& values, const py::object& owner, bool writeable)
{
    // Given an owner as base, pybind11 wraps the memory and holds a reference to the owner;
    // without one it would copy the values, and writes would never reach the project.
    py::array_t<float> view({static_cast<py::ssize_t>(size)}, {static_cast<py::ssize_t>(sizeof(float))}, values.data(),
                            owner);
    // pybind11 makes the array writeable when its base is not itself an array, so the flag has to
    // be cleared. Each read builds a new array, so this touches no other view.
    if (!writeable) view.attr("setflags")(py::arg("write") = false);
    return view;
}

// The values that count periods or iterations, which read as ints when whole.
bool isCount(Number member)
{
    // Compares member pointers, not values, so the answer belongs to the field and bindNumbers
    // needs to ask only once for each.
    for (const Number count : std::initializer_list<Number>{
             &Project::analysisPeriods, &Project::projectLife, &Project::savedAnalysisPeriods, &Project::lastLifePeriod,
             &Project::iterationLimit, &Project::iterationCount, &Project::runNumber})
        if (member == count) return true;
    return false;
}

void bindNumbers(py::class_<Project>& project)
{
    for (const auto& field : model::numberFields()) {
        const auto member = field.member;
        // The setter keeps this pointer and reads through it at each later assignment, so the
        // entry must live as long as the bound class.
        const EnteredNumber* entered = enteredNumber(member);
        const std::string rate =
            entered && entered->percent ? " A rate: a fraction a period, above -1 and at most 1 (0.3 for 30 %)." : "";
        const std::string schema = exports::schemaName(field.name);
        const bool count = isCount(member);
        // A count of 12.0 reads as 12 and one of 12.5 as 12.5; other numbers read as floats even
        // when whole.
        const auto get = [member, count](const Project& p) {
            return count ? countObject(p.*member) : py::float_(shortestDouble(p.*member));
        };
        // Under its schema name, and under the name the module gave it before.
        for (const std::string& name : {schema, exports::oldName(field.name)}) {
            if (name.empty()) continue;
            const std::string doc =
                name == schema ? docOf(field, "The number", entryText(entered)) + rate : "Old name of " + schema + ".";
            if (!entered) {
                project.def_property_readonly(name.c_str(), get, doc.c_str());
                continue;
            }
            project.def_property(
                name.c_str(), get,
                [entered, name](Project& p, py::handle value) {
                    // Converted before enterLoadable is called, so a wrong type or range raises
                    // with nothing changed. The message uses the name the caller assigned to, old
                    // or new.
                    const float number = projectNumber(value, name);
                    enterLoadable(p, name, [&] { setNumber(p, *entered, number); });
                },
                doc.c_str());
        }
    }
}

void bindTexts(py::class_<Project>& project)
{
    for (const auto& field : model::textFields()) {
        const auto member = field.member;
        const std::string name = exports::schemaName(field.name);
        const bool entered = isEnteredText(member);
        const std::string doc = docOf(field, "The text", entered ? "Set as its screen takes it." : "Read only.");
        // Decodes at each read, so the str is a copy and later changes to the project do not show
        // in it.
        const auto get = [member](const Project& p) { return decodeCp437(p.*member); };
        if (!entered) {
            project.def_property_readonly(name.c_str(), get, doc.c_str());
            continue;
        }
        project.def_property(
            name.c_str(), get,
            [member, name](Project& p, py::handle value) {
                const std::string text = projectText(value, name);
                enterLoadable(p, name, [&] { setText(p, member, text); });
            },
            doc.c_str());
    }
}

// 201 values for periods 0 to 200, each refused as a number is.
model::Series seriesOf(py::handle given, const std::string& name)
{
    const std::string expected = name + " takes 201 numbers, one for each period 0 to 200";
    // numpy takes a lone value (None too) as an array of no dimension.
    const auto values = py::array_t<float, py::array::forcecast>::ensure(given);
    // ensure returns an empty object instead of throwing when numpy cannot convert the value, so
    // both that and a lone number end in the same TypeError.
    if (!values || values.ndim() == 0) {
        PyErr_Clear();
        throw py::type_error(expected + ", not " + typeNameOf(given));
    }
    // Both tests are needed: an array of shape 201 by 1 has the right size but two dimensions.
    if (values.ndim() != 1 || values.size() != model::maxPeriods + 1) throw py::value_error(expected);
    // Filled completely before it is returned, so a refused value at period 200 leaves the
    // project's series untouched. The cast to float32 has already turned 1e39 into an infinity,
    // which projectNumber refuses.
    model::Series series{};
    for (py::ssize_t period = 0; period < values.size(); ++period)
        series[static_cast<std::size_t>(period)] = projectNumber(values.at(period), name);
    return series;
}

void bindSeries(py::class_<Project>& project)
{
    for (const auto& field : model::seriesFields()) {
        const auto member = field.member;
        const std::string name = exports::schemaName(field.name);
        const std::string doc = docOf(field, "The period series", "") +
                                "A view, not a copy: float32, 201 values, index p for period p (0 is no period). "
                                "Writing into it, or assigning 201 values, changes the project as a file would "
                                "hold it, without the period extension; enter_periods() takes entries as the "
                                "period lists do.";
        // The getter takes the Python object rather than a Project reference, because the view
        // needs that object as its owner. Assignment copies the values into the existing array, so
        // views handed out earlier show them too.
        project.def_property(
            name.c_str(), [member](py::object self) { return viewOf(self.cast<Project&>().*member, self, true); },
            [member, name](Project& p, py::handle values) {
                const model::Series series = seriesOf(values, name);
                enterLoadable(p, name, [&] { p.*member = series; });
            },
            doc.c_str());
    }
}

void bindRunTables(py::class_<Project>& project)
{
    for (const auto& field : model::runTableFields()) {
        const auto member = field.member;
        const std::string doc =
            docOf(field, "The run table", "Read only: a float32 view of runs 0 to 17 (1 to 16 the sensitivity runs).");
        project.def_property_readonly(
            exports::schemaName(field.name).c_str(),
            [member](py::object self) { return viewOf(self.cast<Project&>().*member, self, false); }, doc.c_str());
    }
}

void bindLabels(py::class_<Project>& project)
{
    project.def_property_readonly(
        "line_labels",
        [](const Project& p) {
            // A tuple cannot be assigned into, which keeps a caller from changing this copy and
            // expecting the project to follow.
            py::tuple labels(p.lineLabels.size());
            for (std::size_t i = 0; i < p.lineLabels.size(); ++i) labels[i] = decodeCp437(p.lineLabels[i]);
            return labels;
        },
        "The line labels lineLabels[0..10] as a tuple (a copy): 1 to 7 and 10 name lines, 8 is the time unit, "
        "9 the name of the label set; 0 is the labels screen's answer. Set one with set_line_label().");
    project.def("set_line_label", &setLineLabel, py::arg("index"), py::arg("label"),
                "Sets line label 1 to 10 as the labels screen takes it: at most 19 characters, none that the project "
                "file cannot keep (a control character or \"), and the time unit (8) one of MONTH, QTR. and YEAR; "
                "EntryRefused otherwise.");
    project.def_property_readonly(
        "summary_ratios", [](py::object self) { return viewOf(self.cast<Project&>().summaryRatios, self, false); },
        "The report values summaryRatios[1..11] (read only, float32), as the last report prepared them.");
}

}  // namespace

void setLineLabel(Project& project, int index, const py::str& label)
{
    // Index 0 can be read through line_labels but not set here. This check also keeps the array
    // access below in range.
    if (index < 1 || index > 10) throw py::index_error("the line labels are numbered 1 to 10");
    const std::string text = encodeCp437(label);
    // Measured after encoding, so the limit counts code page 437 bytes, one for each character.
    if (text.size() > model::labelLength) refuseEntry("a line label holds at most 19 characters");
    checkFileText(text, "the label");
    // The labels screen sets the time unit only by its prompt.
    if (index == timeUnitLabel && text != "MONTH" && text != "QTR." && text != "YEAR" && text != " YEAR")
        refuseEntry("the time unit (line label 8) is MONTH, QTR. or YEAR");
    // Runs only after the checks above have passed. The unit comparison is exact, so "Month" is
    // refused, while " YEAR" with its leading space is accepted and stored that way.
    enterLoadable(project, "line label " + std::to_string(index),
                  [&] { project.lineLabels[static_cast<std::size_t>(index)] = text; });
}

void bindProjectValues(py::class_<Project>& project)
{
    bindNumbers(project);
    bindTexts(project);
    bindSeries(project);
    bindRunTables(project);
    bindLabels(project);
}

}  // namespace quorvex::python
