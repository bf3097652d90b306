/*
 * Supplies the description and booster value of a permanent pack, while the base class does the
 * granting.
 */
#include "economy/goods/MagicSword.h"

#include "economy/goods/LinkedService.h"
#include "economy/links/IEvilSpiritService.h"
#include "engine/text/Format.h"

namespace game {

std::string MagicSword::GetDescription(const GameResourceLinks&) const {
    return "MagicSword\n" + engine::text::Format("value: {0}", AdditionalDamageToSpiritPercent);
}

std::optional<float> MagicSword::BoosterValue(const GameResourceLinks& links) const {
    const IEvilSpiritService* spirits = LinkedService(links.evilSpiritService, "EvilSpiritService");
    if (spirits == nullptr) return std::nullopt;
    // A base damage of 10 with 50 percent gives 5, the added part alone and not the total of 15.
    return spirits->BaseDamageToSpirit() / 100.0f * AdditionalDamageToSpiritPercent;
}

}  // namespace game
