#pragma once
// A fresh, empty folder under the system's temp folder, removed with its contents afterwards:
// the save of one play that must not see any other.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

class ScratchFolder {
public:
    // Nothing, with `error` filled, when no folder can be made.
    static std::optional<ScratchFolder> Make(std::string& error);
    ~ScratchFolder();
    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder& operator=(ScratchFolder&&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

}  // namespace app
