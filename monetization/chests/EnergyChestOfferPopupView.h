#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Text;
}

namespace game {

class EnergyChestOfferPopup;
class GameSounds;

// The energy chest popup's look: the chest, the energy and crystal amounts
// with their icons, the line about the offer, the buy button with the
// store's price and the close button.
class EnergyChestOfferPopupView : public WindowView {
public:
    explicit EnergyChestOfferPopupView(std::string name = "EnergyChestOfferPopupView")
        : WindowView(std::move(name)) {}

    static EnergyChestOfferPopupView& Build(EnergyChestOfferPopup& popup, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    EnergyChestOfferPopup* popup_ = nullptr;
    engine::Handle<engine::ui::Text> energy_;
    engine::Handle<engine::ui::Text> crystals_;
    engine::Handle<engine::ui::Text> price_;
};

}  // namespace game
