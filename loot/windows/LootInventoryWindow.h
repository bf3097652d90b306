#pragma once

#include "foundation/sound/GameSounds.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "shell/windows/WindowManager.h"
#include "engine/signal/Event.h"
#include "loot/windows/LootQuantityCell.h"
#include "shell/windows/Window.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {


// Shows the loot the player holds: one cell per id above 0, in the order
// the ids entered the inventory. The cells are rebuilt by UpdateUI only.
class LootInventoryWindow : public Window<LootInventoryWindow> {
public:
    static constexpr std::string_view ClassName = "LootInventoryWindow";

    void Construct(const LootList& lootList, LootInventory& lootInventory, WindowManager& windowManager,
                   GameSounds* sounds);

    // At the end of loading: the window's buttons are live from here on.
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    // Rebuilds the cells. Ids the catalogue lacks (an older save) are left out.
    LootInventoryWindow& UpdateUI();
    // Shows the window at once unless it is open.
    void Show();
    // Queues Show through the window queue.
    void EnqueueShow();
    // The close and exit buttons.
    void CloseButtonClick();

    const std::vector<LootQuantityUIPanel>& LootPanels() const { return panels_; }
    // How many times the cells were rebuilt.
    int RebuildCount() const { return rebuilds_; }

    // The cells changed: the view redraws.
    engine::Event<> Changed;

private:
    const LootList* list_ = nullptr;
    LootInventory* inventory_ = nullptr;
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::vector<LootQuantityUIPanel> panels_;
    bool initialized_ = false;
    int rebuilds_ = 0;
};

}  // namespace game
