/*
 * Opens the folder itself and takes the lock on that descriptor, which the returned object owns
 * until its destructor closes it and so releases the lock.
 */
#include "engine/persistence/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder, std::string& error) {
    // Close-on-exec: a program the game starts (the browser opener) must not keep the lock.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + folder.string() + " to lock it: " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return FolderLock(fd);
    // Saved before close, which may change errno.
    const int code = errno;
    ::close(fd);
    error = code == EWOULDBLOCK ? "the save in " + folder.string() + " is in use by another game; close it first"
                                : "cannot lock the data folder " + folder.string() + ": " + std::strerror(code);
    return std::nullopt;
}

FolderLock::~FolderLock() {
    // A moved-from lock holds -1 and closes nothing.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
