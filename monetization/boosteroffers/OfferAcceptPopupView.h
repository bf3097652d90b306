#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class OfferAcceptPopup;
class ResourceDatabase;

// The accept popup's look: the booster's picture on a glow, what it does,
// the speech bubble with its time, the ad button, the crystal button with
// the price and the close button. A child of the window; redraws when the
// popup changes and when the language does.
class OfferAcceptPopupView : public engine::ui::Canvas {
public:
    explicit OfferAcceptPopupView(std::string name = "OfferAcceptPopupView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the view under the window and wires its buttons to it.
    static OfferAcceptPopupView& Build(OfferAcceptPopup& popup, const engine::art::SpriteLibrary* art,
                                       const ResourceDatabase* resources);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Redraw();

    OfferAcceptPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Image> icon_;
    engine::Handle<engine::ui::Text> description_;
    engine::Handle<engine::ui::Text> bubble_;
    engine::Handle<engine::ui::Button> ad_;
    engine::Handle<engine::ui::Text> adCaption_;
    engine::Handle<engine::ui::Text> price_;
    std::vector<engine::Connection> connections_;
    std::string language_;
    bool dirty_ = true;
};

}  // namespace game
