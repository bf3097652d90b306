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

class DollOfferPopup;
class GameSounds;

// The doll offer popup's look: the boxed doll's picture with its level, the
// line about the level, the watch button ("Watch", with the ad icon while
// ads are on), the button that stands in while no ad is loaded ("Loading")
// and the close button ("Close").
class DollOfferPopupView : public WindowView {
public:
    explicit DollOfferPopupView(std::string name = "DollOfferPopupView") : WindowView(std::move(name)) {}

    static DollOfferPopupView& Build(DollOfferPopup& popup, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Redraw();

    DollOfferPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> picture_;
    engine::Handle<engine::ui::Text> level_;
    engine::Handle<engine::ui::Text> info_;
    engine::Handle<engine::ui::Button> watch_;
    engine::Handle<engine::ui::Image> adIcon_;
    engine::Handle<engine::ui::Text> watchCaption_;
    engine::Handle<engine::ui::Text> openCaption_;
    engine::Handle<engine::ui::Button> loading_;
};

}  // namespace game
