#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class AdditionalPurchaseLootPopup;
class LootInventoryWindow;

// The loot inventory's look: a panel with a grid of loot cells (icon and
// count, four to a line) or, when nothing is held, a sack and a line that
// says where loot comes from; two close buttons.
class LootInventoryView : public engine::ui::Canvas {
public:
    explicit LootInventoryView(std::string name = "LootInventoryView") : engine::ui::Canvas(std::move(name)) {}
    static LootInventoryView& Build(LootInventoryWindow& window, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Cell {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> count;
    };
    LootInventoryWindow* window_ = nullptr;
    std::vector<Cell> cells_;
    engine::Handle<engine::Object> empty_;
    std::vector<engine::Connection> connections_;
};

// The missing-loot popup's look: the missing pieces with their counts and
// a buy button with the crystal price.
class AdditionalPurchaseLootView : public engine::ui::Canvas {
public:
    explicit AdditionalPurchaseLootView(std::string name = "AdditionalPurchaseLootView")
        : engine::ui::Canvas(std::move(name)) {}
    static AdditionalPurchaseLootView& Build(AdditionalPurchaseLootPopup& popup, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Cell {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> count;
    };
    AdditionalPurchaseLootPopup* popup_ = nullptr;
    std::vector<Cell> cells_;
    engine::Handle<engine::ui::Text> price_;
    std::vector<engine::Connection> connections_;
};

}  // namespace game
