#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// The loading screen's progress display: an image whose fill amount shows
// the progress from 0 to 1 and a label with the percentage, and a spinner
// that turns while loading goes on.
class RotateBar : public engine::ui::RectTransform {
public:
    // Degrees per second the spinner turns.
    static constexpr float kSpinnerSpeed = -180.0f;

    explicit RotateBar(std::string name = "RotateBar") : engine::ui::RectTransform(std::move(name)) {}

    // Scene references.
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<engine::ui::Image> slider;
    engine::Handle<engine::Object> spinner;

    // Shows a progress: the fill amount becomes it and the label reads
    // "{0:####}%" of it times 100, so 0 shows "%" and 0.5 shows "50%".
    void UpdateProgress(float progress);

    // The values last shown, also without a label or an image.
    float FillAmount() const { return fill_; }
    const std::string& Label() const { return label_; }

    // The label's text for a progress.
    static std::string ProgressText(float progress);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    float fill_ = 0.0f;
    std::string label_;
};

// A plain fill bar: empty when it is created, filled by FillAmount.
class LineBar : public engine::Object {
public:
    explicit LineBar(std::string name = "LineBar") : engine::Object(std::move(name)) {}

    engine::Handle<engine::ui::Image> line;

    // Sets the fill amount.
    void FillAmount(float value);

protected:
    void Awake() override { FillAmount(0.0f); }
};

}  // namespace game
