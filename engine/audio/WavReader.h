#pragma once
// Reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits or 32-bit float, one or two channels.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

// Nothing, with `error` saying what is wrong with the file, when it cannot be used.
std::optional<PcmData> ReadWav(const std::filesystem::path& file, std::string& error);

}  // namespace engine
