#pragma once

#include "engine/render/Sprite.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class WindowManager;

// The fast growth chest's purchase window: the pictures of the dolls in the
// chest, the crystals and the artifact level, and the store price.
class FastGrowthOfferPopup final : public Window<FastGrowthOfferPopup> {
public:
    static constexpr std::string_view ClassName = "FastGrowthOfferPopup";
    static constexpr int kDollImages = 3;

    void Construct(WindowManager& windowManager);

    void EnqueueShow();
    void Show();

    // One picture per doll slot; another number of pictures is logged
    // ("Incorrect quantity of sprites!") and changes nothing.
    void SetDollsSprites(const std::vector<engine::render::SpriteRef>& sprites);
    void SetPrice(std::string price);
    void SetWaiting(bool waiting);

    void OnBuyButton();
    void OnExitButton();

    const std::vector<engine::render::SpriteRef>& DollsImages() const { return dolls_; }
    const std::string& PriceText() const { return price_; }
    bool IsWaiting() const { return waiting_; }

    engine::Event<> BuyPressed;
    engine::Event<> Changed;

protected:
    void Deactivate(bool immediately) override;

private:
    WindowManager* windowManager_ = nullptr;
    std::vector<engine::render::SpriteRef> dolls_;
    std::string price_;
    bool waiting_ = false;
};

}  // namespace game
