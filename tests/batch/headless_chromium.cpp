/*
 * Runs the browser as a shell command built from one common set of flags and hands back what it
 * leaves behind. Loading a page takes the serialized document from standard output and the log
 * from a file; rendering ignores the output and judges the PNG on disk. The caller finds the
 * program first and passes it to both, with a work folder that receives profiles and logs.
 */
#include "headless_chromium.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorvex::testing {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The flags of a browser that reaches for nothing outside the machine, in a profile of
// its own; the sandbox is off only for root, which Chromium refuses to sandbox. A browser
// that hangs is ended after two minutes.
std::string commandFor(const std::string& program, const fs::path& workFolder, const std::string& action)
{
    // The count runs over the whole process, so two loads in one work folder get
    // chromium-profile-1 and chromium-profile-2 and share no state.
    static int profiles = 0;
    const fs::path profile = workFolder / ("chromium-profile-" + std::to_string(++profiles));
    std::string command = "timeout 120 " + quoted(program) +
                          " --headless --disable-gpu --no-first-run --disable-background-networking"
                          " --disable-component-update --disable-sync --allow-file-access-from-files"
                          " --enable-logging=stderr --v=0 --user-data-dir=" +
                          quoted(profile.string());
    if (::geteuid() == 0) command += " --no-sandbox";
    return command + " " + action;
}

std::string run(const std::string& command)
{
    std::string output;
    // A pipe that can't be opened gives an empty string, and the exit status is dropped: callers
    // judge by the output or the file.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), read);
        ::pclose(pipe);
    }
    return output;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string fileUrl(const fs::path& page) { return "file://" + fs::absolute(page).string(); }

}  // namespace

std::optional<std::string> chromiumProgram()
{
    if (const char* set = std::getenv("QUORVEX_CHROMIUM")) return std::string(set);
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    // The first folder with an executable chromium wins; an unset PATH yields no folders, hence
    // nullopt.
    for (std::string folder; std::getline(folders, folder, ':');)
        if (::access((fs::path(folder) / "chromium").c_str(), X_OK) == 0)
            return (fs::path(folder) / "chromium").string();
    return std::nullopt;
}

LoadedPage loadPage(const std::string& program, const fs::path& page, const fs::path& workFolder)
{
    const fs::path log = workFolder / (page.stem().string() + ".log");
    LoadedPage loaded;
    loaded.document = run(
        commandFor(program, workFolder,
                   "--virtual-time-budget=30000 --dump-dom " + quoted(fileUrl(page)) + " 2>" + quoted(log.string())));
    // Read only after run returns, since pclose waits for the command to finish writing it.
    loaded.log = contentsOf(log);
    return loaded;
}

bool renderToPng(const std::string& program, const fs::path& page, const fs::path& png, const fs::path& workFolder)
{
    run(commandFor(
        program, workFolder,
        "--window-size=1000,2400 --screenshot=" + quoted(png.string()) + " " + quoted(fileUrl(page)) + " 2>/dev/null"));
    // A missing file reads as empty and so fails the size test.
    const std::string bytes = contentsOf(png);
    return bytes.size() > 1000 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n";
}

}  // namespace quorvex::testing
