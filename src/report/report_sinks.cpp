/*
 * Puts the printer's spool and the disk file behind one interface, each sink forwarding to the
 * object that buffers the report. Opening a sink already does outside work, starting the spooler
 * or making the temporary file, so its errors come before a line is written.
 */
#include "report/report_sinks.h"

#include <filesystem>

#include "files/file_errors.h"
#include "files/file_system.h"
#include "files/host_names.h"
#include "report/printer_spool.h"
#include "report/report_file.h"

namespace quorvex::report {
namespace {

class PrinterSink : public ReportSink {
public:
    std::ostream& stream() override { return spool_.stream(); }
    void finish() override { spool_.finish(); }

private:
    PrinterSpool spool_;
};

class FileSink : public ReportSink {
public:
    explicit FileSink(const std::string& path) : file_(path) {}
    std::ostream& stream() override { return file_.stream(); }
    void finish() override { file_.commit(); }

private:
    ReportFile file_;
};

// The folder is resolved first because the leaf name is then looked up inside that real folder.
std::string hostPath(const std::string& typedName)
{
    const files::HostName name = files::mapTypedName(typedName, files::hostFileSystem().currentDirectory());
    const std::filesystem::path folder = files::resolveFolder(name.folder);
    return (folder / files::findFile(folder, name.leaf)).string();
}

}  // namespace

std::unique_ptr<ReportSink> openPrinterSink() { return std::make_unique<PrinterSink>(); }

std::unique_ptr<ReportSink> openFileSink(const std::string& typedName)
{
    return std::make_unique<FileSink>(hostPath(typedName));
}

}  // namespace quorvex::report
