#pragma once
// Writes each event of a runner manager into the event trace, with the event's arguments, so a
// headless run shows the whole level from outside. It only listens: the run is the same with or
// without it.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/contracts/IRunnerManager.h"

namespace Duvevidi::Runner {

class RunnerTrace : public engine::Component {
public:
    engine::Ref<IRunnerManager> runnerManager;  // the manager listened to

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

private:
    template <class... A> void Observe(engine::Event<A...>& event, const char* name);

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Duvevidi::Runner
