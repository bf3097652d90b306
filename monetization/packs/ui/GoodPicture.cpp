/*
 * Finds a picture for a pack's good in steps: the good is turned into a resource, the resource is
 * asked for its sprite, and if that yields nothing the shell's icon for the kind is used.
 */
#include "monetization/packs/ui/GoodPicture.h"

#include "data/remote/packs/PaidOfferRemoteData.h"
#include "economy/goods/GameResourceService.h"
#include "engine/art/SpriteLibrary.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

#include <string_view>

namespace game {
namespace {

// A picture of the kind of good from the shell's icons, for a good whose own
// picture the art lacks.
std::string_view ShellIconOf(EGoodName kind) {
    switch (kind) {
        case EGoodName::ReceiveCrystals: return art::kCrystalIcon;
        case EGoodName::ReceiveGoldByTime: return art::kGoldIcon;
        case EGoodName::ChargingStation:
        case EGoodName::ReceiveEnergyAmount: return art::kEnergyIcon;
        case EGoodName::GoldAlmanac: return art::kExperienceIcon;
        case EGoodName::MagicSword: return art::kSparkIcon;
        case EGoodName::DisableAdsPack: return art::kAdIcon;
        case EGoodName::OpenTheGoddess: return art::kHeartIcon;
        case EGoodName::Skulls: return art::kSkullIcon;
        case EGoodName::Loot: return art::kLootIcon;
        case EGoodName::IncreaseMinUnitLevel: return art::kPlusIcon;
        // A kind without a case of its own gets the star, so a newly added kind still has an icon
        // id.
        default: return art::kStarIcon;
    }
}

}  // namespace

engine::render::SpriteRef GoodPicture(GameResourceService* goods, const Good& good,
                                      const engine::art::SpriteLibrary* art) {
    engine::render::SpriteRef sprite;
    // Without a goods service the sprite stays null and the shell icon is drawn.
    if (goods != nullptr) {
        GameResource resource = goods->ConvertGoodToResource(good);
        // The permanent packs are made from their pack record.
        if (resource == nullptr) resource = goods->CreateResourceByRemoteData(PaidOfferRemoteData(true, "", "", good));
        if (resource != nullptr) sprite = goods->GetSprite(*resource);
    }
    // The test is on the sprite, not the resource, because a resource may exist and still have no
    // picture.
    return sprite != nullptr ? sprite : shell_ui::Sprite(art, ShellIconOf(good.goodName));
}

}  // namespace game
