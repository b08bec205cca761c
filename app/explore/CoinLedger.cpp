/*
 * Checks a coin balance against a trace of game events. Read turns trace lines into open credits,
 * each with its possible amounts, a time and a reason, and Check looks for credits that add up to
 * the change since the last check. Start must come first, as Read and Check do nothing without a
 * game. Lines have to be read before the check they explain; credits left unmatched lapse without
 * complaint.
 */
#include "app/explore/CoinLedger.h"

#include <functional>

#include "game/core/GameManager.h"
#include "game/core/LevelRewards.h"

namespace app::explore {
namespace {

// A credit waits this long (game seconds) for the change it explains: a video's reward comes
// when the video closes.
constexpr double kCreditLapses = 10.0;
// Slightly below 1, so that a finished road with a rounding error is not taken for one cut short.
constexpr float kRoadFinished = 0.9999f;
// Search calls allowed for one change; past this it counts as unexplained unless a match is
// already at hand.
constexpr int kSearchSteps = 20000;

std::vector<int> Ids(const nlohmann::ordered_json& list) {
    std::vector<int> ids;
    for (const auto& id : list) ids.push_back(id.get<int>());
    return ids;
}

}  // namespace

// Sets the baseline for later comparisons. Without store data the unlock lists stay as they are.
void CoinLedger::Start(const Duvevidi::GameManager& game, int coins) {
    game_ = &game;
    coins_ = coins;
    if (const auto& store = game.container->storeManager->GetStoreData()) {
        items_ = store->items;
        colors_ = store->colors;
    }
}

// Several amounts are alternatives, not a sum: Use takes one of them.
void CoinLedger::Add(std::vector<int> amounts, double now, std::string why) {
    open_.push_back({std::move(amounts), now, std::move(why)});
}

void CoinLedger::Read(const nlohmann::ordered_json& line, double now) {
    if (!game_) return;
    const std::string kind = line.value("kind", "");
    if (kind == "runner") ReadRunner(line, now);
    else if (kind == "store") ReadStore(line, now);
    else if (kind == "analytics") ReadAnalytics(line, now);
}

void CoinLedger::ReadRunner(const nlohmann::ordered_json& line, double now) {
    const Duvevidi::RunConfig& run = *game_->gameConfig->GetRunConfig();
    const int c = run.GetCoinsForLevel();
    const std::string event = line["event"];
    const auto& args = line["args"];
    if (event == "OnPlayerCollectCoin") {
        Add({1}, now, "a coin picked up");
    } else if (event == "OnBattleResultChanged") {
        const auto& battle = args.at(0);
        if (battle["isWin"].get<bool>())
            Add({Duvevidi::LevelRewards::BattleWon(battle["multiplier"].get<float>(), c)}, now, "a battle won");
        else if (battle["isLost"].get<bool>())
            Add({c}, now, "a battle lost");
    } else if (event == "OnRunnerRestult") {
        if (const int coins = args.at(0)["coins"].get<int>()) Add({coins}, now, "a run's own coins");
    } else if (event == "OnEnd") {
        const float road = args.at(0)["runValue01"].get<float>();
        if (road < kRoadFinished) Add({Duvevidi::LevelRewards::LostOnRoad(road, c)}, now, "a road not run to its end");
        // Kept for ReadAnalytics, which needs it if the end screen's video is watched afterwards.
        videoMultiplier_ = args.at(2)["multiplier"].get<float>();
    }
}

// A store record with one more unlocked entry on a tab: that tab's price at the count before.
void CoinLedger::ReadStore(const nlohmann::ordered_json& line, double now) {
    if (line["key"] != "StoreData") return;
    // The record is JSON held as a string inside the line's own JSON, hence a second parse.
    const auto record = nlohmann::ordered_json::parse(line["value"].get<std::string>());
    const std::vector<int> items = Ids(record["items"]), colors = Ids(record["colors"]);
    const auto& store = *game_->gameConfig->GetStoreConfig();
    auto charge = [&](const Duvevidi::Store::StoreBaseTabConfig* tab, const std::vector<int>& before,
                      const std::vector<int>& after, const char* what) {
        if (!tab || after.size() <= before.size()) return;
        // Going from 2 entries to 4 adds two charges, for counts 2 and 3, negative because coins
        // leave the balance. Kept apart, they can match one balance change or two.
        for (auto n = before.size(); n < after.size(); ++n)
            Add({-tab->GetUnlockPrice(static_cast<int>(n))}, now, std::string("an unlock of ") + what);
    };
    charge(store.GetItemAssetsConfig(), items_, items, "a worn item");
    charge(store.GetColorsConfig(), colors_, colors, "a colour");
    // Replaced even when nothing was charged, so the next record is compared with this one.
    items_ = items;
    colors_ = colors;
}

void CoinLedger::ReadAnalytics(const nlohmann::ordered_json& line, double now) {
    const std::string name = line["name"];
    if (name == "video_button_cliked") {
        // Remembered because the reward line is matched by its name alone; the last button press
        // tells which video it belongs to.
        placement_ = line["params"].value("placement", "");
        return;
    }
    if (name != "rewarded_ended") return;
    const Duvevidi::RunConfig& run = *game_->gameConfig->GetRunConfig();
    const auto& store = *game_->gameConfig->GetStoreConfig();
    if (placement_ == "get_x3_coins") {
        Add({Duvevidi::LevelRewards::EndScreenVideo(run.GetMultiplierForAd(), run.GetCoinsForLevel(), videoMultiplier_)},
            now, "the end screen's video");
    } else if (placement_ == "get_coins") {
        // Both tabs' rewards go into a single credit as alternatives; as two credits they could be
        // used up together.
        std::vector<int> rewards;
        if (const auto* items = store.GetItemAssetsConfig()) rewards.push_back(items->GetCoinsForWatchAd());
        if (const auto* colors = store.GetColorsConfig()) rewards.push_back(colors->GetCoinsForWatchAd());
        Add(rewards, now, "the store's video");
    }
}

// Some of the open credits, one amount of each, that sum to `change`; those are used up.
bool CoinLedger::Use(int change) {
    std::vector<std::size_t> used;
    int steps = 0;  // many equal credits left open must not make the search run away
    // Depth-first with backtracking. With open credits 1, 1 and (50 or 30) and a change of 31, it
    // fails on 1 + 1 with either last amount, drops the second 1, fails on 1 + 50 and succeeds on
    // 1 + 30, so the second 1 stays open. Overshooting does not end a branch, since unlock charges
    // are negative.
    std::function<bool(std::size_t, int)> find = [&](std::size_t from, int left) {
        if (left == 0) return true;
        if (++steps > kSearchSteps) return false;
        for (std::size_t i = from; i < open_.size(); ++i)
            for (int amount : open_[i].amounts) {
                used.push_back(i);
                if (find(i + 1, left - amount)) return true;
                used.pop_back();
            }
        return false;
    };
    if (!find(0, change)) return false;
    // The indices in used ascend, because find goes on from i + 1; erasing from the back keeps the
    // remaining ones valid.
    for (auto it = used.rbegin(); it != used.rend(); ++it) open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(*it));
    return true;
}

