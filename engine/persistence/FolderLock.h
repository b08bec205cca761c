#pragma once
// An exclusive advisory lock (flock) on the data folder, held for as long as a game plays on the
// save in it, so a second game on the same folder cannot overwrite the first one's progress. The
// kernel drops the lock with the process, so a killed game never leaves a stale one.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
public:
    // Nothing, with `error` naming the folder, when another process holds the lock or the folder
    // cannot be opened.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder, std::string& error);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace engine
