/*
 * Builds the values that the remote configuration has before anything else supplies them. Integer
 * defaults come from one constant table, which serves both the model and the direct lookup
 * DefaultLongValue. CreateDefaultData puts that table into a model and adds the text defaults,
 * where each pack is composed as a record, given its goods by key and written out as JSON.
 * DefaultText reads from one such model, built on the first call and kept. Nothing here changes
 * after it is built, so calls can come in any order.
 */
#include "data/remote/RemoteConfigDefaults.h"

#include <cstdint>
#include <utility>

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteJsonDefaults.h"
#include "data/remote/packs/OfferRemoteData.h"
#include "data/remote/packs/PaidOfferRemoteData.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"

namespace game {
namespace {

using Key = RemoteConfigConst::Key;

// The key is a view of a literal in RemoteConfigConst, so the table needs no allocation and can be
// constexpr.
struct LongDefault {
    std::string_view key;
    std::int64_t value;
};

// The integer keys in model order.
constexpr LongDefault kLongDefaults[] = {
    {Key::ExpBase, 13},
    {Key::OfflineIncomeMode, 0},
    {Key::InterstitialGodUp, 1},
    {Key::InterstitialLvlPuppet, 1},
    {Key::InterstitialPuppetBuy, 5},
    {Key::InterstitialMinInterval, 120},
    {Key::SkillPointsRv, 0},
    {Key::SkillRvMinInterval, 120},
    {Key::ResetGodSkills, 0},
    {Key::OfflineIncomeMinInterval, 2592000},
    {Key::ShopBuyPuppetRv, 0},
    {Key::ShopRvLvlPuppet, 1},
    {Key::ShopRvPuppetMinInterval, 300},
    {Key::BuyCellRvInterval, 0},
    {Key::BuyCellPrice, 0},
    {Key::SpawnTime, 10},
    {Key::SpawnPoints, 10},
    {Key::SpawnTapForce, 1},
    {Key::LvlRewardRvCrystalsAmount, 2},
    {Key::LvlRewardFreeCrystalsAmount, 1},
    {Key::BlueOfferBoxTimer, 15},
    {Key::BlueOfferBoxBonusLevel, 4},
    {Key::BlueOfferBoxEnabled, 1},
    {Key::SkillExtraLevelCrystalPrice, 30},
    {Key::SkillExtraLevelCrystal, 1},
    {Key::ClickBoostTime, 90},
    {Key::PuppetBoostTime, 90},
    {Key::GoldBoostTime, 60},
    {Key::AutoTapBoostTime, 90},
    {Key::AutoMergeBoostTime, 90},
    {Key::GodExpBoostTime, 60},
    {Key::PolaroidBaseTap, 60},
    {Key::PolaroidDeltaTap, 20},
    {Key::EvilSpiritStartHealth, 5},
    {Key::EvilSpiritMergesForSpawn, 20},
    {Key::EvilSpiritSafeTime, 10},
    {Key::PolaroidTimeCrystal, 5},
    {Key::PolaroidTimeCrystalPrice, 10},
    {Key::PolaroidTimeAdvertising, 3},
    {Key::LVL_REWARD_FREE_ENERGY, 25},
    {Key::ENERGY_PRICE, 5},
    {Key::ENERGY_PRICE_GROW, 5},
    {Key::ENERGY_AVAILABLE_FOR_PURCHASE, 50},
    {Key::ENERGY_FOR_ADS, 10},
    {Key::MAX_ENERGY_VALUE, 50},
    {Key::REGENERATION_VALUE, 1},
    {Key::LvlRewardFreeDollLevelThreshold, 12},
    {Key::LOOT_SPEND_MULT, 1},
    {Key::StartWalletCrystalAmount, 20},
    {Key::LOOT_COMMON_PRICE, 3},
    {Key::LOOT_RARE_PRICE, 9},
    {Key::ARTIFACT_PREMIUM_PRICE, 250},
    {Key::REGULAR_COST_SKULLS, 30},
    {Key::REGULAR_REWARD_NUMBER_OF_LEVELS, 2},
    {Key::SPECIAL_COST_SKULLS, 50},
    {Key::SPECIAL_REWARD_NUMBER_OF_LEVELS, 10},
    {Key::SPECIAL_ORDER_COOLDOWN, 28800},
    {Key::SPECIAL_ORDER_LIFE_TIME, 3600},
    {Key::DEFAULT_RITUAL_TIME_SEC, 300},
    {Key::PREMIUM_ALTAR_COST_CRYSTALS, 350},
    {Key::LOOT_CHEST_PRICE, 100},
    {Key::ARTIFACT_CHEST_OFFER_CONDITION, 5},
    {Key::EVIL_SPIRIT_LOOT_MODE, 1},
    {Key::TUTORIAL_ARTIFACT_START_DOLL, 5},
    {Key::TUTORIAL_ALTAR_START_OFFSET_AFTER_ARTIFACT, 3},
    {Key::ALTAR_RITUAL_SKIP_MODE, 0},
    {Key::ALTAR_RITUAL_SKIP_PRICE, 10},
    {Key::MINIMUM_ENERGY_MODE, 0},
};

// The result is a view of one of the two arguments and lives no longer than that argument.
// CreateDefaultData passes it straight to `add`, which copies it within the same expression.
std::string_view OrDefault(std::string_view text, std::string_view builtIn) { return text.empty() ? builtIn : text; }

}  // namespace

// The models are made afresh on each call, with the keys copied into strings, so a caller may
// change its own list without touching the table.
std::vector<RemoteConfigModel::LongEntry> RemoteConfigDefaults::CreateDefaultLongValueModels() {
    std::vector<RemoteConfigModel::LongEntry> models;
    models.reserve(std::size(kLongDefaults));
    for (const LongDefault& entry : kLongDefaults) models.emplace_back(std::string(entry.key), entry.value);
    return models;
}

// An empty result means that the key is not an integer key, which differs from a default of zero:
// "return_mode" gives 0, while "exp_a" gives no value because its default is a text.
std::optional<std::int64_t> RemoteConfigDefaults::DefaultLongValue(std::string_view key) {
    for (const LongDefault& entry : kLongDefaults) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

// The model is composed without arguments, so configurations that a caller hands to
// CreateDefaultData do not show here. C++ initialises the static once even when several threads
// make the first call together.
std::optional<std::string> RemoteConfigDefaults::DefaultText(std::string_view key) {
    // The defaults never change: composed once, read from then on.
    static const RemoteConfigModel defaults = CreateDefaultData();
    return defaults.GetDefaultText(key);
}

// Each of the four arguments replaces one built-in JSON text, and an empty one selects the
// built-in. The arguments are taken as they are: no check is made that they hold valid JSON.
RemoteConfigModel RemoteConfigDefaults::CreateDefaultData(std::string_view defaultOfferConfiguration,
                                                          std::string_view defaultPolaroidConfiguration,
                                                          std::string_view defaultRegularOrderConfiguration,
                                                          std::string_view defaultSpecialOrderConfiguration) {
    RemoteConfigModel model;
    // Set explicitly, so the flag starts off whatever default the model itself has.
    model.useIt = false;
    model.longValueModels = CreateDefaultLongValueModels();
    // Copies both views into strings, so the model does not depend on the temporaries passed in.
    // It does not look for duplicates: a key added twice would stand in the list twice.
    auto add = [&model](std::string_view key, std::string_view value) {
        model.stringValueModels.emplace_back(std::string(key), std::string(value));
    };
    // The only pack that is disabled by default; the other seven pass true.
    add(Key::GoldAndUnitPackOffer,
        DefaultValueForIAPOffer(Key::GoldAndUnitPackOffer, 1, 60, "InAppShop_First_IAPOffer_Name",
                                "InAppShop_First_IAPOffer_Description", false));
    add(Key::GodsMaxPackOffer, DefaultValueForIAPOffer(Key::GodsMaxPackOffer, 2, 1000, "InAppShop_Second_IAPOffer_Name",
                                                       "InAppShop_Second_IAPOffer_Description", true));
    // The shorter overload: number, crystal price and description keep the values that
    // OfferRemoteData starts with.
    add(Key::ENERGY_CHEST_OFFER_PACK,
        DefaultValueForIAPOffer(Key::ENERGY_CHEST_OFFER_PACK, "InAppShop_EnergyChestPack_Name", true));
    add(Key::GoldAlmanac, DefaultValueForIAPPaidOffer(Key::GoldAlmanac, "InAppShop_GoldAlmanac_Name",
                                                      "InAppShop_GoldAlmanac_Description", true));
    add(Key::MagicSword, DefaultValueForIAPPaidOffer(Key::MagicSword, "InAppShop_MagicSword_Name",
                                                     "InAppShop_MagicSword_Description", true));
    add(Key::ChargingStation, DefaultValueForIAPPaidOffer(Key::ChargingStation, "InAppShop_ChargingStation_Name",
                                                          "InAppShop_ChargingStation_Description", true));
    add(Key::FullAdditionalPack,
        DefaultValueForIAPPaidOffer(Key::FullAdditionalPack, "InAppShop_FullAdditionalPack_Name",
                                    "InAppShop_FullAdditionalPack_Description", true));
    add(Key::DisableAdsPack, DefaultValueForIAPPaidOffer(Key::DisableAdsPack, "InAppShop_DisableAdsPack_Name",
                                                         "InAppShop_DisableAdsPack_Description", true));
    // The dataset text goes in whole, unlike the packs above, which are composed from records.
    add(Key::OfferDataset, OrDefault(defaultOfferConfiguration, RemoteJsonDefaults::OfferConfiguration()));
    add(Key::LvlRewardFreeCellList, "2,3,4,5,7,14,18");
    add(Key::LvlRewardFreeDollLevelList, "77");
    add(Key::ShopNextDollMultZ, "2");
    // Real numbers are held as text here, and the comma in "0,58" and "2,5" is part of the stored
    // value. Whoever reads them has to accept it.
    add(Key::ExpA, "0,58");
    add(Key::ExpB, "10");
    add(Key::LvlRewardRvCoinsMult, "2,5");
    add(Key::LvlRewardFreeCoinsIncTime, "30");
    add(Key::PolaroidOpenGodsLevel,
        OrDefault(defaultPolaroidConfiguration, RemoteJsonDefaults::PolaroidConfiguration()));
    add(Key::PlayerEnergyIsEnabled, RemoteConfigConst::Value::TRUE);
    add(Key::IS_INTERSTITIAL_BOOSTER, RemoteConfigConst::Value::TRUE);
    add(Key::IS_INTERSTITIAL_LEVEL_UP, RemoteConfigConst::Value::TRUE);
    add(Key::REGULAR_ORDER_UNIT_LEVEL_OFFSET,
        OrDefault(defaultRegularOrderConfiguration, RemoteJsonDefaults::RegularOrderConfiguration()));
    add(Key::SPECIAL_ORDER_UNIT_LEVEL_OFFSET,
        OrDefault(defaultSpecialOrderConfiguration, RemoteJsonDefaults::SpecialOrderConfiguration()));
    return model;
}

// Fills a record and serialises it, so the field names in the text are those of OfferRemoteData
// and follow it when it changes. The goods depend on offerKeyId alone; `number` is only written
// into the record.
std::string RemoteConfigDefaults::DefaultValueForIAPOffer(std::string_view offerKeyId, int number, int crystalPrice,
                                                          std::string nameLocalizationId,
                                                          std::string descriptionLocalizationId, bool isEnabled) {
    OfferRemoteData offer;
    offer.isEnabled = isEnabled;
    offer.number = number;
    offer.crystalPrice = crystalPrice;
    offer.nameLocalizationId = std::move(nameLocalizationId);
    offer.descriptionLocalizationId = std::move(descriptionLocalizationId);
    offer.goods = GoodsListByNumber(offerKeyId);
    return engine::json::ToText(engine::json::ToJson(offer));
}

// An offer without a description text of its own. An unknown key still gives valid JSON, with an
// empty list of goods.
std::string RemoteConfigDefaults::DefaultValueForIAPOffer(std::string_view offerKeyId, std::string nameLocalizationId,
                                                          bool isEnabled) {
    OfferRemoteData offer;
    offer.isEnabled = isEnabled;
    offer.nameLocalizationId = std::move(nameLocalizationId);
    offer.goods = GoodsListByNumber(offerKeyId);
    return engine::json::ToText(engine::json::ToJson(offer));
}

// A paid offer carries a single good instead of a list, and no crystal price is passed for it.
std::string RemoteConfigDefaults::DefaultValueForIAPPaidOffer(std::string_view offerKeyId,
                                                              std::string nameLocalizationId,
                                                              std::string descriptionLocalizationId, bool isEnabled) {
    // Every pack key of the defaults has its good; an unknown one gets an empty good.
    PaidOfferRemoteData offer(isEnabled, std::move(nameLocalizationId), std::move(descriptionLocalizationId),
                              GoodsListById(offerKeyId).value_or(Good{}));
    return engine::json::ToText(engine::json::ToJson(offer));
}

// Chooses by key text, in spite of its name. A key other than the three below gives an empty list
// without a log line, where GoodsListById logs the miss.
std::vector<Good> RemoteConfigDefaults::GoodsListByNumber(std::string_view offerKeyId) {
    // Makes a good that has just its kind set, stored as the enumerator's name; the callers then
    // fill in the one or two fields that this kind uses.
    auto named = [](EGoodName kind) {
        Good good;
        good.name = EnumUtils<EGoodName>::NameOf(kind);
        return good;
    };
    if (offerKeyId == Key::GoldAndUnitPackOffer) {
        Good gold = named(EGoodName::ReceiveGoldByTime);
        // The span is in minutes: 720 is 12 hours.
        gold.receiveGoldByTimeSpanInMinutes = 720;
        return {gold, named(EGoodName::IncreaseMinUnitLevel)};
    }
    if (offerKeyId == Key::GodsMaxPackOffer) {
        std::vector<Good> goods;
        // Gods are numbered from 1, so the loop gives three goods, for gods 1, 2 and 3, each at
        // level 100.
        for (int god = 1; god <= 3; ++god) {
            Good goddess = named(EGoodName::OpenTheGoddess);
            goddess.openTheGoddessNumberOfGod = god;
            goddess.openTheGoddessLevel = 100;
            goods.push_back(goddess);
        }
        return goods;
    }
    // Three goods in this order: 300 energy, 50 crystals and the unit level increase, which has no
    // amount.
    if (offerKeyId == Key::ENERGY_CHEST_OFFER_PACK) {
        Good energy = named(EGoodName::ReceiveEnergyAmount);
        energy.receiveEnergyAmount = 300;
        Good crystals = named(EGoodName::ReceiveCrystals);
        crystals.receiveCrystalsAmount = 50;
        return {energy, crystals, named(EGoodName::IncreaseMinUnitLevel)};
    }
    return {};
}

// Looks the key up in a table of paid goods and builds a new good from the matching row. An
// unknown key gives no value, which the caller turns into an empty good.
std::optional<Good> RemoteConfigDefaults::GoodsListById(std::string_view offerKeyId) {
    struct PaidGood {
        std::string_view key;
        EGoodName kind;
        int crystals;
        // A pointer to member names the field of Good that receives percentValue, so packs that
        // raise different fields share one loop. Null marks a pack without a percentage.
        int Good::*percent;
        int percentValue;
    };
    static const PaidGood kPaidGoods[] = {
    {Key::GoldAlmanac, EGoodName::GoldAlmanac, 150, &Good::additionalCharacterLevelsPercents, 50},
    {Key::MagicSword, EGoodName::MagicSword, 150, &Good::additionalDamageToSpiritPercent, 50},
    {Key::ChargingStation, EGoodName::ChargingStation, 150, &Good::additionalMaxPlayerEnergyPercents, 100},
    {Key::FullAdditionalPack, EGoodName::FullAdditionalPack, 500, nullptr, 0},
    {Key::DisableAdsPack, EGoodName::DisableAdsPack, 150, nullptr, 0},
    };
    for (const PaidGood& paid : kPaidGoods) {
        if (paid.key != offerKeyId) continue;
        Good good(paid.kind);
        good.receiveCrystalsAmount = paid.crystals;
        // For "gold_almanac" this sets additionalCharacterLevelsPercents to 50 beside its 150
        // crystals. "full_additional_pack" has a null pointer, so it gets its 500 crystals and no
        // percentage; the test is needed because writing through a null member pointer is
        // undefined.
        if (paid.percent != nullptr) good.*paid.percent = paid.percentValue;
        return good;
    }
    engine::log::Info("Incorrect offerKeyId: \"" + std::string(offerKeyId) + "\"");
    return std::nullopt;
}

}  // namespace game
