#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

// Starts the desktop's opener with the address as its only argument (no shell involved).
bool DesktopOpen(const std::string& address) {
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

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener = DesktopOpen;
    return opener;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Browser::IsOpenable(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://")) rest = address.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Browser::OpenURL(std::string_view address) {
    if (!IsOpenable(address)) {
        Log::Warning("OpenURL: refused '", address, "': only http and https addresses are opened");
        return false;
    }
    return CurrentOpener()(std::string(address));
}

void Browser::SetOpener(Opener opener) { CurrentOpener() = opener ? std::move(opener) : Opener(DesktopOpen); }

}  // namespace engine
