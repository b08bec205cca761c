#pragma once
// The pictures beside the results table: frame cost over the crowd size, and the physics step
// against Bullet's own.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/report/Rows.h"

namespace report {

// Writes frame_cost.png and physics_step.png into `folder`; false with `error` on the first failure.
bool WriteCharts(const std::filesystem::path& folder, const RawResults& raw, const nlohmann::json& budgets,
                 std::string& error);

}  // namespace report
