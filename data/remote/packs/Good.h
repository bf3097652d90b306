#pragma once

#include <cstdint>
#include <string>

#include "data/tables/enums/EGoodName.h"
#include "engine/json/Record.h"

namespace game {

// One reward or price good written as data (offer packs, permanent packs,
// daily deals, altar and spirit rewards): the kind by name and the amounts
// that kind needs. Every field absent from a JSON text keeps its default.
struct Good {
    std::string id;
    std::string name;
    int receiveCrystalsAmount = 0;
    int receiveGoldByTimeSpanInSeconds = 0;
    int receiveGoldByTimeSpanInMinutes = 0;
    int openTheGoddessNumberOfGod = 0;
    int openTheGoddessLevel = 0;
    std::uint32_t lootQuantity = 0;
    int receiveUnitLevel = 0;
    int addingLevelsNumber = 0;
    int skullsNumber = 0;
    bool isSkullsOverLimit = false;
    int unitLevel = 0;
    bool isUnitUpgradeMode = false;
    int additionalCharacterLevelsPercents = 0;
    int additionalDamageToSpiritPercent = 0;
    int additionalMaxPlayerEnergyPercents = 0;
    int receiveEnergyAmount = 0;
    int numberSkillPoints = 0;
    int goddessIndex = 0;
    EGoodName goodName = EGoodName::ReceiveCrystals;

    Good() = default;
    // A good of that kind: `name` is the member's name.
    explicit Good(EGoodName kind);
    // A quantity of one loot item.
    Good(std::string lootId, std::uint32_t quantity);

    // Reads `name` without its "_" as an exact member name into `goodName`;
    // false, leaving `goodName` as it was, when it names no member.
    bool TryNormalizeData();
};

POPPET_RECORD(Good, id, name, receiveCrystalsAmount, receiveGoldByTimeSpanInSeconds, receiveGoldByTimeSpanInMinutes,
              openTheGoddessNumberOfGod, openTheGoddessLevel, lootQuantity, receiveUnitLevel, addingLevelsNumber,
              skullsNumber, isSkullsOverLimit, unitLevel, isUnitUpgradeMode, additionalCharacterLevelsPercents,
              additionalDamageToSpiritPercent, additionalMaxPlayerEnergyPercents, receiveEnergyAmount,
              numberSkillPoints, goddessIndex, goodName)

}  // namespace game
