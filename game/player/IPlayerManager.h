/*
 * Declares the runner's contract: the state it shares with its controllers, the events that carry
 * its contacts outwards and the virtual steps of its life. Init dresses it, StartRun and StopRun
 * frame the run, DidnotRunToTheFinish and Continue are the knock-out and the return from it, and
 * SetNextSkin and Attack serve the fight. Events name the runner as their first argument, except a
 * friend's obstacle hit, which starts with the friend. The steps that are not pure have bodies
 * here, and an override that replaces one calls that body itself to keep the shared behaviour.
 */
#pragma once
// The runner as the rest of the game sees it: built for a level, run, told of every contact, and
// turned into a fighter at the end of the road. The runner manager, the crowd and the battle
// talk to the runner only through this contract.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/RunnerRestult.h"
#include "game/core/records/StoreData.h"
#include "game/player/BasePlayerManager.h"
#include "game/player/RunnerTypes.h"

namespace engine {
class Animator;
}
namespace Plenko::Effects {
class DropConfig;
class DropSplash;
class WaterDrop;
}  // namespace Plenko::Effects
namespace Duvevidi::Store {
class StoreConfig;
}
namespace Duvevidi::Runner::Friends {
class FriendsGroup;
class IFriendObject;
}  // namespace Duvevidi::Runner::Friends

namespace Duvevidi::Player {

class IPlayerAnimationManager;

class IPlayerManager : public BasePlayerManager {
public:
    using IArenaManager = Runner::IArenaManager;
    using IRunManager = Runner::IRunManager;
    using ICameraManager = Runner::ICameraManager;
    using IObstacle = Runner::IObstacle;
    using CoinManager = Runner::CoinManager;
    using IFriendObject = Runner::Friends::IFriendObject;
    using FriendsGroup = Runner::Friends::FriendsGroup;
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    // A pure destructor still needs a body, because the destructor of each derived class calls it.
    ~IPlayerManager() override = 0;

    engine::Event<IPlayerManager*, IRunManager*> OnRunning;
    engine::Event<IPlayerManager*> OnDidnotRunToTheFinish;
    // Shared with whoever passed it in, so the indices that SetNextSkin writes here are seen by
    // the other holders too. It must be set before SetNextSkin and GetDropConfig, which
    // dereference it unchecked.
    std::shared_ptr<StoreData> storeData;
    // A plain pointer that owns nothing, so the catalogue has to outlive its use here.
    const Store::StoreConfig* storeConfig = nullptr;
    engine::Ref<IRunManager> runManager;
    engine::Ref<IPlayerAnimationManager> animationManager;
    engine::Ref<ICameraManager> cameraManager;
    engine::Ref<IArenaManager> arenaManager;

    void Reflect(engine::Reflector& r) override;

    // Raised for the runner's own pickups and for coins taken by a friend; the sender is the
    // runner in both cases.
    engine::Event<IPlayerManager*, CoinManager*> OnCollectCoin;
    engine::Event<IPlayerManager*, IObstacle*, engine::Collider*> OnHitObstacle;
    engine::Event<IFriendObject*, IObstacle*, engine::Collider*> OnFriendHitObstacle;
    engine::Event<IPlayerManager*, FriendsGroup*, IFriendObject*, engine::Collider*> OnHitFriendsGroup;
    engine::Event<IPlayerManager*> OnEndPath;
    engine::Event<IPlayerManager*, IFriendObject*> OnLostFriend;
    engine::Event<IPlayerManager*, IFriendObject*> OnCollectFriend;
    virtual engine::Vec3 GetCenterPosition() const = 0;
    virtual Plenko::Effects::DropConfig* GetDropConfig() const = 0;
    virtual bool IsBoss() const = 0;
    // Pure, yet it has a shared body, which ZorvoPlayerManager::Init calls once the skin is on.
    virtual void Init(IArenaManager* arena, std::shared_ptr<StoreData> store, LevelData levelData,
                      const Store::StoreConfig* catalogue);
    virtual void Continue() = 0;
    virtual void SetColor(std::shared_ptr<StoreData> store, const Store::StoreConfig* catalogue) = 0;
    virtual void SetNextSkin(const Store::StoreConfig* catalogue) = 0;
    virtual void Convert(float time) = 0;
    virtual void FriendHitObstacle(IFriendObject* friendObject, IObstacle* obstacle, engine::Collider* collider) = 0;
    virtual void SetAnimator(engine::Animator* animator);
    virtual engine::Routine HideAndEnableCollider() = 0;
    virtual void Attack(bool isLast, ProgressCallback onUpdate, Callback complited);
    virtual void DestroyPlayer() = 0;
    virtual void Prepate();
    virtual void StartRun(IArenaManager* arena);
    virtual void StopRun(IArenaManager* arena, RunnerRestult runnerRestult);
    virtual void OnFinished(IArenaManager* arena);
    virtual void CollectFriends(Callback collected) = 0;
    virtual void Damage(int value, IObstacle* obstacle, engine::Collider* other, RunnerRestult runnerRestult) = 0;
    virtual void DidnotRunToTheFinish();
    virtual void LostFriend(IFriendObject* friendObject) = 0;
    virtual void CollectFriend(IFriendObject* friendObject) = 0;
    virtual void Running(IRunManager* runner);
    virtual void OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop, Plenko::Effects::DropSplash* dropSplashPrefab) = 0;
};

}  // namespace Duvevidi::Player
