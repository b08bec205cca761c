#pragma once
// The flow controller with its manager doubles, but the game's own main UI and catalogue: the
// screens are made from their templates and pressed as the player would.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/core/GameManagerFixture.h"
#include "game/ui/TabButtonUI.h"

namespace Duvevidi::UI::testing {

class GameWithScreens : public ::testing::Test, public Duvevidi::testing::GameWorld {
protected:
    GameWithScreens() {
        engine::Resources::Clear();
        scene.input().SetScreenSize(1080, 1920);
        shipped = engine::Resources::Load<Store::StoreConfig>("Configs/StoreConfig");
        config->storeConfig = shipped;
        store->storeConfig = shipped;
        screens = engine::Instantiate(engine::Resources::Load<engine::GameObject>("UI/MainUI"))->GetComponent<SimpleMainUI>();
        container->mainUI = screens;
        StartGame();
        screens->splash->SetActive(false);
        Player().coins = 0;
    }

    void Tap(const engine::Component& element) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(element.transform());
        ASSERT_NE(rect, nullptr) << element.name() << " is not on the screen";
        scene.GetSubsystem<engine::UISystem>().UpdateLayout();
        const engine::Vec2 at = rect->ScreenRect().center();
        scene.input().Queue({engine::PointerEvent::Type::Down, at});
        scene.input().Queue({engine::PointerEvent::Type::Up, at});
        scene.Step(kFrame);
    }

    SimpleRunnerMainUI* RunnerScreen() const { return dynamic_cast<SimpleRunnerMainUI*>(screens->GetRunnerUI()); }
    SimpleStoreMainUI* StoreScreen() const { return dynamic_cast<SimpleStoreMainUI*>(screens->GetStoreUI()); }

    // From the runner's start screen into the store, on the tab at `tab`.
    StoreTabUI& OpenStoreTab(int tab) {
        Tap(*RunnerScreen()->shopButton);
        SimpleStoreMainUI* shop = StoreScreen();
        EXPECT_NE(shop, nullptr);
        if (tab != 0) Tap(*shop->storeTabs[static_cast<std::size_t>(tab)].tabButtonUI->button);
        return *shop->storeTabs[static_cast<std::size_t>(tab)].storeTabUI;
    }

    Store::StoreConfig* shipped = nullptr;
    SimpleMainUI* screens = nullptr;
};

}  // namespace Duvevidi::UI::testing
