// The menus that choose where a report goes: the PRINT TO menu, the disk menu and the
// prompt for the report file's name.
#pragma once

#include <optional>

#include "report/report_writer.h"
#include "shell/app.h"

namespace quorvex::report {

enum class PrintDestination { commandBar, disk, screen, printer };

// Draws the PRINT TO menu over the cleared screen and reads the destination key into
// keyIn; keys that name no destination are ignored.
PrintDestination choosePrintDestination(shell::App& app);

// The disk menu: the form of the report file, or nothing for a key that names none
// (the PRINT TO menu follows).
std::optional<ReportForm> chooseDiskFileType(shell::App& app);

// The "FILE I.D." prompt: reads fileName; false when "/" was typed.
bool askReportFileName(shell::App& app);

}  // namespace quorvex::report
