// The sixteen colours of the text console under the numbers the screens give them; the
// terminals render them, the cell buffer keeps the numbers.
#pragma once

namespace quorvex::console {

enum Colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    white = 7,  // light grey
    darkGrey = 8,
    lightBlue = 9,
    lightGreen = 10,
    lightCyan = 11,
    lightRed = 12,
    lightMagenta = 13,
    yellow = 14,
    brightWhite = 15,
};

}  // namespace quorvex::console
