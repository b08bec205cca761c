#pragma once
// Compact UTC time for file names that must sort by age: 20240131T235959Z.
#include <chrono>
#include <string>

namespace engine {

std::string UtcTimestamp(std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace engine
