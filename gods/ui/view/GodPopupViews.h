#pragma once

#include "shell/windows/view/WindowView.h"

#include <functional>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class BuyMetaSkillPopup;
class CharacterCardLockedPopup;
class InfluenceLostPopup;
class NewGodnessPopup;
class NoCellForBlessingPopup;
class ResourceDatabase;
class YouWillLoseSomeOfYourDollsMessagePopup;

// The looks of the small god windows: the buy-skill popup, the warning
// before a god reset, the new goddess, the lost influence, the locked card
// and the field with no cell left to bless. Each is a canvas under its
// window that redraws from the window.
class GodPopupView : public WindowView {
public:
    explicit GodPopupView(std::string name = "GodPopupView") : WindowView(std::move(name)) {}

    static GodPopupView& Build(BuyMetaSkillPopup& popup, const engine::art::SpriteLibrary* art,
                               const ResourceDatabase* resources);
    static GodPopupView& Build(YouWillLoseSomeOfYourDollsMessagePopup& popup, const engine::art::SpriteLibrary* art);
    static GodPopupView& Build(NewGodnessPopup& popup, const engine::art::SpriteLibrary* art);
    static GodPopupView& Build(InfluenceLostPopup& popup, const engine::art::SpriteLibrary* art,
                               const ResourceDatabase* resources);
    static GodPopupView& Build(CharacterCardLockedPopup& popup, const engine::art::SpriteLibrary* art);
    static GodPopupView& Build(NoCellForBlessingPopup& popup, const engine::art::SpriteLibrary* art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    // Redraws the popup's changing parts, every frame while it is shown.
    std::function<void(float)> redraw_;
};

}  // namespace game
