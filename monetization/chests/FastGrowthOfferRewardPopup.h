#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/render/Sprite.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class WindowManager;

// One reward of the fast growth chest as the reward window shows it.
struct FastGrowthItem {
    enum class EKind { Unit, Crystals, TableItem };
    EKind kind = EKind::Unit;
    // The doll's or the artifact's picture; the crystals' item has none.
    engine::render::SpriteRef image;
    // The crystal count on the crystals' item; empty on the others.
    std::string upperText;
    bool revealed = false;
};

// The fast growth chest's reward window: the rewards, already granted, face
// down; the next-reward button turns them over one by one (the counter
// shows how many are left) and, once all are shown, the collect button
// closes the window. The first three sit in the first row, the rest below.
class FastGrowthOfferRewardPopup final : public Window<FastGrowthOfferRewardPopup> {
public:
    static constexpr std::string_view ClassName = "FastGrowthOfferRewardPopup";
    static constexpr int FIRST_LINE_LENGTH_BORDER = 2;

    void Construct(WindowManager& windowManager, GameSounds* sounds);

    // The rewards: one item per doll, the crystals, the artifact.
    FastGrowthOfferRewardPopup& UpdateUI(int crystalQuantity, const std::vector<engine::render::SpriteRef>& dolls,
                                         engine::render::SpriteRef tableItem);
    void EnqueueShow();
    void Show();

    void OnNextRewardButton();
    void OnCollectButton();

    const std::vector<FastGrowthItem>& Items() const { return items_; }
    int ItemIndexForOpening() const { return itemIndexForOpening_; }
    // "{left}/{count}".
    std::string CounterText() const;
    bool IsCollectShown() const { return itemIndexForOpening_ >= static_cast<int>(items_.size()); }
    // The row of an item: 0 for the first three, 1 after.
    static int RowOf(int index) { return index <= FIRST_LINE_LENGTH_BORDER ? 0 : 1; }

    // An item was turned over (its index).
    engine::Event<int> Revealed;
    engine::Event<> Changed;

protected:
    void Activate(bool immediately) override;

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::vector<FastGrowthItem> items_;
    int itemIndexForOpening_ = 0;
};

}  // namespace game
