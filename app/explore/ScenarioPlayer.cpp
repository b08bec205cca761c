/*
 * Checks the steps of a scenario and carries them out as pointer events and frames on a watched
 * run. CheckStep looks at the form of a step; Do then converts the same words without checking
 * them again, so a step must have passed CheckStep first. Steps that let time pass do so through
 * Frames, which stops as soon as an invariant breaks. An empty string means success throughout,
 * and a reason travels back up through Do. The finger's state and the noted balance outlive a
 * step, which is how a press lasts until a lift.
 */
#include "app/explore/ScenarioPlayer.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/explore/PressTargets.h"
#include "app/explore/WatchedRun.h"
#include "engine/persistence/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/ui/StoreTabUI.h"

namespace app::explore {
namespace {

using Type = engine::PointerEvent::Type;

constexpr float kFindWithin = 5.0f;    // seconds a tap waits for its button to come up
constexpr float kUntilAtMost = 60.0f;  // seconds
constexpr float kFingerHeight = 0.3f;  // share of the screen height where drags and holds happen

bool Number(const std::string& text, float& out) {
    std::istringstream in(text);
    in >> out;
    // The text must be used up to its end, so "1.5" passes, while "1.5s" and an empty word do not.
    return in && in.eof() && std::isfinite(out);
}

bool Whole(const std::string& text, int& out) {
    float f = 0;
    if (!Number(text, f) || f != std::floor(f)) return false;
    out = static_cast<int>(f);
    return true;
}

// Rounds to the nearest frame: 0.5 s at 0.02 s a frame is 25 frames, and less than half a frame is
// none.
int Frames(float seconds, float frameTime) { return static_cast<int>(std::lround(seconds / frameTime)); }

}  // namespace

// Needs at least one word, which Parse ensures by skipping empty lines. Do relies on the counts
// and values accepted here when it indexes and converts the words.
std::string CheckStep(const ScenarioStep& step) {
    const auto& w = step.words;
    const std::string& verb = w[0];
    float f = 0;
    int n = 0;
    // The bounds count the verb too: count(2, 3, ...) allows one or two values after it.
    auto count = [&](std::size_t least, std::size_t most, const char* form) {
        return w.size() < least || w.size() > most ? verb + " takes " + form : "";
    };
    if (verb == "tap" || verb == "press") return count(2, 2, "a button's name or \"label\"");
    if (verb == "lift") return count(1, 1, "nothing");
    if (verb == "note") return w.size() == 2 && w[1] == "coins" ? "" : "note takes coins";
    if (verb == "cell") {
        if (auto bad = count(3, 3, "a tab (Skins or Colors) and an entry number"); !bad.empty()) return bad;
        if (w[1] != "Skins" && w[1] != "Colors") return "cell: no tab '" + w[1] + "' (Skins or Colors)";
        return Whole(w[2], n) && n >= 0 ? "" : "cell: '" + w[2] + "' is not an entry number";
    }
    if (verb == "drag") {
        if (auto bad = count(4, 4, "two screen fractions and seconds"); !bad.empty()) return bad;
        for (int i = 1; i <= 2; ++i)
            if (!Number(w[i], f) || f < 0 || f > 1) return "drag: '" + w[i] + "' is not a fraction of the screen";
        return Number(w[3], f) && f > 0 ? "" : "drag: '" + w[3] + "' is not a positive number of seconds";
    }
    if (verb == "hold" || verb == "wait") {
        if (auto bad = count(2, 2, "seconds"); !bad.empty()) return bad;
        return Number(w[1], f) && f >= 0 ? "" : verb + ": '" + w[1] + "' is not seconds";
    }
    if (verb == "until") {
        if (auto bad = count(2, 3, "a screen and at most seconds"); !bad.empty()) return bad;
        return w.size() == 2 || (Number(w[2], f) && f > 0) ? "" : "until: '" + w[2] + "' is not seconds";
    }
    if (verb == "advert") {
        if (auto bad = count(2, 2, "watched, closed, failed or none"); !bad.empty()) return bad;
        return AdvertOutcomeNamed(w[1]) ? "" : "advert: no outcome '" + w[1] + "' (watched, closed, failed or none)";
    }
    if (verb == "expect") {
        if (w.size() < 2) return "expect takes coins N, screen SCREEN or stored KEY VALUE";
        // The plus is cut off before the number is read: +5 is checked as 5, and a lone + is
        // refused because nothing is left.
        if (w[1] == "coins")
            return w.size() == 3 && Whole(w[2][0] == '+' ? w[2].substr(1) : w[2], n) ? ""
                                                                                    : "expect coins takes N or +N";
        if (w[1] == "screen") return w.size() == 3 ? "" : "expect screen takes a screen's name";
        if (w[1] == "stored") {
            if (w.size() < 4) return "expect stored takes a key and a JSON value";
            std::string value;
            // Words has split the JSON at its spaces, so `{"a":` and `1}` are joined again with
            // one space between them. Expect rebuilds the value in the same way.
            for (std::size_t i = 3; i < w.size(); ++i) value += (i > 3 ? " " : "") + w[i];
            return nlohmann::json::accept(value) ? "" : "expect stored: '" + value + "' is not JSON";
        }
        return "expect: nothing called '" + w[1] + "' to check (coins, screen, stored)";
    }
    return "no step called '" + verb + "'";
}

std::string ScenarioPlayer::Do(const ScenarioStep& step) {
    const auto& w = step.words;
    const std::string& verb = w[0];
    if (verb == "tap" || verb == "press") return Press(w[1], verb == "press");
    if (verb == "cell") return Cell(w[1], std::stoi(w[2]));
    if (verb == "drag") return Drag(std::stof(w[1]), std::stof(w[2]), std::stof(w[3]));
    if (verb == "lift") {
        // With the finger already up nothing is queued, but the step still takes a frame.
        if (down_) Queue(static_cast<int>(Type::Up), at_);
        down_ = false;
        return Frames(1);
    }
    if (verb == "hold") {
        // A finger that is already down stays where it is, so `press` followed by `hold` keeps the
        // same button down. It remains down after the hold.
        if (!down_) Queue(static_cast<int>(Type::Down), Screen(0.5f));
        down_ = true;
        return Wait(std::stof(w[1]));
    }
    if (verb == "wait") return Wait(std::stof(w[1]));
    if (verb == "note") {
        noted_ = Coins();
        return "";
    }
    if (verb == "until") return Until(w[1], w.size() > 2 ? std::stof(w[2]) : kUntilAtMost);
    if (verb == "advert") {
        // The outcome can be dereferenced because CheckStep refused names that AdvertOutcomeNamed
        // does not know.
        run_.ChooseAdvert(*AdvertOutcomeNamed(w[1]));
        return "";
    }
    // `expect` is the one verb left here, since CheckStep turns unknown verbs away.
    return Expect(step);
}

// Reads the balance from the player data behind the scene's GameManager, which must exist by the
// time a step asks for coins.
int ScenarioPlayer::Coins() {
    auto* game = run_.scene().FindObjectOfType<Duvevidi::GameManager>();
    return game->container->playerProfileManager->GetPlayerData()->coins;
}

void ScenarioPlayer::Queue(int type, engine::Vec2 at) {
    // Remembers the last place of the finger, so that a later Up can be sent from there.
    at_ = at;
    run_.scene().input().Queue({static_cast<Type>(type), at});
}

engine::Vec2 ScenarioPlayer::Screen(float x) {
    const auto& input = run_.scene().input();
    // On a screen of 1000 by 2000, x = 0.5 gives the point (500, 600).
    return {x * static_cast<float>(input.screenWidth()), kFingerHeight * static_cast<float>(input.screenHeight())};
}

std::string ScenarioPlayer::Frames(int count) {
    // A count of zero plays nothing and succeeds; a breach ends the loop without playing the
    // remaining frames.
    for (int i = 0; i < count; ++i)
        if (!run_.Frame()) return "an invariant broke";
    return "";
}

// The full name reaches the free function that converts seconds; plain Frames would find the
// member, which plays them.
std::string ScenarioPlayer::Wait(float seconds) { return Frames(::app::explore::Frames(seconds, run_.frameTime())); }

std::string ScenarioPlayer::Until(const std::string& screen, float seconds) {
    const int limit = ::app::explore::Frames(seconds, run_.frameTime());
    // The screen is looked for before the first frame, so one already in view costs no time, and
    // once more after the last frame before giving up. At 0.02 s a frame, 60 s allows 3000 frames.
    for (int i = 0; !run_.invariants().screens().Shown(screen); ++i) {
        if (i >= limit) return "the screen '" + screen + "' did not come up within " + std::to_string(seconds) + " s";
        if (auto failed = Frames(1); !failed.empty()) return failed;
    }
    return "";
}

std::string ScenarioPlayer::Press(const std::string& what, bool keepDown) {
    const int limit = ::app::explore::Frames(kFindWithin, run_.frameTime());
    std::optional<PressTarget> target;
    // The target is looked up anew after each frame, so a button still on its way gets its time to
    // appear and the middle used is the one from the frame in which it was found.
    for (int i = 0; !(target = FindTarget(run_.scene(), what)); ++i) {
        if (i >= limit) return "nothing called '" + what + "' to press; there is " + TargetList(run_.scene());
        if (auto failed = Frames(1); !failed.empty()) return failed;
    }
    // A finger kept down by an earlier step is lifted at its last place first, so the new Down
    // does not follow another Down.
    if (down_) Queue(static_cast<int>(Type::Up), at_);
    Queue(static_cast<int>(Type::Down), target->middle);
    down_ = keepDown;
    // A tap queues both Down and Up before its single frame; a press leaves out the Up and leaves
    // the finger to a later step.
    if (!keepDown) Queue(static_cast<int>(Type::Up), target->middle);
    return Frames(1);
}

std::string ScenarioPlayer::Cell(const std::string& tab, int index) {
    // CheckStep lets just Skins and Colors through, so whatever is not Colors means Skins.
    const auto type = tab == "Colors" ? Duvevidi::StoreTabType::Colors : Duvevidi::StoreTabType::Skins;
    for (auto* ui : run_.scene().FindObjectsOfType<Duvevidi::UI::StoreTabUI>()) {
        // A tab of the right type that is not active in the scene is passed over; if none is left,
        // the tab counts as not open.
        if (ui->GetTabType() != type || !ui->gameObject()->activeInHierarchy()) continue;
        auto* cell = ui->GetStoreItemUI(index);
        // A missing cell and a cell without a RectTransform both end as null here and give the
        // same message.
        const auto* rect = cell ? dynamic_cast<const engine::RectTransform*>(cell->transform()) : nullptr;
        if (!rect) return "the " + tab + " tab has no cell " + std::to_string(index);
        const engine::Vec2 middle = rect->ScreenRect().center();
        Queue(static_cast<int>(Type::Down), middle);
        Queue(static_cast<int>(Type::Up), middle);
        down_ = false;
        return Frames(1);
    }
    return "the " + tab + " tab is not open";
}

std::string ScenarioPlayer::Drag(float from, float to, float seconds) {
    if (down_) Queue(static_cast<int>(Type::Up), at_);
    Queue(static_cast<int>(Type::Down), Screen(from));
    down_ = true;
    // At least one frame, so that even a very short drag has a Move that ends at X1.
    const int frames = std::max(1, ::app::explore::Frames(seconds, run_.frameTime()));
    for (int i = 1; i <= frames; ++i) {
        // The frame comes before the Move, so the Down is played before the finger travels. From 0
        // to 1 in four frames the Moves go to 0.25, 0.5, 0.75 and 1, and the last one is played by
        // the closing frame.
        if (auto failed = Frames(1); !failed.empty()) return failed;
        Queue(static_cast<int>(Type::Move), Screen(from + (to - from) * static_cast<float>(i) / static_cast<float>(frames)));
    }
    return Frames(1);
}

// Looks at the state as it is now and plays no frames, so a change that takes time needs a `wait`
// or `until` before it.
std::string ScenarioPlayer::Expect(const ScenarioStep& step) {
    const auto& w = step.words;
    if (w[1] == "screen")
        return run_.invariants().screens().Shown(w[2]) ? "" : "the screen on top is '" + run_.invariants().screens().Top() + "'";
    if (w[1] == "coins") {
        const int coins = Coins();
        const bool relative = w[2][0] == '+';
        // With 100 noted, +20 wants a balance of 120, while a plain 20 wants exactly 20.
        const int wanted = relative ? noted_ + std::stoi(w[2].substr(1)) : std::stoi(w[2]);
        if (coins != wanted)
            return "the balance is " + std::to_string(coins) + (relative ? ", noted " + std::to_string(noted_) : "");
        // A check that held moves the starting point, so the next +N counts from this balance; one
        // that failed leaves it alone.
        noted_ = coins;
        return "";
    }
    std::string wanted;
    for (std::size_t i = 3; i < w.size(); ++i) wanted += (i > 3 ? " " : "") + w[i];
    // The first dot splits key from field, so A.B.C means field B.C of key A. Without a dot the
    // whole word is the key.
    const auto dot = w[2].find('.');
    const std::string key = w[2].substr(0, dot);
    const engine::SettingsStore& store = run_.store();
    if (!store.HasKey(key)) return key + " is not stored";
    const auto expected = nlohmann::json::parse(wanted);
    // The expected value decides how a plain key is read: as an integer when a whole number is
    // wanted, otherwise as text. With a field the key is read as text, because the record is
    // parsed from it.
    nlohmann::json value = dot == std::string::npos && expected.is_number_integer() ? nlohmann::json(store.GetInt(key))
                                                                                     : nlohmann::json(store.GetString(key));
    if (dot != std::string::npos) {
        if (!value.is_string() || !nlohmann::json::accept(value.get<std::string>())) return key + " is not a stored record";
        const auto record = nlohmann::json::parse(value.get<std::string>());
        const std::string field = w[2].substr(dot + 1);
        // contains is false for JSON that is not an object too, so the lookup below finds an
        // existing field.
        if (!record.contains(field)) return key + " has no field '" + field + "': " + record.dump();
        value = record[field];
    }
    // When an object is expected, stored text that holds JSON is parsed first, so spacing and the
    // order of the fields make no difference to the comparison.
    if (value.is_string() && expected.is_object() && nlohmann::json::accept(value.get<std::string>()))
        value = nlohmann::json::parse(value.get<std::string>());
    return value == expected ? "" : w[2] + " is " + value.dump();
}

}  // namespace app::explore
