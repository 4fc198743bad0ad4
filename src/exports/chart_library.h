// The three files of the charting library (Vega, Vega-Lite, vega-embed) that every page
// loads from its own folder. They are built into the program from web/node_modules, so
// that the pages need nothing installed and fetch nothing from outside.
#pragma once

#include <string_view>
#include <vector>

namespace quorvex::exports {

struct LibraryFile {
    std::string_view name;  // "vega.min.js", as the pages name it
    std::string_view contents;
};

// In the order the pages load them: each needs the ones before it.
const std::vector<LibraryFile>& chartLibraryFiles();

}  // namespace quorvex::exports
