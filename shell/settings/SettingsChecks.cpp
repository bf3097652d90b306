/*
 * Tests the values of the two settings records after reading and turns each one out of range into
 * a finished message. The two check functions share one pattern: for each member record that is
 * present they build a small helper bound to the result list and the record's path, then call its
 * range tests. The helper appends to the list and carries on, so one pass reports several bad
 * fields together, and an empty result means that no test failed. The two builders fill in the
 * optional members, so that the records can serve as a pattern of known fields.
 */
#include "shell/settings/SettingsChecks.h"

#include "engine/text/Format.h"

#include <cmath>

namespace game {
namespace {

// The problems of one record's fields, named under the record's field path.
class Checks {
public:
    // Keeps a reference to the caller's list, so a helper must not outlive it; here each one lives
    // inside a single if block or scope.
    Checks(std::vector<std::string>& problems, std::string record) : problems_(problems), record_(std::move(record)) {}

    // Value and minimum share one deduced type, so callers pass 0.0f for a float field and a
    // 64-bit zero for a 64-bit one.
    template <class T>
    void AtLeast(const char* field, T value, T minimum) {
        // Written as a negated >= so that NaN, which fails every ordered comparison, is reported
        // too; value < minimum would let it through.
        if (!(value >= minimum)) Fail(field, Quote(value), "below " + Quote(minimum));
    }
    template <class T>
    void Between(const char* field, T value, T minimum, T maximum) {
        // Both ends are allowed, and the negation catches NaN as in AtLeast.
        if (!(value >= minimum && value <= maximum)) {
            Fail(field, Quote(value), "outside " + Quote(minimum) + " to " + Quote(maximum));
        }
    }
    // Passes the full path on, because CheckDuration knows nothing of the record and adds no
    // prefix.
    void Duration(const char* field, const TimeData& value, bool positive = false) {
        CheckDuration(problems_, record_ + "." + field, value, positive);
    }
    // Every range message gets its form here: a startTasksCount of 0 gives
    // "GameSettings.metaSettings.startTasksCount" is 0, below 1.
    void Fail(const std::string& field, const std::string& value, const std::string& why) {
        problems_.push_back("\"" + record_ + "." + field + "\" is " + value + ", " + why);
    }

private:
    template <class T>
    static std::string Quote(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            return engine::text::Format("{0}", static_cast<double>(value));
        } else {
            return std::to_string(value);
        }
    }

    std::vector<std::string>& problems_;
    std::string record_;
};

// Shows the parts as stored, without carrying: 90 minutes stays 90 min, so the text can be matched
// to the file.
std::string DurationText(const TimeData& value) {
    return engine::text::Format("{0} d {1} h {2} min {3} s", value.days, value.hours, value.minutes, value.seconds);
}

}  // namespace

void CheckDuration(std::vector<std::string>& problems, const std::string& field, const TimeData& value,
                   bool positive) {
    // The sign is tested part by part, not on the sum: 1 hour and -5 minutes is refused although
    // the total is positive. Parts have no upper limit here, unlike the times of day below.
    if (value.days < 0 || value.hours < 0 || value.minutes < 0 || value.seconds < 0) {
        problems.push_back("\"" + field + "\" is " + DurationText(value) + ", a negative duration");
    } else if (positive && value.Value() <= 0) {
        // Reached only when no part is negative, so a duration yields at most one message.
        problems.push_back("\"" + field + "\" is " + DurationText(value) + ", no time at all");
    }
}

// A new optional member record needs its own emplace here. Left empty, it would give the pattern
// none of its fields, and they could not be told from typos.
GameSettings FullGameSettings() {
    GameSettings s;
    s.dollVoodooSettings.emplace();
    s.metaSettings.emplace();
    s.destructionSkillSettings.emplace();
    s.evilSpiritSettings.emplace();
    s.dailyDealsSettings.emplace();
    return s;
}

MergeSettings FullMergeSettings() {
    MergeSettings s;
    s.spawnSettings.emplace();
    s.roomSettings.emplace();
    s.incomeSettings.emplace();
    s.swipeSettings.emplace();
    s.offlineTimeIncome.emplace();
    s.boxDropChance.emplace();
    s.giftDelayTime.emplace();
    // Two levels are optional here: emplace returns the new record, whose own optional time is
    // then filled as well.
    s.inAppSettings.emplace().timeForUpdateDailyDeals.emplace();
    s.offlinePopupSettings.emplace();
    s.magicCauldronSettings.emplace();
    s.boosterOfferSettings.emplace();
    return s;
}

