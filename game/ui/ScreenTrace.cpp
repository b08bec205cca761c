#include "game/ui/ScreenTrace.h"

#include <map>

#include "engine/diagnostics/EventTrace.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace Duvevidi::UI {
namespace {

// How many objects of each screen name are in view in one scene.
class ScreensInView : public engine::Subsystem {
public:
    using Subsystem::Subsystem;

    // True when the name came into view or left it.
    bool Change(const std::string& screen, int change) {
        int& count = counts_[screen];
        const bool wasInView = count > 0;
        count += change;
        return wasInView != (count > 0);
    }

private:
    std::map<std::string, int> counts_;
};

}  // namespace

void ScreenTrace::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("screen", screen);
}

void ScreenTrace::OnEnable() { Count(+1); }
void ScreenTrace::OnDisable() { Count(-1); }

void ScreenTrace::Count(int change) {
    if (!scene()->GetSubsystem<ScreensInView>().Change(screen, change)) return;
    engine::EventTrace::Write("ui", {{"screen", screen}, {"shown", change > 0}});
}

ENGINE_REGISTER_TYPE(ScreenTrace, "ScreenTrace")

}  // namespace Duvevidi::UI
