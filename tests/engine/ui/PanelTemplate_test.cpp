/*
 * Loads a panel from a JSON template, instantiates it under the canvas and checks both what it
 * draws and that a tap reaches the script method the template names. The script type and its
 * method are registered by name, which is how the template's text finds them. The font and the
 * template have to be written to the temporary asset folder before the load. The copy's draw list
 * is then measured, and two taps show where the button reacts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/reflect/Callbacks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDrawList.h"
#include "support/TempAssets.h"
#include "tests/engine/ui/UIFixture.h"

namespace engine::uitest {

// What a panel's script would be: a method its button is wired to in the template.
class PanelScript : public Component {
public:
    int plays = 0;
    void Play() { ++plays; }
};

}  // namespace engine::uitest

// Both names are matched against text in kPanel: the string is the component's "type" and Play is
// the "method" of the click entry. Renaming one side alone breaks the wiring.
ENGINE_REGISTER_TYPE(engine::uitest::PanelScript, "UITestPanelScript")
ENGINE_REGISTER_METHOD(engine::uitest::PanelScript, Play)

namespace engine::uitest {
namespace {

// The "id" on the script and the "ref" in the button's target connect the two inside the template,
// so a copy's button has to call the script of that same copy.
constexpr const char* kPanel = R"({"name": "Panel",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "UITestPanelScript", "id": "script"}],
  "children": [
    {"name": "Play", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 120]},
       {"type": "Image", "color": "#33aa55", "imageType": "Sliced",
        "sprite": {"type": "Sprite", "shape": "RoundedRect", "size": [96, 96], "cornerRadius": 32,
                   "border": [32, 32, 32, 32]}},
       {"type": "Button", "onClick": [{"target": {"ref": "script"}, "method": "Play"}]}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Text", "text": "Play", "font": {"asset": "Fonts/DejaVuSans"}, "fontSize": 60,
        "alignment": "MiddleCenter", "raycastTarget": false}]}]},
    {"name": "Bar", "components": [
       {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
        "anchoredPosition": [0, -50], "sizeDelta": [-100, 40]},
       {"type": "Image", "imageType": "Filled", "fillAmount": 0.25}]}]})";

using PanelTemplateTest = UIFixture;

TEST_F(PanelTemplateTest, APanelTemplateDrawsAndReactsAsWritten) {
    testing_support::TempAssets assets;
    std::filesystem::create_directories(assets.folder() / "Fonts");
    std::filesystem::copy_file(assets.previousRoot() / "Fonts/DejaVuSans.ttf",
                               assets.folder() / "Fonts/DejaVuSans.ttf");
    assets.Write("Fonts/DejaVuSans", R"({"type": "Font", "file": "Fonts/DejaVuSans.ttf"})");
    assets.Write("UI/Panel", kPanel);
    auto* original = Resources::Load<GameObject>("UI/Panel");
    ASSERT_NE(original, nullptr);
    GameObject* panel = Instantiate(original, &root());
    auto* script = panel->GetComponent<PanelScript>();
    ASSERT_NE(script, nullptr);

    UIDrawList list = BuildDrawList(scene);
    // Parents come before their children and siblings follow in order: the Play image, its label,
    // then the bar. The sliced image takes 9 quads, a 3 × 3 grid cut by its borders.
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].graphic->gameObject()->name(), "Play");
    EXPECT_EQ(list.commands[0].quadCount, 9);
    EXPECT_EQ(list.commands[1].quadCount, 4);  // P, l, a, y
    // The button is centred on (540, 960 - 200), which gives a left edge of 340 and a bottom of
    // 700. The bar is 1080 - 100 = 980 wide, and a fill of 0.25 leaves 245.
    EXPECT_EQ(list.Bounds(list.commands[0]), R(340, 700, 400, 120));
    EXPECT_EQ(list.Bounds(list.commands[2]), R(50, 1830, 245, 40));

    // The first tap hits the middle of the button, the second lies below it on empty canvas.
    Tap(Vec2(540, 760));
    EXPECT_EQ(script->plays, 1);
    Tap(Vec2(540, 300));
    EXPECT_EQ(script->plays, 1);
}

}  // namespace
}  // namespace engine::uitest
