#include "report/printer_spool.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_errors.h"

extern char** environ;

namespace quorvex::report {
namespace {

[[noreturn]] void printerFailed(const std::string& detail)
{
    files::raise(files::fileError::deviceIoError, "printer: " + detail);
}

// Writes all bytes to the spooler; a spooler that went away gives EPIPE here instead
// of a signal that would end the program.
bool writeToSpooler(int descriptor, const std::string& bytes)
{
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else
            written = count < 0 && errno == EINTR;
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    return written;
}

}  // namespace

PrinterSpool::PrinterSpool(std::vector<std::string> command)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) printerFailed(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const int error = ::posix_spawnp(&child_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    if (error != 0) {
        ::close(pipeEnds[1]);
        child_ = -1;
        const std::string detail = command[0] + ": " + std::strerror(error);
        if (error == ENOENT) files::raise(model::errorNumber::fileNotFound, "printer: " + detail);
        printerFailed(detail);
    }
    input_ = pipeEnds[1];
}

PrinterSpool::~PrinterSpool()
{
    if (child_ > 0) closeAndWait();
}

bool PrinterSpool::closeAndWait()
{
    ::close(input_);
    input_ = -1;
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {}
    child_ = -1;
    return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrinterSpool::finish()
{
    const bool written = writeToSpooler(input_, buffer_.str());
    const bool accepted = closeAndWait();
    if (!written || !accepted) printerFailed("the spooler did not take the report");
}

}  // namespace quorvex::report
