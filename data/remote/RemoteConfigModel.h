#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/remote/RemoteConfigLongValueModel.h"
#include "engine/sdk/remoteconfig/RemoteConfigTypes.h"

namespace game {

// The built-in model of the remote configuration: every key with its
// default, integers in one list and texts in the other, and the debug
// override that makes reads answer from here. Keys match exactly, and the
// first entry in list order wins. Never saved.
class RemoteConfigModel {
public:
    using LongEntry = RemoteConfigLongValueModel<std::int64_t>;
    using StringEntry = RemoteConfigLongValueModel<std::string>;

    // The debug override: while true, every read answers with this model's values.
    bool useIt = false;
    std::vector<LongEntry> longValueModels;
    std::vector<StringEntry> stringValueModels;

    // The first integer entry of the key, or null; nothing is logged.
    const LongEntry* FindLong(std::string_view key) const;
    LongEntry* FindLong(std::string_view key);
    // The first text entry of the key, or null; nothing is logged.
    const StringEntry* FindString(std::string_view key) const;
    StringEntry* FindString(std::string_view key);

    // The value of an integer key; a key that is not in the list is logged
    // and gives nothing.
    std::optional<std::int64_t> GetLongValue(std::string_view key) const;
    // The value of a text key; a key that is not in the list is logged and
    // gives nothing.
    std::optional<std::string> GetStringValue(std::string_view key) const;
    // The value of a text key read as a number in the current number culture;
    // nothing (logged) when the key is missing or its text is not a number.
    std::optional<double> GetDoubleValue(std::string_view key) const;
    // The value of any key as text: an integer in decimal digits, else the
    // text; nothing, without a log, for a key in neither list.
    template <class T>
    std::optional<T> GetValue(std::string_view key) const {
        static_assert(std::is_same_v<T, std::string>, "model values are read as text");
        return GetValueText(key);
    }
    // The default of any key as text, as GetValue gives the value.
    std::optional<std::string> GetDefaultText(std::string_view key) const;

    // Sets the value of an integer key and marks it changed; a key that is
    // not in the list is warned about and changes nothing. True when set.
    bool SetValue(std::string_view key, std::int64_t value);
    // The same for a text key.
    bool SetValue(std::string_view key, std::string value);

    // Every key with its current value, integers first, in list order: the
    // defaults pushed to the platform. A key given twice is a programming
    // error and throws std::logic_error.
    std::vector<std::pair<std::string, engine::sdk::DefaultValue>> CreateDictionary() const;

    // True when the entry was found; otherwise logs
    // "Can not find a value by the key: \"<key>\"!".
    static bool CheckingForTheExistenceOfKey(std::string_view key, const void* entry);

    // An integer written with the current number culture's minus sign.
    static std::string IntegerText(std::int64_t value);

private:
    std::optional<std::string> GetValueText(std::string_view key) const;
};

}  // namespace game
