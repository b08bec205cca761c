/*
 * Checks how SimpleAudioManager hands out audio players: they are made on a first request in one
 * root object named AudioContainer, then found again by clip name. AudioWorld supplies a scene, a
 * filled config and counters that look at the scene instead of asking the manager, so the tests
 * see what was really created. Later tests step the scene to time one sound after another, and
 * load configs from shipped and temporary assets to check their clips and warnings.
 */
#include "game/presentation/SimpleAudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AudioConfig.h"
#include "support/TempAssets.h"

namespace Duvevidi::Audio {
namespace {

constexpr float kFrame = 0.02f;

// The samples hold one constant level, which is enough because the tests use a clip's name and
// length and never its sound. The sample count is cut down to a whole number.
std::unique_ptr<engine::AudioClip> Tone(const std::string& name, float seconds) {
    engine::PcmData pcm;
    pcm.floats.assign(static_cast<std::size_t>(seconds * pcm.sampleRate), 0.1f);
    return engine::AudioClip::Create(name, std::move(pcm));
}

// Clips are found by index in the order they are made: 0 is the music, 1 to 3 the hits, 4 and 5
// the coins, 6 the button, 7 the jump. Index 8 is left out of the config on purpose, to stand for
// a clip of no list.
struct AudioWorld {
    AudioWorld() {
        for (const char* name : {"Music", "Hit1", "Hit2", "Hit3", "Coins1", "Coins2", "Click", "Jump", "Other"})
            clips.push_back(Tone(name, 0.1f));
        config->runnerBackMusic = clips[0].get();
        config->damages = {clips[1].get(), clips[2].get(), clips[3].get()};
        config->coinsDroppings = {clips[4].get(), clips[5].get()};
        config->uiButtons = {clips[6].get()};
        config->skinStoreJumping = {clips[7].get()};
        manager = scene.CreateGameObject("Audio")->AddComponent<SimpleAudioManager>();
        manager->audioConfig = config.get();
    }
    // Searches the scene afresh on each call, so a destroyed container drops out and a second one
    // made by mistake would be counted.
    std::vector<engine::GameObject*> Containers() const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* go : scene.GetRootGameObjects())
            if (go->name() == "AudioContainer") found.push_back(go);
        return found;
    }
    std::size_t Players() const {
        std::vector<engine::AudioSource*> players;
        for (engine::GameObject* go : Containers()) go->GetComponents(players);
        return players.size();
    }

    engine::Scene scene;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::unique_ptr<AudioConfig> config = std::make_unique<AudioConfig>();
    SimpleAudioManager* manager = nullptr;
};

// The four lists give one player each on the first request, whichever sound is asked for. The
// button is already among those four, while the music and the unlisted clip are not and bring the
// count to five.
TEST(SimpleAudioManager, FirstRequestMakesOneContainerWithAPlayerPerListAndTheOneAskedFor) {
    struct Case {
        const char* request;
        std::function<engine::AudioSource*(AudioWorld&)> ask;
        std::size_t players;
    };
    const std::vector<Case> cases = {
        {"the button sound, among the four", [](AudioWorld& w) { return w.manager->GetUIButtons(); }, 4},
        {"the music", [](AudioWorld& w) { return w.manager->GetRunnerBackMusic(); }, 5},
        {"a clip of no list", [](AudioWorld& w) { return w.manager->GetAudio(w.clips[8].get()); }, 5},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.request);
        // A fresh world for each case keeps the players of one request out of the next count.
        AudioWorld w;
        engine::AudioSource* player = c.ask(w);
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(player->loop);
        EXPECT_EQ(w.Containers().size(), 1u);
        EXPECT_EQ(w.Players(), c.players);
        // This holds because the button list has a single clip; a list with several could answer
        // with another player.
        EXPECT_EQ(c.ask(w), player) << "made once, then reused";
    }
}

// The first request makes four players, one of them a hit. Further draws add the other two hits
// and nothing else, which gives 4 + 2 = 6.
TEST(SimpleAudioManager, RandomHitsComeFromThreePlayersNeverMore) {
    AudioWorld w;
    engine::Random::Seed(11);
    std::set<engine::AudioSource*> hits;
    // With 200 draws from three clips, missing one is practically impossible, and the seed makes
    // the run repeatable.
    for (int i = 0; i < 200; ++i) hits.insert(w.manager->GetDamages());
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(w.Players(), 3u + 3u) << "three hits, one coins, one button and one jump player";
}

TEST(SimpleAudioManager, PlayersAreKeyedByClipNameAndRemadeWithTheirContainer) {
    AudioWorld w;
    // Same name but another object and another length, so a match can come from the name alone.
    auto twin = Tone("Music", 0.5f);
    engine::AudioSource* music = w.manager->GetRunnerBackMusic();
    EXPECT_EQ(w.manager->GetAudio(twin.get()), music) << "a clip of the same name shares the player";
    music->loop = true;
    EXPECT_TRUE(w.manager->GetRunnerBackMusic()->loop) << "the caller's looping stays on the player";

    // Takes the players away behind the manager's back; the next request has to notice that and
    // build a new container.
    engine::DestroyImmediate(w.Containers()[0]);
    engine::AudioSource* again = w.manager->GetRunnerBackMusic();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(w.Containers().size(), 1u);
    // The loop flag tells the new player from the old one. Comparing addresses would not do, as
    // freed memory can be handed out again.
    EXPECT_FALSE(again->loop) << "a new player";
}

