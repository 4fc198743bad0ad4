// Pages opened in headless Chromium for the tests of the HTML pages: the document after
// its scripts ran, the browser's log (console messages and uncaught errors), and a PNG.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quorvex::testing {

// The Chromium program: QUORVEX_CHROMIUM when set, else chromium on the PATH.
std::optional<std::string> chromiumProgram();

struct LoadedPage {
    std::string document;  // the document as serialized after loading
    std::string log;       // what the browser logged on standard error
};

// Opens the page in a fresh profile under the work folder; the document is taken once the
// page has no more work to do (its scripts, their timers and promises).
LoadedPage loadPage(const std::string& program, const std::filesystem::path& page,
                    const std::filesystem::path& workFolder);

// Renders the page to a PNG of 1000 x 2400 pixels; true when the file was written.
bool renderToPng(const std::string& program, const std::filesystem::path& page, const std::filesystem::path& png,
                 const std::filesystem::path& workFolder);

}  // namespace quorvex::testing
