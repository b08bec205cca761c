#pragma once
// The runner's crowd: whole clusters join it, obstacles knock friends out (or end the run when
// the crowd is empty), and at the finish the friends pile up and jump into the runner.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "game/player/RunnerTypes.h"

namespace engine {
class ParticleSystem;
}
namespace Plenko::Effects {
class DropSplash;
class WaterDrop;
}  // namespace Plenko::Effects
namespace Duvevidi {
class VibrateConfig;
}
namespace Duvevidi::Store {
class StoreConfig;
}
namespace Duvevidi::Player {
class IPlayerManager;
}

namespace Duvevidi::Runner::Friends {

class FriendsGroup;
class IFriendObject;

class FriendsGroupManager : public engine::Component {
public:
    using Callback = std::function<void()>;
    using FriendList = std::vector<engine::Ref<IFriendObject>>;

    engine::Ref<Player::IPlayerManager> playerManager;
    engine::Ref<IRunManager> runManager;
    engine::Ref<Store::StoreConfig> storeConfig;
    engine::Ref<VibrateConfig> vibrateConfig;
    float rotateTime = 0.5f;
    float jumpTime = 2.5f;
    float jumpHeight = 3.5f;
    float scaleTime = 1.5f;
    float maxScale = 1.7f;
    float maxScaleOnRoad = 1.4f;
    int waterdropsCount = 5;
    // The physics layer a friend moves to on joining: crowd members never test each other, as
    // nothing comes of one crowd friend touching another. 0 keeps the friend's own layer.
    int crowdLayer = 0;
    engine::Ref<Plenko::Effects::WaterDrop> waterDropPrefab;
    engine::Ref<Plenko::Effects::DropSplash> dropSplashPrefab;
    engine::Ref<engine::ParticleSystem> friendsCollectParticle;
    std::map<int, FriendList> friendsById;  // by kind, each in joining order
    FriendList friendObjects;                // in joining order
    engine::Ref<IArenaManager> arenaManager;
    engine::Event<IFriendObject*, CoinManager*> OnFriendCollectdCoin;
    engine::RoutineHandle collectFriends;
    bool inCollect = false;
    int addedFrientIndex = 0;

    void Reflect(engine::Reflector& r) override;

    void StartRun(IArenaManager* arena);
    void StopRun();
    void CollectFriends(Callback collected);
    static engine::Vec3 GetCenter(const FriendList& friends);
    engine::Routine AnimateAndCollectFriends(Callback collected);
    engine::Routine CreateAndDestroyFriendParticle(engine::Transform* parent);

    void OnRunning(IRunManager* runner);
    void OnPauseRunning(IRunManager* runner);
    void OnHitObstacle(Player::IPlayerManager* player, IObstacle* obstacle, engine::Collider* collider);
    void OnHitFriendsGroup(Player::IPlayerManager* player, FriendsGroup* friendsGroup, IFriendObject* friendObject,
                           engine::Collider* collider);
    void OnFriendHitFriendsGroup(IFriendObject* currentFriendObject, FriendsGroup* friendsGroup,
                                 IFriendObject* friendObject, engine::Collider* collider);
    void OnFriendHitedObstacle(IFriendObject* friendObject, IObstacle* obstacle, engine::Collider* collider);
    void OnFriendCollectCoin(IFriendObject* friendObject, CoinManager* coinManager);
    void AddFriend(IFriendObject* fObject);
    void DestroyFriend(IFriendObject* friendObject);

private:
    bool InCrowd(const IFriendObject* friendObject) const;
    void JoinCluster(FriendsGroup& friendsGroup);
    void SubscribeTo(IFriendObject& friendObject);
    void UnsubscribeFrom(IFriendObject& friendObject);
    void ScaleOnRoad();
    void SpawnDrops(const engine::Vec3& position, const std::function<void(Plenko::Effects::WaterDrop*)>& style);
    void ForgetKind(IFriendObject& friendObject);

    // Steps of the gathering.
    void MoveRunnerToEnd();
    int FaceOutward();
    void PileUp();
    void Merge();
    void JumpIn();
    float FighterScale(int crowdCount) const;
};

}  // namespace Duvevidi::Runner::Friends
