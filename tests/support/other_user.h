// Another user of the machine, for tests of what someone else can do to the files of the
// user who runs the program: the action runs in a forked child switched to the uid of
// "nobody". Only root can switch; the tests skip elsewhere.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace quorvex::testing {

// Why the tests cannot act as another user, or nothing when they can.
inline std::optional<std::string> whyNoOtherUser()
{
    if (::geteuid() != 0) return "runs only as root, which can act as another user (nobody)";
    if (::getpwnam("nobody") == nullptr) return "there is no user nobody";
    return std::nullopt;
}

// Runs the action as nobody; true when it ran and returned true.
inline bool asOtherUser(const std::function<bool()>& action)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return false;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool switched = ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
        ::_exit(switched && action() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quorvex::testing
