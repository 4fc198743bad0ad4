/*
 * Formats a number through a picture and prints the result at the cursor, passing the value on in
 * its own type.
 */
#include "console/print_using.h"

#include "text/picture_format.h"

namespace quorvex::console {

void printUsing(Console& console, std::string_view picture, float value, bool lineEnd)
{
    console.printText(text::formatPicture(picture, value), lineEnd);
}

void printUsing(Console& console, std::string_view picture, double value, bool lineEnd)
{
    console.printText(text::formatPicture(picture, value), lineEnd);
}

}  // namespace quorvex::console
