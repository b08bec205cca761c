#pragma once
// Small runner and friend parts for driving the runner manager by hand: each records what
// it is asked and lets the test raise the events the real parts would.
#include <functional>
#include <string>
#include <vector>

#include "game/player/IPlayerManager.h"
#include "game/runner/friends/IFriendObject.h"
#include "game/runner/movement/IRunManager.h"
#include "game/runner/movement/RunningParams.h"
#include "game/runner/obstacles/IObstacle.h"

namespace Duvevidi::Runner::testing {

// Holds still: it has no velocity, and starting or stopping it changes nothing. Its transform
// moves when a test calls RunTo on the player.
class TestRunManager : public IRunManager {
public:
    float GetRadius() const override { return 0.5f; }
    engine::Vec3 GetVelocity() const override { return {}; }
    RunningParams GetRunningParams() const override { return {}; }
    void StartRun(IArenaManager*) override {}
    void StopRun(IArenaManager*) override {}
};

class TestPlayerManager : public Player::IPlayerManager {
public:
    // Names in the order the calls came, so a test can compare a whole sequence. The overrides
    // with empty bodies leave no entry.
    std::vector<std::string> calls;
    LevelData initLevel;
    // One entry for each stop, so a test can count them: a run that loses its battle has two.
    std::vector<RunnerRestult> stopResults;
    // Stored by CollectFriends and not called there. The test calls it to say that the crowd has
    // gathered, and there is nothing to call before CollectFriends has run.
    Callback collected;

    void Init(IArenaManager*, std::shared_ptr<StoreData>, LevelData levelData, const Store::StoreConfig*) override {
        initLevel = levelData;
        calls.push_back("Init");
    }
    void StartRun(IArenaManager*) override { calls.push_back("StartRun"); }
    void StopRun(IArenaManager*, RunnerRestult result) override {
        stopResults.push_back(result);
        calls.push_back("StopRun");
    }
    void OnFinished(IArenaManager*) override { calls.push_back("OnFinished"); }
    void CollectFriends(Callback done) override {
        collected = std::move(done);
        calls.push_back("CollectFriends");
    }
    void Continue() override { calls.push_back("Continue"); }
    void Prepate() override { calls.push_back("Prepate"); }
    void SetColor(std::shared_ptr<StoreData>, const Store::StoreConfig*) override { calls.push_back("SetColor"); }

    // The runner's own position along the road, as its movement would report it.
    void RunTo(float z) {
        // The position is set before the event is raised, so a listener that reads the transform
        // sees the new z. runManager must be assigned.
        runManager->transform()->position({0, 0, z});
        OnRunning.Invoke(this, runManager.get());
    }

    engine::Vec3 GetCenterPosition() const override { return {}; }
    Plenko::Effects::DropConfig* GetDropConfig() const override { return nullptr; }
    bool IsBoss() const override { return false; }
    void SetNextSkin(const Store::StoreConfig*) override {}
    void Convert(float) override {}
    void FriendHitObstacle(IFriendObject*, IObstacle*, engine::Collider*) override {}
    // The co_return makes this a coroutine, so the caller gets a real routine that ends without
    // waiting for a frame.
    engine::Routine HideAndEnableCollider() override { co_return; }
    void DestroyPlayer() override {}
    void Damage(int, IObstacle*, engine::Collider*, RunnerRestult) override {}
    void LostFriend(IFriendObject*) override {}
    void CollectFriend(IFriendObject*) override {}
    void OnCreateDrop(Plenko::Effects::WaterDrop*, Plenko::Effects::DropSplash*) override {}
};

class TestFriend : public Friends::IFriendObject {
public:
    float GetRadius() const override { return 0.4f; }
    engine::Vec3 GetCenterPosition() const override { return {}; }
    void DestroyFriendObject(bool) override {}
    void StartRunning(IRunManager*, IArenaManager*) override {}
    void StopRunning(IRunManager*) override {}
    void UpdateRunning(IRunManager*) override {}
    void PauseRunning(IRunManager*) override {}
    void OnAddedToGroup() override {}
    void OnCreateDrop(Plenko::Effects::WaterDrop*, Plenko::Effects::DropSplash*) override {}
};

// Adds nothing to its base; a test sets obstacleId and passes the object along with a hit event.
class TestObstacle : public IObstacle {};

}  // namespace Duvevidi::Runner::testing
