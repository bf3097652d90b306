/*
 * Turns a platform and its ids into the address of a store page, or into nothing. BuildStoreLink
 * chooses the form, has the id checked by IsPackageName or IsIosAppId, and only then joins it to
 * the fixed text. The checks admit just ASCII letters, digits, underscores and dots, so an id
 * cannot add a slash or another query parameter to the address.
 */
#include "activities/rating/StoreLink.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kAndroidLink = "market://details?id=";
// The iOS store's review page: the fixed scheme and host, the app's number
// after "id", then the query that opens the review form.
constexpr std::string_view kIosLink = "https://apps.ios-store.app/app/id";
constexpr std::string_view kIosReviewQuery = "?mt=8&action=write-review";

constexpr std::size_t kMaxPackageName = 255;
constexpr std::size_t kMaxAppId = 20;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsPackageName(std::string_view text) {
    if (text.empty() || text.size() > kMaxPackageName) return false;
    int parts = 0;
    std::size_t start = 0;
    // The comparison includes the size so that a trailing dot is caught: for "a." start becomes 2,
    // equal to the size, and the empty last part is refused. For "com.game" start ends at 9, past
    // the size of 8, with two parts counted.
    while (start <= text.size()) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        if (part.empty() || !IsLetter(part.front())) return false;
        if (!std::all_of(part.begin(), part.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; })) {
            return false;
        }
        ++parts;
        start = dot + 1;
    }
    // A single part such as "game" passes the loop and is turned down here.
    return parts >= 2;
}

bool IsIosAppId(std::string_view text) {
    return !text.empty() && text.size() <= kMaxAppId && std::all_of(text.begin(), text.end(), IsDigit);
}

std::optional<std::string> BuildStoreLink(EStorePlatform platform, const StoreIds& ids) {
    switch (platform) {
        case EStorePlatform::Android:
            if (!IsPackageName(ids.packageName)) {
                engine::log::Error("The package name of the store link is not a package name; no store page opens");
                return std::nullopt;
            }
            return std::string(kAndroidLink) + ids.packageName;
        case EStorePlatform::Ios:
            if (!IsIosAppId(ids.iosAppId)) {
                engine::log::Error("The iOS app id of the store link is not made of digits; no store page opens");
                return std::nullopt;
            }
            return std::string(kIosLink) + ids.iosAppId + std::string(kIosReviewQuery);
        // No address form exists for this platform, so the result is none, without an error in the
        // log.
        case EStorePlatform::Other:
            break;
    }
    return std::nullopt;
}

}  // namespace game
