/*
 * Raises Python exceptions by two routes. Code that finds a refusal or a failed calculation sets
 * Python's error indicator and throws error_already_set, which carries that error out through
 * pybind11; a RunTimeError that escapes a bound function meets the registered translator, which
 * sets the indicator and returns. On both routes the quorvex.errors classes are looked up by name
 * at the time of the error and get a number and a message as their first arguments. All of it
 * needs the GIL.
 */
#include "errors.h"

#include "analysis/calculation_run.h"
#include "model/run_time_error.h"

namespace quorvex::python {
namespace {

namespace py = pybind11;

const char* errorClassOf(int number)
{
    switch (number) {
    case model::errorNumber::illegalFunctionCall:
    case model::errorNumber::overflow:
    case model::errorNumber::divisionByZero: return "ArithmeticFault";
    default: return "FileError";
    }
}

void setError(const char* errorClass, int number, const std::string& message)
{
    const py::object type = py::module_::import("quorvex.errors").attr(errorClass);
    PyErr_SetObject(type.ptr(), py::make_tuple(number, message).ptr());
}

}  // namespace

void raiseError(const char* errorClass, int number, const std::string& message)
{
    setError(errorClass, number, message);
    throw py::error_already_set();
}

py::object causeObject(engine::Cause cause)
{
    if (cause == engine::Cause::none) return py::none();
    return py::str(std::string(engine::causeName(cause)));
}

void raiseCannotCompute(engine::Cause cause)
{
    const py::object type = py::module_::import("quorvex.errors").attr("CannotCompute");
    PyErr_SetObject(type.ptr(), py::make_tuple(0, analysis::cantComputeText(cause), causeObject(cause)).ptr());
    throw py::error_already_set();
}

void refuseEntry(const std::string& message) { raiseError("EntryRefused", 0, message); }

void translateRunTimeErrors()
{
    // An exception of another type leaves the lambda again, and pybind11 offers it to the
    // translators registered earlier.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const model::RunTimeError& error) {
            setError(errorClassOf(error.number()), error.number(), error.what());
        } catch (const py::cast_error& error) {
            // A value of the wrong type that no setter named: a TypeError, as Python gives it.
            PyErr_SetString(PyExc_TypeError, error.what());
        }
    });
}

}  // namespace quorvex::python
