/*
 * Reads the service configuration from disk into a ServiceKeys record and checks the form of each
 * key. LoadServiceKeys goes through reading, parsing and converting, and a failure in any of these
 * gives back a record with its defaults. The form checks come last and only log: a malformed key
 * stays in the result. Log messages are built from the key's name, the file and the expected form,
 * not from the key's value.
 */
#include "shell/bindings/ServiceKeys.h"

#include "data/assets/AssetsPath.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {
namespace {

// Upper-case letters fail: the ranges cover '0' to '9' and 'a' to 'f' only, and the length must be
// exactly nine.
bool IsAdKey(std::string_view key) {
    return key.size() == 9 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsTrackerKey(std::string_view key) {
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Unlike IsTrackerKey this sets only an upper limit on the length, so "12345" passes and a text of
// 21 digits does not.
bool IsDigits(std::string_view key) {
    return key.size() <= 20 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPackage(std::string_view key) {
    // Finding a dot proves that the text is not empty, which is why front() and back() may be read
    // after it. "com.example.game" passes, while "game" has no dot and ".game" starts with one.
    return key.size() <= 255 && key.find('.') != std::string_view::npos && key.front() != '.' && key.back() != '.' &&
           std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '.';
           });
}

void CheckKey(const std::filesystem::path& file, std::string_view name, std::string_view key, bool (*valid)(std::string_view),
              std::string_view form) {
    // An empty key counts as not set and is not reported, so a deployment can leave out the
    // services it does not use.
    if (!key.empty() && !valid(key)) {
        engine::log::Error("The key \"" + std::string(name) + "\" in \"" + file.string() + "\" is not " +
                           std::string(form));
    }
}

}  // namespace

std::filesystem::path ServiceKeysPath() { return AssetsPath() / "config" / "services.json"; }

ServiceKeys LoadServiceKeys(const std::filesystem::path& file) {
    ServiceKeys keys;
    const std::optional<std::string> text = engine::io::ReadAllText(file);
    if (!text) {
        engine::log::Error("The service configuration \"" + file.string() + "\" cannot be read; no service keys are set");
        return keys;
    }
    std::string error;
    const std::optional<engine::json::Json> parsed = engine::json::Parse(*text, &error);
    if (!parsed || !parsed->is_object() || !engine::json::FromJson(*parsed, keys)) {
        engine::log::Error("The service configuration \"" + file.string() + "\" is not a JSON object of service keys" +
                           (error.empty() ? std::string() : " (" + error + ")"));
        // Returns a fresh record instead of keys, because a conversion that fails partway may
        // already have filled some of its members.
        return ServiceKeys{};
    }
    const std::string_view adForm = "nine lower-case hexadecimal characters";
    CheckKey(file, "ads.appKeyAndroid", keys.ads.appKeyAndroid, IsAdKey, adForm);
    CheckKey(file, "ads.testAppKeyAndroid", keys.ads.testAppKeyAndroid, IsAdKey, adForm);
    CheckKey(file, "ads.appKeyIos", keys.ads.appKeyIos, IsAdKey, adForm);
    CheckKey(file, "ads.testAppKeyIos", keys.ads.testAppKeyIos, IsAdKey, adForm);
    CheckKey(file, "tracker.sdkKeyAndroid", keys.tracker.sdkKeyAndroid, IsTrackerKey, "twenty decimal digits");
    CheckKey(file, "tracker.sdkKeyIos", keys.tracker.sdkKeyIos, IsTrackerKey, "twenty decimal digits");
    CheckKey(file, "rating.packageName", keys.rating.packageName, IsPackage, "a package name");
    CheckKey(file, "rating.iosAppId", keys.rating.iosAppId, IsDigits, "at most twenty decimal digits");
    // The record's own default does not cover a file that sets the placement to an empty string,
    // so the same name is put back here.
    if (keys.ads.rewardedAdPlacementName.empty()) {
        engine::log::Warning("The service configuration sets no rewarded placement; \"DefaultRewardedVideo\" is used");
        keys.ads.rewardedAdPlacementName = "DefaultRewardedVideo";
    }
    return keys;
}

}  // namespace game
