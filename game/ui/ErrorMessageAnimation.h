#pragma once
// The store's error popup animation: the popup stays up for as long as its clip plays.
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class ErrorMessageAnimation : public engine::Component {
public:
    engine::Ref<engine::LegacyAnimation> anim;  // plays its default clip

    void Reflect(engine::Reflector& r) override;

    void Play();
    bool IsPlaying() const;
};
