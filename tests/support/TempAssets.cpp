/*
 * Points resource loading at a throw-away folder while the object lives, then puts the earlier
 * root back, clearing loaded assets at both switches so neither root serves the other's.
 */
#include "support/TempAssets.h"

#include <fstream>

#include "engine/assets/Resources.h"

namespace testing_support {
TempAssets::TempAssets() : folder_(temp_.Path()), previousRoot_(engine::Resources::Root()) {
    engine::Resources::Clear();
    engine::Resources::SetRoot(folder_);
}

TempAssets::~TempAssets() {
    engine::Resources::Clear();
    engine::Resources::SetRoot(previousRoot_);
}

void TempAssets::Write(const std::string& path, const std::string& json) {
    auto file = folder_ / (path + ".json");
    // The path may name subfolders, which a file stream would not create.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

}  // namespace testing_support
