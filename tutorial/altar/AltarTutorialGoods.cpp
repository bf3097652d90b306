/*
 * Works out whether the altar tutorial can start and tops the player up to what its first ritual
 * takes. The regular order is the common source: the launch check and the top-up both read its
 * doll, gold cost and skulls through the same helpers, so what is issued is measured by the rule
 * that later checks it. The search for a blessed cell stands apart and reads the room and the cell
 * owners.
 */
#include "tutorial/altar/AltarTutorial.h"

#include "data/remote/packs/Good.h"
#include "economy/goods/GameResourceService.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"

#include <algorithm>
#include "field/grid/CellController.h"
#include "field/units/UnitController.h"
#include "gods/GridCellService.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/RitualAltarSettings.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"

namespace game {

// What the launch and the top-up read of the regular order, and the blessed
// cell of the line about blessings.

GridRoomController* AltarTutorial::Room() const { return params_.currentRoom ? params_.currentRoom() : nullptr; }

RitualAltarOrder* AltarTutorial::Regular() const {
    return altar_ != nullptr ? altar_->RegularOrder().get() : nullptr;
}

int AltarTutorial::FirstRitualSkulls() const {
    // The skulls of the order itself when it names them, so that the player
    // can always pay the ritual the tutorial asks for.
    if (const RitualAltarOrder* order = Regular(); order != nullptr && order->AskedSkulls() > 0) {
        return order->AskedSkulls();
    }
    // With no skull price on the order, the cost comes from the settings plus an offset; the
    // fallback values 30 and -10 give 20. The clamp stops a large negative offset from yielding a
    // negative price: cost 5 with offset -10 gives 0.
    const int cost = altarSettings_ != nullptr ? altarSettings_->RegularCostSkulls(remote_) : 30;
    const int offset = altarSettings_ != nullptr ? altarSettings_->SkullsOffsetInFirstRituals() : -10;
    return std::max(0, cost + offset);
}

bool AltarTutorial::HoldsRegularDoll() const {
    const RitualAltarOrder* order = Regular();
    if (order == nullptr) return false;
    // The first unit good decides the answer and later goods are not looked at. An order with no
    // unit good counts as held.
    for (const Good& good : order->GetOrder()) {
        if (good.goodName != EGoodName::Unit) continue;
        if (goods_ == nullptr) return false;
        const GameResource resource = goods_->ConvertGoodToResource(good);
        return resource != nullptr && goods_->HasResource(*resource);
    }
    return true;
}

bool AltarTutorial::CanLaunch() const {
    if (!Initialized() || altar_ == nullptr || Regular() == nullptr || Regular()->IsStarted()) return false;
    if (!HoldsRegularDoll()) return false;
    if (skulls_ == nullptr || !skulls_->HasSkulls(FirstRitualSkulls())) return false;
    if (wallet_ == nullptr || !wallet_->HasGoldAmount(Regular()->GetCost())) return false;
    // Its first finger points at the main screen's altar strip: no window but
    // the altar's own may be open.
    if (windows_ != nullptr) {
        for (const auto& handle : windows_->OpenedWindows()) {
            const window_module::Window* window = handle.Get();
            if (window != nullptr && window->WindowId() != RitualAltarPopup::ClassName) return false;
        }
    }
    return true;
}

bool AltarTutorial::CanFinish() const { return data_ != nullptr && data_->completed; }

void AltarTutorial::IssueMissingResources() {
    const RitualAltarOrder* order = Regular();
    if (order == nullptr) return;
    if (!HoldsRegularDoll()) {
        const int level = order->AskedUnitLevel();
        // The check on level keeps level - 1 from going below zero: an asked level of 3 passes 2.
        if (GridRoomController* room = Room(); room != nullptr && level > 0) {
            room->TrySpawnOrUpgradeUnit(SpawnUnitContext(level - 1, {}, EBoxType::None, false));
        }
    }
    if (wallet_ != nullptr && wallet_->Gold() < order->GetCost()) {
        // Adds the difference and not the full cost: with 100 asked and 70 owned, 30 is added.
        const engine::LargeNumber missing = order->GetCost() - wallet_->Gold();
        if (missing > engine::LargeNumber(0.0)) wallet_->TryAddGold(missing);
    }
    if (skulls_ != nullptr) {
        const int needed = FirstRitualSkulls();
        if (skulls_->GetSkullsNumber() < needed) skulls_->AddSkulls(needed - skulls_->GetSkullsNumber(), false);
    }
}

CellController* AltarTutorial::BlessedTargetCell() const {
    GridRoomController* room = Room();
    if (room == nullptr || blessedCells_ == nullptr) return nullptr;
    // Cells under units are tried before free ones, so a blessed cell with a unit on it wins over
    // an empty one.
    for (UnitController* unit : room->UnitsOnFiled()) {
        CellController* cell = room->CellOf(*unit);
        if (cell != nullptr && blessedCells_->GetCellOwner(cell->GridCoord).has_value()) return cell;
    }
    for (CellController* cell : room->FreeCells()) {
        if (blessedCells_->GetCellOwner(cell->GridCoord).has_value()) return cell;
    }
    return nullptr;
}

}  // namespace game
