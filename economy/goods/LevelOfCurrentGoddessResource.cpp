/*
 * Grants levels to whichever goddess the ritual altar holds as current when Receive runs, not when
 * the good was built. The description works out the bonus itself from the percentage the gods'
 * service reports.
 */
#include "economy/goods/LevelOfCurrentGoddessResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IMetaGameService.h"
#include "economy/links/IRitualAltarService.h"

#include <cmath>

namespace game {

bool LevelOfCurrentGoddessResource::Has(const GameResourceLinks&) const {
    return RefuseUnsupportedOperation(Name(), "Has");
}

void LevelOfCurrentGoddessResource::Receive(const GameResourceLinks& links) const {
    IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService");
    const IRitualAltarService* altar = LinkedService(links.ritualAltarService, "RitualAltarService");
    // Both services are needed: the altar names the goddess and the gods' service raises her. If
    // either is missing, nothing is granted.
    if (gods != nullptr && altar != nullptr) gods->AddLevelForCharacter(altar->IndexCurrentGodness(), Number);
}

bool LevelOfCurrentGoddessResource::Spend(const GameResourceLinks&) const {
    return RefuseUnsupportedOperation(Name(), "Spend");
}

std::string LevelOfCurrentGoddessResource::GetDescription(const GameResourceLinks& links) const {
    const IMetaGameService* gods = LinkedService(links.metaGameService, "MetaGameService");
    const float percents = gods != nullptr ? gods->AdditionalCharacterLevelsPercents() : 0.0f;
    const float number = static_cast<float>(Number);
    // Rounds up, so 3 levels with 50 percent show as 5 (4.5 before rounding). Without the gods'
    // service the percentage is 0 and the plain Number is shown.
    return std::to_string(static_cast<long long>(std::ceil(number + number * percents / 100.0f)));
}

engine::render::SpriteRef LevelOfCurrentGoddessResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::AddLevelCurrentGodness);
}

}  // namespace game
