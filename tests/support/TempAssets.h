#pragma once
// A throw-away assets folder for tests: write files by resource path, then load them.
#include <filesystem>
#include <string>

namespace testing_support {

class TempAssets {
public:
    TempAssets();
    ~TempAssets();
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // Writes assets/<path>.json.
    void Write(const std::string& path, const std::string& json);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};

// A fresh empty folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
