/*
 * Hangs one writer on each listed event of the runner manager in Awake and takes them off again in
 * OnDestroy. A writer turns the event's arguments into JSON through the Argument overloads, so an
 * event with a new argument type needs an overload that fits it. An event without arguments is
 * written with an empty "args" array.
 */
#include "game/runner/manager/RunnerTrace.h"

#include "engine/diagnostics/EventTrace.h"
#include "engine/persistence/RecordJson.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/player/IPlayerManager.h"
#include "game/runner/coins/CoinManager.h"

namespace Duvevidi::Runner {
namespace {

using Json = nlohmann::ordered_json;

// Scene objects by name: their ids change with every object made before them.
Json Argument(const engine::Component* component) {
    // A null component is written as JSON null, which keeps the argument's place in the array.
    if (!component) return nullptr;
    return component->gameObject()->name();
}

Json Argument(int value) { return value; }

template <engine::record_json::Record R> Json Argument(const R& record) { return engine::record_json::ToJson(record); }

}  // namespace

void RunnerTrace::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("runnerManager", runnerManager);
}

void RunnerTrace::Awake() {
    if (!runnerManager) return;
    IRunnerManager& m = *runnerManager;
    Observe(m.OnStartRun, "OnStartRun");
    Observe(m.OnRunnerDamage, "OnRunnerDamage");
    Observe(m.OnRunnerRestultChanged, "OnRunnerRestultChanged");
    Observe(m.OnPlayerCollectCoin, "OnPlayerCollectCoin");
    Observe(m.OnDidnotRunToTheFinish, "OnDidnotRunToTheFinish");
    Observe(m.OnRunnerRestult, "OnRunnerRestult");
    Observe(m.OnPlayerFinished, "OnPlayerFinished");
    Observe(m.OnBattleResultChanged, "OnBattleResultChanged");
    Observe(m.OnBattlerEnded, "OnBattlerEnded");
    Observe(m.OnEnd, "OnEnd");
}

void RunnerTrace::OnDestroy() {
    for (const auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
}

template <class... A> void RunnerTrace::Observe(engine::Event<A...>& event, const char* name) {
    engine::Delegate<A...> write([name](A... args) {
        // Tested at each event rather than on subscribing, so the trace can be switched on during
        // a run.
        if (!engine::EventTrace::Enabled()) return;
        engine::EventTrace::Write("runner", {{"event", name}, {"args", Json::array({Argument(args)...})}});
    });
    event.Add(write);
    engine::Ref<IRunnerManager> manager = runnerManager;
    // The event is held by reference and lives inside the manager, so the Ref is tested before the
    // event is touched. The delegate is kept as well, since Remove has to be given the one that
    // was added.
    unsubscribe_.push_back([manager, &event, write] {
        if (manager) event.Remove(write);
    });
}

ENGINE_REGISTER_TYPE(RunnerTrace, "RunnerTrace")

}  // namespace Duvevidi::Runner
