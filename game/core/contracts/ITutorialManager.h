#pragma once
// The tutorial state machine of the reusable layer: groups of states worked through in order.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/records/TutorialStateData.h"

namespace Plenko::Tutorials {

template <class TConfig, class TContainer> class ITutorialManager : public engine::Component {
public:
    engine::Event<std::shared_ptr<TutorialStateData>> OnStateComplited;
    engine::Event<std::shared_ptr<TutorialStateData>> OnGroupComplited;

    // Number of tutorial groups.
    virtual int GetGroupsCount() const = 0;

    // Takes the progress and prepares the states of its current group.
    virtual void Init(std::shared_ptr<TutorialStateData> stateData, TConfig* gameConfig, TContainer* container) = 0;
    // Removes the tutorial layer for good.
    virtual void Hide() = 0;
    // Starts the states of the current group that are not done.
    virtual void StartState() = 0;
};

}  // namespace Plenko::Tutorials
