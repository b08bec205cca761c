/*
 * Holds one look of the runner and breaks it apart on a knock-out. HidePhysics puts the look into
 * its worn state, OnLastAttackComplited throws a copy of the pieces and the items and then hides
 * the animated model, and RessetSkin shows the model again. The breakable source is only ever
 * copied, so the break-up can be repeated.
 */
#include "game/player/PlayerSkinManager.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/player/BreakUpPush.h"
#include "game/player/ItemAssetID.h"
#include "game/player/ItemAssetManager.h"
#include "game/runner/friends/FriendPhysics.h"

namespace Duvevidi::Player {

using engine::Vec3;

void PlayerSkinManager::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("skinnedMeshRenderer", skinnedMeshRenderer);
    r.Field("playerAnimator", playerAnimator);
    r.Field("physicsContent", physicsContent);
}

engine::SkinnedMeshRenderer* PlayerSkinManager::GetSkinRenderer() const { return skinnedMeshRenderer.get(); }

engine::Animator* PlayerSkinManager::GetAnimator() const { return playerAnimator.get(); }

void PlayerSkinManager::HidePhysics() {
    physicsContent->gameObject()->SetActive(false);
    for (ItemAssetManager* item : GetItemAssetManagers()) item->DisablePhysics();
}

std::vector<ItemAssetManager*> PlayerSkinManager::GetItemAssetManagers() const {
    std::vector<ItemAssetID*> anchors;
    GetComponentsInChildren(anchors);
    std::vector<ItemAssetManager*> items;
    // One list goes to each anchor in turn, so this relies on the call adding to it rather than
    // replacing its contents.
    for (ItemAssetID* anchor : anchors) anchor->GetComponentsInChildren(items);
    return items;
}

void PlayerSkinManager::SetMainMaterial(engine::Material* material) {
    if (skinnedMeshRenderer) skinnedMeshRenderer->sharedMaterial(material);
}

void PlayerSkinManager::RessetSkin() { playerAnimator->gameObject()->SetActive(true); }

// The plain average of the positions: pieces at x = 0, 2 and 4 give 2. The list must not be empty,
// since the sum is divided by its size; ThrowPieces checks that first.
Vec3 PlayerSkinManager::GetCenter(const std::vector<Runner::Friends::FriendPhysics*>& friendPhysics) {
    Vec3 sum(0);
    for (const auto* piece : friendPhysics) sum += piece->transform()->position();
    return sum / static_cast<float>(friendPhysics.size());
}

void PlayerSkinManager::OnLastAttackComplited() {
    // The items are gathered while the model is still shown, because only active anchors are
    // searched.
    const std::vector<ItemAssetManager*> items = GetItemAssetManagers();
    ThrowPieces();
    ThrowItems(items);
    playerAnimator->gameObject()->SetActive(false);
}

// A fresh copy of the breakable content flies apart; the hidden source stays for the next time.
void PlayerSkinManager::ThrowPieces() {
    engine::Transform* source = physicsContent.get();
    engine::GameObject* copy =
        engine::Instantiate(source->gameObject(), source->position(), source->rotation(), source->parent());
    copy->SetActive(true);
    std::vector<Runner::Friends::FriendPhysics*> pieces;
    copy->GetComponentsInChildren(pieces);
    if (pieces.empty()) return;
    const Vec3 centre = GetCenter(pieces);
    // The offset from the centre gives each piece its own push: with the centre at x = 2, a piece
    // at x = 4 passes +2 and one at x = 0 passes -2.
    for (auto* piece : pieces) piece->AddForce(BreakUpPush(piece->transform()->position() - centre));
}

void PlayerSkinManager::ThrowItems(const std::vector<ItemAssetManager*>& items) {
    const Vec3 root = transform()->position();
    for (ItemAssetManager* item : items) {
        const Vec3 d = item->transform()->position() - root;
        // Moved from the anchor to the skin's own transform, so the item no longer follows the
        // animated model.
        item->transform()->SetParent(transform(), true);
        item->AddForce(BreakUpPush(d));
    }
}

void PlayerSkinManager::TriggerTransparency(bool isOn) {
    // The sources are remembered once, before the renderer is first asked for its own copies, so
    // the colours restored below come from the shared materials.
    if (!transparencyReady_) {
        transparencySources_ = skinnedMeshRenderer->sharedMaterials();
        skinnedMeshRenderer->materials();
        transparencyReady_ = true;
    }
    if (isOn) return;
    std::vector<engine::Material*> copies = skinnedMeshRenderer->materials();
    for (std::size_t i = 0; i < copies.size() && i < transparencySources_.size(); ++i)
        if (copies[i] && transparencySources_[i]) copies[i]->color = transparencySources_[i]->color;
}

ENGINE_REGISTER_TYPE(PlayerSkinManager, "PlayerSkinManager")

}  // namespace Duvevidi::Player
