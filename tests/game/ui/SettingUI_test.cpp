/*
 * Presses the settings popup as a player would and checks that the settings record, the switch
 * images and the change event agree, and that button sounds obey the sound switch. The fixture
 * opens the popup before each test, so a test starts with the popup open and no changes counted.
 * The record is shared with the screen: tests read a press from it, and also edit it directly to
 * see when the screen picks the change up.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UISounds.h"

namespace Duvevidi::UI::testing {
namespace {

class SettingsTest : public ScreensFixture {
protected:
    void SetUp() override {
        runner = &OpenRunner();
        // Subscribed before the popup is opened, so a change event raised by merely opening it
        // would upset the counts below.
        runner->OnSettingsDataChanged.Add(engine::Delegate<>([this] { ++changes; }));
        Tap(*runner->settingsButton);
    }
    bool ShowsOn(const SettingsToggleUI& toggle) const {
        // Both images are checked, so a switch that shows both or neither does not count as on.
        return toggle.toggleOn_Image->gameObject()->activeSelf() && !toggle.toggleOff_Image->gameObject()->activeSelf();
    }

    SimpleRunnerMainUI* runner = nullptr;
    int changes = 0;
};

TEST_F(SettingsTest, EachPressFlipsOneSettingAndTellsOnce) {
    SettingUI& popup = *runner->settingsUI;
    ASSERT_TRUE(popup.openedContent->activeSelf());
    EXPECT_FALSE(popup.closedContent->activeSelf());
    EXPECT_TRUE(ShowsOn(*popup.musicToggle));
    Tap(*popup.musicToggle->button);
    EXPECT_FALSE(settings->musicIsOn);
    EXPECT_FALSE(ShowsOn(*popup.musicToggle));
    EXPECT_EQ(changes, 1);
    // Two presses take the sound from on to off and back. Each is reported even though the value
    // ends where it began, so the count goes from 1 to 3.
    Tap(*popup.soundToggle->button);
    Tap(*popup.soundToggle->button);
    EXPECT_TRUE(settings->soundIsOn);
    EXPECT_EQ(changes, 3);
    Tap(*popup.vibrationToggle->button);
    EXPECT_FALSE(settings->vibrationIsOn);
    EXPECT_TRUE(settings->soundIsOn && !settings->musicIsOn) << "each switch edits its own setting";
}

TEST_F(SettingsTest, ReopeningShowsTheRecordWhateverTheSwitchesShowed) {
    SettingUI& popup = *runner->settingsUI;
    Tap(*popup.vibrationToggle->button);
    Tap(*popup.closeButton);
    EXPECT_FALSE(popup.openedContent->activeSelf());
    EXPECT_TRUE(popup.closedContent->activeSelf());
    settings->musicIsOn = false;  // changed elsewhere while closed
    // Sets the switch against the record on purpose: it shows on while the record says off.
    // Reopening has to redraw it from the record.
    popup.musicToggle->SetIsOnOf(true);
    Tap(*runner->settingsButton);
    EXPECT_FALSE(ShowsOn(*popup.vibrationToggle));
    EXPECT_FALSE(ShowsOn(*popup.musicToggle));
    EXPECT_TRUE(ShowsOn(*popup.soundToggle));
}

TEST_F(SettingsTest, ASwitchWithoutAButtonOnlyChangesFromCode) {
    SettingsToggleUI& toggle = *runner->settingsUI->musicToggle;
    // Kept before the field is cleared, because the test still needs the button to press it.
    engine::Button* button = toggle.button.get();
    toggle.button = nullptr;
    toggle.Awake();  // as a switch made without a button
    button->interactable = false;
    Tap(*button);
    EXPECT_TRUE(settings->musicIsOn);
    // Without a button the switch must still follow calls from code, in both its images and its
    // own state.
    toggle.SetIsOnOf(false);
    EXPECT_FALSE(ShowsOn(toggle));
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(SettingsTest, PrivacyPolicyAndButtonSoundsFollowThePopup) {
    int privacy = 0;
    runner->OnPrivacyPolicyButton.Add(engine::Delegate<>([&] { ++privacy; }));
    SettingUI& popup = *runner->settingsUI;
    // A click that lasts, so it still plays after the frame of the press.
    engine::PcmData second;
    second.floats.assign(22050, 0.1f);
    // The buttons receive a plain pointer to the clip, so this owner has to live as long as they
    // may play it.
    auto click = engine::AudioClip::Create("click", second);
    popup.privacyPolicyButton->clickSound = click.get();
    popup.closeButton->clickSound = click.get();
    Tap(*popup.privacyPolicyButton);
    EXPECT_EQ(privacy, 1);
    auto& sounds = scene.GetSubsystem<engine::UISounds>();
    ASSERT_NE(sounds.source(), nullptr);
    EXPECT_TRUE(sounds.source()->isPlaying());
    // The switch acts on the click already playing as well as on later ones, so the sound stops
    // within the same press.
    Tap(*popup.soundToggle->button);
    EXPECT_TRUE(sounds.muted());
    EXPECT_FALSE(sounds.source()->isPlaying()) << "muting stops the click that plays";
    Tap(*popup.closeButton);
    EXPECT_FALSE(sounds.source()->isPlaying()) << "with the sound off a button is silent";
    settings->soundIsOn = true;
    // Opening a new screen is what applies the edited record. It also replaces the old screen, so
    // runner and popup must not be used after this call.
    OpenRunner();
    EXPECT_FALSE(sounds.muted()) << "each new screen takes the record's switch";
}

}  // namespace
}  // namespace Duvevidi::UI::testing
