#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class AdditionalPurchaseLootPopup;
class LocalizeUi;
class LootInventoryWindow;

// One cell of a loot view: its frame, the piece's picture and its count.
struct LootCell {
    engine::Handle<engine::ui::Image> frame;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> count;
    // The loot's name under its picture.
    engine::Handle<LocalizeUi> name;
};

// The loot inventory's look: a panel with a grid of loot cells (icon and
// count, four to a line) or, when nothing is held, a sack and a line that
// says where loot comes from; two close buttons.
class LootInventoryView : public WindowView {
public:
    explicit LootInventoryView(std::string name = "LootInventoryView") : WindowView(std::move(name)) {}
    static LootInventoryView& Build(LootInventoryWindow& window, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    LootInventoryWindow* window_ = nullptr;
    std::vector<LootCell> cells_;
    engine::Handle<engine::Object> empty_;
};

// The missing-loot popup's look: the missing pieces with their counts and
// a buy button with the crystal price.
class AdditionalPurchaseLootView : public WindowView {
public:
    explicit AdditionalPurchaseLootView(std::string name = "AdditionalPurchaseLootView")
        : WindowView(std::move(name)) {}
    static AdditionalPurchaseLootView& Build(AdditionalPurchaseLootPopup& popup, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    AdditionalPurchaseLootPopup* popup_ = nullptr;
    std::vector<LootCell> cells_;
    engine::Handle<engine::ui::Text> price_;
};

}  // namespace game
