#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}

namespace game {

class GameSounds;
class StarterChestOfferPopup;

// The starter chest popup's look: the artifact at its next level in rays,
// its level, the line about it, the buy button with the store price (a
// waiting caption while the store answers), and after the purchase the
// prize line and the accept button.
class StarterChestOfferPopupView : public WindowView {
public:
    explicit StarterChestOfferPopupView(std::string name = "StarterChestOfferPopupView") : WindowView(std::move(name)) {}

    static StarterChestOfferPopupView& Build(StarterChestOfferPopup& popup, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    StarterChestOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> artifact_;
    engine::Handle<engine::ui::Text> level_;
    engine::Handle<engine::ui::Text> info_;
    engine::Handle<engine::ui::Text> prizeInfo_;
    engine::Handle<engine::ui::Button> buy_;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Text> waiting_;
    engine::Handle<engine::ui::Button> accept_;
    engine::Handle<engine::ui::Button> close_;
};

}  // namespace game
