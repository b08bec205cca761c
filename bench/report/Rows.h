#pragma once
// The benchmark results as table rows held against their budgets.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace report {

enum class Verdict { Pass, Miss, Info, NoData };

struct Row {
    std::string name;
    std::string figure;  // as printed
    double value = 0;    // the figure held against the budget
    std::string budget;  // as printed, empty when the row has none
    Verdict verdict = Verdict::Info;
    std::string note;
};

// One measured crowd size of the whole game's frame.
struct CrowdFrame {
    int crowd = 0;
    double medianMs = 0, p95Ms = 0, p99Ms = 0;
    double physicsStepMs = 0, bulletStepMs = 0, physicsRatio = 0;
    double peakRssMb = 0;
    bool ended = false;
};

// One crowd size of a peer engine's crowd scene (bench/peer-godot), in one of its forms.
struct PeerFrame {
    std::string scene;  // "given" or "matched"
    int crowd = 0;
    double medianMs = 0, p95Ms = 0;
};

// The raw outputs of one benchmark run, as scripts/bench leaves them in one folder:
// frames_<crowd>.json and startup.json from the probe, micro.json from Google Benchmark,
// window.json (peak memory of the windowed game), web.json (the web bundle) and
// peer_<scene>_<crowd>.json (the peer engine's scene) when measured.
struct RawResults {
    std::vector<CrowdFrame> frames;  // by crowd size
    std::vector<PeerFrame> peer;     // by scene, then crowd size
    nlohmann::json startup, micro, window, web;
};

// False with `error` naming the file that cannot be read.
bool ReadRaw(const std::filesystem::path& folder, RawResults& raw, std::string& error);
std::vector<Row> BuildRows(const RawResults& raw, const nlohmann::json& budgets);
const char* VerdictName(Verdict v);

}  // namespace report
