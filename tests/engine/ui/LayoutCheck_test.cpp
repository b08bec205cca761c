/*
 * Builds small screens from buttons and labels and checks which elements CheckLayout finds fault
 * with. Faulty runs the check over the fixture's scene and reduces each message to the element's
 * path, so the tests compare paths and their order but not the wording. Creation order matters
 * throughout: a later sibling lies in front of an earlier one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {
namespace {

class LayoutCheckTest : public UIFixture {
protected:
    LayoutCheckTest() : font(Font::FromFile(::engine::Resources::Root() / "Fonts/DejaVuSans.ttf")) {}

    Button& Pressable(const std::string& name, Transform& parent, const Rect& area) {
        return *Box(name, parent, area).gameObject()->AddComponent<Button>();
    }
    Text& Label(const std::string& name, const Rect& area, const std::string& words) {
        auto* text = Element(name, root(), area).gameObject()->AddComponent<Text>();
        text->font = font.get();
        text->text = words;
        text->fontSize = 60;
        text->wrap = false;
        return *text;
    }
    // The faults, each cut to the element's path.
    std::vector<std::string> Faulty(const LayoutRules& rules = {}) {
        std::vector<std::string> out;
        // The path ends at the first colon; a message without one is kept whole.
        for (const std::string& fault : CheckLayout(scene, rules)) out.push_back(fault.substr(0, fault.find(':')));
        return out;
    }

    std::unique_ptr<Font> font;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(LayoutCheckTest, ATidyScreenPasses) {
    Pressable("catch area", root(), R(0, 0, 1080, 1920));  // behind the others
    Pressable("left", root(), R(100, 100, 300, 200));
    Pressable("right", root(), R(400, 100, 300, 200));  // edge to edge is not an overlap
    Label("title", R(100, 1500, 880, 120), "Level 12");
    EXPECT_THAT(Faulty(), IsEmpty());
}

TEST_F(LayoutCheckTest, NamesWhatLeavesItsBoxTheSafeAreaOrOverlaps) {
    Label("long", R(400, 1500, 200, 80), "TAP TO START");
    Label("under the notch", R(100, 2000, 600, 80), "Shop");  // the canvas grows past 1920 between the insets
    // The insets set below scale the canvas by (1920 - 150) / 1920, about 0.922. The 60 pixels at
    // the bottom are then about 65 units, and this button starts at 20.
    Pressable("home bar", root(), R(100, 20, 300, 100));
    Pressable("first", root(), R(100, 600, 300, 200));
    // Shares the 100 by 100 square from (300, 700) with the first; the one in front is reported.
    Pressable("second", root(), R(300, 700, 300, 200));
    scene.input().SetSafeArea(90, 60);
    EXPECT_THAT(Faulty(), ElementsAre("Canvas/long", "Canvas/under the notch", "Canvas/home bar", "Canvas/second"));
}

TEST_F(LayoutCheckTest, ACatchAreaMayLieOnlyBehindAndAnOverlayHidesWhatItCovers) {
    Pressable("button", root(), R(100, 100, 300, 200));
    Button& front = Pressable("catch area in front", root(), R(0, 0, 1080, 1920));
    EXPECT_THAT(Faulty(), ElementsAre("Canvas/catch area in front"));

    front.gameObject()->SetActive(false);
    Box("dim", root(), R(0, 0, 1080, 1920));
    Pressable("lifted copy", root(), R(100, 100, 300, 200));
    // The dim box covers the button, but by itself it excuses nothing: the copy still counts as
    // overlapping. Naming it in the rules does.
    EXPECT_THAT(Faulty(), ElementsAre("Canvas/lifted copy"));
    EXPECT_THAT(Faulty({{"dim"}}), IsEmpty());
}

TEST_F(LayoutCheckTest, ACatchAreaOnAHigherCanvasHidesTheCanvasesBeneath) {
    Pressable("button", root(), R(100, 100, 300, 200));
    GameObject* top = scene.CreateGameObject("advert");
    top->AddComponent<Canvas>()->sortOrder = 1;
    Pressable("video", *top->transform(), R(0, 0, 1080, 1920));
    // Lies exactly over the lower canvas's button, which would be an overlap if the video didn't
    // hide that button.
    Pressable("close", *top->transform(), R(100, 100, 300, 200));
    EXPECT_THAT(Faulty(), IsEmpty());
}

}  // namespace
}  // namespace engine::uitest
