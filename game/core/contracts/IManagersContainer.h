/*
 * Holds the advert and tutorial managers as reflected references and hands them out as plain
 * pointers, null while unset. The tutorial manager's type is built from this same template, so it
 * can be given the container it belongs to.
 */
#pragma once
// The managers every game of the reusable layer has: adverts and tutorials.
#include "engine/core/Ref.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Component.h"
#include "game/core/contracts/IAdsManager.h"
#include "game/tutorial/ITutorialManager.h"

namespace Plenko {

template <class TConfig> class IManagersContainer : public engine::Component {
public:
    using TutorialManager = Tutorials::ITutorialManager<TConfig, IManagersContainer<TConfig>>;

    // Pure, so the class stays abstract although it declares no other pure method.
    ~IManagersContainer() override = 0;

    engine::Ref<Ads::IAdsManager> adsManager;
    engine::Ref<TutorialManager> tutorialManager;

    void Reflect(engine::Reflector& r) override {
        engine::Component::Reflect(r);
        r.Field("adsManager", adsManager);
        r.Field("tutorialManager", tutorialManager);
    }

    Ads::IAdsManager* GetAdsManager() const { return adsManager.get(); }
    TutorialManager* GetTutorialManager() const { return tutorialManager.get(); }
};

// Derived destructors call this one, so it needs a body even though it is pure.
template <class TConfig> IManagersContainer<TConfig>::~IManagersContainer() = default;

}  // namespace Plenko
