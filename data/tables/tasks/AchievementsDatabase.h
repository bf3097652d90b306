#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EGameEventSignalType.h"

namespace game {

// One achievement tier.
struct AchievementVo {
    std::string id;
    EGameEventSignalType type = EGameEventSignalType::None;
    int tier = 0;
    int numOccurrences = 0;
    // The sprite id of the achievement's picture: the table's default
    // picture when the row names one, else empty.
    std::string sprite;
    std::string descriptionId;
    std::int64_t crystalAmount = 0;

    // "{type}_{tier}", for example "MergeUnitCount_3".
    std::string EventId() const;
};

// The achievements (worksheet "Achievements", key "Id").
class AchievementsDatabase final : public AbstractDatabase<std::vector<AchievementVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Achievements"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "AchievementType", "Tier", "NumOccurence", "SpriteId", "DescriptionId", "CrystalAmount"};
    }

    // The sprite id of the picture rows with a "SpriteId" cell show.
    const std::string& DefaultSprite() const { return defaultSprite_; }
    void SetDefaultSprite(std::string spriteId) { defaultSprite_ = std::move(spriteId); }

    // The first achievement whose EventId equals eventId, or null.
    const AchievementVo* GetByAchievementId(std::string_view eventId) const;
    // Every achievement of a type, in order.
    std::vector<AchievementVo> GetByAchievementType(EGameEventSignalType type) const;
    // The number of achievements of a type.
    int GetMaxTier(EGameEventSignalType type) const;

protected:
    std::vector<AchievementVo> Parse(const Worksheet& worksheet) override;

private:
    std::string defaultSprite_ = "AchievementDefault";
};

}  // namespace game
