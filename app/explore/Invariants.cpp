/*
 * Checks a played game against rules that must hold whoever plays it, and keeps the first breach.
 * Read and Log take trace and log lines as they are written and gather state from them: the
 * screens in view, the open level, the values stored. AfterFrame then compares that state with the
 * live scene, the settings store and the coin ledger. BeginFrame has to come first in each frame,
 * since a breach is stamped with its number. Some rules look at one frame, while those on levels,
 * screens and live objects build up over many.
 */
#include "app/explore/Invariants.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/GameSession.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"
#include "game/runner/manager/SimpleRunnerManager.h"

namespace app::explore {
namespace {

// The runner moves only while the finger is down; no level takes this much of it.
constexpr double kFingerDownPerLevel = 90.0;
// A player leaves any screen well within this (a level's road, a video, the store ...).
constexpr double kScreenLeftWithin = 150.0;
// Live objects are counted this long after a level's start screen came up, while it is still up.
constexpr double kCountAfter = 0.5;
// Starts of one level in a row whose count of live objects grew each time: a leak.
constexpr std::size_t kGrowingLevels = 3;

// One kind of warning that is let through. Both ends of the text must fit; an empty `ends` fits
// any text.
struct AllowedWarning {
    std::string_view starts;  // the warning starts with this ...
    std::string_view ends;    // ... and ends with this
    std::string_view reason;
};

// Warnings a played game may write, each with why it is not a fault.
constexpr std::array<AllowedWarning, 7> kAllowedWarnings = {{
    {"settings: ", "WAL is not available here", "a file system without shared memory: the store keeps a journal instead"},
    {"UpdataStoreData ", "", "the colours tab's diagnostic line with its price index; it carries no behaviour"},
    {"SkinChoosed ", "", "the skins tab's diagnostic line with the chosen positions; it carries no behaviour"},
    {"SetState Selected", "", "a worn-item cell's diagnostic line when it is chosen; it carries no behaviour"},
    {"Set ", "  Selected", "a worn-item entry's diagnostic line when it is the chosen one; it carries no behaviour"},
    {"GetRunnerActions OnSkinChoosed ", "", "the runner screen's diagnostic line of a skin choice; it carries no behaviour"},
    {"multiplier ", "", "the battle's diagnostic line with the multiplier reached; it carries no behaviour"},
}};

bool Allowed(std::string_view text) {
    return std::any_of(kAllowedWarnings.begin(), kAllowedWarnings.end(), [&](const AllowedWarning& w) {
        return text.starts_with(w.starts) && text.ends_with(w.ends);
    });
}

Duvevidi::GameManager* GameOf(engine::Scene& scene) { return scene.FindObjectOfType<Duvevidi::GameManager>(); }

// A missing container, profile or player record counts as a balance of 0.
int CoinsOf(const Duvevidi::GameManager& game) {
    const auto* profile = game.container ? game.container->playerProfileManager.get() : nullptr;
    return profile && profile->GetPlayerData() ? profile->GetPlayerData()->coins : 0;
}

// Scene objects and components alive, the level template's own aside (levels differ in size).
void Count(const engine::Transform& node, LiveCount& count) {
    const engine::GameObject* go = node.gameObject();
    // Leaving here skips the whole subtree, so what hangs below a dead object or a level template
    // is not counted either. Inactive objects do count, as only being alive is asked for.
    if (!go->IsAlive() || go->name().rfind("Level_", 0) == 0) return;
    ++count.objects;
    ++count.named[go->name()];
    for (const auto& c : go->components()) count.components += c->IsAlive() ? 1 : 0;
    for (int i = 0; i < node.childCount(); ++i) Count(*node.GetChild(i), count);
}

// The names of the objects there are more of in `later` than in `earlier`, with how many more.
std::string Grown(const LiveCount& earlier, const LiveCount& later) {
    // From 2 'Coin' to 5 'Coin' and a new 'Spark' gives "+3 'Coin', +1 'Spark'". Names that became
    // fewer are left out, and an empty list means that no name has more objects than before.
    std::string list;
    for (const auto& [name, n] : later.named) {
        const auto before = earlier.named.find(name);
        const int more = n - (before == earlier.named.end() ? 0 : before->second);
        if (more > 0) list += (list.empty() ? "" : ", ") + std::string("+") + std::to_string(more) + " '" + name + "'";
    }
    return list.empty() ? "components only" : list;
}

// Ids 0 and 3 become "[0,3]", no ids "[]".
std::string Listed(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return "[" + text + "]";
}

// Why a list of unlocked ids is wrong for a catalogue of `size` entries, or "".
std::string WrongIds(const char* what, const std::vector<int>& ids, int size) {
    // Reports the first fault in list order. For a catalogue of 3 the ids 0, 2, 2 fail as a
    // duplicate, and 0, 3 fail on the range, since valid ids end at 2.
    std::set<int> seen;
    for (int id : ids) {
        if (id < 0 || id >= size) return std::string(what) + " " + Listed(ids) + " holds " + std::to_string(id) +
                                         ", outside the catalogue's " + std::to_string(size) + " entries";
        if (!seen.insert(id).second) return std::string(what) + " " + Listed(ids) + " holds " + std::to_string(id) + " twice";
    }
    return "";
}

}  // namespace

void ScreensInView::Read(const nlohmann::ordered_json& line) {
    if (line.value("kind", "") != "ui") return;
    const std::string screen = line["screen"];
    // Removed first in either case, so a screen is never listed twice and one shown again moves to
    // the top. After start, store, start the list is store, start; hiding start leaves store on
    // top.
    std::erase(shown_, screen);
    if (line["shown"].get<bool>()) shown_.push_back(screen);
}

bool ScreensInView::Shown(const std::string& screen) const {
    return std::find(shown_.begin(), shown_.end(), screen) != shown_.end();
}

// Later breaches are dropped, so the frame and screen are those of the first one. Before the first
// BeginFrame the number is still 0, which marks a breach during start-up.
void Invariants::Break(std::string invariant, std::string message) {
    if (breach_) return;
    breach_ = Breach{std::move(invariant), std::move(message), frame_, screens_.Top()};
}

void Invariants::Read(const nlohmann::ordered_json& line) {
    // Lines can come before a scene exists; they are read at time 0.
    const engine::Scene* scene = engine::Scene::Current();
    const double now = scene ? scene->time().timeExact : 0;
    screens_.Read(line);
    coins_.Read(line, now);
    const std::string kind = line.value("kind", "");
    // A later write to the same key replaces the earlier one, so only the last value is compared
    // after the frame.
    if (kind == "store") written_[line["key"]] = line["value"];
    if (kind == "ui" && line["shown"].get<bool>()) {
        const std::string screen = line["screen"];
        // Showing the road again within an open level changes nothing: the time with the finger
        // down goes on adding up until an end screen comes.
        if (screen == "running") levelOpen_ = true;
        // Counts a level once, even if a second end screen follows, because the first one closes
        // it.
        if ((screen == "finish" || screen == "lose") && levelOpen_) {
            levelOpen_ = false;
            fingerDownOnRoad_ = 0;
            ++levelsEnded_;
        }
        // Only schedules the count; CountLiveObjects makes it from AfterFrame once the time has
        // come. A start screen shown again before that pushes it back.
        if (screen == "start") countAt_ = now + kCountAfter;
    }
}

// An error always breaks the rule, a warning only when no entry of the allowed list fits it. Other
// levels pass.
void Invariants::Log(engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) Break("log", "an error line: " + std::string(text));
    else if (level == engine::LogLevel::Warning && !Allowed(text))
        Break("log", "a warning outside the allowed list: " + std::string(text));
}

