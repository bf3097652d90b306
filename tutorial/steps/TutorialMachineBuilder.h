#pragma once

#include "engine/signal/SignalBus.h"
#include "foundation/statemachine/StateMachineBuilder.h"
#include "tutorial/launcher/TutorialData.h"
#include "tutorial/steps/TutorialTriggers.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace game {

// One declared step: its entry action, the triggers that end it, and the
// conditions that send it on to another step at once.
template <class TState>
struct TutorialState {
    struct ConditionOfSkip {
        std::function<bool()> condition;
        TState state{};
    };

    TState stateType{};
    std::function<void()> action;
    TutorialTriggers subscribeList;
    std::vector<ConditionOfSkip> conditionsOfSkip;
};

// The machine of one tutorial's steps over the generic state machine. On
// entering a step it stops the previous step's triggers, saves the step as
// the record's "lastStep" (and asks for a save), runs the step's action and
// then starts the step's own triggers, so exactly the current step listens.
template <class TState>
class TutorialMachineBuilder {
public:
    TutorialMachineBuilder(TState noneState, engine::SignalBus& signalBus, TutorialData& data,
                           std::function<void()> requestSave = {})
        : signalBus_(&signalBus), data_(&data), state_(noneState), noneState_(noneState),
          requestSave_(std::move(requestSave)) {}

    // Declares a step; a later declaration of a step keeps its first triggers.
    TutorialMachineBuilder& AddStateWithEnter(TutorialState<TState> tutorialState) {
        subscribe_.try_emplace(tutorialState.stateType, tutorialState.subscribeList);
        auto shared = std::make_shared<TutorialState<TState>>(std::move(tutorialState));
        builder_.State(shared->stateType).Enter([this, shared](auto&) { EnterStep(*shared); }).End();
        return *this;
    }
    void Build() { root_ = builder_.Build(); }
    // Enters the step (again, when it is current).
    void ChangeState(TState state) { root_->ChangeState(state); }
    // Stops the current step's triggers and goes back to the none step for
    // bookkeeping.
    void Finish() {
        if (state_ == noneState_) return;
        StopTriggers(state_);
        state_ = noneState_;
    }
    TState Current() const { return state_; }
    // Whether the step's triggers listen now (tests).
    bool Listening(TState state) const {
        const auto found = subscribe_.find(state);
        if (found == subscribe_.end()) return false;
        for (const auto& trigger : found->second) {
            if (trigger->Subscribed()) return true;
        }
        return false;
    }

private:
    void EnterStep(const TutorialState<TState>& step) {
        if (state_ != noneState_) StopTriggers(state_);
        data_->lastStep = static_cast<int>(step.stateType);
        if (requestSave_) requestSave_();
        for (const auto& skip : step.conditionsOfSkip) {
            if (skip.condition && skip.condition()) {
                ChangeState(skip.state);
                return;
            }
        }
        state_ = step.stateType;
        if (step.action) step.action();
        // The action may have moved on to another step already.
        if (data_->lastStep != static_cast<int>(step.stateType) || state_ != step.stateType) return;
        const auto found = subscribe_.find(step.stateType);
        if (found == subscribe_.end()) return;
        for (const auto& trigger : found->second) trigger->Subscribe(*signalBus_);
    }
    void StopTriggers(TState state) {
        const auto found = subscribe_.find(state);
        if (found == subscribe_.end()) return;
        for (const auto& trigger : found->second) trigger->TryUnsubscribe(*signalBus_);
    }

    state_machine::StateMachineBuilder<TState> builder_;
    std::unique_ptr<state_machine::State<TState>> root_;
    engine::SignalBus* signalBus_;
    TutorialData* data_;
    TState state_;
    TState noneState_;
    std::function<void()> requestSave_;
    std::map<TState, TutorialTriggers> subscribe_;
};

}  // namespace game
