#pragma once

#include "engine/core/Handle.h"
#include "monetization/royal/RoyalOfferBundle.h"
#include "shell/windows/view/WindowView.h"

#include <array>

namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Image;
class Text;
}

namespace game {

class GameSounds;
class ResourceDatabase;
class RoyalOfferPopup;

// The royal popup's look: the goddess's picture in golden rays, the
// headline with her name, the five dolls with their levels, the line of
// what else comes with them, the buy button with the store's price ("Buy")
// and the close button ("Close").
class RoyalOfferPopupView : public WindowView {
public:
    explicit RoyalOfferPopupView(std::string name = "RoyalOfferPopupView") : WindowView(std::move(name)) {}

    static RoyalOfferPopupView& Build(RoyalOfferPopup& popup, const engine::art::SpriteLibrary* art,
                                      const ResourceDatabase* resources);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    // The texts, every frame (they follow the language).
    void Redraw();
    // The goddess and the dolls, when the bundle changes.
    void RedrawPictures();

    RoyalOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<engine::ui::Image> goddess_;
    engine::Handle<engine::ui::Text> headline_;
    engine::Handle<engine::ui::Text> price_;
    std::array<engine::Handle<engine::ui::Image>, royal_bundle::kNumberOfUnits> dolls_;
    std::array<engine::Handle<engine::ui::Text>, royal_bundle::kNumberOfUnits> levels_;
};

}  // namespace game
