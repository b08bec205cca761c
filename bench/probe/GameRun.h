#pragma once
// The whole game as a player runs it, without window or sound: the game's scene opened on one
// level in a throw-away save, the splash waited out, a finger held on the start screen, and a
// crowd handed to the runner the way the level's clusters hand it friends.
#include <filesystem>
#include <string>

#include "app/GameSession.h"

namespace Duvevidi {
class GameManager;
}
namespace Duvevidi::Runner {
class IRunnerManager;
}

namespace engine {
class SettingsStore;
}

namespace probe {

// Makes a save open on `level`, past the levels that teach.
void ChooseLevel(engine::SettingsStore& store, int level);

constexpr float kFrameTime = 1.0f / 60.0f;

class GameRun {
public:
    GameRun();
    ~GameRun();

    // Loads the game on `level` and runs its first frame; false (with the reason) when it cannot.
    bool Open(int level, std::string& error);
    // Frames until the splash has gone and the level's start screen is up.
    bool WaitForStartScreen(std::string& error);
    // Puts a finger on the start screen and keeps it there: the runner runs.
    bool StartRunning(std::string& error);
    // `count` friends from the game's friend templates join the runner's crowd behind it.
    bool AddCrowd(int count, std::string& error);
    // One frame of the game; the wall time it took, in seconds.
    double Frame();

    int crowdSize() const;
    // The level ended (finished or lost) since the run started.
    bool ended() const { return ended_; }
    Duvevidi::Runner::IRunnerManager& runner() const;
    engine::Scene& scene() { return session_.scene(); }

private:
    std::filesystem::path dataDir_;
    app::GameSession session_;
    Duvevidi::GameManager* game_ = nullptr;
    bool ended_ = false;
};

}  // namespace probe
