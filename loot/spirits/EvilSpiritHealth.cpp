/*
 * Computes how much health a spirit starts with and how much a tap takes off. GetHealthAmount
 * grows the last start health by one of two factors, chosen by comparing the hits the player needs
 * now with the hits the progression expects. The expected hits come from GetHitsAmount, which
 * builds on GetProgressionDamageAmount. GetMaxHealth is a separate step that adds the random
 * spread and the boss bonus to a start health.
 */
#include "loot/spirits/EvilSpiritService.h"

#include "engine/log/Log.h"
#include "foundation/math/Rounding.h"
#include "loot/spirits/SpiritNumberText.h"

#include <algorithm>
#include <cmath>

// The spirit's health and the damage of a tap, from the settings and the
// progression of the spirits met so far.
namespace game {

// The step-th root of growBase, so that `step` spirits together multiply the health by growBase:
// with growBase 16 and step 4 each spirit grows by 2.
float EvilSpiritService::GetSpiritGrow() const { return std::pow(settings_.growBase, 1.0f / settings_.step); }

float EvilSpiritService::GetStartHealth() const { return settings_.healthBase; }

float EvilSpiritService::BaseDamageToSpirit() const { return settings_.damageBase; }

// The multiplier covers the base as well as the added damage: a base of 5, an amount of 3 and a
// multiplier of 2 give 16.
float EvilSpiritService::GetDamage() const {
    return damageMultiplier_ * (settings_.damageBase + static_cast<float>(damageAmount_));
}

// The tap damage expected at this spirit index, cut down to a whole number: base 5, damageGrow
// 1.5, step 1 and index 3 give 16.875, so 16.
int EvilSpiritService::GetProgressionDamageAmount(const EvilSpiritProgressionData& progression) const {
    const float perSpirit = std::pow(settings_.damageGrow, 1.0f / settings_.step);
    const float damage =
        settings_.damageBase * std::pow(perSpirit, static_cast<float>(progression.spiritIndex));
    // Converting an infinite or NaN float to int is undefined, so such a result becomes 0, which
    // GetHitsAmount takes as no progression damage.
    return std::isfinite(damage) ? static_cast<int>(std::trunc(damage)) : 0;
}

float EvilSpiritService::GetHitsAmount(const EvilSpiritProgressionData& progression) const {
    const int damage = GetProgressionDamageAmount(progression);
    // No progression damage: no spirit falls behind it.
    if (damage <= 0) return 0.0f;
    const float grow = GetSpiritGrow();
    return (std::pow(grow, static_cast<float>(progression.spiritIndex)) * settings_.healthBase) /
           static_cast<float>(damage);
}

// Only reads the progression; storing the result as the new lastHealth is left to the caller.
// Example: last 100, grow 1.2 and damage 30 make 4 hits; if 5 are expected, the player is ahead of
// the curve and secondGrow is used instead, so 1.5 gives 150 rather than 120.
float EvilSpiritService::GetHealthAmount(const EvilSpiritProgressionData& progression) {
    const float grow = GetSpiritGrow();
    const float damage = GetDamage();
    const float last = progression.lastHealth;
    const float hitsP = GetHitsAmount(progression);
    // Without any damage the hits are not counted: the health grows as usual.
    const bool useSecondGrow = damage > 0.0f && (grow * last) / damage < hitsP;
    const float start = useSecondGrow ? last * settings_.secondGrow : grow * last;
    if (enableDebugLogging) {
        engine::log::Info("monsterN = " + std::to_string(progression.spiritIndex) + ", hp grow = " +
                          SpiritNumberText(useSecondGrow ? settings_.secondGrow : grow) + " (" +
                          (useSecondGrow ? "True" : "False") + "), health = " + SpiritNumberText(start) +
                          ", hits_p = " + SpiritNumberText(hitsP) + ", hits = " + SpiritNumberText(damage > 0.0f ? start / damage : 0.0f));
    }
    return start;
}

// Rounds after the spread but before the boss bonus: a start of 100 and a spread of 0.95 give 95,
// and a boss gets 95 + 95 * kBossHealthFactor, which need not be whole.
float EvilSpiritService::GetMaxHealth(bool isBoss, float startHealth) {
    const float spread = random_->Range(0.9f, 1.1f);
    const float health = spread * startHealth;
    const float whole = static_cast<float>(RoundHalfEven(static_cast<double>(health)));
    return isBoss ? whole + whole * kBossHealthFactor : whole;
}

}  // namespace game
