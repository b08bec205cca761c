#pragma once
// A sound source the game can play, stop and loop.
#include "engine/scene/Component.h"

namespace Duvevidi::Audio {

class SoundPlayer : public engine::Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool loop() const = 0;
    virtual void loop(bool value) = 0;
};

}  // namespace Duvevidi::Audio
