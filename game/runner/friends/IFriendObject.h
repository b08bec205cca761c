#pragma once
// A friend as the crowd sees it: idle on the road until its cluster joins, then a crowd member
// that runs with the runner, picks up coins and can be knocked out.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/player/RunnerTypes.h"

namespace Plenko::Effects {
class DropSplash;
class WaterDrop;
}  // namespace Plenko::Effects

namespace Duvevidi::Runner::Friends {

class FriendsGroup;
class IFriendAnimationManager;

class IFriendObject : public engine::Component {
public:

    ~IFriendObject() override = 0;

    int friendId = 0;
    std::string friendName;
    engine::Ref<IFriendAnimationManager> friendAnimationManager;

    void Reflect(engine::Reflector& r) override;

    // Joined the crowd; never reset, so a knocked-out friend cannot join again.
    bool InGroup() const { return inGroup_; }
    void InGroup(bool value) { inGroup_ = value; }
    int GetFriendId() const { return friendId; }
    const std::string& GetFriendName() const { return friendName; }

    virtual float GetRadius() const = 0;
    virtual engine::Vec3 GetCenterPosition() const = 0;
    engine::Event<IFriendObject*, CoinManager*> OnCollectCoin;
    engine::Event<IFriendObject*, IObstacle*, engine::Collider*> OnHitObstacle;
    engine::Event<IFriendObject*, FriendsGroup*, IFriendObject*, engine::Collider*> OnHitFriendsGroup;
    virtual void DestroyFriendObject(bool force) = 0;
    virtual void StartRunning(IRunManager* runManager, IArenaManager* arenaManager) = 0;
    virtual void StopRunning(IRunManager* runManager) = 0;
    virtual void UpdateRunning(IRunManager* runManager) = 0;
    virtual void PauseRunning(IRunManager* runManager) = 0;
    virtual void OnAddedToGroup() = 0;
    virtual void OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop, Plenko::Effects::DropSplash* dropSplashPrefab) = 0;

private:
    bool inGroup_ = false;
};

}  // namespace Duvevidi::Runner::Friends
