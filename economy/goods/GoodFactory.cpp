/*
 * Builds goods from data records, checking the numbers a kind uses before the object is made.
 * Ordinary goods come from ConvertGoodToResource, while permanent packs come from CreatePack,
 * either directly or through CreateResourceByRemoteData. A null result means that no good was
 * made, so callers must test for it. Values out of range are logged with the field's name; a pack
 * kind given to ConvertGoodToResource yields null without a log.
 */
#include "economy/goods/GoodFactory.h"

#include "economy/goods/ChargingStation.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/DisableAdsPack.h"
#include "economy/goods/FullAdditionalPack.h"
#include "economy/goods/GoldAlmanac.h"
#include "economy/goods/GoldByTimeResource.h"
#include "economy/goods/LevelOfCurrentGoddessResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/MagicSword.h"
#include "economy/goods/MinUnitLevelResource.h"
#include "economy/goods/OpenTheGoddessResource.h"
#include "economy/goods/ReceiveEnergyAmount.h"
#include "economy/goods/SkillPointResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

#include <cstdint>
#include <limits>
#include <string>

namespace game::GoodFactory {
namespace {

// Logs a refused record: the kind, the field and its value.
GameResource Refuse(const Good& good, std::string_view field, std::int64_t value) {
    engine::log::Error(engine::text::Format("The good \"{0}\" cannot have {1} = {2}; it grants nothing",
                                            EnumUtils<EGoodName>::NameOf(good.goodName), field, value));
    // The null is returned so that a caller can log and leave in one statement.
    return nullptr;
}

// True when the value is at least the minimum; otherwise logs the refusal.
bool AtLeast(const Good& good, std::string_view field, std::int64_t value, std::int64_t minimum) {
    if (value >= minimum) return true;
    // Only the log is wanted here; the null good that Refuse returns is dropped.
    Refuse(good, field, value);
    return false;
}

GameResource GoldByTime(const Good& good) {
    // The two fields are checked apart, because a sum could hide a negative one: 120 seconds and
    // -1 minute would pass as 60 seconds. Only the first bad field is logged.
    if (!AtLeast(good, "receiveGoldByTimeSpanInSeconds", good.receiveGoldByTimeSpanInSeconds, 0) ||
        !AtLeast(good, "receiveGoldByTimeSpanInMinutes", good.receiveGoldByTimeSpanInMinutes, 0)) {
        return nullptr;
    }
    // Both parts are widened to 64 bits before the arithmetic, so it cannot overflow: 40,000,000
    // minutes are 2,400,000,000 seconds, more than a 32-bit int holds. In the usual case, 30
    // seconds and 2 minutes give 150.
    const std::int64_t seconds = static_cast<std::int64_t>(good.receiveGoldByTimeSpanInSeconds) +
                                 60 * static_cast<std::int64_t>(good.receiveGoldByTimeSpanInMinutes);
    // Must come before the cast below, which would otherwise change a total too large for int.
    if (seconds > std::numeric_limits<int>::max()) return Refuse(good, "seconds of income", seconds);
    return std::make_shared<GoldByTimeResource>(static_cast<int>(seconds));
}

// Serves both unit kinds, which keep their level in different fields; the field name passed in is
// used only for the log. Levels start at 1, so 0 is refused.
GameResource Unit(const Good& good, int level, std::string_view field) {
    if (!AtLeast(good, field, level, 1)) return nullptr;
    return std::make_shared<UnitResource>(level, good.isUnitUpgradeMode);
}

}  // namespace

GameResource ConvertGoodToResource(const Good& good) {
    switch (good.goodName) {
        case EGoodName::ReceiveCrystals:
            if (!AtLeast(good, "receiveCrystalsAmount", good.receiveCrystalsAmount, 0)) return nullptr;
            return std::make_shared<CrystalResource>(good.receiveCrystalsAmount);
        case EGoodName::ReceiveGoldByTime:
            return GoldByTime(good);
        case EGoodName::IncreaseMinUnitLevel:
            return std::make_shared<MinUnitLevelResource>();
        case EGoodName::OpenTheGoddess:
            // The god's number counts from 1, so 0 is refused, while level 0 is accepted.
            if (!AtLeast(good, "openTheGoddessNumberOfGod", good.openTheGoddessNumberOfGod, 1) ||
                !AtLeast(good, "openTheGoddessLevel", good.openTheGoddessLevel, 0)) {
                return nullptr;
            }
            // Turns the record's number into an index from 0: number 1 becomes index 0. The check
            // above keeps the index from going negative.
            return std::make_shared<OpenTheGoddessResource>(good.openTheGoddessNumberOfGod - 1,
                                                            good.openTheGoddessLevel);
        case EGoodName::Loot:
            // The quantity is unsigned, so it cannot be negative and only the upper limit needs a
            // check before the cast to int.
            if (good.lootQuantity > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
                return Refuse(good, "lootQuantity", good.lootQuantity);
            }
            return std::make_shared<LootResource>(good.id, static_cast<int>(good.lootQuantity));
        case EGoodName::ReceiveUnit:
            return Unit(good, good.receiveUnitLevel, "receiveUnitLevel");
        case EGoodName::AddLevelCurrentGodness:
            if (!AtLeast(good, "addingLevelsNumber", good.addingLevelsNumber, 0)) return nullptr;
            return std::make_shared<LevelOfCurrentGoddessResource>(good.addingLevelsNumber);
        case EGoodName::Skulls:
            if (!AtLeast(good, "skullsNumber", good.skullsNumber, 0)) return nullptr;
            return std::make_shared<SkullsResource>(good.skullsNumber, good.isSkullsOverLimit);
        case EGoodName::Unit:
            return Unit(good, good.unitLevel, "unitLevel");
        case EGoodName::ReceiveEnergyAmount:
            if (!AtLeast(good, "receiveEnergyAmount", good.receiveEnergyAmount, 0)) return nullptr;
            return std::make_shared<ReceiveEnergyAmount>(good.receiveEnergyAmount);
        case EGoodName::SkillPoints:
            // The goddess index already counts from 0 and is passed on as it is, unlike the god's
            // number in OpenTheGoddess.
            if (!AtLeast(good, "numberSkillPoints", good.numberSkillPoints, 0) ||
                !AtLeast(good, "goddessIndex", good.goddessIndex, 0)) {
                return nullptr;
            }
            return std::make_shared<SkillPointResource>(good.numberSkillPoints, good.goddessIndex);
        // Packs are not built from an ordinary record; CreatePack handles these five kinds.
        case EGoodName::ChargingStation:
        case EGoodName::MagicSword:
        case EGoodName::GoldAlmanac:
        case EGoodName::FullAdditionalPack:
        case EGoodName::DisableAdsPack:
            return nullptr;
    }
    // Reached when goodName holds a number that matches none of the cases, which an enum read from
    // data can do.
    return nullptr;
}

GameResource CreatePack(EGoodName packKind, const Good& good) {
    // Checked before the kind is looked at, so negative crystals refuse the record whichever pack
    // is asked for.
    if (!AtLeast(good, "receiveCrystalsAmount", good.receiveCrystalsAmount, 0)) return nullptr;
    // The kind comes from the caller and not from good.goodName, which lets FullAdditionalPack
    // choose it from its own table. A refusal is still logged under the record's goodName.
    switch (packKind) {
        case EGoodName::ChargingStation:
            // Zero percent is accepted and gives a pack whose boost is 0; only negative
            // percentages are refused.
            if (!AtLeast(good, "additionalMaxPlayerEnergyPercents", good.additionalMaxPlayerEnergyPercents, 0)) {
                return nullptr;
            }
            return std::make_shared<ChargingStation>(static_cast<float>(good.additionalMaxPlayerEnergyPercents),
                                                     good.receiveCrystalsAmount);
        case EGoodName::MagicSword:
            if (!AtLeast(good, "additionalDamageToSpiritPercent", good.additionalDamageToSpiritPercent, 0)) {
                return nullptr;
            }
            return std::make_shared<MagicSword>(static_cast<float>(good.additionalDamageToSpiritPercent),
                                                good.receiveCrystalsAmount);
        case EGoodName::GoldAlmanac:
            if (!AtLeast(good, "additionalCharacterLevelsPercents", good.additionalCharacterLevelsPercents, 0)) {
                return nullptr;
            }
            return std::make_shared<GoldAlmanac>(static_cast<float>(good.additionalCharacterLevelsPercents),
                                                 good.receiveCrystalsAmount);
        case EGoodName::FullAdditionalPack:
            return std::make_shared<FullAdditionalPack>(good.receiveCrystalsAmount);
        case EGoodName::DisableAdsPack:
            return std::make_shared<DisableAdsPack>(good.receiveCrystalsAmount);
        // Kinds that are not packs give null without a log; CreateResourceByRemoteData filters and
        // logs them before calling.
        default:
            return nullptr;
    }
}

GameResource CreateResourceByRemoteData(const PaidOfferRemoteData& remoteData) {
    const EGoodName kind = remoteData.good.goodName;
    switch (kind) {
        case EGoodName::ChargingStation:
        case EGoodName::MagicSword:
        case EGoodName::GoldAlmanac:
        case EGoodName::FullAdditionalPack:
        case EGoodName::DisableAdsPack:
            // Here the record's own kind decides which pack is built.
            return CreatePack(kind, remoteData.good);
        default: {
            const std::string_view memberName = EnumUtils<EGoodName>::NameOf(kind);
            // A kind with no member name is logged by its number instead, so the message still
            // tells which value arrived.
            const std::string name = memberName.empty() ? std::to_string(static_cast<std::int32_t>(kind))
                                                        : std::string(memberName);
            engine::log::Info(engine::text::Format("Unknown good name of the remote data: \"{0}\"", name));
            return nullptr;
        }
    }
}

}  // namespace game::GoodFactory
