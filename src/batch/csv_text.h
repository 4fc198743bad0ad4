// Text fields of a CSV file as RFC 4180 has them: a field that holds a comma, a double
// quote or a line end goes between double quotes, its double quotes doubled. A text that
// a spreadsheet would take for a formula (it starts with =, +, -, @, a tab or a carriage
// return) gets a leading apostrophe, so that it shows as the text it is. Numbers are not
// text fields and are written as they are.
#pragma once

#include <string>
#include <string_view>

namespace quorvex::batch {

std::string csvField(std::string_view text);

}  // namespace quorvex::batch
