/*
 * Creates folders and files with access for their owner only, and replaces a file's content in one
 * step. The public functions return an empty string on success and otherwise a message naming the
 * path.
 */
#include "engine/persistence/UserOnlyFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

std::string Failure(const char* what, const std::filesystem::path& path) {
    // errno is saved first because building the message may overwrite it; callers must likewise
    // call this straight after the failing call.
    const int code = errno;
    return std::string(what) + " " + path.string() + ": " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // write may take only part of the text, so the loop drops what was written and goes on
        // with the rest.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string MakeUserOnlyFolders(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) return {};
    const auto parent = folder.parent_path();
    // Parents are made first; the recursion ends at an existing folder, an empty parent, or a
    // root, which is its own parent.
    if (!parent.empty() && parent != folder) {
        if (auto error = MakeUserOnlyFolders(parent); !error.empty()) return error;
    }
    // EEXIST may mean that another process just made the folder, so the check below decides
    // whether it really is one.
    if (::mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return Failure("cannot make the folder", folder);
    if (!std::filesystem::is_directory(folder, ignored))
        return "cannot make the folder " + folder.string() + ": a file of that name is in the way";
    return {};
}

std::string CreateUserOnlyFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    // An existing file counts as success and keeps its content and mode.
    if (fd < 0) return errno == EEXIST ? std::string() : Failure("cannot create", file);
    ::close(fd);
    return {};
}

std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
    auto temporary = file;
    // The temporary file sits beside the target, because rename cannot cross file systems; the
    // process id keeps two processes from sharing one.
    temporary += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) return Failure("cannot create", temporary);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    std::string error = written ? std::string() : Failure("cannot write", temporary);
    if (::close(fd) != 0 && error.empty()) error = Failure("cannot write", temporary);
    if (error.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) error = Failure("cannot rename onto", file);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace engine
