/*
 * Keeps the state behind the rating popup: the star statuses, the number chosen and a timer for
 * the opening sparkles. Activate resets all of it and starts the timer, Update advances the timer
 * until the stars fade in, and the click methods change the choice or raise an event. Nothing is
 * drawn here; a change in what shows ends in Changed, which tells a view to read the state again.
 * Construct has to run before EnqueueShow, which does nothing without the window manager.
 */
#include "activities/rating/FeedbackPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>
#include <string>

namespace game {

// The cast happens only after the number has matched an enumerator: 2 becomes GOLD, while 3 leaves
// star as it was.
bool SetFeedbackStarStatus(EFeedbackStarStatus& star, int status) {
    switch (status) {
        case static_cast<int>(EFeedbackStarStatus::DISABLE):
        case static_cast<int>(EFeedbackStarStatus::FADE):
        case static_cast<int>(EFeedbackStarStatus::GOLD):
            star = static_cast<EFeedbackStarStatus>(status);
            return true;
        default:
            engine::log::Error("Incorrect new status: \"" + std::to_string(status) + "\"");
            return false;
    }
}

void FeedbackPopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windows_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

bool FeedbackPopup::IsOpen() const { return ShopWindowSupport::IsOpen(*this); }

void FeedbackPopup::EnqueueShow() {
    if (IsOpen() || windows_ == nullptr) return;
    windows_->EnqueueWindow(ClassName, [this] { Show(); });
}

void FeedbackPopup::Show() {
    // Tested again although EnqueueShow tests it too, because the queue may run this later, when
    // the popup has already been opened directly.
    if (IsOpen()) return;
    Play(GameSounds::PopupOpen);
    ShopWindowSupport::ShowNow(windows_, ClassName);
}

void FeedbackPopup::ClosePopup() {
    if (IsOpen()) Close(true);
}

void FeedbackPopup::Activate(bool immediately) {
    // Opening: nothing chosen yet, the sparkles start again from the first star.
    selected_ = 0;
    rateEnabled_ = false;
    SetAll(EFeedbackStarStatus::DISABLE);
    routineRunning_ = true;
    routineTime_ = 0.0;
    sparkles_ = 1;
    Window::Activate(immediately);
    Changed.Invoke();
}

void FeedbackPopup::Deactivate(bool immediately) {
    routineRunning_ = false;
    SetAll(EFeedbackStarStatus::DISABLE);
    Window::Deactivate(immediately);
    Changed.Invoke();
}

void FeedbackPopup::Update(const engine::FrameTime& time) {
    if (!routineRunning_) return;
    routineTime_ += time.unscaledDeltaTime;
    const int count = static_cast<int>(kFeedbackStarCount);
    // The sparkle of star i starts at i * kTimeBetweenStarsSpawn; the last
    // waits its gap, then kTimeForEnableStars, before the stars show.
    const int started = std::min(count, 1 + static_cast<int>(routineTime_ / kTimeBetweenStarsSpawn));
    // Limits Changed to the frames where the count moves: at 1.2 seconds started is 1 + 2 = 3, and
    // it stays 3 until 1.5 seconds makes it 4.
    bool changed = started != sparkles_;
    sparkles_ = started;
    // For five stars this is 5 * 0.5 + 1.5 = 4 seconds after opening.
    if (routineTime_ >= count * kTimeBetweenStarsSpawn + kTimeForEnableStars) {
        routineRunning_ = false;
        SetAll(EFeedbackStarStatus::FADE);
        // StarClick does not wait for the sparkles, so a choice may already exist here; without
        // this loop the fill above would wipe its gold.
        for (int i = 0; i < selected_; ++i) stars_[static_cast<std::size_t>(i)] = EFeedbackStarStatus::GOLD;
        changed = true;
    }
    if (changed) Changed.Invoke();
}

void FeedbackPopup::StarClick(int number) {
    if (!IsOpen() || number < 1 || number > static_cast<int>(kFeedbackStarCount)) return;
    selected_ = number;
    rateEnabled_ = true;
    SetAll(EFeedbackStarStatus::FADE);
    for (int i = 0; i < number; ++i) stars_[static_cast<std::size_t>(i)] = EFeedbackStarStatus::GOLD;
    Changed.Invoke();
}

void FeedbackPopup::RateClick() {
    if (!IsOpen()) return;
    if (!rateEnabled_) {
        Play(GameSounds::Denied);
        return;
    }
    // The number is 1 to 5 here, since rateEnabled_ becomes true only in StarClick, after a valid
    // choice. The popup does not close itself; that is left to the subscriber.
    OnRate.Invoke(selected_);
}

void FeedbackPopup::ExitClick() {
    if (IsOpen()) OnExit.Invoke();
}

void FeedbackPopup::SetAll(EFeedbackStarStatus status) { stars_.fill(status); }

void FeedbackPopup::Play(std::string_view sound) { ShopWindowSupport::Play(sounds_, sound, this); }

}  // namespace game
