// Whole-screen expectations for the screen tests: the 25 rows as text and a map of the
// colours, each compared in one go and reported as the rows that differ.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "support/scripted_app.h"

namespace quorvex::testing {

// The expected screen as lines of UTF-8 text, as a raw string literal that opens with a
// line end writes them; rows below the last line are expected blank. Blanks at the ends
// of the rows are not compared, so that the literal need not carry them.
::testing::AssertionResult screenShows(const ScriptedApp& scripted, std::string_view expected);

// What a character of a colour map stands for: the colours of the cell as
// "foreground/background".
using ColourLegend = std::map<char, std::string>;

// A colour map: up to 25 lines of up to 80 characters, one a cell, opened by a line end
// as for screenShows. A character stands for the colours the legend gives it; a blank
// (or a line that ends early) leaves its cells unchecked.
::testing::AssertionResult coloursShow(const ScriptedApp& scripted, std::string_view map, const ColourLegend& legend);

}  // namespace quorvex::testing
