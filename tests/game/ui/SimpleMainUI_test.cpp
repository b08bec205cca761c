/*
 * Tests the main UI as the host of the game's screens: the splash, the coin counter, and the
 * making, reuse and replacement of store, runner and skin room. Tests subscribe to the action hubs
 * before a screen exists, because hubs belong to the main UI and outlast the screens whose events
 * they pass on. Time moves only when frames are stepped, 0.05 seconds each, so the splash and the
 * coin count can be checked midway. Some checks fall deliberately before the next frame, while a
 * replaced screen is still in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"

namespace Duvevidi::UI::testing {
namespace {

using MainUITest = ScreensFixture;

TEST_F(MainUITest, SplashFillsOverItsTimeThenGoesAndCallsBack) {
    int done = 0;
    // Init itself has to bring the splash up, so it must be hidden beforehand for the next check
    // to mean anything.
    mainUI->splash->SetActive(false);
    mainUI->Init(engine::Delegate<>([&] { ++done; }));
    EXPECT_TRUE(mainUI->splash->activeSelf());
    Wait(mainUI->openTime / 2);
    EXPECT_NEAR(mainUI->progressImage->fillAmount, 0.5f, 0.05f);
    // By now openTime plus 0.2 seconds have passed and the bar is full but still held. The wait of
    // 0.3 below reaches openTime plus 0.5, so the hold must end between those two points.
    Wait(mainUI->openTime / 2 + 0.2f);
    EXPECT_EQ(mainUI->progressImage->fillAmount, 1.0f);
    EXPECT_EQ(done, 0) << "the full bar holds a moment";
    Wait(0.3f);
    EXPECT_FALSE(mainUI->splash->activeSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(MainUITest, OnlyAForcedUpdateShowsTheBalanceAndInFull) {
    player->coins = 1500;
    // Without force, neither the text nor the stored value takes the 1500.
    mainUI->SetPlayerData(player, false);
    EXPECT_EQ(mainUI->coinsText->text, "0");
    EXPECT_EQ(mainUI->coinsValue, 0);
    mainUI->SetPlayerData(player, true);
    EXPECT_EQ(mainUI->coinsText->text, "1500");
    EXPECT_EQ(mainUI->coinsValue, 1500);
}

// Leaving an end screen counts the counter to the balance the record has then, down as well as
// up, and takes the new value at once.
TEST_F(MainUITest, LeavingTheEndScreenCountsTheCounterToTheBalance) {
    for (const int balance : {1800, 1200}) {
        player->coins = 1500;
        // Both rounds share one main UI, and the first ends at 1800, so the counter is forced back
        // to 1500 for a known start.
        mainUI->SetPlayerData(player, true);
        SimpleRunnerMainUI& runner = OpenRunner();
        runner.SetResultOnEnd({}, {}, {true, false, 1, 0, 1});
        player->coins = balance;  // booked without telling the counter, as the end screen's rewards are
        Tap(*runner.nextButton);
        // The value jumps to the balance with the press while the text lags behind, so code that
        // needs the balance must not read the text.
        EXPECT_EQ(mainUI->coinsValue, balance);
        std::vector<int> shown{std::stoi(mainUI->coinsText->text)};
        // 45 frames of 0.05 seconds make 2.25 seconds, a little more than the two-second count, so
        // the last text must be the exact balance.
        for (int frame = 0; frame < 45; ++frame) {
            scene.Step(kFrame);
            shown.push_back(std::stoi(mainUI->coinsText->text));
        }
        EXPECT_EQ(shown.back(), balance);
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_TRUE(balance > 1500 ? shown[i] >= shown[i - 1] : shown[i] <= shown[i - 1]) << "frame " << i;
        // Tap has already stepped one frame, so entry 10 is about 0.55 seconds into the count. It
        // must lie strictly between 1500 and the balance: 1500 to 1800 going up, 1200 to 1500
        // going down.
        EXPECT_GT(shown[10], std::min(1500, balance));
        EXPECT_LT(shown[10], std::max(1500, balance)) << "the count takes its two seconds";
    }
}

TEST_F(MainUITest, AStoreScreenIsMadeOnceUntilCleared) {
    int opened = 0;
    mainUI->GetStoreActions()->OnOpened.Add(engine::Delegate<>([&] { ++opened; }));
    IStoreMainUI& first = OpenStore();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(first.GetComponent<SimpleStoreMainUI>()->skinsTabUI->storeItemUIs.empty())
        << "the first tab's cells exist when the store says it opened";
    // A second call while the screen stands must reuse it: same object, no second opened event,
    // and still one child in the content.
    mainUI->InitShopUI(store, player);
    EXPECT_EQ(mainUI->GetStoreUI(), &first);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(mainUI->content->transform()->childCount(), 1);
    mainUI->Clear();
    EXPECT_EQ(mainUI->GetStoreUI(), nullptr);
    IStoreMainUI& second = OpenStore();
    // The second screen is made before a frame has passed since Clear, so the two addresses can be
    // told apart. The first screen itself must not be used any more.
    EXPECT_NE(&second, &first);
    EXPECT_EQ(opened, 2);
}

TEST_F(MainUITest, OnlyTheNewestRunnerScreenIsHeardThroughTheHubs) {
    std::vector<int> taps;
    int shops = 0, shopsToo = 0, privacy = 0;
    IRunnerActions* hub = mainUI->GetRunnerActions();
    // The same hub has to come back on every call, or listeners added through an earlier call
    // would go unheard.
    EXPECT_EQ(mainUI->GetRunnerActions(), hub);
    hub->OnRunnerTap.Add(engine::Delegate<LevelData>([&](LevelData level) { taps.push_back(level.number); }));
    hub->OnShopClicked.Add(engine::Delegate<>([&] { ++shops; }));
    // A second listener on the same event shows that the hub passes a press on to each of them.
    hub->OnShopClicked.Add(engine::Delegate<>([&] { ++shopsToo; }));
    mainUI->GetSettingActions()->OnPrivacyPolicyClicked.Add(engine::Delegate<>([&] { ++privacy; }));

    SimpleRunnerMainUI& old = OpenRunner({20, 0, 4});
    // Called directly instead of through OpenRunner, which would step a frame and free the old
    // screen before its events can be raised below.
    mainUI->InitRunnersUI(store, {20, 0, 5}, player);
    // Destroyed, though not yet freed at the end of the frame: no longer heard.
    old.OnShopButton.Invoke();
    old.OnPrivacyPolicyButton.Invoke();
    EXPECT_EQ(shops, 0);
    EXPECT_EQ(privacy, 0);
    scene.Step(kFrame);
    EXPECT_EQ(mainUI->content->transform()->childCount(), 1);
    SimpleRunnerMainUI& newest = *dynamic_cast<SimpleRunnerMainUI*>(mainUI->GetRunnerUI());

    // Here the test alone listens to the hubs, so the shop press opens no store and the runner
    // screen stays for the next tap.
    Tap(*newest.shopButton);
    Tap(*newest.tapButton);
    newest.OnPrivacyPolicyButton.Invoke();
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(shopsToo, 1);
    EXPECT_EQ(taps, std::vector<int>{5}) << "the tap carries the level the screen was made for";
    EXPECT_EQ(privacy, 1);
}

TEST_F(MainUITest, RunnerScreenStartsBeneathTheCounterAtAnEmptyRun) {
    SimpleRunnerMainUI& runner = OpenRunner({20, 0, 7});
    EXPECT_EQ(runner.transform()->GetSiblingIndex(), 0);
    // The runner screen is given the main UI's own coin image as its coin target, so both refer to
    // the same object.
    EXPECT_EQ(runner.coinTransform.get(), mainUI->CoinsImage()->transform());
    EXPECT_EQ(runner.progressLevelText->text, "7");
    EXPECT_EQ(runner.runningProgressImage->fillAmount, 0.0f);
}

TEST_F(MainUITest, SkinRoomScreenIsBoundToItsHub) {
    int opened = 0, back = 0;
    IShowSkinActions* hub = mainUI->GetShowSkinActions();
    hub->OnOpenedShowSkin.Add(engine::Delegate<>([&] { ++opened; }));
    hub->OnShowSkinBack.Add(engine::Delegate<>([&] { ++back; }));
    mainUI->InitShowSkinUI(nullptr);
    // The second call must neither make another room nor raise the opened event again, and both
    // have to cope with a null argument.
    mainUI->InitShowSkinUI(nullptr);
    scene.Step(kFrame);
    auto* room = dynamic_cast<SimpleShowSkinMainUI*>(mainUI->GetShowSkinUI());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(opened, 1);
    Tap(*room->backButton);
    EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace Duvevidi::UI::testing