void Invariants::AfterFrame(bool fingerDown) {
    auto* game = GameOf(session_.scene());
    // Until the game and its container exist nothing is checked. Values stored by then stay in
    // written_ and are compared in the first frame that gets past this line.
    if (!game || !game->container) return;
    const double now = session_.scene().time().timeExact;
    // The first checked frame gives the ledger its opening balance. This must come before Check,
    // which explains changes from that balance on.
    if (!started_) {
        started_ = true;
        coins_.Start(*game, CoinsOf(*game));
        top_ = screens_.Top();
        topSince_ = now;
    }
    if (auto wrong = coins_.Check(CoinsOf(*game), now)) Break("coins", *wrong);
    CheckStoreRecord();
    CheckStoredRecords();
    CheckLevelAndScreens(fingerDown, now);
    CountLiveObjects(now);
}

void Invariants::CheckStoreRecord() {
    auto* game = GameOf(session_.scene());
    const auto& record = game->container->storeManager->GetStoreData();
    const auto* config = game->gameConfig->GetStoreConfig();
    // Without the record or one of its catalogues there is nothing to measure against, so the
    // check is left out for this frame.
    if (!record || !config || !config->GetItemAssetsConfig() || !config->GetColorsConfig() || !config->GetSkinsConfig()) return;
    const Duvevidi::StoreData& s = *record;
    const int items = static_cast<int>(config->GetItemAssetsConfig()->GetStoreBaseItemConfig().size());
    const int colors = static_cast<int>(config->GetColorsConfig()->GetStoreBaseItemConfig().size());
    const int skins = static_cast<int>(config->GetSkinsConfig()->GetItems().size());
    const int bosses = static_cast<int>(config->GetSkinsConfig()->GetBossItems().size());
    auto unlocked = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Each further test runs only while `wrong` is empty, so one message is reported, for the
    // first fault found. The order matters: once the unlocked ids are known to be in range,
    // finding the worn id among them shows that it is in range too.
    std::string wrong = WrongIds("items", s.items, items);
    if (wrong.empty()) wrong = WrongIds("colors", s.colors, colors);
    if (wrong.empty() && !unlocked(s.items, s.itemIndex))
        wrong = "the worn item " + std::to_string(s.itemIndex) + " is not among the unlocked " + Listed(s.items);
    if (wrong.empty() && !unlocked(s.colors, s.colorIndex))
        wrong = "the worn colour " + std::to_string(s.colorIndex) + " is not among the unlocked " + Listed(s.colors);
    if (wrong.empty() && (s.skinIndex < 0 || s.skinIndex >= skins))
        wrong = "skinIndex " + std::to_string(s.skinIndex) + " is outside the " + std::to_string(skins) + " skins";
    // Left out when there are no boss skins, as then no index could be in range.
    if (wrong.empty() && bosses > 0 && (s.bossIndex < 0 || s.bossIndex >= bosses))
        wrong = "bossIndex " + std::to_string(s.bossIndex) + " is outside the " + std::to_string(bosses) + " boss skins";
    if (!wrong.empty()) Break("store record", wrong);
}

