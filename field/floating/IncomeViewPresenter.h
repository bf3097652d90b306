#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/random/Random.h"
#include "engine/signal/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/floating/IncomeViewRecords.h"

namespace game {

// One floating text with an optional icon: it appears at a point, drifts a
// little sideways, rises and fades out over its life time, then switches
// itself off and reports that it is done. It animates itself each frame,
// so that starting one allocates nothing.
class IncomeViewPresenter : public engine::ui::CanvasGroup {
public:
    // The text sent before a first use.
    static constexpr const char* kInitialText = "<color=#FFD925>0";

    explicit IncomeViewPresenter(std::string name = "IncomeView");

    // Seconds from appearing to vanishing.
    float lifeTime = 1.0f;
    // How far it rises, in canvas pixels.
    float distance = 300.0f;
    // How far it may start to either side of its point, in canvas pixels.
    float range = 80.0f;
    // The icon of each kind; a kind without one shows no icon.
    std::vector<IncomeViewSprite> sprites;

    // Builds the text and the icon; the random source draws the sideways drift.
    void Build(engine::IRandom& random);
    // Starts the text: places it, picks its icon, sets its text and material
    // and plays its rise.
    void Init(const IncomeViewPresenterParams& params);

    // Raised when the fade has ended and the text switched itself off.
    engine::Event<IncomeViewPresenter&> OnIncomeAnimationComplete;

    // Whether it is rising now.
    bool IsPlaying() const { return playing_; }
    // Its text and its icon.
    engine::ui::Text* InfoText() const { return infoText_.Get(); }
    engine::ui::Image* Icon() const { return icon_.Get(); }
    // Where the rise started, in canvas pixels.
    engine::Vec2 StartPosition() const { return start_; }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Finish();

    engine::IRandom* random_ = nullptr;
    engine::Handle<engine::ui::Text> infoText_;
    engine::Handle<engine::ui::Image> icon_;
    engine::render::MaterialRef baseMaterial_;
    engine::Vec2 start_{};
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace game
