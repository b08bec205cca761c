#pragma once
// The tutorial state machine of the reusable layer. The player works through one group of states
// at a time; within it every state runs at once and completes on its own. The progress record
// keeps the group and the states of it already done, so a restart resumes where it stopped.
//
// The manager also owns what every state shows: the dimming overlay (`back`) under which a state
// lifts the control to press, and the pointing hand, made on first use above the overlay.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/core/records/TutorialStateData.h"
#include "game/tutorial/ITutorialState.h"
#include "game/tutorial/ITutorialsHand.h"
#include "game/tutorial/TutorialStateGroup.h"

namespace Plenko::Tutorials {

template <class TConfig, class TContainer> class ITutorialManager : public engine::Component {
public:
    engine::Ref<engine::RectTransform> back;     // the overlay; inactive unless a state shows it
    engine::Ref<ITutorialsHand> tutorialsHand;   // the hand's template
    std::vector<TutorialStateGroup> tutorialGroups;
    engine::Ref<ITutorialsHand> hand;            // made on first use

    engine::Event<std::shared_ptr<TutorialStateData>> OnStateComplited;
    engine::Event<std::shared_ptr<TutorialStateData>> OnGroupComplited;

    void Reflect(engine::Reflector& r) override {
        engine::Component::Reflect(r);
        r.Field("back", back);
        r.Field("tutorialsHand", tutorialsHand);
        r.Field("tutorialGroups", tutorialGroups);
    }

    // Makes the record's group current and prepares its states not done yet.
    virtual void Init(std::shared_ptr<TutorialStateData> data, TConfig* gameConfig, TContainer* container) {
        InitStates();
        DropCompletionHandlers();
        stateData = std::move(data);
        const auto found = groups->find(stateData->groupIndex);
        if (found == groups->end()) {
            engine::Log::Warning("tutorial manager '", name(), "': no tutorial group ", stateData->groupIndex,
                                 " among ", GetGroupsCount(), " groups; no tutorial runs");
            tutorialGroup = nullptr;
            return;
        }
        tutorialGroup = &found->second;
        complitedCount = static_cast<int>(stateData->tutorialIndices.size());
        const auto& states = tutorialGroup->tutorialStates;
        for (int i = 0; i < static_cast<int>(states.size()); ++i) {
            if (IsDone(i)) continue;  // completed before the game was last restarted
            states[i]->Init(gameConfig, container);
            ListenForCompletion(states[i], i);
        }
    }
    // Removes the tutorial layer for good.
    virtual void Hide() = 0;
    // Starts the current group's states not done yet.
    // A state may complete while it starts; once that completes the group and the owner moves on
    // to the next one, the rest of this group is not started.
    virtual void StartState() {
        const TutorialStateGroup* group = tutorialGroup;
        if (!group) return;
        const auto& states = group->tutorialStates;
        for (int i = 0; i < static_cast<int>(states.size()) && tutorialGroup == group; ++i)
            if (!IsDone(i)) states[i]->StartState();
    }

    void GroupComplited() { OnGroupComplited.Invoke(stateData); }
    void StateComplited() { OnStateComplited.Invoke(stateData); }

    // Keys the groups by their index, once.
    void InitStates() {
        if (groups) return;
        groups.emplace();
        for (const TutorialStateGroup& group : tutorialGroups) {
            if (!groups->emplace(group.tutorialGroupIndex, group).second)
                engine::Log::Error("tutorial manager '", name(), "': tutorialGroups holds group index ",
                                   group.tutorialGroupIndex, " twice; the first is kept");
        }
    }

    engine::RectTransform* GetBack() const { return back.get(); }
    // The hand, made again when the last one was destroyed: a child of the overlay at its pose,
    // so it is drawn above the overlay's own image and moves with it.
    ITutorialsHand* GetHand() {
        if (!hand) hand = engine::Instantiate(tutorialsHand, back->position(), back->rotation(), back.get());
        return hand.get();
    }
    int GetGroupsCount() const { return static_cast<int>(tutorialGroups.size()); }

protected:
    std::optional<std::map<int, TutorialStateGroup>> groups;
    const TutorialStateGroup* tutorialGroup = nullptr;
    std::shared_ptr<TutorialStateData> stateData;
    int complitedCount = 0;  // of the current group

private:
    bool IsDone(int position) const {
        const auto& done = stateData->tutorialIndices;
        return std::find(done.begin(), done.end(), position) != done.end();
    }

    void ListenForCompletion(const engine::Ref<ITutorialState>& state, int position) {
        engine::Delegate<> handler([self = engine::Ref<ITutorialManager>(this), position] {
            if (self) self->OnStateDone(position);
        });
        state->OnStateComplited.Add(handler);
        completionHandlers_.emplace_back(state, handler);
    }

    // A group prepared again must not count its states twice.
    void DropCompletionHandlers() {
        for (auto& [state, handler] : completionHandlers_)
            if (state) state->OnStateComplited.Remove(handler);
        completionHandlers_.clear();
    }

    void OnStateDone(int position) {
        ++complitedCount;
        stateData->tutorialIndices.push_back(position);
        StateComplited();
        if (tutorialGroup && complitedCount == static_cast<int>(tutorialGroup->tutorialStates.size())) GroupComplited();
    }

    std::vector<std::pair<engine::Ref<ITutorialState>, engine::Delegate<>>> completionHandlers_;
};

}  // namespace Plenko::Tutorials
