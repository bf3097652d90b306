/*
 * Turns the JSON offer document into a flat list of offers plus one priority and interval per
 * offer type. ReadDocument parses the text, or the built-in document when that fails, clears the
 * database, and lets ReadScreens walk screens, types and offers. Small readers fetch each field
 * and replace missing or unusable values with defaults, so one bad field does not reject the
 * document.
 */
#include "monetization/offers/OfferConfiguration.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteJsonDefaults.h"
#include "data/remote/RemoteRead.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <limits>

namespace game {
namespace {

using engine::json::Json;

// The member of the enumeration named so, ignoring case; none otherwise.
template <class T>
std::optional<T> MemberNamed(std::string_view name) {
    for (T value : EnumUtils<T>::GetValues()) {
        if (detail::EqualsIgnoringCase(EnumUtils<T>::NameOf(value), name)) return value;
    }
    return std::nullopt;
}

std::string TextOf(const Json& object, const char* field) {
    const auto it = object.find(field);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool FlagOf(const Json& object, const char* field) {
    const auto it = object.find(field);
    // A missing or non-boolean flag reads as false, so an offer without "status" is off.
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// A whole number of the field, 0 when missing; a negative one, a fraction or
// a value of another kind is logged and read as 0.
std::int64_t CountOf(const Json& object, const char* field, std::string_view owner, std::int64_t max) {
    const auto it = object.find(field);
    // A missing field and an explicit null both give 0 without a log entry.
    if (it == object.end() || it->is_null()) return 0;
    std::int64_t value = 0;
    // The unsigned test comes first because the JSON library also reports unsigned numbers as
    // integers.
    if (it->is_number_unsigned()) {
        const auto unsignedValue = it->get<std::uint64_t>();
        // Compared as unsigned before the cast, so a huge number cannot wrap into a valid one. A
        // priority of 3,000,000,000 exceeds the int limit of 2,147,483,647, becomes -1 and is then
        // logged and read as 0 below.
        value = unsignedValue > static_cast<std::uint64_t>(max) ? -1 : static_cast<std::int64_t>(unsignedValue);
    } else if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else {
        value = -1;
    }
    if (value < 0 || value > max) {
        engine::log::Error("The offer configuration gives \"" + std::string(owner) + "\" the value " + it->dump() +
                           " for \"" + field + "\"; 0 is used");
        return 0;
    }
    return value;
}

float SecondsOf(const Json& object, const char* field) {
    const auto it = object.find(field);
    // Unlike CountOf, a value of another kind gives 0 here without a log entry; fractions are
    // accepted.
    if (it == object.end() || !it->is_number()) return 0.0f;
    const double value = it->get<double>();
    if (value < 0.0) {
        engine::log::Error("The offer configuration gives \"" + std::string(field) + "\" the value " + it->dump() +
                           "; 0 is used");
        return 0.0f;
    }
    return static_cast<float>(value);
}

const Json& ListOf(const Json& object, const char* field) {
    // Static, so the returned reference stays valid after the call. Callers can loop over the
    // result without checking whether the list exists.
    static const Json kEmpty = Json::array();
    const auto it = object.find(field);
    return it != object.end() && it->is_array() ? *it : kEmpty;
}

// The largest number of seconds that still fits 64 bits once turned into ticks: 922,337,203,685.
// It keeps the multiplication in GlobalCooldownAsTicks from overflowing.
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max() / GlobalOfferConfiguration::kTicksPerSecond;
constexpr std::int64_t kUnsignedMax = std::numeric_limits<std::uint32_t>::max();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

OfferVo ReadOffer(const Json& offer, EScreen screen, EOfferType type) {
    OfferVo vo;
    vo.name = TextOf(offer, "name");
    vo.type = type;
    vo.status = FlagOf(offer, "status");
    vo.screen = screen;
    // The narrowing casts here and below lose nothing, because CountOf returns a value between 0
    // and the limit passed in, and each limit fits its target type.
    vo.priority = static_cast<int>(CountOf(offer, "offer_priority", vo.name, kIntMax));
    vo.useCooldown = CountOf(offer, "use_min_interval", vo.name, kLongMax);
    vo.showCooldown = CountOf(offer, "show_min_interval", vo.name, kLongMax);
    vo.skipCooldown = static_cast<std::uint32_t>(CountOf(offer, "offer_skip_timer", vo.name, kUnsignedMax));
    vo.skipQuantity = static_cast<std::uint32_t>(CountOf(offer, "offer_skip_counter", vo.name, kUnsignedMax));
    vo.offer24hCapping = static_cast<std::uint32_t>(CountOf(offer, "offer_24h_capping", vo.name, kUnsignedMax));
    return vo;
}

void ReadScreens(const Json& root, OfferDatabase& database, std::map<EOfferType, OfferTypeInfo>& types) {
    for (const Json& screenEntry : ListOf(root, "screens")) {
        if (!screenEntry.is_object()) continue;
        const std::string screenName = TextOf(screenEntry, "name");
        // An empty or missing name matches no member either, so such a screen is logged and
        // skipped.
        const std::optional<EScreen> screen = MemberNamed<EScreen>(screenName);
        if (!screen) {
            engine::log::Error("The offer configuration names an unknown screen \"" + screenName +
                               "\"; its offers are skipped");
            continue;
        }
        for (const Json& typeEntry : ListOf(screenEntry, "types")) {
            if (!typeEntry.is_object()) continue;
            const std::string typeName = TextOf(typeEntry, "name");
            const std::optional<EOfferType> type = MemberNamed<EOfferType>(typeName);
            if (!type) {
                engine::log::Error("The offer configuration names an unknown offer type \"" + typeName +
                                   "\"; its offers are skipped");
                continue;
            }
            const OfferTypeInfo info{static_cast<int>(CountOf(typeEntry, "type_priority", typeName, kIntMax)),
                                     CountOf(typeEntry, "type_min_interval", typeName, kLongMax)};
            // emplace leaves an existing record untouched. If Ads stands under both Main and
            // MapScreen, the first record stays, yet the offers of both places are still added,
            // each with its own screen.
            if (!types.emplace(*type, info).second) {
                engine::log::Error("The offer configuration names the offer type \"" + typeName +
                                   "\" again; its first priority and interval are kept");
            }
            for (const Json& offer : ListOf(typeEntry, "offers")) {
                if (offer.is_object()) database.Add(ReadOffer(offer, *screen, *type));
            }
        }
    }
}

}  // namespace

void GlobalOfferConfiguration::Initialize(std::int64_t globalOfferMinInterval, float offersInactivityInterval,
                                          std::map<EOfferType, OfferTypeInfo> offerTypes) {
    globalOfferMinInterval_ = globalOfferMinInterval;
    offersInactivityInterval_ = offersInactivityInterval;
    offerTypes_ = std::move(offerTypes);
}

const OfferTypeInfo* GlobalOfferConfiguration::FindType(EOfferType type) const {
    const auto it = offerTypes_.find(type);
    return it != offerTypes_.end() ? &it->second : nullptr;
}

const OfferVo* OfferDatabase::GetByName(std::string_view name) const {
    for (const OfferVo& vo : data_) {
        // The comparison is exact, case included, unlike the one for screens and types. The
        // pointer leads into the vector, so it holds only until the next Add or Clear.
        if (vo.name == name) return &vo;
    }
    return nullptr;
}

bool OfferConfiguration::ReadDocument(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the fallback below.
    Json root = Json::parse(text, nullptr, false);
    bool fellBack = false;
    if (!root.is_object()) {
        const std::string shown = text.size() > 200 ? std::string(text.substr(0, 200)) + "..." : std::string(text);
        engine::log::Error("The offer configuration \"" + shown +
                           "\" is not a JSON document; the built-in configuration is used");
        root = Json::parse(RemoteJsonDefaults::OfferConfiguration(), nullptr, false);
        fellBack = true;
        // Should the built-in text not parse either, an empty object stands in: no offers, no
        // types, and zero for both intervals.
        if (!root.is_object()) root = Json::object();
    }
    // Cleared first, so reading a second document replaces the offers instead of adding to them.
    Database.Clear();
    std::map<EOfferType, OfferTypeInfo> types;
    ReadScreens(root, Database, types);
    // Must follow ReadScreens, which fills the types moved in here. An interval the document
    // leaves out becomes 0, not the member's initial 5.
    Configuration.Initialize(CountOf(root, "global_offer_min_interval", "global", kLongMax),
                             SecondsOf(root, "offers_inactivity_interval"), std::move(types));
    return !fellBack;
}

void OfferConfiguration::InitializeOfferConfiguration(const IRemoteValues* remoteValues) {
    // The result can be dropped because a fallback has already been logged.
    ReadDocument(RemoteTextOr(remoteValues, RemoteConfigConst::Key::OfferDataset));
}

}  // namespace game
