/*
 * Builds one small tree and checks component lookups up and down it: the order of the results,
 * matching by base type, and the effect of inactive, disabled and destroyed things. The checks
 * build on each other, since what one switches off stays off for those after it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Base : public Component {};
class Derived : public Base {};

TEST(Finds, HierarchyOrderAndInactiveObjects) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("root");
    GameObject* a = scene.CreateGameObject("a", root->transform());
    GameObject* a1 = scene.CreateGameObject("a1", a->transform());
    GameObject* b = scene.CreateGameObject("b", root->transform());
    // Added deepest first, so the expected lists can only come from tree order and not from the
    // order of adding.
    auto* inA1 = a1->AddComponent<Derived>();
    auto* inB = b->AddComponent<Base>();
    auto* inRoot = root->AddComponent<Base>();

    EXPECT_EQ(root->GetComponentInChildren<Base>(), inRoot) << "the object itself first";
    EXPECT_EQ(a->GetComponentInChildren<Base>(), inA1) << "a derived type matches";
    EXPECT_EQ(a1->GetComponentInParent<Base>(), inA1);
    EXPECT_EQ(b->GetComponentInParent<Derived>(), nullptr);
    std::vector<Base*> all;
    root->GetComponentsInChildren<Base>(all);
    EXPECT_EQ(all, (std::vector<Base*>{inRoot, inA1, inB})) << "depth-first pre-order";

    a->SetActive(false);
    all.clear();
    root->GetComponentsInChildren<Base>(all);
    EXPECT_EQ(all, (std::vector<Base*>{inRoot, inB})) << "inactive objects skipped";
    all.clear();
    root->GetComponentsInChildren<Base>(all, true);
    EXPECT_EQ(all.size(), 3u);

    inB->enabled(false);
    EXPECT_EQ(b->GetComponentInChildren<Base>(), inB) << "disabled components are still found";
    // The object a1 was never switched off itself; it counts as inactive through its parent a.
    EXPECT_EQ(scene.FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Derived>(true), inA1);
    scene.Destroy(inRoot);
    EXPECT_EQ(root->GetComponent<Base>(), nullptr) << "a destroyed component is not found";
}

}  // namespace
}  // namespace engine
