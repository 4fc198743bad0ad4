/*
 * Sorts the errno of a failed host call into the run-time error numbers the program reports, with
 * the host's own wording after the name of the operation.
 */
#include "files/file_errors.h"

#include <cerrno>
#include <cstring>

namespace quorvex::files {

void raiseFromErrno(int errnoValue, const std::string& what)
{
    const std::string detail = what + ": " + std::strerror(errnoValue);
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: raise(model::errorNumber::pathNotFound, detail);
    case ENAMETOOLONG:
    case EISDIR:
    case EINVAL: raise(model::errorNumber::badFileName, detail);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: raise(model::errorNumber::diskFull, detail);
    case EACCES:
    case EPERM:
    case EROFS: raise(fileError::permissionDenied, detail);
    // The default has to raise as well: the function is declared noreturn, so no errno may fall
    // out of the switch.
    default: raise(fileError::deviceIoError, detail);
    }
}

}  // namespace quorvex::files
