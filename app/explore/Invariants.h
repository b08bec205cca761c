#pragma once
// What must hold in every frame of a played game, whoever plays it: the coin balance explained,
// the store record in range, a log without errors or unexpected warnings, levels that end and
// screens that can be left, stored records that read back as written, and no objects left over
// from level to level. The first breach is kept with the frame and screen it happened on.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/explore/CoinLedger.h"
#include "engine/core/Log.h"

namespace app {
class GameSession;
}

namespace app::explore {

struct Breach {
    std::string invariant;  // "coins", "store record", "log", "level ends", "screen left", "stored records", "live objects"
    std::string message;
    int frame = 0;
    std::string screen;
};

// The screens in view, as the trace's ui lines tell them; the top one is the last shown.
class ScreensInView {
public:
    void Read(const nlohmann::ordered_json& line);
    bool Shown(const std::string& screen) const;
    std::string Top() const { return shown_.empty() ? "none" : shown_.back(); }

private:
    std::vector<std::string> shown_;
};

// The scene's live objects and components at one moment, the objects also by name.
struct LiveCount {
    int objects = 0;
    int components = 0;
    std::map<std::string, int> named;
};

class Invariants {
public:
    // Reads the session's scene and store only once frames run; lines and log come from start-up on.
    explicit Invariants(GameSession& session) : session_(session) {}

    // Every trace line and every log line, as written.
    void Read(const nlohmann::ordered_json& line);
    void Log(engine::LogLevel level, std::string_view text);
    // Before each frame, with its number (from 1, as the trace and the recording count).
    void BeginFrame(int frame) { frame_ = frame; }
    // After each frame; `fingerDown` tells whether the pointer was held in it.
    void AfterFrame(bool fingerDown);
    const std::optional<Breach>& breach() const { return breach_; }
    const ScreensInView& screens() const { return screens_; }
    int levelsEnded() const { return levelsEnded_; }

private:
    void Break(std::string invariant, std::string message);
    void CheckStoreRecord();
    void CheckStoredRecords();
    void CheckLevelAndScreens(bool fingerDown, double now);
    void CountLiveObjects(double now);

    GameSession& session_;
    ScreensInView screens_;
    CoinLedger coins_;
    bool started_ = false;
    int frame_ = 0;
    std::optional<Breach> breach_;
    std::vector<std::string> logBreaches_;
    std::map<std::string, nlohmann::ordered_json> written_;  // key → value, this frame
    // Levels and screens.
    double fingerDownOnRoad_ = 0;
    bool levelOpen_ = false;
    int levelsEnded_ = 0;
    std::string top_;
    double topSince_ = 0;
    // Live objects, counted a while after each level's start screen came up (the same level
    // opens again after a loss, the store or the skin room).
    double countAt_ = -1;
    std::map<int, std::vector<LiveCount>> counts_;  // by level number
};

}  // namespace app::explore
