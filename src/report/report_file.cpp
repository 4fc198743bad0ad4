/*
 * Keeps the streamed report in memory until one commit passes it to the replacing file.
 */
#include "report/report_file.h"

namespace quorvex::report {

ReportFile::ReportFile(std::string target, files::FileSystem& fileSystem) : file_(std::move(target), fileSystem) {}

void ReportFile::commit() { file_.commit(buffer_.str()); }

}  // namespace quorvex::report
