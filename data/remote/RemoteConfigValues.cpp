/*
 * Answers reads of remote keys by choosing a source at each call: the built-in model while the
 * override is on, else the platform of the attached service, else the model's default. Numbers and
 * JSON that do not parse are logged and replaced by the default, so callers get a value rather
 * than an error. Without an attached, living service there is no platform and the defaults answer.
 * The const reads of integers also update small caches, so they belong on one thread.
 */
#include "data/remote/RemoteConfigValues.h"

#include <typeinfo>
#include <utility>

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteConfigDefaults.h"
#include "data/remote/RemoteConfigService.h"
#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteValueRanges.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/sdk/remoteconfig/IRemoteConfigPlatform.h"
#include "engine/signal/TypeName.h"
#include "engine/text/NumberParse.h"
#include "foundation/ranges/ParseUtil.h"

namespace game {
namespace {

using engine::sdk::ValueSource;

std::string DoubleParseError(std::string_view key, const std::string& text) {
    return "Can not parse string value: \"" + text + "\" to double value! (remote key \"" + std::string(key) +
           "\"; its default is used)";
}

// The default of a real key read by the culture chain; 0 when even that fails.
double DefaultDouble(const RemoteConfigModel::StringEntry& entry) {
    return ParseUtil::TryParse(entry.defaultValue).value_or(0.0);
}

// The text of a real key, read as a number of its range.
double CheckedDouble(std::string_view key, std::optional<double> value, const std::string& text,
                     const RemoteConfigModel::StringEntry& entry) {
    // The default is returned directly when the text does not parse; a parsed number goes through
    // CheckRemoteReal together with that default.
    if (!value) {
        LogRemoteValueError(key, text, DoubleParseError(key, text));
        return DefaultDouble(entry);
    }
    return CheckRemoteReal(key, *value, DefaultDouble(entry));
}

}  // namespace

RemoteConfigValues::RemoteConfigValues() : data_(RemoteConfigDefaults::CreateDefaultData()) {}

// The model is built anew, so an override or a value set before this call is dropped. The service
// is kept as a handle because this object may outlive it.
void RemoteConfigValues::Attach(RemoteConfigService& service) {
    data_ = RemoteConfigDefaults::CreateDefaultData();
    service_ = service.GetHandle<RemoteConfigService>();
}

const RemoteConfigService* RemoteConfigValues::Service() const { return service_.Get(); }

const engine::sdk::IRemoteConfigPlatform* RemoteConfigValues::Platform() const {
    const RemoteConfigService* service = service_.Get();
    return service != nullptr ? service->Platform() : nullptr;
}

const RemoteConfigModel::LongEntry* RemoteConfigValues::FindLong(std::string_view key) const {
    const std::vector<RemoteConfigModel::LongEntry>& entries = data_.longValueModels;
    // Shortcut for repeated reads of one key: a view with the address and length of the last hit
    // tries the remembered index before the list is scanned. The text is still compared, because a
    // reused buffer can hold another key at the same address.
    if (key.data() == lastKey_ && key.size() == lastKeySize_ && lastLongIndex_ < entries.size() &&
        entries[lastLongIndex_].key == key) {
        return &entries[lastLongIndex_];
    }
    const RemoteConfigModel::LongEntry* entry = data_.FindLong(key);
    if (entry != nullptr) {
        lastKey_ = key.data();
        lastKeySize_ = key.size();
        lastLongIndex_ = static_cast<std::size_t>(entry - entries.data());
    }
    return entry;
}

std::optional<std::int64_t> RemoteConfigValues::ParsedLong(const RemoteConfigModel::LongEntry& entry,
                                                           const std::string& text) const {
    const std::vector<RemoteConfigModel::LongEntry>& entries = data_.longValueModels;
    // The index comes from the address, so entry has to be an element of data_.longValueModels,
    // not a copy.
    const std::size_t index = static_cast<std::size_t>(&entry - entries.data());
    if (parsedLongs_.size() != entries.size()) parsedLongs_.resize(entries.size());
    Parsed& parsed = parsedLongs_[index];
    // Converts again only when the text differs from the last one. A failed conversion is kept
    // too: "abc" read a hundred times is converted once and gives nothing each time.
    if (!parsed.valid || parsed.text != text) {
        parsed.value = engine::sdk::ConfigValue{text, ValueSource::Remote}.LongValue();
        parsed.text = text;
        parsed.valid = true;
    }
    return parsed.value;
}

// An unknown key gives 0, and the override is answered before the platform is asked. With a
// default of 5, the remote text "8" goes to the range check as 8, while "abc" is logged and gives
// 5.
std::int64_t RemoteConfigValues::GetLongValue(std::string_view key) const {
    const RemoteConfigModel::LongEntry* entry = FindLong(key);
    if (!RemoteConfigModel::CheckingForTheExistenceOfKey(key, entry)) return 0;
    if (data_.useIt) return CheckRemoteLong(key, entry->value);

    const engine::sdk::IRemoteConfigPlatform* platform = Platform();
    if (platform == nullptr) return entry->defaultValue;
    const engine::sdk::ConfigValue remote = platform->GetValue(key);
    if (remote.source == ValueSource::Static) return entry->defaultValue;
    if (const std::optional<std::int64_t> value = ParsedLong(*entry, remote.text)) return CheckRemoteLong(key, *value);
    LogRemoteValueError(key, remote.text,
                        "The remote value \"" + remote.text + "\" of the key \"" + std::string(key) +
                            "\" is not a whole number; its default " + std::to_string(entry->defaultValue) +
                            " is used");
    return entry->defaultValue;
}

double RemoteConfigValues::GetDoubleValue(std::string_view key) const {
    const RemoteConfigModel::StringEntry* entry = data_.FindString(key);
    if (!RemoteConfigModel::CheckingForTheExistenceOfKey(key, entry)) return 0.0;
    // The two paths read numbers differently: an override text in the current culture with
    // thousands separators allowed, a platform or default text through ParseUtil::TryParse.
    if (data_.useIt) {
        return CheckedDouble(key,
                             engine::text::ParseDouble(entry->value, ParseUtil::CurrentCulture(),
                                                       engine::text::kFloatWithThousands),
                             entry->value, *entry);
    }

    const engine::sdk::IRemoteConfigPlatform* platform = Platform();
    const engine::sdk::ConfigValue remote =
        platform != nullptr ? platform->GetValue(key) : engine::sdk::ConfigValue{};
    const std::string& text = remote.source == ValueSource::Static ? entry->defaultValue : remote.text;
    return CheckedDouble(key, ParseUtil::TryParse(text), text, *entry);
}

std::string RemoteConfigValues::GetStringValue(std::string_view key) const {
    // An integer key comes back as its digits. An unknown key gives an empty text without a log,
    // unlike in the number reads.
    if (data_.useIt) return data_.GetValue<std::string>(key).value_or(std::string());

    // The platform is asked before the model, so a key that only the platform knows is still
    // answered.
    if (const engine::sdk::IRemoteConfigPlatform* platform = Platform()) {
        engine::sdk::ConfigValue remote = platform->GetValue(key);
        if (remote.source != ValueSource::Static) return std::move(remote.text);
    }
    return data_.GetDefaultText(key).value_or(std::string());
}

bool RemoteConfigValues::GetFlagValue(std::string_view key) const {
    // The match is exact, so a text that differs in letter case or by a space counts as false.
    return GetStringValue(key) == RemoteConfigConst::Value::TRUE;
}

// Tries the current text, then the built-in default, and ends with a default-constructed Json when
// neither parses or the key has no default.
engine::json::Json RemoteConfigValues::GetJsonValue(std::string_view key) const {
    const std::string text = GetStringValue(key);
    std::string reason;
    if (auto parsed = engine::json::Parse(text, &reason)) return std::move(*parsed);
    const std::optional<std::string> fallback = data_.GetDefaultText(key);
    LogRemoteValueError(key, text,
                        "The remote text of the key \"" + std::string(key) + "\" is not valid JSON (" + reason +
                            "); its default is used");
    if (fallback) {
        if (auto parsed = engine::json::Parse(*fallback, &reason)) return std::move(*parsed);
        LogRemoteValueError(key, *fallback,
                            "The default text of the key \"" + std::string(key) + "\" is not valid JSON (" + reason +
                                ")");
    }
    return engine::json::Json();
}

std::optional<std::string> RemoteConfigValues::GetDefaultStringValue(std::string_view key) const {
    return data_.GetDefaultText(key);
}

void RemoteConfigValues::SetUseData(bool use) {
    // The flag is set before the event, so listeners that read again get the new source. The event
    // fires even when the flag did not change.
    data_.useIt = use;
    onDataChanged_.Invoke();
}

void RemoteConfigValues::SetDefaultIntValueBypass(std::string_view key, const std::any& value) {
    std::int64_t number = 0;
    // std::int64_t is long on some platforms and long long on others, so both are accepted.
    // std::any matches the exact type: a plain 5 is held as int and rejected, while 5L is taken.
    if (value.type() == typeid(long)) {
        number = std::any_cast<long>(value);
    } else if (value.type() == typeid(long long)) {
        number = std::any_cast<long long>(value);
    } else {
        engine::log::Error(std::string("Incorrect ") + "value" + " type: \"" + engine::Demangle(value.type().name()) +
                           "\"!");
        return;
    }
    // This sets the entry's current value and leaves its default, so GetLongValue returns it only
    // while useIt is on.
    data_.SetValue(key, number);
    onDataChanged_.Invoke();
}

}  // namespace game
