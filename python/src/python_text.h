// Texts between the project and Python: the project keeps code page 437 bytes, Python
// has str; and the Python names of the project's values.
#pragma once

#include <pybind11/pybind11.h>

#include <span>
#include <string>
#include <string_view>

#include "exports/schema.h"
#include "model/project_fields.h"

namespace quorvex::python {

// Code page 437 bytes as str, by Python's own "cp437" codec: encoded back with it, the
// str gives the same bytes (control characters such as CR LF included).
pybind11::str decodeCp437(std::string_view bytes);

// A str as code page 437 bytes; a character the code page lacks raises
// UnicodeEncodeError.
std::string encodeCp437(const pybind11::str& text);

// The name of a Python value's type, for messages ("str", "NoneType").
std::string typeNameOf(pybind11::handle value);

// A str given for the value that "what" names as code page 437 bytes; anything but a
// str is a TypeError that names the value.
std::string projectText(pybind11::handle value, const std::string& what);

// The Python name of the value that the member of the project holds, its name in the
// outputs' schema ("" for none).
template <typename Value>
std::string pythonNameOf(std::span<const model::Field<Value>> fields, Value model::Project::*member)
{
    for (const model::Field<Value>& field : fields)
        if (field.member == member) return exports::schemaName(field.name);
    return "";
}

}  // namespace quorvex::python
