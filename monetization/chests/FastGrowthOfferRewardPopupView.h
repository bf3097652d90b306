#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}

namespace game {

class FastGrowthOfferRewardPopup;
class GameSounds;

// The fast growth reward window's look: the rewards as face-down cards in
// two rows, turned over by the next-reward button with a burst of light on
// the card, the counter of the cards left, and the collect button once all
// are shown.
class FastGrowthOfferRewardPopupView : public WindowView {
public:
    static constexpr int kSlots = 5;
    static constexpr float kBurstSeconds = 0.6f;

    explicit FastGrowthOfferRewardPopupView(std::string name = "FastGrowthOfferRewardPopupView")
        : WindowView(std::move(name)) {}

    static FastGrowthOfferRewardPopupView& Build(FastGrowthOfferRewardPopup& popup,
                                                 const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Slot {
        engine::Handle<engine::ui::Image> tile;
        engine::Handle<engine::ui::Image> back;
        engine::Handle<engine::ui::Image> content;
        engine::Handle<engine::ui::Text> upperText;
    };

    void Redraw();
    void Burst(int index);

    FastGrowthOfferRewardPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<Slot> slots_;
    engine::Handle<engine::ui::Image> burst_;
    float burstLeft_ = 0.0f;
    engine::Handle<engine::ui::Text> counter_;
    engine::Handle<engine::ui::Button> next_;
    engine::Handle<engine::ui::Button> collect_;
};

}  // namespace game
