#pragma once

#include "engine/render/Sprite.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class WindowManager;

// The artifact chest's popup: the doll one level above the highest unlocked
// one (no tile when the chain has none), the energy, the premium artifact's
// effects two levels on, and the store price on the buy button.
class ArtifactChestOfferPopup final : public Window<ArtifactChestOfferPopup> {
public:
    static constexpr std::string_view ClassName = "ArtifactChestOfferPopup";

    void Construct(WindowManager& windowManager);

    void EnqueueShow();
    void Show();

    // What the offer shows; no doll picture when there is no doll to give.
    void SetOffer(engine::render::SpriteRef artifact, std::optional<engine::render::SpriteRef> doll, int energy,
                  std::string description, std::string price);
    void SetWaiting(bool waiting);

    void OnBuyButton();
    void OnExitButton();

    const engine::render::SpriteRef& ArtifactImage() const { return artifact_; }
    const std::optional<engine::render::SpriteRef>& NextUnitSprite() const { return doll_; }
    // "x" followed by the energy.
    const std::string& EnergyValue() const { return energy_; }
    const std::string& ArtifactDescription() const { return description_; }
    const std::string& PriceText() const { return price_; }
    bool IsWaiting() const { return waiting_; }

    engine::Event<> BuyPressed;
    engine::Event<> Changed;

protected:
    void Deactivate(bool immediately) override;

private:
    WindowManager* windowManager_ = nullptr;
    engine::render::SpriteRef artifact_;
    std::optional<engine::render::SpriteRef> doll_;
    std::string energy_;
    std::string description_;
    std::string price_;
    bool waiting_ = false;
};

}  // namespace game
