/*
 * Looks up, creates and resets the saved entries, which live in two lists joined only by index.
 * Find is the base of the other lookups and of the resets, which do nothing for an unknown name.
 * Repair should run on data just read, before entries are added, as adding relies on equal
 * lengths.
 */
#include "monetization/offers/OfferData.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

void OfferData::Repair() {
    if (offersNames.size() != offersData.size()) {
        engine::log::Error("\"Offer data\" holds " + std::to_string(offersNames.size()) + " offer names and " +
                           std::to_string(offersData.size()) + " entries; the unpaired ones are dropped");
        const std::size_t paired = std::min(offersNames.size(), offersData.size());
        offersNames.resize(paired);
        offersData.resize(paired);
    }
    std::vector<std::string> names;
    std::vector<InstanceOfferData> entries;
    for (std::size_t i = 0; i < offersNames.size(); ++i) {
        // Names A, B, A become A, B, with A keeping the entry at index 0. The later entry is
        // dropped along with its name.
        if (std::find(names.begin(), names.end(), offersNames[i]) != names.end()) {
            engine::log::Error("\"Offer data\" holds the offer \"" + offersNames[i] +
                               "\" twice; its first entry is kept");
            continue;
        }
        names.push_back(offersNames[i]);
        entries.push_back(offersData[i]);
    }
    offersNames = std::move(names);
    offersData = std::move(entries);
}

InstanceOfferData* OfferData::Find(std::string_view name) {
    // Both sizes bound the loop, so lists of unequal length are not read past the shorter one.
    for (std::size_t i = 0; i < offersNames.size() && i < offersData.size(); ++i) {
        if (offersNames[i] == name) return &offersData[i];
    }
    return nullptr;
}

const InstanceOfferData* OfferData::Find(std::string_view name) const {
    // Casting const away is harmless here, since the other overload only reads and the result is
    // const again.
    return const_cast<OfferData*>(this)->Find(name);
}

InstanceOfferData& OfferData::GetOrCreate(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) return *entry;
    // Both lists grow together to keep the pairing. Growth may move the entries, so references and
    // pointers obtained earlier must not be used afterwards.
    offersNames.emplace_back(name);
    offersData.emplace_back();
    return offersData.back();
}

bool OfferData::TryGetInstanceOfferData(std::string_view name, InstanceOfferData*& entry) {
    entry = Find(name);
    return entry != nullptr;
}

void OfferData::ResetUseCooldown(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) entry->useData = 0;
}

void OfferData::ResetShowCooldown(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) entry->showData = 0;
}

void OfferData::ResetQuantityShows(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) entry->showsQuantity = 0;
}

void OfferData::ResetLastOfferState(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) entry->lastOfferState = EOfferWas::None;
}

void OfferData::ResetUncappingTimeMoments(std::string_view name) {
    if (InstanceOfferData* entry = Find(name)) entry->uncappingTimeMoments = 0;
}

}  // namespace game
