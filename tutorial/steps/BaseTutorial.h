#pragma once

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/signal/Event.h"
#include "tutorial/launcher/ITutorial.h"
#include "tutorial/steps/TutorialMachineBuilder.h"

#include <memory>
#include <string>

namespace game {

class TutorialLaunchService;

// The frame of every tutorial: its saved record, its data, the machine of
// its steps (made anew at each initialisation) and its finished event.
// TState is the step enumeration, whose value 0 is the none step.
template <class TState, class TParamsData>
class BaseTutorial : public engine::Object, public ITutorial {
public:
    using Object::Object;

    // Takes the record (kept by the launcher), the data and the launcher
    // (completion times and saves), then declares the steps.
    void Initialize(TutorialData& data, TParamsData paramsData, TutorialLaunchService* launcher) {
        data_ = &data;
        params_ = std::move(paramsData);
        launcher_ = launcher;
        InitStateMachine();
    }
    // Completed, the current step's triggers stopped, and tidied up; no
    // finished event.
    void ForceFinish() override {
        MarkAsCompleted();
        if (builder_) builder_->Finish();
        Finish();
    }
    engine::Connection SubscribeFinished(std::function<void()> listener) override {
        return finished_.Subscribe(std::move(listener));
    }
    const TutorialData* Record() const { return data_; }
    bool Initialized() const { return data_ != nullptr; }
    TutorialMachineBuilder<TState>* Machine() const { return builder_.get(); }

protected:
    // Restores what Launch and the steps blocked or showed, after a forced end.
    virtual void Finish() = 0;
    // Declares the steps with NewMachine and AddStateWithEnter.
    virtual void InitStateMachine() = 0;

    TutorialMachineBuilder<TState>& NewMachine(engine::SignalBus& signalBus);
    void MarkAsCompleted();
    void InvokeFinished() { finished_.Invoke(); }
    int LastStep() const { return data_ != nullptr ? data_->lastStep : 0; }
    // The none step's action.
    static void LogNoneState() { engine::log::Error("State machine it should not get here!"); }

    TutorialData* data_ = nullptr;
    TParamsData params_{};
    TutorialLaunchService* launcher_ = nullptr;
    std::unique_ptr<TutorialMachineBuilder<TState>> builder_;

private:
    engine::Event<> finished_;
};

}  // namespace game

#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

template <class TState, class TParamsData>
TutorialMachineBuilder<TState>& BaseTutorial<TState, TParamsData>::NewMachine(engine::SignalBus& signalBus) {
    TutorialLaunchService* launcher = launcher_;
    builder_ = std::make_unique<TutorialMachineBuilder<TState>>(TState{}, signalBus, *data_, [launcher] {
        if (launcher != nullptr) launcher->RequestSave();
    });
    return *builder_;
}

template <class TState, class TParamsData>
void BaseTutorial<TState, TParamsData>::MarkAsCompleted() {
    if (data_ == nullptr) return;
    data_->MarkAsCompleted(launcher_ != nullptr ? launcher_->LocalNowTicks() : 1);
    if (launcher_ != nullptr) launcher_->RequestSave();
}

}  // namespace game
