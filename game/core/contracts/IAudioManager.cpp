#include "game/core/contracts/IAudioManager.h"

#include "engine/reflect/Reflector.h"

namespace Duvevidi::Audio {

void IAudioManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("audioConfig", audioConfig);
}

void IAudioManager::PlaeyAfter(SoundPlayer* currentAudio, SoundPlayer* newAudio, float deltaTime) {
    StartRoutine(PlaeyAudioAfter(currentAudio, newAudio, deltaTime));
}

engine::Routine IAudioManager::PlaeyAudioAfter(engine::Ref<SoundPlayer> currentAudio, engine::Ref<SoundPlayer> newAudio,
                                               float deltaTime) {
    while (currentAudio && currentAudio->isPlaying() && newAudio) co_await engine::WaitForNextFrame();
    if (!newAudio) co_return;
    co_await engine::WaitForSeconds(deltaTime);
    if (newAudio) newAudio->Play();
}

}  // namespace Duvevidi::Audio
