// The desktop's opener: xdg-open with the address as its only argument (no shell involved).
#include "engine/platform/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

bool OpenWithSystem(const std::string& address) {
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
    if (rc != 0) {
        Log::Warning("OpenURL: the desktop opener could not be started");
        return false;
    }
    // Reap it in the background so it does not linger as a zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace engine
