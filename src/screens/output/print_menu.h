// The menus that choose where a report goes: the PRINT TO menu, the disk menu and the
// prompt for the report file's name.
#pragma once

#include <optional>

#include "report/report_writer.h"
#include "screens/app.h"

namespace quorvex::screens::output {

enum class PrintDestination { commandBar, disk, screen, printer };

// Draws the PRINT TO menu over the cleared screen and reads the destination key into
// keyIn; keys that name no destination are ignored.
PrintDestination choosePrintDestination(App& app);

// The disk menu: the form of the report file, or nothing for a key that names none
// (the PRINT TO menu follows).
std::optional<report::ReportForm> chooseDiskFileType(App& app);

// The "FILE I.D." prompt: reads fileName; false when "/" was typed.
bool askReportFileName(App& app);

}  // namespace quorvex::screens::output
