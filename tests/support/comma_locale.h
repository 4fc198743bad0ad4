// A locale whose decimal point is a comma, for tests that numbers are read the same
// whatever the user's locale. Hosts seldom have one installed, so when none is, one is
// compiled from the host's locale sources into a folder of the test's own.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvex::testing {

// Switches LC_NUMERIC to a decimal-comma locale; false when the host can make none.
inline bool useCommaLocale()
{
    const auto commaIsThePoint = [] { return std::string(std::localeconv()->decimal_point) == ","; };
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name) && commaIsThePoint()) return true;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quorvex-locale-" + std::to_string(::getpid()));
    const std::string make = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    std::filesystem::create_directories(folder);
    if (std::system(make.c_str()) != 0) return false;
    setenv("LOCPATH", folder.c_str(), 1);
    const bool made = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && commaIsThePoint();
    // The locale stays loaded once it is set; its files are no longer needed.
    unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
    return made;
}

}  // namespace quorvex::testing
