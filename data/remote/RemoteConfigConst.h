/*
 * Gives compile-time names to the texts by which remote values are looked up, with no state or
 * logic of its own. The default tables are built from these constants and searched by exact
 * comparison, so the text is the contract and the C++ name matters to the code alone. The keys
 * stand in the same order as their defaults: first those with an integer default, up to
 * MINIMUM_ENERGY_MODE, then those whose default is a text. The views point at string literals, so
 * they stay valid for the whole run and can be kept without copying.
 */
#pragma once

#include <string_view>

namespace game {

// The names of the remote configuration: every key text, and the two texts
// that flag keys held as text take.
struct RemoteConfigConst {
    // A new key needs an entry among the defaults as well, in the integer table or in
    // CreateDefaultData; without one the default lookup for integers gives no value. Case,
    // underscores and blanks all count in the comparison.
    struct Key {
        static constexpr std::string_view ExpBase = "exp_base";
        // The constant and its text share no word but "mode", so a search for one does not lead to
        // the other. The related interval further down has yet another prefix, "offline_bonus".
        static constexpr std::string_view OfflineIncomeMode = "return_mode";
        static constexpr std::string_view InterstitialGodUp = "interstitial_god_up";
        static constexpr std::string_view InterstitialLvlPuppet = "interstitial_lvl_puppet";
        static constexpr std::string_view InterstitialPuppetBuy = "interstitial_puppet_buy";
        static constexpr std::string_view InterstitialMinInterval = "interstitial_min_interval";
        static constexpr std::string_view SkillPointsRv = "skill_points_rv";
        static constexpr std::string_view SkillRvMinInterval = "skill_rv_min_interval";
        static constexpr std::string_view ResetGodSkills = "reset_god_skills";
        static constexpr std::string_view OfflineIncomeMinInterval = "offline_bonus_min_interval";
        // The word order differs from key to key: "buy_puppet_rv" here, "rv_lvl_puppet" next,
        // "interstitial_puppet_buy" above. Copy the texts instead of composing them by pattern.
        static constexpr std::string_view ShopBuyPuppetRv = "buy_puppet_rv";
        static constexpr std::string_view ShopRvLvlPuppet = "rv_lvl_puppet";
        static constexpr std::string_view ShopRvPuppetMinInterval = "rv_puppet_min_interval";
        static constexpr std::string_view BuyCellRvInterval = "buy_cell_rv_interval";
        static constexpr std::string_view BuyCellPrice = "buy_cell_price";
        static constexpr std::string_view SpawnTime = "spawn_time";
        static constexpr std::string_view SpawnPoints = "spawn_points";
        static constexpr std::string_view SpawnTapForce = "spawn_tap_force";
        static constexpr std::string_view LvlRewardRvCrystalsAmount = "lvl_reward_rv_crystals_amount";
        static constexpr std::string_view LvlRewardFreeCrystalsAmount = "lvl_reward_free_crystals_amount";
        // The three BlueOfferBox constants have texts that begin with "puppet_box". The bare
        // "puppet_box" is the on/off key and also a prefix of the other two, so these keys must be
        // compared whole, not by prefix.
        static constexpr std::string_view BlueOfferBoxTimer = "puppet_box_timer";
        static constexpr std::string_view BlueOfferBoxBonusLevel = "puppet_box_level_bonus";
        // This flag has the integer default 1, unlike the flags at the end of the list, which are
        // held as "true" or "false".
        static constexpr std::string_view BlueOfferBoxEnabled = "puppet_box";
        // Easily confused with the next key: the price has the default 30, and "add_skill_crystal"
        // has the default 1.
        static constexpr std::string_view SkillExtraLevelCrystalPrice = "add_skill_price";
        static constexpr std::string_view SkillExtraLevelCrystal = "add_skill_crystal";
        static constexpr std::string_view ClickBoostTime = "click_boost_time";
        static constexpr std::string_view PuppetBoostTime = "puppet_boost_time";
        static constexpr std::string_view GoldBoostTime = "gold_boost_time";
        static constexpr std::string_view AutoTapBoostTime = "auto_tap_boost_time";
        static constexpr std::string_view AutoMergeBoostTime = "auto_merge_boost_time";
        static constexpr std::string_view GodExpBoostTime = "god_exp_boost_time";
        static constexpr std::string_view PolaroidBaseTap = "polaroid_base_tap";
        static constexpr std::string_view PolaroidDeltaTap = "polaroid_delta_tap";
        static constexpr std::string_view EvilSpiritStartHealth = "evil_spirit_start_health";
        static constexpr std::string_view EvilSpiritMergesForSpawn = "evil_spirit_merges_for_spawn";
        static constexpr std::string_view EvilSpiritSafeTime = "evil_spirit_safe_time";
        // The double l in "crystall" belongs to the key text here and in the price key below; a
        // corrected spelling would no longer match.
        static constexpr std::string_view PolaroidTimeCrystal = "polaroid_add_time_crystall";
        static constexpr std::string_view PolaroidTimeCrystalPrice = "polaroid_add_time_crystall_price";
        static constexpr std::string_view PolaroidTimeAdvertising = "polaroid_add_time_rv";
        static constexpr std::string_view LVL_REWARD_FREE_ENERGY = "lvl_reward_free_energy";
        static constexpr std::string_view ENERGY_PRICE = "energy_price";
        static constexpr std::string_view ENERGY_PRICE_GROW = "energy_price_grow";
        static constexpr std::string_view ENERGY_AVAILABLE_FOR_PURCHASE = "energy_available_for_purchase";
        static constexpr std::string_view ENERGY_FOR_ADS = "energy_for_ads";
        static constexpr std::string_view MAX_ENERGY_VALUE = "max_energy_value";
        static constexpr std::string_view REGENERATION_VALUE = "regeneration_value";
        // This key has an integer default, while "lvl_reward_free_doll_level_list", which differs
        // only in its last word, has a text default.
        static constexpr std::string_view LvlRewardFreeDollLevelThreshold = "lvl_reward_free_doll_level_threshold";
        // This key text ends in a blank, and is matched only with it.
        static constexpr std::string_view LOOT_SPEND_MULT = "loot_spend_mult ";
        static constexpr std::string_view StartWalletCrystalAmount = "start_crystals_amount";
        static constexpr std::string_view LOOT_COMMON_PRICE = "loot_common_price";
        static constexpr std::string_view LOOT_RARE_PRICE = "loot_rare_price";
        static constexpr std::string_view ARTIFACT_PREMIUM_PRICE = "artifact_premium_price";
        static constexpr std::string_view REGULAR_COST_SKULLS = "regular_cost_skulls";
        static constexpr std::string_view REGULAR_REWARD_NUMBER_OF_LEVELS = "regular_reward_number_of_levels";
        static constexpr std::string_view SPECIAL_COST_SKULLS = "special_cost_skulls";
        static constexpr std::string_view SPECIAL_REWARD_NUMBER_OF_LEVELS = "special_reward_number_of_levels";
        static constexpr std::string_view SPECIAL_ORDER_COOLDOWN = "special_order_cooldown";
        static constexpr std::string_view SPECIAL_ORDER_LIFE_TIME = "special_order_life_time";
        static constexpr std::string_view DEFAULT_RITUAL_TIME_SEC = "default_ritual_time_sec";
        static constexpr std::string_view PREMIUM_ALTAR_COST_CRYSTALS = "premium_altar_cost_crystals";
        static constexpr std::string_view LOOT_CHEST_PRICE = "loot_chest_price";
        static constexpr std::string_view ARTIFACT_CHEST_OFFER_CONDITION = "artifact_chest_offer_condition";
        // The text ends in "more_loot" although the constant says LOOT_MODE; the value is an
        // integer with the default 1.
        static constexpr std::string_view EVIL_SPIRIT_LOOT_MODE = "evil_spirit_more_loot";
        static constexpr std::string_view TUTORIAL_ARTIFACT_START_DOLL = "tutorial_artifact_start_doll";
        static constexpr std::string_view TUTORIAL_ALTAR_START_OFFSET_AFTER_ARTIFACT =
            "tutorial_altar_start_offset_after_artifact";
        static constexpr std::string_view ALTAR_RITUAL_SKIP_MODE = "altar_ritual_skip_mode";
        static constexpr std::string_view ALTAR_RITUAL_SKIP_PRICE = "altar_ritual_skip_price";
        static constexpr std::string_view MINIMUM_ENERGY_MODE = "minimum_energy_mode";
        // From here on the defaults are texts. The pack keys down to DisableAdsPack have a JSON
        // object as default, and the same key text also selects the goods of the pack in
        // RemoteConfigDefaults.
        static constexpr std::string_view GoldAndUnitPackOffer = "gold_and_unit_pack";
        static constexpr std::string_view GodsMaxPackOffer = "gods_max_pack";
        static constexpr std::string_view ENERGY_CHEST_OFFER_PACK = "energy_chest_pack";
        // This key and the four after it are the paid packs: each has one good, found by
        // GoodsListById, where the three packs above have lists of goods.
        static constexpr std::string_view GoldAlmanac = "gold_almanac";
        static constexpr std::string_view MagicSword = "magic_sword";
        static constexpr std::string_view ChargingStation = "charging_station";
        static constexpr std::string_view FullAdditionalPack = "full_additional_pack";
        static constexpr std::string_view DisableAdsPack = "disable_ads_pack";
        static constexpr std::string_view OfferDataset = "offer_dataset";
        // The default is a comma-separated list in a single text, "2,3,4,5,7,14,18".
        static constexpr std::string_view LvlRewardFreeCellList = "lvl_reward_free_cell_list";
        static constexpr std::string_view LvlRewardFreeDollLevelList = "lvl_reward_free_doll_level_list";
        static constexpr std::string_view ShopNextDollMultZ = "shop_next_doll_mult_z";
        // The default text is "0,58". It is stored character for character, so a reader meets the
        // comma and not a point; "lvl_reward_rv_coins_mult" with "2,5" is alike.
        static constexpr std::string_view ExpA = "exp_a";
        static constexpr std::string_view ExpB = "exp_b";
        static constexpr std::string_view LvlRewardRvCoinsMult = "lvl_reward_rv_coins_mult";
        static constexpr std::string_view LvlRewardFreeCoinsIncTime = "lvl_reward_free_coins_inc_time";
        static constexpr std::string_view PolaroidOpenGodsLevel = "polaroid_open_gods_level";
        // A flag held as text: its default is Value::TRUE, as it is for the two interstitial flags
        // below.
        static constexpr std::string_view PlayerEnergyIsEnabled = "player_energy_is_enabled";
        static constexpr std::string_view IS_INTERSTITIAL_BOOSTER = "interstitial_booster";
        static constexpr std::string_view IS_INTERSTITIAL_LEVEL_UP = "interstitial_lvl_up";
        // The text goes on with "_grow_levels", which the constant leaves out, here and for the
        // special order.
        static constexpr std::string_view REGULAR_ORDER_UNIT_LEVEL_OFFSET =
            "regular_order_unit_level_offset_grow_levels";
        static constexpr std::string_view SPECIAL_ORDER_UNIT_LEVEL_OFFSET =
            "special_order_unit_level_offset_grow_levels";
    };

    // The model keeps these flags among its string values, so they are lower-case words and not
    // C++ booleans.
    struct Value {
        static constexpr std::string_view TRUE = "true";
        static constexpr std::string_view FALSE = "false";
    };
};

}  // namespace game
