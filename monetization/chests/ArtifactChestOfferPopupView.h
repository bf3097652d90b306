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

class ArtifactChestOfferPopup;
class GameSounds;

// The artifact chest popup's look: the premium artifact with its effects two
// levels on, a tile with the doll (hidden when there is none) and one with
// the energy, and the buy button with the store price.
class ArtifactChestOfferPopupView : public WindowView {
public:
    explicit ArtifactChestOfferPopupView(std::string name = "ArtifactChestOfferPopupView")
        : WindowView(std::move(name)) {}

    static ArtifactChestOfferPopupView& Build(ArtifactChestOfferPopup& popup, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

private:
    void Redraw();

    ArtifactChestOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> artifact_;
    engine::Handle<engine::ui::Image> dollTile_;
    engine::Handle<engine::ui::Image> doll_;
    engine::Handle<engine::ui::Text> energy_;
    engine::Handle<engine::ui::Text> description_;
    engine::Handle<engine::ui::Button> buy_;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Text> waiting_;
};

}  // namespace game
