/*
 * Carries a spirit's reward between the save data and the popup. ShowReward rebuilds the goods
 * from data_.pendingReward, OfferPendingReward does so again for a reward that was left, and
 * EvilSpiritPopupGoodsTaken clears it once it was taken.
 */
#include "loot/spirits/EvilSpiritService.h"

#include "engine/log/Log.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritRewards.h"
#include "loot/spirits/ISpiritLoot.h"

// What a defeated spirit offers: its loot and dolls in the reward popup, the
// reward kept pending until it is taken.
namespace game {

// Appends the known ids and skips the others with a warning; true means at least one was added.
// One known and one unknown id give one item and true; without a loot catalogue each id is
// skipped.
bool EvilSpiritService::TryAddCustomLoot(std::vector<std::string>& loot, const EvilSpiritCustomLoot& customLoot) const {
    if (!customLoot.isEnabled) return false;
    bool added = false;
    for (const std::string& id : customLoot.customLootIds) {
        if (loot_ == nullptr || !loot_->IsLootInCatalogue(id)) {
            engine::log::Warning("The evil spirit's fixed loot \"" + id + "\" is not in the loot catalogue");
            continue;
        }
        loot.push_back(id);
        added = true;
    }
    return added;
}

// The pending reward stays in the data here, so showing it does not use it up.
void EvilSpiritService::ShowReward() {
    EvilSpiritPopup* popup = popup_.Get();
    const EvilSpiritPendingReward& reward = data_.pendingReward;
    if (popup == nullptr || !reward.isPending) return;
    popup->Init(EvilSpiritRewards::FreeGoods(reward), reward.isFreeRareLoot, EvilSpiritRewards::AdGoods(reward),
                reward.isAdRareLoot);
    popup->Show();
}

void EvilSpiritService::OfferPendingReward() {
    if (!data_.pendingReward.isPending) return;
    EvilSpiritPopup* popup = popup_.Get();
    // A popup that still holds a reward is left alone, as a new Init would replace its content.
    if (popup != nullptr && popup->HasReward()) return;
    engine::log::Info("The reward of the last evil spirit was not taken; it is offered again");
    ShowReward();
}

void EvilSpiritService::EvilSpiritPopupGoodsTaken(bool, bool isHasRareLoot) {
    // The default value has isPending false, so the reward is not offered again. The reset comes
    // before OnDataChanged so that listeners see the new state.
    data_.pendingReward = EvilSpiritPendingReward{};
    if (isHasRareLoot) data_.lastRareLootDropTimestamp = clock_->UtcNowTicks();
    OnDataChanged.Invoke();
}

}  // namespace game
