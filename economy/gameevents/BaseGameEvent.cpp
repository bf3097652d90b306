/*
 * Keeps a game event's data, its metadata and its listeners. Init copies the saved metadata into
 * meta_ and then runs InitEvent; lookups read meta_, and each change copies the whole list back
 * into data_ before the data event is raised. Progress goes out through RaiseUpdated and
 * RaiseFinished, which count their nesting so that a listener may call Remove while it is being
 * called.
 */
#include "economy/gameevents/BaseGameEvent.h"

#include <algorithm>

namespace game {

void BaseGameEvent::Init(GameEventInitParams params) {
    data_ = std::move(params.data);
    signalBus_ = params.signalBus;
    gameSignals_ = params.gameSignals;
    // Without this a second Init would take the entries of the first for duplicates and keep their
    // old values.
    meta_.clear();
    for (const auto& item : data_.metaList.ListDictionaryUnits) {
        if (IsMetaDataExist(item.Key)) {
            engine::log::Warning("The game event \"" + data_.id + "\" holds the metadata \"" + item.Key +
                                 "\" twice; the first is kept");
            continue;
        }
        meta_.emplace_back(item.Key, item.Value);
    }
    InitEvent();
}

bool BaseGameEvent::TryGetMetaData(const std::string& id, std::string& text) const {
    const auto found = std::find_if(meta_.begin(), meta_.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == meta_.end()) return false;
    text = found->second;
    return true;
}

bool BaseGameEvent::IsMetaDataExist(const std::string& id) const {
    return std::any_of(meta_.begin(), meta_.end(), [&](const auto& entry) { return entry.first == id; });
}

// A missing id logs an error and gives an empty text; TryGetMetaData tells that apart from a
// stored empty one.
std::string BaseGameEvent::GetMetaData(const std::string& id) const {
    std::string text;
    if (!TryGetMetaData(id, text)) {
        engine::log::Error("The game event \"" + data_.id + "\" has no metadata \"" + id + "\"");
    }
    return text;
}

void BaseGameEvent::SetMetaData(const std::string& id, std::string text) {
    const auto found = std::find_if(meta_.begin(), meta_.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == meta_.end()) {
        meta_.emplace_back(id, std::move(text));
    } else {
        found->second = std::move(text);
    }
    StoreMetaList();
    RaiseDataChanged();
}

void BaseGameEvent::RemoveMetaData(const std::string& id) {
    const auto found = std::find_if(meta_.begin(), meta_.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == meta_.end()) return;
    meta_.erase(found);
    StoreMetaList();
    RaiseDataChanged();
}

void BaseGameEvent::StoreMetaList() { data_.metaList = ListDictionary<std::string, std::string>(meta_); }

float BaseGameEvent::GetFillAmount() const {
    if (data_.targetValue == 0) return 0.0f;
    // Not clamped: 3 of 4 gives 0.75 and 5 of 4 gives 1.25.
    return static_cast<float>(data_.value) / static_cast<float>(data_.targetValue);
}

void BaseGameEvent::RaiseUpdated(int value) {
    ++raising_;
    Updated.Invoke(*this, value);
    // If a listener of Updated finishes the event, the count goes 1, 2, 1, 0. The listeners are
    // dropped only at 0, when neither event is still being invoked.
    if (--raising_ == 0 && forgetAfterRaise_) ForgetProgressListeners();
}

void BaseGameEvent::RaiseFinished(int value) {
    ++raising_;
    Finished.Invoke(*this, value);
    if (--raising_ == 0 && forgetAfterRaise_) ForgetProgressListeners();
}

void BaseGameEvent::ForgetProgressListeners() {
    forgetAfterRaise_ = false;
    Updated = engine::Event<BaseGameEvent&, int>();
    Finished = engine::Event<BaseGameEvent&, int>();
}

void BaseGameEvent::Finish() {
    data_.value = data_.targetValue;
    RaiseFinished(data_.value);
    RaiseDataChanged();
}

void BaseGameEvent::Remove() {
    if (raising_ > 0) {
        forgetAfterRaise_ = true;
    } else {
        ForgetProgressListeners();
    }
    data_.isRemoved = true;
    // Raised before DataChanged is replaced, so its listeners still learn of isRemoved.
    RaiseDataChanged();
    DataChanged = engine::Event<BaseGameEvent&>();
}

void BaseGameEvent::Reset(std::int32_t startValue) { data_.value = startValue; }

}  // namespace game
