#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class IRemoteValues;

// The doll-level offsets of orders by the sum of the goddesses' levels, read
// from a remote JSON text {"levels": [{"goddessLevel": g, "offset": o}, ...]}.
struct OrderUnitLevelOffsetData {
    struct Pair {
        int goddessLevel = 0;
        int offset = 0;
        Pair() = default;
        Pair(int goddessLevel, int offset) : goddessLevel(goddessLevel), offset(offset) {}
    };
    std::vector<Pair> levels;

    // The offset of the last pair whose goddessLevel is at most the level;
    // when none qualifies, the last pair's; 0 without pairs.
    int GetOffsetByLevel(int level) const;
    // Reads the text; an empty, unreadable or pair-less text gives the
    // fallback text's pairs, with a warning naming the key and the text.
    static OrderUnitLevelOffsetData Read(std::string_view key, const std::string& text, std::string_view fallback);
};

// The altar's settings: the tuned values of the two order kinds and of the
// first rituals, and the remote-backed values read at every use.
class RitualAltarSettings {
public:
    struct Order {
        // The gold cost is this many seconds of income.
        int numberOfGoldPerSeconds = 0;
        // Least and most loot of the order's loot reward, both included.
        int minLoot = 1;
        int maxLoot = 1;
    };

    // The shipped tuning. Regular orders ask a minute of income and pay one
    // or two loot; special orders ask five minutes and pay two to four of
    // the loot the artifacts lack most. Income grows with the field, so the
    // cost keeps the same weight from the first rituals to a grown altar.
    static RitualAltarSettings Shipped();

    Order regilarOrder;
    Order specialOrder;
    int ritualsNumberForReward = 5;
    int regularOrderLootRewardPerDay = 2;
    int premiumRitualTimeSec = 5;
    int numberOfFirstRituals = 3;
    int percentTimeInFirstRituals = 50;
    int unitLevelOffsetInFirstRituals = -1;
    int skullsOffsetInFirstRituals = -10;

    const Order& RegilarOrder() const { return regilarOrder; }
    const Order& SpecialOrder() const { return specialOrder; }
    int RitualsNumberForReward() const { return ritualsNumberForReward; }
    int RegularOrderLootRewardPerDay() const { return regularOrderLootRewardPerDay; }
    int PremiumRitualTimeSec() const { return premiumRitualTimeSec; }
    int NumberOfFirstRituals() const { return numberOfFirstRituals; }
    float PercentTimeInFirstRituals() const { return static_cast<float>(percentTimeInFirstRituals) / 100.0f; }
    int UnitLevelOffsetInFirstRituals() const { return unitLevelOffsetInFirstRituals; }
    int SkullsOffsetInFirstRituals() const { return skullsOffsetInFirstRituals; }

    // Remote values, read at every use (none: the code defaults).
    int DefaultRitualTimeSec(const IRemoteValues* remote) const;
    int PremiumAltarCostCrystals(const IRemoteValues* remote) const;
    int RegularCostSkulls(const IRemoteValues* remote) const;
    int SpecialCostSkulls(const IRemoteValues* remote) const;
    int RegularRewardNumberOfLevels(const IRemoteValues* remote) const;
    int SpecialRewardNumberOfLevels(const IRemoteValues* remote) const;
    int SpecialOrderCooldown(const IRemoteValues* remote) const;
    int SpecialOrderLifeTime(const IRemoteValues* remote) const;
    OrderUnitLevelOffsetData RegularOrderUnitLevels(const IRemoteValues* remote) const;
    OrderUnitLevelOffsetData SpecialOrderUnitLevels(const IRemoteValues* remote) const;

    // An integer key as a 32-bit int, or the fallback without remote values.
    static int RemoteInt(const IRemoteValues* remote, std::string_view key, int fallback);
};

}  // namespace game
