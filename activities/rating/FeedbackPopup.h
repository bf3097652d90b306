#pragma once

#include "activities/rating/FeedbackStar.h"
#include "engine/signal/Event.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string_view>

namespace game {

// The rating prompt's window: five stars that light up one after another
// when it opens, a rate button that can be pressed once a star is chosen,
// and an exit. It answers through OnRate (the stars chosen) and OnExit; the
// rating service decides what they do.
class FeedbackPopup : public Window<FeedbackPopup> {
public:
    static constexpr std::string_view ClassName = "FeedbackPopup";

    // Seconds between the sparkles of two stars, and from the last sparkle
    // to the stars becoming selectable.
    static constexpr double kTimeBetweenStarsSpawn = 0.5;
    static constexpr double kTimeForEnableStars = 1.5;

    void Construct(WindowManager& windowManager, GameSounds* sounds);

    // Puts the popup into the popup queue under its id; nothing while it is open.
    void EnqueueShow();
    // Shows the popup at once unless it is open.
    void Show();
    // Closes the popup when it is open.
    void ClosePopup();

    // A star was pressed (its number, 1 to 5): it and the stars before it turn
    // gold, the rest fade, and the rate button can be pressed. Other numbers
    // are ignored.
    void StarClick(int number);
    // The rate button: raises OnRate with the stars chosen; refused (a denial
    // sound) before a star is chosen.
    void RateClick();
    // The exit button: raises OnExit.
    void ExitClick();

    const FeedbackStars& Stars() const { return stars_; }
    int SelectedStars() const { return selected_; }
    bool RateEnabled() const { return rateEnabled_; }
    // How many stars' sparkles have started since the popup opened (0 to 5),
    // and whether they still show.
    int SparklesStarted() const { return sparkles_; }
    bool SparklesShown() const { return routineRunning_; }
    bool IsOpen() const;

    engine::Event<int> OnRate;
    engine::Event<> OnExit;
    // Any change of what the popup shows.
    engine::Event<> Changed;

protected:
    void Update(const engine::FrameTime& time) override;
    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

private:
    void SetAll(EFeedbackStarStatus status);
    void Play(std::string_view sound);

    WindowManager* windows_ = nullptr;
    GameSounds* sounds_ = nullptr;
    FeedbackStars stars_{};
    int selected_ = 0;
    bool rateEnabled_ = false;
    bool routineRunning_ = false;
    int sparkles_ = 0;
    double routineTime_ = 0.0;
};

}  // namespace game
