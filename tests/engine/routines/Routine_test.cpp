/*
 * Checks routines that a component starts and the scene resumes. A routine runs inside
 * StartRoutine up to its first unmet wait, then goes on at set points of Scene::Step until it
 * finishes or its owner goes. The routines here write marks into a list of strings, and the tests
 * compare its order, its length or the frame numbers in it. They hold that list by reference, so
 * it must live as long as the routine may run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Host : public Component {};

// A routine that notes the frame at which each step runs.
Routine Steps(std::vector<std::string>& log, Scene& scene, float seconds) {
    log.push_back("start@" + std::to_string(scene.time().frameCount));
    co_await WaitForSeconds(seconds);
    log.push_back("after-seconds@" + std::to_string(scene.time().frameCount));
    co_await WaitForNextFrame();
    log.push_back("next-frame@" + std::to_string(scene.time().frameCount));
}

class RoutineTest : public ::testing::Test {
protected:
    Scene scene;
    // Members are initialised in the order they are declared, so the scene must stay above the
    // object and the object above its component.
    GameObject* go = scene.CreateGameObject("host");
    Host* host = go->AddComponent<Host>();
    std::vector<std::string> log;
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }
};

TEST_F(RoutineTest, RunsAtOnceThenResumesOnScaledTime) {
    scene.time().timeScale = 0.5f;
    host->StartRoutine(Steps(log, scene, 0.2f));
    // The mark is there before any Step, hence frame 0.
    ASSERT_EQ(log, (std::vector<std::string>{"start@0"}));
    // 0.1 s frames at half speed: 0.05 s of game time per frame, so 0.2 s takes four frames.
    Run(3);
    // Three frames give 0.15 s of game time, still short of 0.2 s.
    EXPECT_EQ(log.size(), 1u);
    Run(1);
    EXPECT_EQ(log.back(), "after-seconds@4");
    Run(1);
    // A next-frame wait begun while frame 4 resumes routines is not met within frame 4.
    EXPECT_EQ(log.back(), "next-frame@5");
}

TEST_F(RoutineTest, EndsForGoodWhenOwnerDiesOrDeactivates) {
    struct Case { const char* name; void (*kill)(Scene&, GameObject*, Host*); };
    // The lambdas capture nothing, which is what lets them turn into plain function pointers. Each
    // case gets its own scene, so one kill can't affect the next.
    for (Case c : {Case{"destroy object", [](Scene& s, GameObject* g, Host*) { s.Destroy(g); }},
                   Case{"destroy component", [](Scene& s, GameObject*, Host* h) { s.Destroy(h); }},
                   Case{"deactivate", [](Scene&, GameObject* g, Host*) { g->SetActive(false); }}}) {
        Scene local;
        GameObject* g = local.CreateGameObject("g");
        // Tells afterwards whether the object survived: a Ref reads false once its object is
        // destroyed, while the raw pointer g would give no sign.
        Ref<GameObject> alive = g;
        Host* h = g->AddComponent<Host>();
        std::vector<std::string> steps;
        RoutineHandle handle = h->StartRoutine(Steps(steps, local, 0.0f));
        EXPECT_TRUE(handle.Running()) << c.name;
        c.kill(local, g, h);
        // Tested before any Step: the routine has ended by the time the kill returns, not at the
        // end of the frame.
        EXPECT_FALSE(handle.Running()) << c.name;
        for (int i = 0; i < 5; ++i) local.Step(0.1f);
        // Five frames would be ample for both waits, so a single entry means that nothing ran past
        // the first one.
        EXPECT_EQ(steps.size(), 1u) << c.name;
        if (alive) {
            g->SetActive(true);
            local.Step(0.1f);
            EXPECT_EQ(steps.size(), 1u) << c.name << ": a stopped routine never resumes";
        }
    }
}

TEST_F(RoutineTest, DisabledComponentStillRunsInactiveObjectDoesNotStart) {
    host->enabled(false);
    host->StartRoutine(Steps(log, scene, 0.0f));
    Run(2);
    // A zero-second wait still gives up the frame: the second mark comes in the first step and the
    // third in the next.
    EXPECT_EQ(log.size(), 3u);

    go->SetActive(false);
    LogCapture capture;
    RoutineHandle h = host->StartRoutine(Steps(log, scene, 0.0f));
    EXPECT_FALSE(h.Running());
    // The body was not entered at all, or a fourth "start" mark would stand here.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "not active"), 1);
}

// The name is taken by value because the routine outlives the call that starts it; a reference to
// the temporary string would dangle after the first wait.
Routine Marker(std::vector<std::string>& log, std::string name, int kind) {
    switch (kind) {
        case 0: co_await WaitForNextFrame(); break;
        case 1: co_await WaitForEndOfFrame(); break;
        case 2: co_await WaitForFixedUpdate(); break;
        default: co_await WaitForSeconds(0); break;
    }
    log.push_back(name);
}

class Order : public Component {
public:
    // Must be set before the first Step, as the calls below use it unchecked.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
};

TEST_F(RoutineTest, WaitsResumeAtTheirPointsInTheFrameInOrderOfWaiting) {
    auto* order = go->AddComponent<Order>();
    order->log = &log;
    scene.Step(0.0f);  // Start runs; no fixed step at zero time
    // Drops the Update and LateUpdate marks of that first step, so that only the measured frame is
    // compared.
    log.clear();
    host->StartRoutine(Marker(log, "frame-b", 0));
    host->StartRoutine(Marker(log, "end", 1));
    host->StartRoutine(Marker(log, "fixed", 2));
    host->StartRoutine(Marker(log, "seconds0", 3));
    host->StartRoutine(Marker(log, "frame-a", 0));
    scene.Step(0.02f);
    // Fixed waits resume after FixedUpdate, next-frame and zero-second waits share one point after
    // Update, and end-of-frame waits follow LateUpdate. Within a point the order is that of
    // starting: "frame-b" before "frame-a" rules out sorting by name.
    EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "fixed", "Update", "frame-b", "seconds0", "frame-a",
                                             "LateUpdate", "end"}));
}

TEST_F(RoutineTest, ConditionsAreTestedAtOnceThenEachFrame) {
    bool flag = true;
    // State comes in as parameters, not captures: parameters are kept in the coroutine's frame,
    // while captures would live in the lambda object.
    auto waiter = [](bool& f, std::vector<std::string>& l) -> Routine {
        co_await WaitUntil([&f] { return f; });
        l.push_back("until");
        co_await WaitWhile([&f] { return f; });
        l.push_back("while");
    };
    host->StartRoutine(waiter(flag, log));
    EXPECT_EQ(log, (std::vector<std::string>{"until"})) << "a true condition passes inside the starting call";
    Run(2);
    // The flag is still true, so WaitWhile holds through both frames.
    EXPECT_EQ(log.size(), 1u);
    flag = false;
    Run(1);
    EXPECT_EQ(log.back(), "while");
}

TEST_F(RoutineTest, SceneHostOutlivesTheStarter) {
    Scene& s = scene;
    auto cleanup = [](std::vector<std::string>& l) -> Routine {
        co_await WaitForSeconds(0.15f);
        l.push_back("cleaned");
    };
    // The owner is the scene's own host, so destroying the starter's object leaves the routine
    // running.
    s.RoutineHost().StartRoutine(cleanup(log));
    s.Destroy(go);
    // At 0.1 s a frame the 0.15 s wait ends in the second step; the third shows that the mark is
    // made only once.
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"cleaned"}));
}

}  // namespace
}  // namespace engine
