/*
 * Runs a program without a shell, feeding it through a pipe and catching its output and messages
 * in two memory files. The order is construct, write if there is input, finish, then read the
 * texts. finish() closes the pipe, which is how the program learns that its input is complete, and
 * collects its exit status.
 */
#include "report/spooler_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_errors.h"

extern char** environ;

namespace quorvex::report {
namespace {

[[noreturn]] void spoolerFailed(const std::string& detail)
{
    files::raise(files::fileError::deviceIoError, "printer: " + detail);
}

int memoryFile(const char* name)
{
    const int descriptor = ::memfd_create(name, MFD_CLOEXEC);
    if (descriptor < 0) spoolerFailed(std::strerror(errno));
    return descriptor;
}

std::string readBack(int descriptor)
{
    std::string text;
    // The file offset is shared with the program, so rewinding while it still runs would move the
    // place where it writes next; read after finish().
    if (descriptor < 0 || ::lseek(descriptor, 0, SEEK_SET) != 0) return text;
    char buffer[4096];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

}  // namespace

SpoolerProcess::SpoolerProcess(std::vector<std::string> command)
{
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's write end out of the program, which would otherwise hold its
    // own input open and never see its end. The copies that adddup2 makes do not carry the flag.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) spoolerFailed(std::strerror(errno));
    // Memory files take text without a reader, so the program cannot block on a full pipe while
    // this process is still writing to it.
    output_ = memoryFile("spooler-output");
    messages_ = memoryFile("spooler-messages");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output_, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages_, STDERR_FILENO);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    const int error = ::posix_spawnp(&child_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[0]);
    input_ = pipeEnds[1];
    // posix_spawnp returns the error number instead of setting errno. The destructor does not run
    // when a constructor throws, so the descriptors are closed here.
    if (error != 0) {
        child_ = -1;
        const std::string detail = command[0] + ": " + std::strerror(error);
        closeAll();
        if (error == ENOENT) files::raise(model::errorNumber::fileNotFound, "printer: " + detail);
        spoolerFailed(detail);
    }
}

SpoolerProcess::~SpoolerProcess()
{
    // A program not yet waited for gets the end of its input and is collected, so no zombie stays
    // behind.
    if (child_ > 0) finish();
    closeAll();
}

void SpoolerProcess::closeAll()
{
    for (int* descriptor : {&input_, &output_, &messages_}) {
        if (*descriptor >= 0) ::close(*descriptor);
        *descriptor = -1;
    }
}

bool SpoolerProcess::write(const std::string& bytes)
{
    // A program that went away gives EPIPE here instead of a signal that would end
    // this one.
    struct sigaction ignore {};
    // Keeps the former SIGPIPE handling, which applies to the whole process, to be put back after
    // the loop.
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t count = ::write(input_, bytes.data() + done, bytes.size() - done);
        // A pipe may take only part of the bytes, so the loop goes on from where it stopped; an
        // interrupted call is repeated, and any other failure ends it.
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else
            written = count < 0 && errno == EINTR;
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    return written;
}

bool SpoolerProcess::finish()
{
    // Must come before the wait: a program reading to the end of its input would otherwise never
    // exit.
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {}
    // Tells the destructor that there is nothing left to wait for.
    child_ = -1;
    return waited > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string SpoolerProcess::output() const { return readBack(output_); }

std::string SpoolerProcess::messages() const { return readBack(messages_); }

}  // namespace quorvex::report
