/*
 * Converts text through Python's cp437 codec, strictly, so a character without a code raises
 * instead of being replaced.
 */
#include "python_text.h"

namespace quorvex::python {

namespace py = pybind11;

py::str decodeCp437(std::string_view bytes)
{
    PyObject* text = PyUnicode_Decode(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "cp437", "strict");
    if (!text) throw py::error_already_set();
    // Takes over the new reference the decoder returned; borrowing it would leak the str.
    return py::reinterpret_steal<py::str>(text);
}

std::string encodeCp437(const py::str& text)
{
    PyObject* bytes = PyUnicode_AsEncodedString(text.ptr(), "cp437", "strict");
    if (!bytes) throw py::error_already_set();
    return py::reinterpret_steal<py::bytes>(bytes);
}

std::string typeNameOf(py::handle value) { return Py_TYPE(value.ptr())->tp_name; }

std::string projectText(py::handle value, const std::string& what)
{
    // Checked first because reinterpret_borrow does no type check.
    if (!py::isinstance<py::str>(value)) throw py::type_error(what + " takes a str, not " + typeNameOf(value));
    return encodeCp437(py::reinterpret_borrow<py::str>(value));
}

}  // namespace quorvex::python
