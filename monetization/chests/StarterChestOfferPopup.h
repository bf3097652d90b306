#pragma once

#include "engine/render/Sprite.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>

namespace game {

class WindowManager;

// The starter chest's popup: the artifact as it looks at its next level, the
// store price on the buy button and, once bought, the prize with its accept
// button. It only shows: the purchase is granted at its completion, whether
// the popup is open or not.
class StarterChestOfferPopup final : public Window<StarterChestOfferPopup> {
public:
    static constexpr std::string_view ClassName = "StarterChestOfferPopup";

    void Construct(WindowManager& windowManager);

    // Queues the popup in the popup queue; Show opens it at once unless open.
    void EnqueueShow();
    void Show();

    // What the offer shows: the artifact's next-level picture, its level
    // after the purchase and the store price (empty while the store has none).
    void SetOffer(engine::render::SpriteRef artifact, int nextLevel, std::string price);
    // The purchase was granted: the popup shows the prize until accepted.
    void PresentPrize();
    // The store is asked: the buy button waits.
    void SetWaiting(bool waiting);

    void OnBuyButton();
    void OnAcceptButton();
    void OnExitButton();

    const engine::render::SpriteRef& ArtifactImage() const { return artifact_; }
    int NextLevel() const { return nextLevel_; }
    const std::string& PriceText() const { return price_; }
    bool IsPrizeShown() const { return prize_; }
    bool IsWaiting() const { return waiting_; }

    // The buy button was pressed.
    engine::Event<> BuyPressed;
    // Any change of what the popup shows.
    engine::Event<> Changed;

protected:
    void Deactivate(bool immediately) override;

private:
    WindowManager* windowManager_ = nullptr;
    engine::render::SpriteRef artifact_;
    int nextLevel_ = 0;
    std::string price_;
    bool prize_ = false;
    bool waiting_ = false;
};

}  // namespace game
