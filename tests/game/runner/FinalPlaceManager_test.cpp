/*
 * Checks how a final road is built from one template place and how places change surface once
 * passed. SetUp builds the template and hands it to the manager; CreateRoad then makes the places,
 * files them in items under the whole part of their world z and reports a length through its
 * second argument. SetPassed takes the places up to a key out of items and gives them a gradient
 * colour, so it needs CreateRoad to have run first.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "game/runner/finalroad/FinalPlaceManager.h"

namespace Duvevidi::Runner {
namespace {

// A final road whose places run along the world's +z (the road's parent is turned round),
// each 1.5 long.
class FinalRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* road = scene.CreateGameObject("FinalRoad");
        // The half turn makes world +z the road's local -z, so mixing up local and world
        // directions would show in the positions.
        road->transform()->SetPositionAndRotation({0, 0, 0.2f}, engine::math::Euler({0, 180, 0}));
        auto* place = scene.CreateGameObject("Place", road->transform());
        item = place->AddComponent<FinalPlaceItem>();
        auto* cube = scene.CreateGameObject("Cube", place->transform());
        // The 1.5 in z is the place length and spacing that the tests expect.
        cube->transform()->localScale({3, 0.2f, 1.5f});
        cube->AddComponent<engine::MeshFilter>()->sharedMesh = engine::PrimitiveMesh(engine::PrimitiveType::Box);
        item->meshRenderer = cube->AddComponent<engine::MeshRenderer>();
        item->cube = cube->transform();
        item->text = scene.CreateGameObject("Label", place->transform())->AddComponent<engine::TextMesh>();

        manager = scene.CreateGameObject("Manager")->AddComponent<FinalPlaceManager>();
        manager->finalPlaceItemPrefab = item;
        manager->material1 = &blue;
        manager->material2 = &white;
        manager->material3 = &passed;
        // Two colours over a maxValue of 2 make each colour step 1.0 wide: x 1.0 is pure red and x
        // 2.0 would be pure green.
        manager->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        manager->maxValue = 2;
    }

    // The places made, in the order they were made.
    std::vector<FinalPlaceItem*> Places() const {
        std::vector<FinalPlaceItem*> out;
        // The template is a FinalPlaceItem too and must be left out. The tests index the result,
        // so they rely on the search listing objects in creation order.
        for (auto* p : scene.FindObjectsOfType<FinalPlaceItem>())
            if (p != item.get()) out.push_back(p);
        return out;
    }

    engine::Scene scene;
    engine::Material blue, white, passed;
    engine::Ref<FinalPlaceItem> item;
    FinalPlaceManager* manager = nullptr;
};

TEST_F(FinalRoadTest, OnePlaceBelowTheFirstStepAndNoneAtIt) {
    float length = 0;
    // Places are made for values strictly below the argument, starting at 1.0, so 1.0 itself gives
    // none; length is written all the same.
    manager->CreateRoad(1.0f, length);
    EXPECT_EQ(length, 1.0f);
    EXPECT_TRUE(Places().empty());
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "the template is hidden";

    manager->CreateRoad(1.05f, length);
    ASSERT_EQ(Places().size(), 1u);
    EXPECT_EQ(Places()[0]->text->text, "x 1.0");
    EXPECT_EQ(length, 1.5f);
    EXPECT_TRUE(Places()[0]->gameObject()->activeInHierarchy());
}

TEST_F(FinalRoadTest, PlacesFollowOneAnotherWithAlternatingSurfaces) {
    float length = 0;
    // The values 1.0, 1.1, 1.2 and 1.3 lie below 1.35, which gives four places.
    manager->CreateRoad(1.35f, length);
    auto places = Places();
    ASSERT_EQ(places.size(), 4u);
    const engine::Material* expected[] = {&blue, &white, &blue, &white};
    // Key 2 stays unused, because a step of 1.5 can jump over a whole number.
    const int keys[] = {0, 1, 3, 4};  // world z 0.2, 1.7, 3.2, 4.7 without fraction
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i]->meshRenderer->sharedMaterial(), expected[i]) << i;
        EXPECT_NEAR(places[i]->transform()->position().z, 0.2f + 1.5f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_EQ(manager->items.at(keys[i]).get(), places[i]) << i;
    }
    EXPECT_EQ(manager->count, 4.0f);
    EXPECT_EQ(manager->GetStartPosition(), item->transform()->position());
}

TEST_F(FinalRoadTest, RoadToAHundredHas991Places) {
    float length = 0;
    manager->CreateRoad(100, length);
    auto places = Places();
    ASSERT_EQ(places.size(), 991u);
    EXPECT_EQ(places.back()->text->text, "x 100.0");
    // As many keys as places: none overwrote another, since positions 1.5 apart cannot share a
    // whole part.
    EXPECT_EQ(manager->items.size(), 991u);
}

TEST_F(FinalRoadTest, PassedPlacesAreColouredOnce) {
    float length = 0;
    manager->CreateRoad(1.35f, length);
    auto places = Places();

    manager->SetPassed(-1);
    EXPECT_EQ(manager->items.size(), 4u) << "below every key nothing changes";
    EXPECT_EQ(places[0]->meshRenderer->sharedMaterial(), &blue);

    // Takes keys 0, 1 and 3 out of items and leaves key 4.
    manager->SetPassed(3);
    EXPECT_EQ(manager->items.size(), 1u);
    // x 1.0 sits at the start of the last blend (red); x 1.1 a tenth of the way to green.
    EXPECT_EQ(places[0]->meshRenderer->sharedMaterial()->color, (engine::Color{1, 0, 0, 1}));
    engine::Color second = places[1]->meshRenderer->sharedMaterial()->color;
    EXPECT_NEAR(second.r, 0.9f, 1e-4f);
    EXPECT_NEAR(second.g, 0.1f, 1e-4f);
    EXPECT_EQ(places[3]->meshRenderer->sharedMaterial(), &white) << "key 4 is not passed yet";

    const engine::Material* first = places[0]->meshRenderer->sharedMaterial();
    manager->colors = {{0, 0, 1, 1}};
    // The first call already removed keys 0, 1 and 3, so this one finds just key 4 and the new
    // gradient reaches no coloured place.
    manager->SetPassed(3);
    EXPECT_EQ(places[0]->meshRenderer->sharedMaterial(), first) << "a place is coloured once";
}

}  // namespace
}  // namespace Duvevidi::Runner
