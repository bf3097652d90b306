/*
 * Turns a progress share into a fill amount and a label, and spins an icon every frame
 * independently of progress.
 */
#include "shell/startup/RotateBar.h"

#include "engine/text/Format.h"

namespace game {

std::string RotateBar::ProgressText(float progress) {
    return engine::text::Format("{0:####}%", static_cast<double>(progress) * 100.0);
}

void RotateBar::UpdateProgress(float progress) {
    fill_ = progress;
    label_ = ProgressText(progress);
    if (engine::ui::Image* image = slider.Get()) image->SetFillAmount(progress);
    if (engine::ui::Text* text = progressText.Get()) text->SetText(label_);
}

void RotateBar::Update(const engine::FrameTime& time) {
    if (engine::Object* turning = spinner.Get()) {
        // Unscaled time keeps the spinner turning when game time is slowed or paused. A frame of
        // 0.02 seconds turns it by -3.6 degrees.
        turning->SetLocalRotation(turning->LocalRotation() + kSpinnerSpeed * static_cast<float>(time.unscaledDeltaTime));
    }
}

void LineBar::FillAmount(float value) {
    // The value is passed on as given, and without an image the call does nothing.
    if (engine::ui::Image* image = line.Get()) image->SetFillAmount(value);
}

}  // namespace game
