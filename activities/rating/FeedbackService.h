#pragma once

#include "activities/rating/FeedbackSaveData.h"
#include "activities/rating/StoreLink.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>

namespace engine::sdk {
class IUrlOpener;
}

namespace game {

class FeedbackPopup;
class SaveDataService;

// Where the rating prompt runs: the screen it measures and the store it
// links to. The desktop measures the game's portrait canvas, not its window.
struct FeedbackSettings {
    float screenWidth = 1080.0f;
    float screenHeight = 1920.0f;
    EStorePlatform platform = EStorePlatform::Android;
    StoreIds ids;
};

// The one-time rating prompt. Once the save is loaded, on a tall screen and
// while the prompt was never proposed, the first doll of level 7 or more
// (counted from 0) created in a run queues the prompt; that happens at most
// once a run. Five stars open the game's store page; any rating and the exit
// mark it proposed for good, and the main save is asked to keep that.
// State: the main save's section "feedbackData".
class FeedbackService : public engine::Object, public ISavedSection<FeedbackSaveData> {
public:
    static constexpr int NUM_STARS_FOR_GOOD_RATE = 5;
    static constexpr int UNIT_LEVEL_FOR_CALL_FEEDBACK = 7;
    static constexpr double ASPECT_RATIO_FOR_INITIALIZE_SERVICE = 1.65;

    FeedbackService();

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus (the dolls created), the save service (the
    // section, the load's end, the save asked for), the popup, the address
    // opener and the settings; each but the bus may be missing.
    void Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService, FeedbackPopup* popup,
                   engine::sdk::IUrlOpener* urlOpener, const FeedbackSettings* settings);

    // ISavedSection: the saved flag (none for a new game).
    void Load(std::optional<FeedbackSaveData> section) override;
    const FeedbackSaveData& GetSectionData() const override { return data_; }
    const FeedbackSaveData& GetData() const { return data_; }

    // Runs the prompt's start as the end of the save load does: on a tall
    // screen and while not proposed, it starts waiting for a doll.
    void Begin();
    // The rating: opens the store page for five stars, then marks the prompt
    // proposed and closes the popup.
    void GoToStoreForFeedback(int stars);
    // Marks the prompt proposed for good and asks for the main save.
    void SetProposed();

    // True while the prompt waits for a doll of its level.
    bool IsWaiting() const { return waiting_; }
    // True once the prompt was queued in this run.
    bool WasQueued() const { return queued_; }
    // The store address the five-star rating opens, or none.
    std::optional<std::string> StoreLink() const { return BuildStoreLink(settings_.platform, settings_.ids); }

protected:
    void OnDestroy() override;

private:
    void UnitCreated(int level);

    engine::SignalBus* bus_ = nullptr;
    SaveDataService* save_ = nullptr;
    FeedbackPopup* popup_ = nullptr;
    engine::sdk::IUrlOpener* urlOpener_ = nullptr;
    FeedbackSettings settings_;
    FeedbackSaveData data_;
    bool begun_ = false;
    bool waiting_ = false;
    bool queued_ = false;
    engine::Connection unitCreated_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
