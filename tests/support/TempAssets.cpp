#include "support/TempAssets.h"

#include <fstream>
#include <random>

#include "engine/assets/Resources.h"

namespace testing_support {
namespace {
std::filesystem::path MakeUniqueFolder(const char* prefix) {
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / (std::string(prefix) + std::to_string(rd()));
        if (std::filesystem::create_directories(p)) return p;
    }
}
}  // namespace

TempFolder::TempFolder() : path_(MakeUniqueFolder("duvevidi-test-")) {}
TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempAssets::TempAssets() : folder_(MakeUniqueFolder("duvevidi-assets-")), previousRoot_(engine::Resources::Root()) {
    engine::Resources::Clear();
    engine::Resources::SetRoot(folder_);
}

TempAssets::~TempAssets() {
    engine::Resources::Clear();
    engine::Resources::SetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

void TempAssets::Write(const std::string& path, const std::string& json) {
    auto file = folder_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

}  // namespace testing_support
