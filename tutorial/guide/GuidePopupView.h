#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <array>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GuidePopup;
class LocalizeUi;
class ResourceDatabase;

// The guide's look: a tall panel with up to three page cards, each a picture
// and its text, fading in from the top; the next button and the close icon.
class GuidePopupView : public WindowView {
public:
    explicit GuidePopupView(std::string name = "GuidePopupView") : WindowView(std::move(name)) {}

    static GuidePopupView& Build(GuidePopup& popup, const ResourceDatabase* resources,
                                 const engine::art::SpriteLibrary& art);

private:
    struct PageSlot {
        engine::Handle<engine::ui::Image> card;
        engine::Handle<engine::ui::Image> picture;
        engine::Handle<engine::ui::Text> text;
        engine::Handle<LocalizeUi> localized;
    };
    void Refill();
    void Fade();

    GuidePopup* popup_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::array<PageSlot, 3> slots_;
    engine::Handle<LocalizeUi> title_;
    engine::Handle<engine::ui::Button> close_;
    std::vector<std::string> shown_;
};

}  // namespace game
