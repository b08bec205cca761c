/*
 * Raises Event with different sets of subscribers and compares a shared log of calls with the
 * expected order. Each handler appends its name and the raised value, so a missing, repeated or
 * misplaced call shows up as a different list. Plain objects, lambdas and scene components are all
 * used as subscribers, and components add a lifetime rule of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Listener {
    // Not owned; the test's vector must outlive the raises.
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + std::to_string(v)); }
};

class Subscriber : public Component {
public:
    std::vector<std::string>* log = nullptr;
    void On(int v) { log->push_back("c" + std::to_string(v)); }
};

TEST(Event, MulticastRules) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    struct Case {
        const char* name;
        void (*act)(Event<int>&, Listener&, Listener&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"subscription order", [](Event<int>& e, Listener& a, Listener& b) { e.Add(&b, &Listener::On); e.Add(&a, &Listener::On); }, {"b1", "a1"}},
        {"duplicates allowed", [](Event<int>& e, Listener& a, Listener&) { e.Add(&a, &Listener::On); e.Add(&a, &Listener::On); }, {"a1", "a1"}},
        {"remove takes one", [](Event<int>& e, Listener& a, Listener&) { e.Add(&a, &Listener::On); e.Add(&a, &Listener::On); e.Remove(&a, &Listener::On); }, {"a1"}},
        {"remove absent does nothing", [](Event<int>& e, Listener& a, Listener& b) { e.Add(&a, &Listener::On); e.Remove(&b, &Listener::On); }, {"a1"}},
        {"nobody listens", [](Event<int>&, Listener&, Listener&) {}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        // A fresh event for each case, so no subscription carries over to the next.
        Event<int> e;
        c.act(e, a, b);
        e.Invoke(1);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(Event, RemovingDuringARaiseDoesNotChangeThatRaise) {
    std::vector<std::string> log;
    Event<int> e;
    // Kept in a named variable because Remove needs the same delegate that was added.
    Delegate<int> second = [&](int v) { log.push_back("second" + std::to_string(v)); };
    e.Add([&](int v) {
        log.push_back("first" + std::to_string(v));
        e.Remove(second);
    });
    e.Add(second);
    e.Invoke(1);
    e.Invoke(2);
    // The first raise still reaches second although first has just removed it; the removal shows
    // from the second raise on, which logs first2 alone.
    EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1", "first2"}));
}

TEST(Event, ComponentSubscriptionsAreDroppedOnceDestroyed) {
    Scene scene;
    std::vector<std::string> log;
    auto* sub = scene.CreateGameObject("s")->AddComponent<Subscriber>();
    sub->log = &log;
    Event<int> e;
    e.Add(sub, &Subscriber::On);
    e.Invoke(1);
    scene.Destroy(sub->gameObject());
    e.Invoke(2);  // destroyed but not yet freed: skipped
    // The step frees the destroyed object, after which the event must not touch the old pointer.
    scene.Step(0.01f);
    e.Invoke(3);  // freed: never called
    EXPECT_EQ(log, (std::vector<std::string>{"c1"}));
    // The dead subscription is gone from the list as well, not merely skipped.
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
}  // namespace engine
