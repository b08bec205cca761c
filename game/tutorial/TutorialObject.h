#pragma once
// A control a tutorial points at and lifts above its overlay. `parent` is its home, the parent
// it is given back when the tutorial is done with it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Duvevidi::Tutorials {

class TutorialObject : public engine::Component {
public:
    ~TutorialObject() override = 0;

    engine::Ref<engine::RectTransform> parent;

    void Reflect(engine::Reflector& r) override;

    engine::RectTransform* GetStartParent() const { return parent.get(); }
};

// The run button.
class TutorialRunButton : public TutorialObject {};
// The end screen's rewarded-video button.
class TutorialRunnerVideoButton : public TutorialObject {};
// The store's unlock button.
class TutorialUnlockButton : public TutorialObject {};
// The button that opens the store.
class StoreTutorialButton : public TutorialObject {};
// A marker no tutorial points at yet.
class TutorialStarObject : public TutorialObject {};

}  // namespace Duvevidi::Tutorials
