/*
 * Turns a number into text with formatPicture and prints it; separate float and double versions
 * pass the value on in its own type.
 */
#include "report/print_using.h"

#include "report/picture_format.h"

namespace quorvex::report {

void printUsing(console::Console& console, std::string_view picture, float value, bool lineEnd)
{
    console.printText(formatPicture(picture, value), lineEnd);
}

void printUsing(console::Console& console, std::string_view picture, double value, bool lineEnd)
{
    console.printText(formatPicture(picture, value), lineEnd);
}

}  // namespace quorvex::report
