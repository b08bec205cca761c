#pragma once
// The game's runner: wears the skin of the level with the chosen colour and worn item, turns its
// trigger contacts into events, leaves the crowd to the friends group, converts into its fighter
// at the end of the road and breaks into paint and pieces when knocked out.
#include <string>
#include <vector>

#include "game/player/IPlayerManager.h"
#include "game/store/StoreItemConfigs.h"

namespace Duvevidi::Store {
class ColorsConfig;
}
namespace Duvevidi::Runner::Friends {
class FriendsGroupManager;
}

namespace Duvevidi::Player {

class ItemAssetID;
class PlayerSkinManager;

class ZorvoPlayerManager : public IPlayerManager {
public:
    engine::Ref<engine::Transform> skinConteiner;
    engine::Ref<engine::Collider> playerCollider;
    engine::Ref<Runner::Friends::FriendsGroupManager> friendsGroupManager;
    engine::Ref<engine::Transform> convertParticle;
    engine::Ref<engine::Transform> center;
    int waterdropsCount = 30;
    engine::Ref<Plenko::Effects::WaterDrop> waterDropPrefab;
    engine::Ref<Plenko::Effects::DropSplash> dropSplashPrefab;
    engine::Ref<Store::ColorsConfig> colorsConfig;
    float turn = 0;
    engine::Ref<PlayerSkinManager> playerSkinManager;
    bool isBoss = false;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    PlayerSkinManager* GetPlayerSkinManager() const;

    engine::Vec3 GetCenterPosition() const override;
    Plenko::Effects::DropConfig* GetDropConfig() const override;
    bool IsBoss() const override { return isBoss; }
    void Init(IArenaManager* arena, std::shared_ptr<StoreData> store, LevelData levelData,
              const Store::StoreConfig* catalogue) override;
    void Continue() override;
    void SetColor(std::shared_ptr<StoreData> store, const Store::StoreConfig* catalogue) override;
    void SetNextSkin(const Store::StoreConfig* catalogue) override;
    void Convert(float time) override;
    void FriendHitObstacle(IFriendObject* friendObject, IObstacle* obstacle, engine::Collider* collider) override;
    engine::Routine HideAndEnableCollider() override;
    void Attack(bool isLast, ProgressCallback onUpdate, Callback complited) override;
    void DestroyPlayer() override;
    void StartRun(IArenaManager* arena) override;
    void StopRun(IArenaManager* arena, RunnerRestult runnerRestult) override;
    void CollectFriends(Callback collected) override;
    void Damage(int value, IObstacle* obstacle, engine::Collider* other, RunnerRestult runnerRestult) override;
    void DidnotRunToTheFinish() override;
    void LostFriend(IFriendObject* friendObject) override;
    void CollectFriend(IFriendObject* friendObject) override;
    void Running(IRunManager* runner) override;
    void OnCreateDrop(Plenko::Effects::WaterDrop* waterDrop, Plenko::Effects::DropSplash* dropSplashPrefab) override;

    // Puts the worn item of `store` on its anchor of the skin (the store preview wears it the same way).
    static void SetItemAsset(PlayerSkinManager* pSkinManager, const StoreData& store, const Store::StoreConfig* catalogue);
    static ItemAssetID* FindItemAssetID(PlayerSkinManager* pSkinManager, const std::string& itemName);

    void OnTriggerEnter(engine::Collider* other) override;

private:
    void OnFriendCollectedCoin(IFriendObject* friendObject, CoinManager* coin);
    engine::Routine WaitAndHideConvert(float time);
    void DestroySkin();
    // Puts a copy of the skin template under the container; false when there is no template.
    bool WearSkin(engine::GameObject* skinTemplate, const std::string& entry);
    // When the look wanted cannot be worn (its file is faulty, which was said as it loaded): the
    // first of the catalogue's looks of that kind that can, so the runner keeps a body.
    bool WearFirstThatLoads(const std::vector<Store::SkinItemConfig>& skins,
                            engine::LazyRef<engine::GameObject> Store::SkinItemConfig::*look);
};

}  // namespace Duvevidi::Player
