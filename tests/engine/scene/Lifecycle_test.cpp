#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

std::vector<std::string>* gCalls = nullptr;

class Probe : public Component {
public:
    std::string label = "p";
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        if (gCalls) gCalls->push_back(label + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
    std::vector<std::string> calls;
    Scene scene;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableOnAddStartBeforeFirstUpdate) {
    GameObject* go = scene.CreateGameObject("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
    scene.Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyCountsAtOnceAndRunsCallbacksAtEndOfFrame) {
    GameObject* go = scene.CreateGameObject("a");
    Ref<Probe> probe = go->AddComponent<Probe>();
    Ref<GameObject> ref = go;
    scene.Step(0.01f);
    Take();
    scene.Destroy(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(Take().empty());
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(scene.GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    GameObject* go = scene.CreateGameObject("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable"}));
}

}  // namespace
}  // namespace engine
