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

class FastGrowthOfferPopup;
class GameSounds;

// The fast growth chest's purchase window: three doll tiles, a tile with the
// crystals and one with an artifact level, and the buy button with the
// store price.
class FastGrowthOfferPopupView : public WindowView {
public:
    explicit FastGrowthOfferPopupView(std::string name = "FastGrowthOfferPopupView") : WindowView(std::move(name)) {}

    static FastGrowthOfferPopupView& Build(FastGrowthOfferPopup& popup, const engine::art::SpriteLibrary* art,
                                           int crystals);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    FastGrowthOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<engine::Handle<engine::ui::Image>> dolls_;
    engine::Handle<engine::ui::Button> buy_;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Text> waiting_;
};

}  // namespace game
