// Arbitrary text as an asset file beside the game's own assets, loaded through the resources as
// the game loads templates, levels and configuration (a scene file is built and dropped there
// too). A bad file is reported and dropped; nothing may crash or leak. Each input gets a path of
// its own, and unused assets are freed only every so many inputs: freeing them costs far more than
// loading a small file, and the game's assets it refers to stay cached in between.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

constexpr int kInputsBetweenUnloads = 256;

// The game's asset folders linked into a throw-away assets folder that also holds the input.
class FuzzAssets {
public:
    FuzzAssets() {
        for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root()))
            std::filesystem::create_directory_symlink(entry.path(), temp_.Path() / entry.path().filename());
        std::filesystem::create_directory(temp_.Path() / "Fuzzed");
        engine::Resources::SetRoot(temp_.Path());
    }
    void Load(const uint8_t* data, size_t size) {
        const std::string path = "Fuzzed/Input" + std::to_string(inputs_);
        const std::filesystem::path file = engine::Resources::FileOf(path);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        engine::Resources::Load(path);
        std::filesystem::remove(file);
        if (++inputs_ % kInputsBetweenUnloads == 0) engine::Resources::UnloadUnusedAssets();
    }

private:
    engine::testing::TempFolder temp_;
    long inputs_ = 0;
};

FuzzAssets& Assets() {
    static FuzzAssets assets;
    return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    Assets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Assets().Load(data, size);
    return 0;
}
