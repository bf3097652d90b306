#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Which store the game's page lives in. The desktop build opens the Android
// form, as a development build on a computer does.
enum class EStorePlatform { Android, Ios, Other };

// The identifiers the store links are built from: a setting of the
// deployment ("rating" in config/services.json of the assets).
struct StoreIds {
    // The application's package name, for example "com.example.game".
    std::string packageName;
    // The app's number in the iOS store.
    std::string iosAppId;
};

// True for a package name: two or more dot-separated parts, each a letter
// followed by letters, digits or underscores, at most 255 characters.
bool IsPackageName(std::string_view text);
// True for an iOS app id: 1 to 20 decimal digits and nothing else.
bool IsIosAppId(std::string_view text);

// The store page that asks the player for a review: on Android
// "market://details?id=" + package name; on iOS the store's write-review
// page of the app id. None for another platform, or (logged) when the id is
// not of its form: an id is never copied into an address unchecked.
std::optional<std::string> BuildStoreLink(EStorePlatform platform, const StoreIds& ids);

}  // namespace game
