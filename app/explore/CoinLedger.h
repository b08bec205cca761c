#pragma once
// Every change of the coin balance explained from the trace: coins picked up, what a level's end
// pays, the end screen's and the store's videos, store prices. Each traced event that may move
// coins leaves a credit (one amount, or one of a few); a change of the balance must be the sum
// of credits still open, which it then uses up. Credits not used within a while lapse: a video
// whose reward never came is not an error of the balance.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Duvevidi {
class GameManager;
}

namespace app::explore {

class CoinLedger {
public:
    // The balance and the store's unlocked lists as the game starts.
    void Start(const Duvevidi::GameManager& game, int coins);
    // One trace line, as it is written.
    void Read(const nlohmann::ordered_json& line, double now);
    // After each frame: nothing, or why the balance `coins` is wrong.
    std::optional<std::string> Check(int coins, double now);

private:
    struct Credit {
        std::vector<int> amounts;  // one of these
        double at = 0;
        std::string why;
    };
    void Add(std::vector<int> amounts, double now, std::string why);
    void ReadRunner(const nlohmann::ordered_json& line, double now);
    void ReadStore(const nlohmann::ordered_json& line, double now);
    void ReadAnalytics(const nlohmann::ordered_json& line, double now);
    bool Use(int change);
    std::string Open() const;

    const Duvevidi::GameManager* game_ = nullptr;
    int coins_ = 0;
    std::vector<int> items_, colors_;  // unlocked, as last stored
    float videoMultiplier_ = 1;        // the battle's multiplier the end screen's video pays on
    std::string placement_;            // of the last video asked for
    std::vector<Credit> open_;
};

}  // namespace app::explore
