#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <array>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class AdditionalPurchaseResourcesPopup;
class GameResourceService;
class RitualGoodPresenter;

// The missing-goods popup's look: a tile with its name for each good sold,
// the Buy button with the crystal price, and the close button. It follows
// the popup every frame while it is open.
class AdditionalPurchaseResourcesPopupView : public WindowView {
public:
    explicit AdditionalPurchaseResourcesPopupView(std::string name = "AdditionalPurchaseResourcesPopupView")
        : WindowView(std::move(name)) {}

    static AdditionalPurchaseResourcesPopupView& Build(AdditionalPurchaseResourcesPopup& popup,
                                                       const GameResourceService& goods,
                                                       const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    static constexpr int kTiles = 3;

    AdditionalPurchaseResourcesPopup* popup_ = nullptr;
    const GameResourceService* goods_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::array<engine::Handle<RitualGoodPresenter>, kTiles> tiles_;
    std::array<engine::Handle<engine::ui::Text>, kTiles> names_;
    engine::Handle<engine::ui::Text> price_;
    std::size_t shownCount_ = 0;
};

}  // namespace game
