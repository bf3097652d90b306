#pragma once

#include "economy/shop/NotEnoughResourcesPopup.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "shell/windows/WindowManager.h"
#include "engine/signal/Event.h"
#include "loot/artifacts/TableItemInfo.h"
#include "loot/windows/LootQuantityCell.h"
#include "shell/windows/Window.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class ArtifactPurchaseUpgradeSubWindow;

// Sells, in one crystal purchase, all the loot an artifact's next level
// still lacks.
class AdditionalPurchaseLootPopup : public Window<AdditionalPurchaseLootPopup> {
public:
    static constexpr std::string_view ClassName = "AdditionalPurchaseLootPopup";
    using LootMap = std::vector<std::pair<std::string, std::uint32_t>>;

    void Construct(const LootList& lootList, LootService& lootService, WindowManager& windowManager,
                   NotEnoughResourcesPopup* notEnoughResourcesPopup, GameSounds* sounds);
    // The upgrade panel refreshed after a purchase.
    void SetUpgradePanel(ArtifactPurchaseUpgradeSubWindow* panel) { panel_ = panel; }

    // At the end of loading: the buttons are live from here on.
    void Initialize() { initialized_ = true; }
    // Takes the missing loot and prices it; an empty map is refused (logged)
    // and the popup keeps its content.
    AdditionalPurchaseLootPopup& UpdateUI(const LootMap& missingLoot, const UpgradeTableListItemParams& itemData);
    void Show();
    void EnqueueShow();
    // Buys: on success refreshes the panel and closes; otherwise the
    // not-enough notice for crystals, and the popup stays.
    bool BuyButtonClick();
    void ExitButtonClick();

    std::uint32_t AllMissingLootPrice() const { return price_; }
    const std::string& BuyButtonText() const { return buyButtonText_; }
    const std::vector<LootQuantityUIPanel>& LootQuantity() const { return panels_; }
    const LootMap& MissingLoot() const { return missing_; }

    engine::Event<> Changed;

private:
    const LootList* list_ = nullptr;
    LootService* loot_ = nullptr;
    WindowManager* windowManager_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    GameSounds* sounds_ = nullptr;
    ArtifactPurchaseUpgradeSubWindow* panel_ = nullptr;
    UpgradeTableListItemParams itemData_;
    LootMap missing_;
    std::uint32_t price_ = 0;
    std::string buyButtonText_;
    std::vector<LootQuantityUIPanel> panels_;
    bool initialized_ = false;
};

}  // namespace game
