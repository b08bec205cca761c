#include "game/core/contracts/IAudioManager.h"

#include "engine/reflect/Reflector.h"
#include "game/presentation/AudioConfig.h"

namespace Duvevidi::Audio {

void IAudioManager::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("audioConfig", audioConfig);
}

void IAudioManager::PlaeyAfter(engine::AudioSource* currentAudio, engine::AudioSource* newAudio, float deltaTime) {
    StartRoutine(PlaeyAudioAfter(currentAudio, newAudio, deltaTime));
}

// The first check is made at once; a looping sound never stops, so what follows it never plays.
engine::Routine IAudioManager::PlaeyAudioAfter(engine::Ref<engine::AudioSource> currentAudio,
                                               engine::Ref<engine::AudioSource> newAudio, float deltaTime) {
    while (currentAudio && currentAudio->isPlaying() && newAudio) co_await engine::WaitForNextFrame();
    if (!newAudio) co_return;
    co_await engine::WaitForSeconds(deltaTime);
    if (newAudio) newAudio->Play();
}

}  // namespace Duvevidi::Audio
