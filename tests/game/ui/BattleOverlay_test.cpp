// The battle overlay on the game's own runner screen, as the flow controller drives it: it stays
// through the punches and goes at once when the battle is lost, hint and bars alike.
#include <gtest/gtest.h>

#include "GameWithScreens.h"

namespace Duvevidi::UI::testing {
namespace {

class BattleOverlayTest : public GameWithScreens {};

TEST_F(BattleOverlayTest, ALostBattleClosesTheWholeOverlayAtOnce) {
    SimpleRunnerMainUI* screen = RunnerScreen();
    ASSERT_NE(screen, nullptr);
    runner->OnPlayerFinished.Invoke(RunAt(1), {});
    BattleUI& overlay = *screen->battleUI;
    ASSERT_TRUE(overlay.gameObject()->activeInHierarchy());
    ASSERT_TRUE(overlay.tabHandAnim->activeInHierarchy()) << "the hint shows until the boss is hurt";

    runner->OnBattleResultChanged.Invoke({false, false, 0.15f, 1.0f, 0}, RunAt(1), {});
    EXPECT_TRUE(overlay.gameObject()->activeInHierarchy()) << "the boss's punches leave it up";
    EXPECT_TRUE(overlay.tabHandAnim->activeInHierarchy());

    runner->OnBattleResultChanged.Invoke({false, false, 0.0f, 1.0f, 0}, RunAt(1), {});
    runner->OnBattleResultChanged.Invoke({false, true, 0.0f, 1.0f, 0}, RunAt(1), {});
    EXPECT_FALSE(overlay.gameObject()->activeInHierarchy());
    EXPECT_FALSE(overlay.tabHandAnim->activeInHierarchy());
    EXPECT_FLOAT_EQ(overlay.mainHealt.colorImage->fillAmount, 0) << "the bars took the result before closing";
}

}  // namespace
}  // namespace Duvevidi::UI::testing
