/*
 * Picks the picture of a booster offer, trying the art library's sprite for the booster type first
 * and the resource database second; the overload for a table row only passes on its type and
 * sprite name.
 */
#include "monetization/boosteroffers/BoosterOfferIcon.h"

#include "data/resources/ResourceDatabase.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/art/BoosterIconArt.h"
#include "engine/art/SpriteLibrary.h"
#include "foundation/collections/EnumUtils.h"
#include "shell/startup/ShellUi.h"

#include <string>

namespace game {

engine::render::SpriteRef BoosterOfferIcon(EBoosterType type, std::string_view spriteName,
                                           const ResourceDatabase* resources, const engine::art::SpriteLibrary* art) {
    if (engine::render::SpriteRef potion = shell_ui::Sprite(art, art::BoosterSpriteId(EnumUtils<EBoosterType>::NameOf(type)))) {
        return potion;
    }
    // With no database the result is a null sprite, so callers must cope with having no picture.
    return resources != nullptr ? resources->GetBoosterOfferImageById(spriteName) : nullptr;
}

engine::render::SpriteRef BoosterOfferIcon(const BoosterOfferVo& row, const ResourceDatabase* resources,
                                           const engine::art::SpriteLibrary* art) {
    return BoosterOfferIcon(row.type, row.spriteName, resources, art);
}

}  // namespace game
