#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class DailyDealsShop;
class GameResourceService;

// The look of the daily deals panel in the shop's goods tab: the countdown
// on top, six cells in two rows (the good's picture and amount, the
// purchases left and the price button, or a sold-out stamp), and the two
// refresh buttons below. It redraws when the panel changes and every frame
// for the countdown.
class DailyDealsShopView final : public engine::ui::RectTransform {
public:
    explicit DailyDealsShopView(std::string name = "DailyDealsView") : engine::ui::RectTransform(std::move(name)) {}

    // Builds the view under the goods tab's area and wires its buttons.
    static DailyDealsShopView& Build(engine::Object& parent, DailyDealsShop& shop, GameResourceService& goods,
                                     const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct CellView {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> amount;
        engine::Handle<engine::ui::Text> left;
        engine::Handle<engine::ui::Button> buy;
        engine::Handle<engine::ui::Image> priceIcon;
        engine::Handle<engine::ui::Text> price;
        engine::Handle<engine::ui::Image> soldOut;
    };

    void Redraw();

    DailyDealsShop* shop_ = nullptr;
    GameResourceService* goods_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<CellView> cells_;
    engine::Handle<engine::ui::Text> countdown_;
    engine::Handle<engine::ui::Button> adRefresh_;
    std::vector<engine::Connection> connections_;
    bool dirty_ = true;
};

}  // namespace game
