#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Image.h"
#include "shell/windows/view/WindowView.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class AltarGuidePopup;
class LocalizeUi;

// The guide's look: a panel with the page's picture and text, a dot per
// page, the next button and the close button. It redraws when the page turns.
class AltarGuidePopupView : public WindowView {
public:
    explicit AltarGuidePopupView(std::string name = "AltarGuidePopupView") : WindowView(std::move(name)) {}

    static AltarGuidePopupView& Build(AltarGuidePopup& popup, const engine::art::SpriteLibrary& art);

private:
    static constexpr int kDots = 3;
    void Redraw();

    AltarGuidePopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> picture_;
    engine::Handle<LocalizeUi> text_;
    std::vector<engine::Handle<engine::ui::Image>> dots_;
};

}  // namespace game
