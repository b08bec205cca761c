#pragma once
// A throw-away assets folder for tests: write files by resource path, then load them.
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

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
    // The assets folder that was in use before this one (the game's own, normally).
    const std::filesystem::path& previousRoot() const { return previousRoot_; }

private:
    engine::testing::TempFolder temp_;
    std::filesystem::path folder_;
    std::filesystem::path previousRoot_;
};

}  // namespace testing_support