// Frames, from the one in which `first` stops, until `second` plays; -1 when it never does.
int FramesBetween(AudioWorld& w, engine::AudioSource* first, engine::AudioSource* second) {
    int stoppedAt = -1;
    for (int frame = 0; frame < 100; ++frame) {
        w.scene.Step(kFrame);
        // Noted before the second sound is looked at, so a start in the very frame of the stop
        // counts as 0. A stop in frame 5 and a start in frame 6 gives 1.
        if (stoppedAt < 0 && !first->isPlaying()) stoppedAt = frame;
        // A second sound that plays while the first is still going also gives 0, which the
        // caller's lower bound of 1 rejects.
        if (second->isPlaying()) return stoppedAt < 0 ? 0 : frame - stoppedAt;
    }
    // The hundred frames cover two seconds, far longer than the tenth of a second that a clip
    // lasts.
    return -1;
}

TEST(SimpleAudioManager, PlayAfterStartsTheSecondSoundWithinTwoFramesAndNeverAfterALoop) {
    AudioWorld w;
    engine::AudioSource* hit = w.manager->GetAudio(w.clips[1].get());
    engine::AudioSource* coins = w.manager->GetAudio(w.clips[4].get());
    hit->Play();
    w.manager->PlaeyAfter(hit, coins, 0);
    // The request itself must not start the second sound; that is left to later frames.
    EXPECT_FALSE(coins->isPlaying());
    const int frames = FramesBetween(w, hit, coins);
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 2);

    // Coins must be silent again, or the next count would end in its first frame with a sound left
    // over from before.
    coins->Stop();
    // A looping sound never stops by itself, so the wait for its end must not finish.
    hit->loop = true;
    hit->Play();
    w.manager->PlaeyAfter(hit, coins, 0);
    EXPECT_EQ(FramesBetween(w, hit, coins), -1);
}

TEST(SimpleAudioManager, ShippedSoundsLoadWithUniqueNames) {
    // Empties the cache so that the config is loaded anew, with the capture below already in place
    // to catch its warnings.
    engine::Resources::Clear();
    engine::LogCapture log;
    const AudioConfig* shipped = engine::Resources::Load<AudioConfig>("Configs/AudioConfig");
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(shipped->damages.size(), 3u);
    EXPECT_EQ(shipped->coinsDroppings.size(), 2u);
    // Starts with the music's name, so a listed clip that repeats it fails as well as one that
    // repeats another listed clip.
    std::set<std::string> names{shipped->GetRunnerBackMusic()->name()};
    for (const ClipList* list : {&shipped->damages, &shipped->coinsDroppings, &shipped->uiButtons, &shipped->skinStoreJumping})
        for (const auto& clip : *list) {
            // Stops the test at an empty entry, before the lines below read through it.
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length(), 0.0f) << clip->name();
            EXPECT_TRUE(names.insert(clip->name()).second) << clip->name();
        }
    EXPECT_GT(shipped->GetRunnerBackMusic()->length(), 4.0f);
    engine::Resources::Clear();
}

// One clip name serves the music and three lists while the damages list is empty, so both kinds of
// faulty config are met in a single load.
TEST(SimpleAudioManager, EmptyListOrRepeatedNameIsReportedAndNeverBreaksTheSound) {
    testing_support::TempAssets assets;
    assets.Write("Sounds/Thud", R"({"type": "AudioClip", "synth": {"voices": [{"duration": 0.1}]}})");
    assets.Write("Configs/Audio", R"({"type": "AudioConfig", "runnerBackMusic": {"asset": "Sounds/Thud"},
        "damages": [], "coinsDroppings": [{"asset": "Sounds/Thud"}], "uiButtons": [{"asset": "Sounds/Thud"}],
        "skinStoreJumping": [{"asset": "Sounds/Thud"}]})");
    engine::LogCapture log;
    AudioConfig* config = engine::Resources::Load<AudioConfig>("Configs/Audio");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "'Configs/Audio': damages holds no clip"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "uiButtons repeats the clip name 'Thud'"), 1);
    engine::Scene scene;
    auto* manager = scene.CreateGameObject("Audio")->AddComponent<SimpleAudioManager>();
    manager->audioConfig = config;
    // An empty list answers with null instead of failing, so callers have to be ready for it.
    EXPECT_EQ(manager->GetDamages(), nullptr);
    EXPECT_EQ(manager->GetUIButtons(), manager->GetCoinsDroppings()) << "one player for the one name";
}

}  // namespace
}  // namespace Duvevidi::Audio
