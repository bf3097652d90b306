/*
 * Looks up and changes entries of two flat lists, integers and texts, by exact key. The lookups
 * end in one linear scan, and the readers and setters build on them. Typed reads log a missing
 * key, while reads as text stay silent and try the integers before the texts. A setter changes the
 * current value and leaves the default, so both can be read afterwards.
 */
#include "data/remote/RemoteConfigModel.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/text/NumberParse.h"
#include "foundation/ranges/ParseUtil.h"

namespace game {
namespace {

// The pointer leads into the vector itself, so a setter can write through it; it holds only until
// the list is resized or replaced.
template <class Entry>
Entry* FindIn(std::vector<Entry>& entries, std::string_view key) {
    for (Entry& entry : entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

void WarnUnknownKey(std::string_view key) {
    engine::log::Warning("You try pass incorrect argument for value \"" + std::string(key) + "\".");
}

}  // namespace

const RemoteConfigModel::LongEntry* RemoteConfigModel::FindLong(std::string_view key) const {
    // The cast only selects the non-const overload, which has to stay free of writes for this to
    // hold.
    return const_cast<RemoteConfigModel*>(this)->FindLong(key);
}
RemoteConfigModel::LongEntry* RemoteConfigModel::FindLong(std::string_view key) { return FindIn(longValueModels, key); }

const RemoteConfigModel::StringEntry* RemoteConfigModel::FindString(std::string_view key) const {
    return const_cast<RemoteConfigModel*>(this)->FindString(key);
}
RemoteConfigModel::StringEntry* RemoteConfigModel::FindString(std::string_view key) {
    return FindIn(stringValueModels, key);
}

bool RemoteConfigModel::CheckingForTheExistenceOfKey(std::string_view key, const void* entry) {
    if (entry != nullptr) return true;
    engine::log::Error("Can not find a value by the key: \"" + std::string(key) + "\"!");
    return false;
}

std::optional<std::int64_t> RemoteConfigModel::GetLongValue(std::string_view key) const {
    const LongEntry* entry = FindLong(key);
    if (!CheckingForTheExistenceOfKey(key, entry)) return std::nullopt;
    return entry->value;
}

std::optional<std::string> RemoteConfigModel::GetStringValue(std::string_view key) const {
    const StringEntry* entry = FindString(key);
    if (!CheckingForTheExistenceOfKey(key, entry)) return std::nullopt;
    return entry->value;
}

std::optional<double> RemoteConfigModel::GetDoubleValue(std::string_view key) const {
    // GetStringValue has already logged a missing key, so the early return adds no second message.
    const std::optional<std::string> text = GetStringValue(key);
    if (!text) return std::nullopt;
    auto value = engine::text::ParseDouble(*text, ParseUtil::CurrentCulture(), engine::text::kFloatWithThousands);
    if (!value) engine::log::Error("Can not parse string value: \"" + *text + "\" to double value!");
    return value;
}

std::string RemoteConfigModel::IntegerText(std::int64_t value) {
    if (value >= 0) return std::to_string(value);
    // For -42 the text is "-42"; substr(1) leaves "42" and the culture's sign goes before it.
    // Cutting the text instead of negating the number also covers the smallest 64-bit value, whose
    // positive counterpart does not fit.
    std::string digits = std::to_string(value);
    return ParseUtil::CurrentCulture().negativeSign + digits.substr(1);
}

std::optional<std::string> RemoteConfigModel::GetValueText(std::string_view key) const {
    if (const LongEntry* entry = FindLong(key)) return IntegerText(entry->value);
    if (const StringEntry* entry = FindString(key)) return entry->value;
    return std::nullopt;
}

std::optional<std::string> RemoteConfigModel::GetDefaultText(std::string_view key) const {
    if (const LongEntry* entry = FindLong(key)) return IntegerText(entry->defaultValue);
    if (const StringEntry* entry = FindString(key)) return entry->defaultValue;
    return std::nullopt;
}

bool RemoteConfigModel::SetValue(std::string_view key, std::int64_t value) {
    LongEntry* entry = FindLong(key);
    if (entry == nullptr) {
        WarnUnknownKey(key);
        return false;
    }
    // The mark is set even when the new value equals the default, so it records that a set took
    // place, not that the values differ.
    entry->isChanged = true;
    entry->value = value;
    return true;
}

bool RemoteConfigModel::SetValue(std::string_view key, std::string value) {
    StringEntry* entry = FindString(key);
    if (entry == nullptr) {
        WarnUnknownKey(key);
        return false;
    }
    entry->isChanged = true;
    entry->value = std::move(value);
    return true;
}

std::vector<std::pair<std::string, engine::sdk::DefaultValue>> RemoteConfigModel::CreateDictionary() const {
    std::vector<std::pair<std::string, engine::sdk::DefaultValue>> dictionary;
    dictionary.reserve(longValueModels.size() + stringValueModels.size());
    // One set spans both lists, so a key that is both an integer entry and a text entry throws as
    // well.
    std::unordered_set<std::string> seen;
    auto add = [&](const std::string& key, engine::sdk::DefaultValue value) {
        if (!seen.insert(key).second) {
            throw std::logic_error("An item with the same key has already been added. Key: " + key);
        }
        dictionary.emplace_back(key, std::move(value));
    };
    for (const LongEntry& entry : longValueModels) add(entry.key, entry.value);
    for (const StringEntry& entry : stringValueModels) add(entry.key, entry.value);
    return dictionary;
}

}  // namespace game
