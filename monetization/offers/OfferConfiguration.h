#pragma once

#include "monetization/offers/OfferKinds.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IRemoteValues;

// One configured offer: where and in which group it competes, its priority
// within the group, its cooldowns and its daily cap.
struct OfferVo {
    std::string name;
    bool status = false;
    int priority = 0;
    EScreen screen = EScreen::None;
    EOfferType type = EOfferType::InApp;
    std::int64_t useCooldown = 0;
    std::int64_t showCooldown = 0;
    std::uint32_t skipCooldown = 0;
    std::uint32_t skipQuantity = 0;
    std::uint32_t offer24hCapping = 0;
};

// The priority of an offer type (lower wins) and the least seconds between
// two shows of offers of the type.
struct OfferTypeInfo {
    int priority = 0;
    std::int64_t minInterval = 0;

    int Priority() const { return priority; }
    std::int64_t MinInterval() const { return minInterval; }
};

// The scheduler's global rules: the least seconds between two offers (and
// from the start to the first one), the longest time without input in
// which offers are still shown, and the offer types.
class GlobalOfferConfiguration {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    void Initialize(std::int64_t globalOfferMinInterval, float offersInactivityInterval,
                    std::map<EOfferType, OfferTypeInfo> offerTypes);

    std::int64_t GlobalCooldown() const { return globalOfferMinInterval_; }
    std::int64_t GlobalCooldownAsTicks() const { return globalOfferMinInterval_ * kTicksPerSecond; }
    float OffersInactivityInterval() const { return offersInactivityInterval_; }
    const std::map<EOfferType, OfferTypeInfo>& OfferTypes() const { return offerTypes_; }
    // The type's record; none for a type the document did not name.
    const OfferTypeInfo* FindType(EOfferType type) const;

private:
    std::int64_t globalOfferMinInterval_ = 5;
    float offersInactivityInterval_ = 5.0f;
    std::map<EOfferType, OfferTypeInfo> offerTypes_;
};

// The configured offers in document order.
class OfferDatabase {
public:
    const std::vector<OfferVo>& GetData() const { return data_; }
    // The first offer of exactly that name; none when there is none.
    const OfferVo* GetByName(std::string_view name) const;

    void Clear() { data_.clear(); }
    void Add(OfferVo vo) { data_.push_back(std::move(vo)); }

private:
    std::vector<OfferVo> data_;
};

// The run-time configuration the scheduler works with, read from the
// remote document "offer_dataset".
class OfferConfiguration {
public:
    GlobalOfferConfiguration Configuration;
    OfferDatabase Database;

    // Reads the document's text. Text that is not a JSON object is logged and
    // the built-in document is read instead. Within a document, a screen or
    // type that names no member is logged and skipped with its offers, a type
    // named again keeps its first record (logged), and a negative count or
    // time is logged and read as 0. False when the built-in document was used
    // in place of the text.
    bool ReadDocument(std::string_view text);
    // Reads "offer_dataset" from the remote values (the built-in defaults
    // when none are given).
    void InitializeOfferConfiguration(const IRemoteValues* remoteValues);
};

}  // namespace game
