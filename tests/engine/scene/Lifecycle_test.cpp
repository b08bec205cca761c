/*
 * Pins the order and timing of the callbacks a Scene makes on its components. Small component
 * types append "label.callback" strings to one shared list, and the tests compare that list with
 * an exact expected sequence. The fixture points the global gCalls at its own list while a test
 * runs, and Take hands over what was logged and empties it, so a comparison covers just the calls
 * since the previous Take. Compile-time checks beside the types pin which phases and contact calls
 * are derived from a type's overrides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Null outside a test body: SetUp sets it and TearDown clears it, so a callback made while the
// fixture's scene is being destroyed logs nothing.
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

// Components with some of the per-frame calls, to see each phase reach exactly those.
class Logging : public Component {
public:
    std::string label;

protected:
    void Log(const char* what) {
        if (gCalls) gCalls->push_back(label + "." + what);
    }
};
class UpdateOnly : public Logging {
public:
    void Update() override { Log("Update"); }
};
// Overrides nothing itself, so the phase has to be found through its base class.
class InheritsUpdate : public UpdateOnly {};
class LateOnly : public Logging {
public:
    void LateUpdate() override { Log("LateUpdate"); }
};
class FixedOnly : public Logging {
public:
    void FixedUpdate() override { Log("FixedUpdate"); }
};
class Quiet : public Logging {};
class OverloadsUpdate : public Logging {
public:
    void Update() override { Log("Update"); }
    // Makes Update an overloaded name, which no longer stands for one single function; the phase
    // must be detected all the same.
    void Update(int) {}
};

static_assert(UpdatePhasesOf<Quiet>() == 0);
static_assert(UpdatePhasesOf<UpdateOnly>() == kUpdatePhase);
static_assert(UpdatePhasesOf<InheritsUpdate>() == kUpdatePhase);
static_assert(UpdatePhasesOf<LateOnly>() == kLateUpdatePhase);
static_assert(UpdatePhasesOf<FixedOnly>() == kFixedUpdatePhase);
static_assert(UpdatePhasesOf<OverloadsUpdate>() == kUpdatePhase, "an overload set counts as overridden");

class TriggerEnterOnly : public Logging {
public:
    void OnTriggerEnter(Collider*) override { Log("OnTriggerEnter"); }
};
// Adds two calls to the inherited one, so its mask must hold three bits, the base's among them.
class StaysAndLeaves : public TriggerEnterOnly {
public:
    void OnCollisionStay(const Collision&) override { Log("OnCollisionStay"); }
    void OnTriggerExit(Collider*) override { Log("OnTriggerExit"); }
};
static_assert(ContactCallsOf<Quiet>() == 0);
static_assert(ContactCallsOf<TriggerEnterOnly>() == kTriggerEnterCall);
static_assert(ContactCallsOf<StaysAndLeaves>() == (kTriggerEnterCall | kTriggerExitCall | kCollisionStayCall));
// Contact callbacks are counted apart: they put a component on none of the update phases.
static_assert(UpdatePhasesOf<StaysAndLeaves>() == 0);

// The label is set after AddComponent returns, so a type that logs Awake or OnEnable would do so
// under its old label. The types used with it here log per-frame calls only.
template <class T> T* Add(GameObject& go, const char* label) {
    T* c = go.AddComponent<T>();
    c->label = label;
    return c;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }
    // Clears the list in place instead of replacing it, so gCalls stays valid for the calls that
    // follow.
    std::vector<std::string> Take() {
        auto out = calls;
        calls.clear();
        return out;
    }
    // Declared before the scene and so destroyed after it.
    std::vector<std::string> calls;
    Scene scene;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableOnAddStartBeforeFirstUpdate) {
    GameObject* go = scene.CreateGameObject("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
    // Long enough for one FixedUpdate, which comes after Start and before Update; the 0.01 step
    // after it brings none, and Start does not come again.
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
    // Both handles read as null at once, the component's along with its object's, yet OnDisable
    // and OnDestroy wait for the next step. That step makes no Update or LateUpdate call on the
    // probe.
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
    // Awake is held back too, not just OnEnable: a component added to an inactive object hears
    // nothing until the object is first activated.
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"p.OnDisable"}));
}

// Components are added out of tree order on purpose. The expected order is depth first, a, a1, b,
// and within one object the order of adding, as with b-overloads before b-unknown.
TEST_F(LifecycleTest, EachPhaseCallsItsComponentsInTreeOrder) {
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b");
    GameObject* a1 = scene.CreateGameObject("a1", a->transform());
    Add<LateOnly>(*b, "b-late");
    Add<UpdateOnly>(*a1, "a1-update");
    Add<Quiet>(*a, "a-quiet");
    Add<InheritsUpdate>(*a, "a-inherits");
    Add<FixedOnly>(*a1, "a1-fixed");
    Add<OverloadsUpdate>(*b, "b-overloads");
    // Of a type not known where it was made: every phase, so its Update is still called.
    auto unknown = std::make_unique<UpdateOnly>();
    unknown->label = "b-unknown";
    b->AddComponent(std::unique_ptr<Component>(std::move(unknown)));
    scene.Step(0.02f);
    EXPECT_EQ(Take(), (Calls{"a1-fixed.FixedUpdate", "a-inherits.Update", "a1-update.Update", "b-overloads.Update",
                             "b-unknown.Update", "b-late.LateUpdate"}));

    // Moved under another parent: the lists follow the tree.
    a1->transform()->SetParent(b->transform(), false);
    // a1 now comes after b's own components, so a1-update moves behind b-unknown. The shorter step
    // brings no FixedUpdate, hence no a1-fixed.
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a-inherits.Update", "b-overloads.Update", "b-unknown.Update", "a1-update.Update",
                             "b-late.LateUpdate"}));
}

// Runs `act` in its first Update, to change the tree while a phase is under way.
class ActsInUpdate : public Logging {
public:
    std::function<void()> act;
    void Update() override {
        Log("Update");
        // Empties act before calling it, so the change is made once and later frames only log.
        if (act) std::exchange(act, nullptr)();
    }
    void LateUpdate() override { Log("LateUpdate"); }
};

TEST_F(LifecycleTest, PhaseListsFollowDestroysMovesAndAdditionsInTreeOrder) {
    GameObject* a = scene.CreateGameObject("a");
    GameObject* a1 = scene.CreateGameObject("a1", a->transform());
    GameObject* b = scene.CreateGameObject("b");
    GameObject* c = scene.CreateGameObject("c");
    auto* aUpdate = Add<UpdateOnly>(*a, "a");
    Add<UpdateOnly>(*a1, "a1");
    Add<UpdateOnly>(*b, "b");
    Add<UpdateOnly>(*c, "c");
    // Runs a frame and drops its calls, so the changes below are made to a scene that has already
    // been stepped.
    scene.Step(0.01f);
    Take();

    // Destroyed, moved to the end of the tree, made under the last object: kept in step in place.
    scene.Destroy(b);
    // With no parent, a1 becomes the last root, behind c; b is gone, which leaves a, c, a1 and
    // then its new child a1x.
    a1->transform()->SetParent(nullptr, false);
    Add<UpdateOnly>(*scene.CreateGameObject("a1x", a1->transform()), "a1x");
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "c.Update", "a1.Update", "a1x.Update"}));

    // Grown in the middle and moved back to the front: the lists are rebuilt from the tree.
    Add<UpdateOnly>(*c, "c2");
    // Index 0 among the roots puts a1 and its child ahead of a, while c2 follows c on the same
    // object.
    a1->transform()->SetSiblingIndex(0);
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a1.Update", "a1x.Update", "a.Update", "c.Update", "c2.Update"}));

    // A change made during Update shows from the next phase on, not in the visit under way.
    auto* actor = Add<ActsInUpdate>(*a, "actor");
    // Lets actor have its first frame with act still empty, so the next step tests only the change
    // made from inside Update.
    scene.Step(0.01f);
    Take();
    actor->act = [&] {
        a1->transform()->SetParent(c->transform(), false);
        Add<LateOnly>(*scene.CreateGameObject("late", a1->transform()), "late");
    };
    scene.Step(0.01f);
    // The Update part keeps the order from before the move, a1 and a1x first. The new component
    // "late" gets no LateUpdate in this step; its first comes in the next one.
    EXPECT_EQ(Take(), (Calls{"a1.Update", "a1x.Update", "a.Update", "actor.Update", "c.Update", "c2.Update",
                             "actor.LateUpdate"}));
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "actor.Update", "c.Update", "c2.Update", "a1.Update", "a1x.Update",
                             "actor.LateUpdate", "late.LateUpdate"}));

    // Taken out during the visit, ahead of the one visiting: each of the rest is still visited once.
    actor->act = [&] { scene.Destroy(aUpdate); };
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"a.Update", "actor.Update", "c.Update", "c2.Update", "a1.Update", "a1x.Update",
                             "actor.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentEnabledLaterStartsBeforeItsFirstUpdate) {
    GameObject* go = scene.CreateGameObject("a");
    Probe* probe = go->AddComponent<Probe>();
    // Awake and OnEnable have already run by now, as part of adding; the Take below drops them
    // along with whatever the disabled frames logged.
    probe->enabled(false);
    scene.Step(0.01f);
    scene.Step(0.01f);
    Take();
    // OnEnable is called from the setter itself, while Start waits for the next step and comes
    // just ahead of Update.
    probe->enabled(true);
    EXPECT_EQ(Take(), (Calls{"p.OnEnable"}));
    scene.Step(0.01f);
    EXPECT_EQ(Take(), (Calls{"p.Start", "p.Update", "p.LateUpdate"}));
}

}  // namespace
}  // namespace engine
