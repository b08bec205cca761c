#pragma once
// One cell of a store tab: the entry's picture, its locked look, its chosen mark and its
// button. Its display state follows StoreItemState: a locked cell shows the locked look and
// cannot be pressed; any other shows its picture, a chosen one with the mark.
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/store/StoreItemConfigs.h"

namespace Duvevidi::UI {

class StoreItemUI : public engine::Component {
public:
    using StoreItemState = Store::StoreItemState;

    engine::Ref<engine::LegacyAnimation> buttonAnimation;  // the appear animation
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> activeMark;
    engine::Ref<engine::GameObject> unknownMark;  // the locked look; carries an image
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<engine::Button> button;
    StoreItemState storeItemState = StoreItemState::Locked;

    engine::Event<> OnClicked;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    StoreItemState GetState() const { return storeItemState; }
    virtual void SetState(StoreItemState state);
    // The entry's picture, when it has one.
    void SetBase(const Store::StoreBaseItemConfig& itemConfig);
    void Animate();

private:
    void RaiseClicked() { OnClicked.Invoke(); }
};

// A worn-item cell of the Skins tab.
class AssetItemUI : public StoreItemUI {
public:
    void SetState(StoreItemState state) override;
    // The catalogue's state and picture, and the entry's own locked picture when it has one.
    void Set(const Store::ItemAssetConfig& itemAssetConfig);
};

// A colour cell.
class ColorItemUI : public StoreItemUI {
public:
    void Set(const Store::ColorItemConfig& colorItemConfig);
};

// A skin cell.
class SkinItemUI : public StoreItemUI {
public:
    void Set(const Store::SkinItemConfig& skinItemConfig);
};

}  // namespace Duvevidi::UI
