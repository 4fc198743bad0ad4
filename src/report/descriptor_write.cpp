/*
 * Advances an offset by each count that write returns, so the next call starts at the first unsent
 * byte; an empty string succeeds without a call.
 */
#include "report/descriptor_write.h"

#include <unistd.h>

#include <cerrno>

namespace quorvex::report {

bool writeAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace quorvex::report