// Lists the credits for Check's message, for example: a coin picked up (1), the store's video (50
// or 30).
std::string CoinLedger::Open() const {
    std::string list;
    for (const Credit& c : open_) {
        list += list.empty() ? "" : ", ";
        list += c.why + " (";
        for (std::size_t i = 0; i < c.amounts.size(); ++i) list += (i ? " or " : "") + std::to_string(c.amounts[i]);
        list += ")";
    }
    return list.empty() ? "none" : list;
}

std::optional<std::string> CoinLedger::Check(int coins, double now) {
    if (!game_) return std::nullopt;
    std::optional<std::string> wrong;
    if (coins < 0) wrong = "the balance is " + std::to_string(coins);
    const int change = coins - coins_;
    // A negative balance is reported as such and skips the search, so it uses up no credits.
    if (!wrong && change != 0 && !Use(change))
        wrong = "the balance went from " + std::to_string(coins_) + " to " + std::to_string(coins) +
                ", which no traced event explains (open credits: " + Open() + ")";
    // Taken over even after a mismatch, so that one unexplained change is not reported again at
    // the next check.
    coins_ = coins;
    // Done after the search, so an old credit still gets a last chance to explain this change.
    std::erase_if(open_, [&](const Credit& c) { return now - c.at > kCreditLapses; });
    return wrong;
}

}  // namespace app::explore
