/*
 * Decides when the rating prompt appears and what its answers lead to. Construct connects the
 * popup's events and registers the save section; the end of the save load calls Begin, which
 * listens for created units only while the prompt is still due. The first unit of a high enough
 * level queues the popup, and a rating or an exit ends in SetProposed. The flags begun_, waiting_
 * and queued_ last for the run, while data_ is what goes into the save.
 */
#include "activities/rating/FeedbackService.h"

#include "activities/rating/FeedbackPopup.h"
#include "engine/log/Log.h"
#include "engine/sdk/url/IUrlOpener.h"
#include "field/signals/RoomSignals.h"
#include "shell/save/SaveDataService.h"

#include <cmath>

namespace game {

FeedbackService::FeedbackService() : engine::Object("FeedbackService") {}

void FeedbackService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void FeedbackService::Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService, FeedbackPopup* popup,
                                engine::sdk::IUrlOpener* urlOpener, const FeedbackSettings* settings) {
    bus_ = &signalBus;
    save_ = saveDataService;
    popup_ = popup;
    urlOpener_ = urlOpener;
    // Copied, so the caller's settings need not outlive this call; null keeps the defaults, 1080
    // by 1920 on Android.
    if (settings != nullptr) settings_ = *settings;
    if (popup != nullptr) {
        connections_ += popup->OnRate.Subscribe([this](int stars) { GoToStoreForFeedback(stars); });
        connections_ += popup->OnExit.Subscribe([this] {
            SetProposed();
            if (popup_ != nullptr) popup_->ClosePopup();
        });
    }
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::FeedbackService, *this);
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { Begin(); });
    }
}

void FeedbackService::OnDestroy() {
    unitCreated_.Disconnect();
    connections_.DisconnectAll();
}

void FeedbackService::Load(std::optional<FeedbackSaveData> section) { data_ = section.value_or(FeedbackSaveData{}); }

void FeedbackService::Begin() {
    if (begun_) return;
    // Set before the checks below, so a later load in the same run starts no second wait, even if
    // this one was turned down.
    begun_ = true;
    const float width = settings_.screenWidth;
    const float height = settings_.screenHeight;
    // Rules out zero, negative and non-finite sizes before the division. The default 1920 / 1080
    // is about 1.78 and passes the limit of 1.65, while 1024 / 768 is about 1.33 and does not.
    const bool measurable = std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
    if (!measurable || static_cast<double>(height) / width < ASPECT_RATIO_FOR_INITIALIZE_SERVICE) return;
    if (data_.isAlreadyProposed || bus_ == nullptr) return;
    waiting_ = true;
    unitCreated_ = bus_->Subscribe<UnitCreatedSignal>([this](const UnitCreatedSignal& s) { UnitCreated(s.Value().level); });
}

void FeedbackService::UnitCreated(int level) {
    if (!waiting_ || data_.isAlreadyProposed || queued_ || level < UNIT_LEVEL_FOR_CALL_FEEDBACK) return;
    // Once a run: a prompt closed without an answer comes back next start.
    queued_ = true;
    waiting_ = false;
    unitCreated_.Disconnect();
    if (popup_ != nullptr) popup_->EnqueueShow();
}

void FeedbackService::GoToStoreForFeedback(int stars) {
    // Ratings of 1 to 4 skip the store but are recorded all the same, and so is a 5 for which no
    // link can be built.
    if (stars == NUM_STARS_FOR_GOOD_RATE) {
        if (const std::optional<std::string> link = StoreLink()) {
            if (urlOpener_ != nullptr) urlOpener_->OpenUrl(*link);
        }
    }
    SetProposed();
    if (popup_ != nullptr) popup_->ClosePopup();
}

void FeedbackService::SetProposed() {
    waiting_ = false;
    unitCreated_.Disconnect();
    if (data_.isAlreadyProposed) return;
    // Set before the save is requested, so that a save taken at once already holds it.
    data_.isAlreadyProposed = true;
    if (save_ != nullptr) save_->CallSaveData();
}

}  // namespace game
