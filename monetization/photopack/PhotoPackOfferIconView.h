#pragma once

#include "engine/core/Handle.h"
#include "shell/windows/view/WindowView.h"

#include <string>

namespace engine {
class Scene;
}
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
class PhotoPackOffer;
class PhotoPackOfferIcon;

// The photo pack's icon on the main screen, at the right under the top bar:
// a polaroid of the altar's goddess with the time left (m:ss) beneath. It
// shows while the icon's countdown runs; a tap opens the offer.
class PhotoPackOfferIconView : public WindowView {
public:
    explicit PhotoPackOfferIconView(std::string name = "PhotoPackOfferIconView")
        : WindowView(std::move(name)) {}

    static PhotoPackOfferIconView& Build(engine::Scene& scene, PhotoPackOfferIcon& icon, PhotoPackOffer& offer,
                                         const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds) { SetClickSounds(sounds); }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    engine::Handle<PhotoPackOfferIcon> icon_;
    engine::Handle<PhotoPackOffer> offer_;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Button> button_;
    engine::Handle<engine::ui::Image> picture_;
    engine::Handle<engine::ui::Text> time_;
    std::string shownGoddess_;
};

}  // namespace game
