/*
 * Hands out a player for a clip, looked up by the clip's name and created when first needed. The
 * named getters ask the config for a clip and pass it to GetAudio, so two calls for the same kind
 * of sound can return different players.
 */
#include "game/presentation/SimpleAudioManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AudioConfig.h"

namespace Duvevidi::Audio {

engine::AudioSource* SimpleAudioManager::GetAudio(engine::AudioClip* audioClip) {
    InitAudions();
    if (!audioClip) return nullptr;
    // InitAudions made players for one clip per list; others, the music included, get theirs here
    // on first request.
    if (!audios->contains(audioClip->name())) SetupClip(audioClip, false);
    return audios->at(audioClip->name()).get();
}

engine::AudioSource* SimpleAudioManager::GetRunnerBackMusic() { return GetAudio(Config().GetRunnerBackMusic()); }
engine::AudioSource* SimpleAudioManager::GetUIButtons() { return GetAudio(Config().GetUiButtons()); }
engine::AudioSource* SimpleAudioManager::GetSkinStoreJumping() { return GetAudio(Config().GetSkinStoreJumping()); }
engine::AudioSource* SimpleAudioManager::GetDamages() { return GetAudio(Config().GetDamages()); }
engine::AudioSource* SimpleAudioManager::GetCoinsDroppings() { return GetAudio(Config().GetCoinsDroppings()); }

void SimpleAudioManager::InitAudions() {
    // Both parts must exist: once the container is destroyed, the map's players are gone with it.
    // The container and a fresh map have to be in place before SetupClip uses them.
    if (audios && audioContainer) return;
    audioContainer = scene()->CreateGameObject("AudioContainer");
    audios.emplace();
    const AudioConfig& config = Config();
    SetupClip(config.GetDamages(), false);
    SetupClip(config.GetCoinsDroppings(), false);
    SetupClip(config.GetUiButtons(), false);
    SetupClip(config.GetSkinStoreJumping(), false);
}

void SimpleAudioManager::SetupClip(engine::AudioClip* clip, bool loop) {
    // An empty list yields no clip and so no player.
    if (!clip) return;
    auto* player = audioContainer->AddComponent<engine::AudioSource>();
    player->playOnAwake = false;
    player->loop = loop;
    player->clip = clip;
    audios->emplace(clip->name(), player);
}

ENGINE_REGISTER_TYPE(Duvevidi::Audio::SimpleAudioManager, "SimpleAudioManager")

}  // namespace Duvevidi::Audio
