/*
 * Drives the real analytics manager through AnalyticsWorld and checks what its services wrote, by
 * reading the JSON lines back from their journals. Each test calls Init before sending. The first
 * service finishes its check on a worker thread, so a test that reads event-log.jsonl has to wait
 * for that check before it sends anything. Logged outcomes reach the main thread only when the
 * scene steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/services/analytics/AnalyticsWorld.h"

namespace Duvevidi::testing {
namespace {

using Names = std::vector<std::string>;

// Json is an ordered type, so the keys come back in the order they were written. With a sorting
// JSON type the order checks below would prove nothing.
Names KeysOf(const Json& object) {
    Names keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

struct EventCase {
    const char* event;
    std::function<void(Analytics::DuvevidiAnlyticsManager&)> send;
    Names own;
};

TEST(Analytics, EveryEventCarriesItsOwnParametersInOrderThenTheFourDefaults) {
    using M = Analytics::DuvevidiAnlyticsManager;
    // The order matters here as well as the names, since the lists are compared element by element
    // with the keys that were sent.
    const Names finish = {"skin_id", "color_id", "reward_income", "level_time", "road_value", "multiplier",
                          "collected_friends", "saved_friends"};
    const Names fail = {"skin_id", "color_id", "reward_income", "level_time", "road_value", "collected_friends",
                        "saved_friends"};
    const std::vector<EventCase> cases = {
        {"level_start", [](M& m) { m.OnLevelStart(); }, {"skin_id", "color_id"}},
        {"level_finish", [](M& m) { m.OnLevelFinish(); }, finish},
        {"level_fail", [](M& m) { m.OnLevelFail(); }, fail},
        {"video_button_cliked", [](M& m) { m.OnRevardedVideoButtonClicked("get_coins"); }, {"placement"}},
        {"rewarded_clicked", [](M& m) { m.OnRewardedClicked(); }, {}},
        {"rewarded_ended", [](M& m) { m.OnRewardedEnded(); }, {}},
        {"video_ads_available", [](M& m) { m.OnRewardedVideoAvailabilityChangedEvent(false); }, {"is_available"}},
        {"next_click", [](M& m) { m.OnNextButtonClick(); }, {}},
        {"skin_choosed", [](M& m) { m.OnChooseSkinButtonClick(); }, {"skin_id"}},
        {"color_choosed", [](M& m) { m.OnChooseColorButtonClick(); }, {"color_id"}},
        {"hit_obstacle", [](M& m) { m.OnHitObstacle(7); }, {"obstacle_id"}},
        {"shop_click", [](M& m) { m.OnShopButtonClick(); }, {}},
        {"gift_click", [](M& m) { m.OnGiftButtonClick(); }, {}},
    };
    AnalyticsWorld w;
    w.manager->Init();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        c.send(*w.manager);
        // All cases share one world and its journal keeps growing, so the last line is the event
        // that was just sent.
        const Json sent = w.Lines("metrics.jsonl").back();
        EXPECT_EQ(sent["event"], c.event);
        // The four defaults follow the event's own keys. For hit_obstacle that gives obstacle_id,
        // user_id, user_created, user_coins, level_num; for next_click only the last four.
        Names expected = c.own;
        expected.insert(expected.end(), {"user_id", "user_created", "user_coins", "level_num"});
        EXPECT_EQ(KeysOf(sent["values"]), expected);
    }
}

TEST(Analytics, EachServiceReceivesTheEventInItsOwnForm) {
    AnalyticsWorld w;
    w.manager->Init();
    // Without this wait the two events could be sent while the check is still running. The journal
    // would then lack them and indexing its lines below would run past the end.
    ASSERT_TRUE(WaitUntilReady(*w.eventLog));
    Analytics::DuvevidiParams& p = w.manager->GetParams();
    p.coins = 77;
    p.levelNumber = 5;
    p.skinId = 2;
    p.roadValue = 50;
    p.multiplier = 1.5f;
    w.manager->OnLevelFinish();
    w.manager->OnRewardedVideoAvailabilityChangedEvent(true);

    // Typed: text and integers keep their type, floats and booleans go as text.
    const Json logged = w.Lines("event-log.jsonl")[0]["params"];
    // Parameters are a list here, so they are found by position. The eight of level_finish take 0
    // to 7 and user_id takes 8, which puts user_created at 9 and user_coins at 10.
    EXPECT_EQ(logged[0], (Json{{"name", "skin_id"}, {"int", 2}}));
    EXPECT_EQ(logged[4], (Json{{"name", "road_value"}, {"string", "50"}}));
    EXPECT_EQ(logged[5], (Json{{"name", "multiplier"}, {"string", "1.5"}}));
    EXPECT_EQ(logged[9], (Json{{"name", "user_created"}, {"string", "03/07/2025 00:00:00"}}));
    EXPECT_EQ(logged[10], (Json{{"name", "user_coins"}, {"int", 77}}));
    EXPECT_EQ(w.Lines("event-log.jsonl")[1]["params"][0], (Json{{"name", "is_available"}, {"string", "True"}}));

    const std::vector<Json> attributed = w.Lines("attribution.jsonl");
    EXPECT_EQ(attributed[0]["values"]["skin_id"], "2");
    EXPECT_EQ(attributed[0]["values"]["road_value"], "50");
    EXPECT_EQ(attributed[0]["values"]["multiplier"], "1.5");
    EXPECT_EQ(attributed[0]["values"]["level_num"], "5");
    EXPECT_EQ(attributed[1]["values"]["is_available"], "True");

    const std::vector<Json> metrics = w.Lines("metrics.jsonl");
    // This journal keeps numbers and booleans as JSON values. 1.5 has an exact binary form, so the
    // float compares equal to the double.
    EXPECT_EQ(metrics[0]["values"]["skin_id"], 2);
    EXPECT_EQ(metrics[0]["values"]["multiplier"], 1.5);
    EXPECT_EQ(metrics[0]["values"]["road_value"], 50.0);
    EXPECT_EQ(metrics[1]["values"]["is_available"], true);
}

TEST(Analytics, FreshInstallMakesTheIdAndFirstDayOnceAndLaterStartsSendTheSame) {
    AnalyticsWorld w;
    w.manager->Init();
    EXPECT_EQ(w.save.store.Keys(), (Names{"UserCreated2", "UserID"}));
    EXPECT_EQ(w.save.store.GetString("UserCreated2"), R"({"year":2025,"month":3,"day":7})");
    const std::string id = w.save.store.GetString("UserID");
    ASSERT_EQ(id.size(), 8u);
    // Eight characters, each a digit from 0 to 8; a 9 would fail this check.
    EXPECT_EQ(id.find_first_not_of("012345678"), std::string::npos) << id;

    // Moving the day makes a first day created again visible: it would be sent as 04/01/2025
    // instead of the stored 03/07/2025.
    engine::Clock::FixToday(engine::CalendarDate{2025, 4, 1});
    auto* later = w.scene.CreateGameObject("Later")->AddComponent<Analytics::DuvevidiAnlyticsManager>();
    // The second manager writes through the same providers, so its event lands at the end of the
    // same journals.
    later->providers = w.manager->providers;
    later->Init();
    later->OnRewardedClicked();
    const Json values = w.Lines("metrics.jsonl").back()["values"];
    EXPECT_EQ(values["user_id"], id);
    EXPECT_EQ(values["user_created"], "03/07/2025 00:00:00");
}

TEST(Analytics, EventsBeforeTheFirstServiceIsReadyReachOnlyTheOtherTwo) {
    AnalyticsWorld w;
    w.eventLog->dependencyCheckSeconds = 60;  // still checking for the whole test
    w.manager->Init();
    w.manager->OnRewardedClicked();
    // A journal that was never created reads as no lines, because the stream fails to open and the
    // reading loop ends at once.
    EXPECT_TRUE(w.Lines("event-log.jsonl").empty());
    EXPECT_EQ(w.Lines("attribution.jsonl").size(), 1u);
    EXPECT_EQ(w.Lines("metrics.jsonl").size(), 1u);
}

TEST(Analytics, FirstServiceReportsItsCheckOnTheMainThread) {
    engine::LogCapture log;
    {
        AnalyticsWorld w;
        w.manager->Init();
        ASSERT_TRUE(WaitUntilReady(*w.eventLog));
        // The ready flag is already set at this point, yet the message waits for the next scene
        // step.
        EXPECT_FALSE(log.Contains("event log service is initialised")) << "not from the worker thread";
        w.scene.Step(0.02f);
        EXPECT_EQ(log.Count(engine::LogLevel::Debug, "event log service is initialised"), 1);
    }
    AnalyticsWorld folderless(false);
    folderless.manager->Init();
    // The flag stays false in this world, so waiting on it would only run out the limit. The loop
    // steps the scene instead, because the warning is logged from there, and gives up after 5000
    // rounds.
    for (int i = 0; i < 5000 && !log.Contains("unavailable"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        folderless.scene.Step(0.02f);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "event log service is unavailable: NoDataFolder"), 1);
    EXPECT_FALSE(folderless.eventLog->isInitialized);
}

}  // namespace
}  // namespace Duvevidi::testing
