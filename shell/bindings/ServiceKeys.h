#pragma once

#include "engine/json/Record.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The ad mediation's app keys, one per platform and a test key for each,
// and the placement every rewarded video plays under.
struct AdsServiceKeys {
    std::string appKeyAndroid;
    std::string testAppKeyAndroid;
    std::string appKeyIos;
    std::string testAppKeyIos;
    std::string rewardedAdPlacementName = "DefaultRewardedVideo";
};
POPPET_RECORD(AdsServiceKeys, appKeyAndroid, testAppKeyAndroid, appKeyIos, testAppKeyIos, rewardedAdPlacementName)

// The tracker SDK's keys, one per platform.
struct TrackerServiceKeys {
    std::string sdkKeyAndroid;
    std::string sdkKeyIos;
};
POPPET_RECORD(TrackerServiceKeys, sdkKeyAndroid, sdkKeyIos)

// The store identifiers the rating prompt links to: the package name (the
// Android store, and the desktop) and the app's number in the iOS store.
struct RatingServiceKeys {
    std::string packageName;
    std::string iosAppId;
};
POPPET_RECORD(RatingServiceKeys, packageName, iosAppId)

// The keys and identifiers of outside services, a setting of the deployment
// kept in "config/services.json" of the assets. They are secrets of a kind:
// nothing logs their values.
struct ServiceKeys {
    AdsServiceKeys ads;
    TrackerServiceKeys tracker;
    RatingServiceKeys rating;
};
POPPET_RECORD(ServiceKeys, ads, tracker, rating)

// The configuration file: "<assets>/config/services.json".
std::filesystem::path ServiceKeysPath();

// Reads the keys. A missing or unreadable file is logged and gives empty
// keys (the SDKs then refuse to start); a key of the wrong form is logged by
// its name and kept, for the SDK to refuse.
ServiceKeys LoadServiceKeys(const std::filesystem::path& file = ServiceKeysPath());

// True in a development (debug) build: the ad mediation then runs with its
// test key.
constexpr bool IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

}  // namespace game
