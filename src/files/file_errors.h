// Run-time error numbers of the project files beyond those every Part names, and the
// one way the files code raises them.
#pragma once

#include <string>

#include "model/run_time_error.h"

namespace quorvex::files {

namespace fileError {
inline constexpr int subscriptOutOfRange = 9;  // a time frame or life the tables cannot hold
inline constexpr int typeMismatch = 13;        // a field that is not what the format holds there
inline constexpr int lineBufferOverflow = 23;  // a line longer than any project file holds
inline constexpr int deviceIoError = 57;       // the host refused a read, write or flush
inline constexpr int permissionDenied = 70;
}  // namespace fileError

[[noreturn]] inline void raise(int number, const std::string& detail) { throw model::RunTimeError(number, detail); }

// The error number for a failed host call by its errno, for the file operation named
// in what (for the message).
[[noreturn]] void raiseFromErrno(int errnoValue, const std::string& what);

}  // namespace quorvex::files
