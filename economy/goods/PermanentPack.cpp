/*
 * Grants what permanent packs share, with each pack supplying its booster kind, value and extra
 * through virtual methods. Receive adds the booster, then the extra, then the crystals, and a
 * failure in one step does not stop the next. Has and Receive use the same test for a held
 * booster, so they agree on whether the pack is owned.
 */
#include "economy/goods/PermanentPack.h"

#include "economy/boosters/BoosterService.h"
#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"

#include <string>

namespace game {
namespace {

// Whether a pack's own booster of the kind is held. The gods' skills and the
// artifacts keep boosters of the same kinds ("MetaSkill…",
// "TableUpgradeBooster…"); those are not the pack.
bool HoldsPackBooster(const BoosterService& boosters, EBoosterType type) {
    for (const Booster* booster : boosters.GetBoostersBy(type, false)) {
        const std::string& id = booster->Id();
        // Searching backwards from position 0 matches only at the start of the id: "MetaSkill3" is
        // passed over, while an id with that word further in still counts as the pack's.
        if (id.rfind("MetaSkill", 0) != 0 && id.rfind("TableUpgradeBooster", 0) != 0) return true;
    }
    return false;
}

}  // namespace

bool PermanentPack::Has(const GameResourceLinks& links) const {
    const BoosterService* boosters = LinkedService(links.boosterService, "BoosterService");
    return boosters != nullptr && HoldsPackBooster(*boosters, BoosterType());
}

void PermanentPack::Receive(const GameResourceLinks& links) const {
    const std::string boosterName(EnumUtils<EBoosterType>::NameOf(BoosterType()));
    if (BoosterService* boosters = LinkedService(links.boosterService, "BoosterService")) {
        // Looked up before adding, since a second booster of the kind would be added on a repeated
        // grant.
        if (HoldsPackBooster(*boosters, BoosterType())) {
            engine::log::Info("The pack \"" + std::string(Name()) + "\" is granted again: its permanent booster \"" +
                              boosterName + "\" is held already, so no second one is added");
        } else if (const std::optional<float> value = BoosterValue(links)) {
            // Reached only when the pack could work out a value; with none, the booster is left
            // out and the grant goes on.
            boosters->AddBooster(BoosterInitParams(BoosterType(), -1.0f, *value));
        }
    }
    // Runs outside the booster branch, so a repeated grant still gives the extra and the crystals
    // again.
    GrantExtra(links);
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) {
        wallet->TryAddCrystal(ReceiveCrystalsAmount);
    }
}

bool PermanentPack::Spend(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Spend"); }

engine::render::SpriteRef PermanentPack::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, GoodName());
}

}  // namespace game
