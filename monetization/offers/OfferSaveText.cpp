/*
 * Turns the scheduler's saved record into readable text, one line for each offer. Moments pass
 * through OfferMomentText, which splits ticks into days and seconds of the day and has
 * CivilFromDays work out the date.
 */
#include "monetization/offers/OfferSaveText.h"

#include <cstdio>

namespace game {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

// The civil date of a count of days since 1 January of the year 1.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Days since 1970-01-01, then the usual era arithmetic.
    std::int64_t z = days - 719'162 + 719'468;
    // The shift above is 306 days in all, so z counts from 1 March of year 0 and a leap day falls
    // at the end of its year. An era is 400 years, or 146,097 days.
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Leap days are taken out before dividing: for doe 1460, a leap day, 1459 / 365 gives year 3,
    // where 1460 / 365 would already give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, as any five in a row from there take 153 days. Day 0 has doy 306,
    // so mp is 10, the day 1 and the month January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next civil one.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

std::string OfferMomentText(std::int64_t ticks) {
    // A negative moment prints like 0, as 0001-01-01 00:00:00. For comparison, 900,610,000,000
    // ticks are 90,061 seconds and print as 0001-01-02 01:01:01.
    if (ticks < 0) ticks = 0;
    const std::int64_t seconds = ticks / kTicksPerSecond;
    int year = 1;
    int month = 1;
    int day = 1;
    CivilFromDays(seconds / kSecondsPerDay, year, month, day);
    const std::int64_t inDay = seconds % kSecondsPerDay;
    char text[48];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day,
                  static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60));
    return text;
}

std::string DescribeOfferData(const OfferData& data) {
    std::string text = "\"OfferManager\" save data:\n";
    text += " - time moment of the previous show: " + OfferMomentText(data.previousShow) + "\n";
    for (std::size_t i = 0; i < data.offersNames.size() && i < data.offersData.size(); ++i) {
        const InstanceOfferData& entry = data.offersData[i];
        text += " - " + data.offersNames[i] + ":";
        text += "  | useData: " + OfferMomentText(entry.useData);
        text += "  | showData: " + OfferMomentText(entry.showData);
        text += "  | lastOfferState: " + std::string(EnumUtils<EOfferWas>::NameOf(entry.lastOfferState));
        text += "  | showsQuantity: " + std::to_string(entry.showsQuantity);
        text += "  | uncappingTimeMoments: " + std::to_string(entry.uncappingTimeMoments);
        text += "\n";
    }
    return text;
}

}  // namespace game
