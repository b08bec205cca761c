// The desktop's opener: xdg-open with the address as its only argument (no shell involved).
#include "engine/platform/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// The opener may run for as long as the browser it starts, so a thread of its own waits for
// it: the game never blocks on it, and it does not linger as a zombie once it ends.
void ReapWhenItEnds(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool OpenWithSystem(const std::string& address) {
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        Log::Warning("OpenURL: the desktop opener could not be started");
        return false;
    }
    ReapWhenItEnds(pid);
    return true;
}

}  // namespace engine