// Absent member records are skipped, not reported.
std::vector<std::string> CheckGameSettings(const GameSettings& settings) {
    std::vector<std::string> problems;
    if (const auto& voodoo = settings.dollVoodooSettings) {
        Checks c(problems, "GameSettings.dollVoodooSettings");
        c.Between("unlockTime.hours", voodoo->unlockTime.hours, 0, 23);
        c.Between("unlockTime.minutes", voodoo->unlockTime.minutes, 0, 59);
        c.Between("unlockTime.seconds", voodoo->unlockTime.seconds, 0, 59);
    }
    if (const auto& meta = settings.metaSettings) {
        Checks c(problems, "GameSettings.metaSettings");
        c.AtLeast("minPrayPoints", meta->minPrayPoints, 0);
        // The lower bound is the record's own minimum, so equal ends pass. A file that sets only
        // minPrayPoints to 60 fails here, because maxPrayPoints keeps its default of 50.
        c.AtLeast("maxPrayPoints", meta->maxPrayPoints, meta->minPrayPoints);
        c.AtLeast("minSkillPoints", meta->minSkillPoints, 0);
        c.AtLeast("maxSkillPoints", meta->maxSkillPoints, meta->minSkillPoints);
        c.AtLeast("startTasksCount", meta->startTasksCount, 1);
        c.Duration("delayTime", meta->delayTime);
    }
    if (const auto& destruction = settings.destructionSkillSettings) {
        Checks c(problems, "GameSettings.destructionSkillSettings");
        c.AtLeast("numberOfTopUnits", destruction->numberOfTopUnits, 0);
    }
    // Null counts as left out. For an object only the type is checked, not the keys inside, since
    // other code reads them with its own record.
    if (!settings.conversationLocalizationKeys.is_null() && !settings.conversationLocalizationKeys.is_object()) {
        problems.push_back("\"GameSettings.conversationLocalizationKeys\" is not an object of localization keys");
    }
    if (const auto& spirit = settings.evilSpiritSettings) {
        Checks c(problems, "GameSettings.evilSpiritSettings");
        c.AtLeast("growBase", spirit->growBase, 0.0f);
        c.AtLeast("step", spirit->step, 1.0f);
        c.AtLeast("secondGrow", spirit->secondGrow, 0.0f);
        c.AtLeast("damageBase", spirit->damageBase, 0.0f);
        c.AtLeast("damageGrow", spirit->damageGrow, 0.0f);
        c.AtLeast("healthBase", spirit->healthBase, 1.0f);
        c.AtLeast("lootDropFrequency", spirit->lootDropFrequency, 0);
        c.AtLeast("numbersOfMergesForFirstSpawn", spirit->numbersOfMergesForFirstSpawn, 0);
        c.Duration("rareLootDelayTime", spirit->rareLootDelayTime);
        c.AtLeast("numberOfMergesForSecondSpirit", spirit->numberOfMergesForSecondSpirit, 0);
    }
    if (const auto& deals = settings.dailyDealsSettings) {
        Checks c(problems, "GameSettings.dailyDealsSettings");
        c.AtLeast("dealsCount", deals->dealsCount, 0);
        // This delay must be longer than zero, while the manual reset delay below may be zero.
        c.Duration("dealsResetDelayTime", deals->dealsResetDelayTime, true);
        c.AtLeast("maxDealsManualResets", deals->maxDealsManualResets, 0);
        c.Duration("dealsManualResetDelayTime", deals->dealsManualResetDelayTime);
    }
    return problems;
}

