/*
 * Tests a saved order field by field against limits handed in, and returns the first mismatch as
 * text or an empty string when it finds none. It changes nothing and leaves the consequence to the
 * caller. The texts are worded to continue a sentence, as in "it asks for 900 skulls".
 */
#include "gods/altar/RitualAltarOrderCheck.h"

#include "engine/time/Ticks.h"

namespace game {
namespace {

std::string Ticks(std::int64_t value) { return std::to_string(value); }

}  // namespace

std::string RitualAltarOrderProblem(const RitualAltarOrderData& order, const RitualAltarOrderLimits& limits) {
    // A limit of 0 seconds leaves 0 as the only duration that passes.
    const std::int64_t longest = limits.longestRitualSec * engine::TicksPerSecond;
    if (order._durationTicks < 0 || order._durationTicks > longest) {
        return "its _durationTicks " + Ticks(order._durationTicks) + " is outside 0 to " + Ticks(longest);
    }
    if (order._cooldownTicks < 0 || order._lifeTicks < 0) {
        return "its _cooldownTicks " + Ticks(order._cooldownTicks) + " or _lifeTicks " + Ticks(order._lifeTicks) +
               " is below 0";
    }
    // A stamp that was not set yet is 0 and passes for any clock value from 0 up.
    for (const std::int64_t stamp : {order._startTime, order._generatedTime, order._startCooldownTime}) {
        if (stamp > limits.nowTicks) return "a moment of it, " + Ticks(stamp) + ", lies after now";
    }
    if (order._cost < engine::LargeNumber(0)) return "its _cost is below 0";
    for (const Good& good : order._order) {
        if (good.goodName == EGoodName::Unit) {
            // An unknown top level of 0 turns off only the upper bound; a level below 1 is refused
            // either way.
            if (good.unitLevel < 1 || (limits.topUnitLevel > 0 && good.unitLevel > limits.topUnitLevel)) {
                return "it asks for a doll of level " + std::to_string(good.unitLevel);
            }
        } else if (good.goodName == EGoodName::Skulls) {
            if (good.skullsNumber < 0 || good.skullsNumber > limits.mostSkulls) {
                return "it asks for " + std::to_string(good.skullsNumber) + " skulls";
            }
        } else {
            // Unit and skulls are the two kinds MakeOrderParts asks for, so a new kind there must
            // be admitted here as well.
            return "it asks for a good of kind " + std::to_string(static_cast<int>(good.goodName));
        }
    }
    for (const Good& good : order._reward) {
        // Only the upper end is tested, so a loot count of 0 passes.
        if (good.goodName == EGoodName::Loot) {
            if (good.lootQuantity > limits.mostLoot) {
                return "its reward holds " + std::to_string(good.lootQuantity) + " loot \"" + good.id + "\"";
            }
        } else if (good.goodName == EGoodName::AddLevelCurrentGodness) {
            if (good.addingLevelsNumber < 0 || good.addingLevelsNumber > limits.mostGoddessLevels) {
                return "its reward adds " + std::to_string(good.addingLevelsNumber) + " goddess levels";
            }
        } else {
            return "its reward holds a good of kind " + std::to_string(static_cast<int>(good.goodName));
        }
    }
    // Both kinds of order draw their bonus with a quantity of 1, so it has this fixed bound and
    // not mostLoot.
    if (order._bonus.goodName != EGoodName::Loot || order._bonus.lootQuantity > 1) {
        return "its bonus is no single loot";
    }
    return {};
}

}  // namespace game
