#pragma once
// A portrait phone screen with the game's main UI made from its template, the records the
// screens are given, and a finger that presses what the player sees.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/records/PlayerData.h"
#include "game/core/records/SettingsData.h"
#include "game/core/records/StoreData.h"
#include "game/store/DefaultStoreData.h"
#include "game/ui/SimpleMainUI.h"
#include "game/ui/SimpleRunnerMainUI.h"
#include "game/ui/SimpleShowSkinMainUI.h"
#include "game/ui/SimpleStoreMainUI.h"

namespace Duvevidi::UI::testing {

constexpr float kFrame = 0.05f;

class ScreensWorld {
public:
    ScreensWorld() {
        // Catalogue changes of an earlier test are forgotten.
        engine::Resources::Clear();
        scene.input().SetScreenSize(1080, 1920);
        mainUI = engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/MainUI"))->GetComponent<SimpleMainUI>();
        catalogue = engine::Resources::Load<Store::StoreConfig>("Configs/StoreConfig");
        store = Store::MakeDefaultStoreData(*catalogue, *catalogue);
        mainUI->splash->SetActive(false);  // as after the start-up
        scene.Step(kFrame);
    }

    // A press and release on the element, at its centre, in one frame.
    void Tap(const engine::Component& element) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
        ASSERT_NE(rect, nullptr) << element.name() << " is not on the screen";
        scene.GetSubsystem<engine::UISystem>().UpdateLayout();  // cells made this frame find their place
        const engine::Vec2 at = rect->ScreenRect().center();
        scene.input().Queue({engine::PointerEvent::Type::Down, at});
        scene.input().Queue({engine::PointerEvent::Type::Up, at});
        scene.Step(kFrame);
    }
    // Frames for `seconds` of game time.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Step(kFrame);
    }

    SimpleRunnerMainUI& OpenRunner(LevelData level = {20, 0, 3}) {
        mainUI->InitRunnersUI(store, level, player);
        auto* runner = dynamic_cast<SimpleRunnerMainUI*>(mainUI->GetRunnerUI());
        runner->SetSettingsData(settings);
        scene.Step(kFrame);
        return *runner;
    }
    SimpleStoreMainUI& OpenStore() {
        mainUI->InitShopUI(store, player);
        scene.Step(kFrame);
        return *dynamic_cast<SimpleStoreMainUI*>(mainUI->GetStoreUI());
    }

    engine::Scene scene;
    SimpleMainUI* mainUI = nullptr;
    Store::StoreConfig* catalogue = nullptr;
    std::shared_ptr<PlayerData> player = std::make_shared<PlayerData>();
    std::shared_ptr<StoreData> store;
    std::shared_ptr<SettingsData> settings = std::make_shared<SettingsData>();
};

class ScreensFixture : public ::testing::Test, public ScreensWorld {};

}  // namespace Duvevidi::UI::testing