// Works like CheckGameSettings, with one addition: some fields sit directly in the root record and
// are checked whether or not any member record is present.
std::vector<std::string> CheckMergeSettings(const MergeSettings& settings) {
    std::vector<std::string> problems;
    if (const auto& spawn = settings.spawnSettings) {
        Checks c(problems, "MergeSettings.spawnSettings");
        c.AtLeast("maxCountInRoom", spawn->maxCountInRoom, 1);
        c.AtLeast("boostedSpawnTime", spawn->boostedSpawnTime, 1);
    }
    if (const auto& rooms = settings.roomSettings) {
        Checks c(problems, "MergeSettings.roomSettings");
        c.AtLeast("roomPositionShift", rooms->roomPositionShift, 1);
    }
    if (const auto& income = settings.incomeSettings) {
        Checks c(problems, "MergeSettings.incomeSettings");
        c.AtLeast("incomeWaveDelay", income->incomeWaveDelay, 1);
    }
    if (const auto& swipe = settings.swipeSettings) {
        Checks c(problems, "MergeSettings.swipeSettings");
        c.Between("minDirectionX", swipe->minDirectionX, 0.0f, 1.0f);
        c.Between("maxDirectionY", swipe->maxDirectionY, 0.0f, 1.0f);
        c.AtLeast("maxDistance", swipe->maxDistance, 0.0f);
    }
    if (const auto& offline = settings.offlineTimeIncome) {
        Checks c(problems, "MergeSettings.offlineTimeIncome");
        // A longest paid absence of nothing pays no offline income at all.
        c.Duration("max", offline->max, true);
        c.Duration("min", offline->min);
        c.Duration("pauseMin", offline->pauseMin);
    }
    if (const auto& boxes = settings.boxDropChance) {
        Checks c(problems, "MergeSettings.boxDropChance");
        // The bound is strict, which AtLeast cannot express, so the test is written out and
        // reported through Fail. The negated form refuses NaN too.
        if (!(boxes->maxChance > 0.0f)) c.Fail("maxChance", std::to_string(boxes->maxChance), "not above 0");
        c.Between("specialBox", boxes->specialBox, 0.0f, 1.0f);
        c.AtLeast("minAdditionalLevel", boxes->minAdditionalLevel, 0);
        // The bonus is drawn from the minimum up to but excluding the maximum.
        c.AtLeast("maxAdditionalLevel", boxes->maxAdditionalLevel, boxes->minAdditionalLevel + 1);
        c.AtLeast("specialBoxMinAdditionalLevel", boxes->specialBoxMinAdditionalLevel, 0);
        c.AtLeast("giftBoxMinAdditionalLevel", boxes->giftBoxMinAdditionalLevel, 0);
    }
    if (const auto& gifts = settings.giftDelayTime) {
        Checks c(problems, "MergeSettings.giftDelayTime");
        c.AtLeast("seconds", gifts->seconds, std::int64_t{0});
    }
    // Both the record and the time inside it may be absent; testing them in this order keeps the
    // time from being read through an empty optional.
    if (const auto& inApp = settings.inAppSettings; inApp && inApp->timeForUpdateDailyDeals) {
        Checks c(problems, "MergeSettings.inAppSettings");
        c.Between("timeForUpdateDailyDeals.hours", inApp->timeForUpdateDailyDeals->hours, 0, 23);
        c.Between("timeForUpdateDailyDeals.minutes", inApp->timeForUpdateDailyDeals->minutes, 0, 59);
        c.Between("timeForUpdateDailyDeals.seconds", inApp->timeForUpdateDailyDeals->seconds, 0, 59);
    }
    {
        // These fields are not optional, so the block has no condition and the path is the bare
        // root name.
        Checks c(problems, "MergeSettings");
        c.AtLeast("priceCrystalLastUnit", settings.priceCrystalLastUnit, 1);
        // The loop below does not run for an empty list, so that case needs its own message.
        if (settings.dividersForCrystalPrice.empty()) c.Fail("dividersForCrystalPrice", "empty", "no divider at all");
        for (std::size_t i = 0; i < settings.dividersForCrystalPrice.size(); ++i) {
            // The index goes into the field name: the list 1, 0, 4 is reported as
            // dividersForCrystalPrice[1] is 0, below 1. The named string also keeps the characters
            // behind c_str() alive during the call.
            const std::string field = "dividersForCrystalPrice[" + std::to_string(i) + "]";
            c.AtLeast(field.c_str(), settings.dividersForCrystalPrice[i], 1);
        }
        c.AtLeast("unitShopUnlockShift", settings.unitShopUnlockShift, 0);
    }
    if (const auto& popup = settings.offlinePopupSettings) {
        Checks c(problems, "MergeSettings.offlinePopupSettings");
        // Zero is refused for the spinner time, whereas the reward animation below may take zero
        // seconds.
        if (!(popup->spinnerRotatingTime > 0.0f)) {
            c.Fail("spinnerRotatingTime", std::to_string(popup->spinnerRotatingTime), "not above 0");
        }
        c.AtLeast("spinnerAdditionalCircles", popup->spinnerAdditionalCircles, 0);
        c.AtLeast("rewardAnimationTime", popup->rewardAnimationTime, 0.0f);
    }
    if (const auto& cauldron = settings.magicCauldronSettings) {
        Checks c(problems, "MergeSettings.magicCauldronSettings");
        c.Duration("freeMixCoolDown", cauldron->freeMixCoolDown);
        c.Duration("mixCoolDown", cauldron->mixCoolDown);
        c.AtLeast("mixCrystalCost", cauldron->mixCrystalCost, 0);
    }
    if (const auto& offers = settings.boosterOfferSettings) {
        Checks c(problems, "MergeSettings.boosterOfferSettings");
        // Both offer times must be above zero, unlike the cauldron's cooldowns, where zero is
        // accepted.
        c.Duration("offerSpawnTime", offers->offerSpawnTime, true);
        c.Duration("offerAcceptTime", offers->offerAcceptTime, true);
    }
    return problems;
}

}  // namespace game