// What was written in the frame reads back as written; the player record is the live balance.
void Invariants::CheckStoredRecords() {
    for (const auto& [key, value] : written_) {
        const engine::SettingsStore& store = session_.store();
        std::string read = "nothing";
        // Read back by the type that was written and compared as JSON text: the number 5 as 5, the
        // text on as "on" with its quotes. A missing key leaves the bare word nothing, which is
        // not valid JSON and so equals no written value.
        if (store.HasKey(key))
            read = value.is_number_integer() ? std::to_string(store.GetInt(key)) : nlohmann::ordered_json(store.GetString(key)).dump();
        if (read != value.dump()) {
            Break("stored records", key + " was written as " + value.dump() + " but reads back as " + read);
            break;
        }
        if (key == "PlayerData") {
            // Compared character by character with the stored text: a balance of 12 must have been
            // stored as {"coins":12}, without spaces or further fields.
            const std::string live = "{\"coins\":" + std::to_string(CoinsOf(*GameOf(session_.scene()))) + "}";
            if (value != live) Break("stored records", "PlayerData was stored as " + value.dump() + " while the balance is " + live);
        }
    }
    // Emptied after a mismatch too, so each write is compared once and not against values of later
    // frames.
    written_.clear();
}

void Invariants::CheckLevelAndScreens(bool fingerDown, double now) {
    // Adds game time only while a level is open, the road is in view and the finger is down;
    // waiting with the finger up costs nothing. At 60 frames a second the limit is reached after
    // about 5400 such frames.
    if (levelOpen_ && fingerDown && screens_.Shown("running")) fingerDownOnRoad_ += session_.scene().time().deltaTime;
    if (fingerDownOnRoad_ > kFingerDownPerLevel)
        Break("level ends", "no end screen after " + std::to_string(static_cast<int>(kFingerDownPerLevel)) +
                                " s of game time with the finger down on the road");
    // The clock restarts whenever the top changes, so a screen that was covered for a moment
    // starts afresh. Having no screen in view counts as the screen "none" and has the same limit.
    if (screens_.Top() != top_) {
        top_ = screens_.Top();
        topSince_ = now;
    } else if (now - topSince_ > kScreenLeftWithin) {
        Break("screen left", "the screen '" + top_ + "' has been on top for " +
                                 std::to_string(static_cast<int>(kScreenLeftWithin)) + " s of game time");
    }
}

// Counted once a level: a leak grows the count level after level.
void Invariants::CountLiveObjects(double now) {
    // A negative time means that no count is due.
    if (countAt_ < 0 || now < countAt_) return;
    // Cleared before the screen is looked at: if the start screen has gone by now, this count is
    // dropped and not made up for on another screen.
    countAt_ = -1;
    if (screens_.Top() != "start") return;
    const auto* runner = dynamic_cast<const Duvevidi::Runner::SimpleRunnerManager*>(
        GameOf(session_.scene())->container->runnerManager.get());
    if (!runner) return;
    LiveCount count;
    for (engine::Transform* root : session_.scene().RootTransforms()) Count(*root, count);
    // The same level each time: the runner's skin, and so its parts, follows the level number.
    std::vector<LiveCount>& counts = counts_[runner->levelData.number];
    counts.push_back(std::move(count));
    // Three steps of growth need four counts, so up to three counts of a level prove nothing.
    if (counts.size() <= kGrowingLevels) return;
    const auto first = counts.end() - kGrowingLevels - 1;
    // A step has grown when objects or components went up; a single step without either ends the
    // suspicion. 100/300, 102/300, 102/305, 104/305 is a breach, while 100/300, 102/300, 102/300,
    // 104/305 is not.
    for (auto it = first + 1; it != counts.end(); ++it)
        if (it->objects <= (it - 1)->objects && it->components <= (it - 1)->components) return;
    std::string history;
    for (auto it = first; it != counts.end(); ++it)
        history += (history.empty() ? "" : ", ") + std::to_string(it->objects) + "/" + std::to_string(it->components);
    // The names come from the first and last of the compared counts, so they show the growth over
    // all the steps together.
    Break("live objects", "live objects/components grew at each of the last " + std::to_string(kGrowingLevels + 1) +
                              " starts of level " + std::to_string(runner->levelData.number) + ": " + history + " (" +
                              Grown(*first, counts.back()) + ")");
}

}  // namespace app::explore
