/*
 * Makes one CSV field in two steps: the apostrophe goes in first, and the result is then tested
 * for quoting, so a text can get both.
 */
#include "batch/csv_text.h"

namespace quorvex::batch {

std::string csvField(std::string_view text)
{
    const bool formulaLike = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    const std::string field = formulaLike ? "'" + std::string(text) : std::string(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    // The text =A,"B" ends up as "'=A,""B""".
    std::string quoted = "\"";
    for (char character : field) {
        if (character == '"') quoted += '"';
        quoted += character;
    }
    return quoted + '"';
}

}  // namespace quorvex::batch
