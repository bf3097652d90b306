#pragma once

#include "economy/level/ITutorialLaunchState.h"
#include "engine/core/Object.h"
#include "engine/signal/Event.h"
#include "shell/save/ISavedSection.h"
#include "shell/windows/queue/ITutorialLauncher.h"
#include "tutorial/launcher/ITutorial.h"
#include "tutorial/launcher/TutorialData.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class IClock;
}

namespace game {

class CounterService;
class SaveDataService;

// The one owner of the scripted tutorials. Tutorials register in a fixed
// order that is their priority; the popup queue's tick (every 0.1 s, not
// while the dialogue box is shown) starts the first one that can launch,
// and never two at once. It keeps every tutorial's saved record (the main
// save's "tutorialData") and answers whether one is completed or running.
//
// Each tutorial type and id is registered once per run, whatever the number
// of rooms that ask. The Tutorial busy counter is the launcher's: raised once
// when a tutorial launches, lowered once when it ends by any path. Completion
// and every step asks for the main save at once.
class TutorialLaunchService final : public engine::Object,
                                    public ISavedSection<std::vector<TutorialData>>,
                                    public ITutorialLauncher,
                                    public ITutorialLaunchState {
public:
    TutorialLaunchService() : engine::Object("TutorialLaunchService") {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the local clock (completion times), the busy counters and the
    // save service (none in some tests), and registers for the load order.
    void Construct(const engine::IClock& clock, CounterService* counters, SaveDataService* saveDataService);

    // ISavedSection: the saved list, none for a save without it.
    void Load(std::optional<std::vector<TutorialData>> section) override;
    const std::vector<TutorialData>& GetSectionData() const override;
    // True when the loaded save held no "tutorialData" (a new game, or a save
    // from before the tutorials).
    bool LoadedWithoutRecords() const { return loadedWithoutRecords_; }
    // A save from before the tutorials whose player is past the start: every
    // tutorial counts as completed (their records are made completed).
    void TreatAsPastTutorials(const std::vector<ETutorialType>& types);

    // Registers a tutorial, once per type and id; a completed one is not.
    void Add(ITutorialParams& tutorialParams);
    // The tick: starts the first registered tutorial that can launch.
    void UpdateServiceState() override;

    // Whether the tutorial of that type is completed; a type without a
    // record counts as completed (logged once), so no feature stays locked
    // behind a tutorial the game does not hold.
    bool IsCompleted(ETutorialType type) const;
    // Whether the tutorial of that id is completed; false without a record.
    bool IsCompleted(std::string_view tutorialId) const;
    std::int64_t GetCompleteTime(ETutorialType type) const;

    bool SomeTutorialIsLaunched() const override { return active_ != nullptr; }
    engine::Connection SubscribeFinished(std::function<void()> listener) override {
        return Finished.Subscribe(std::move(listener));
    }
    ITutorial* ActiveTutorial() const { return active_; }
    const std::deque<TutorialData>& Data() const { return data_; }
    // The registered tutorials, highest priority first.
    const std::vector<ITutorial*>& Registered() const { return tutorials_; }

    // Ends the running tutorial as its last step would ("tutor.end").
    void FinishCurrentTutorial();
    // Ends every registered tutorial ("tutor.all.end"). Asked before the
    // tutorials are registered, it is done as soon as they are (before any
    // can launch).
    void FinishAllTutorials();

    // Asks the main save to be written (a step or a completion).
    void RequestSave();
    // The local time now, in ticks.
    std::int64_t LocalNowTicks() const;
    // What the launcher switches on at every tick with no tutorial running:
    // spawning. Tutorials switch it off while they run.
    void SetSpawningSwitch(std::function<void(bool)> setSpawning) { setSpawning_ = std::move(setSpawning); }

    // Raised after the running tutorial ended (by its last step or "tutor.end").
    engine::Event<> Finished;

private:
    // The record of that type and id, made (at the end) when there is none.
    TutorialData& RecordFor(ETutorialType type, const std::string& id);
    const TutorialData* FindRecord(ETutorialType type, std::string_view id) const;
    const TutorialData* FindRecord(ETutorialType type) const;
    void Start(ITutorial& tutorial);
    void OnActiveFinished();
    void ReleaseActive();
    static std::string CounterSource(const ITutorial& tutorial);

    const engine::IClock* clock_ = nullptr;
    CounterService* counters_ = nullptr;
    SaveDataService* save_ = nullptr;
    std::deque<TutorialData> data_;
    mutable std::vector<TutorialData> section_;
    std::vector<ITutorial*> tutorials_;
    std::set<std::pair<int, std::string>> registered_;
    ITutorial* active_ = nullptr;
    engine::Connection activeFinished_;
    std::function<void(bool)> setSpawning_;
    bool loadedWithoutRecords_ = false;
    bool finishAllAsked_ = false;
    mutable std::set<int> missingLogged_;
};

}  // namespace game
