#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigModel.h"
#include "engine/core/Handle.h"
#include "engine/json/Json.h"
#include "engine/signal/Event.h"

namespace engine::sdk {
class IRemoteConfigPlatform;
}

namespace game {

class RemoteConfigService;

// The game's reads of its tunables, as the remote configuration answers
// them: once the service has initialized, each read asks its platform at
// that moment (the activated fetched value, else the pushed default); before
// that, and after the service is gone, the built-in defaults. Numbers are
// checked against their key's range (RemoteValueRanges) before they are
// handed out. It also holds the built-in model with the debug override, whose
// changes raise OnDataChanged. app/ makes one and binds it as IRemoteValues.
class RemoteConfigValues final : public IRemoteValues {
public:
    RemoteConfigValues();
    RemoteConfigValues(const RemoteConfigValues&) = delete;
    RemoteConfigValues& operator=(const RemoteConfigValues&) = delete;

    // The value of an integer key, inside its range. A key that is not in
    // the model is logged and reads 0; a remote text that is not a whole
    // number is logged and the default is used.
    std::int64_t GetLongValue(std::string_view key) const override;
    // The value of a real key held as text, read under the current number
    // culture, then "en-US", then the invariant culture, inside its range. A
    // key that is not in the model is logged and reads 0; a remote text that
    // no culture reads, or that is not a finite number, is logged and the
    // default is used.
    double GetDoubleValue(std::string_view key) const override;
    // The text of any key; empty, without a log, for a key in neither list.
    std::string GetStringValue(std::string_view key) const override;
    // A flag held as text: true only for the exact text "true".
    bool GetFlagValue(std::string_view key) const;
    // A JSON document held as text. A remote text that does not parse is
    // logged and the default document is used; null when neither parses.
    engine::json::Json GetJsonValue(std::string_view key) const;
    // The built-in default of any key as text; nothing for an unknown key.
    std::optional<std::string> GetDefaultStringValue(std::string_view key) const;

    // Switches the debug override on or off, and raises OnDataChanged.
    void SetUseData(bool use);
    // Sets an integer value of the model (seen while the override is on).
    // A value that is not a 64-bit integer is logged and changes nothing; an
    // unknown key is warned about. OnDataChanged is raised unless the type was wrong.
    void SetDefaultIntValueBypass(std::string_view key, const std::any& value);
    // Raised by both debug setters.
    engine::Event<>& OnDataChanged() { return onDataChanged_; }

    // The built-in model.
    RemoteConfigModel& Data() { return data_; }
    const RemoteConfigModel& Data() const { return data_; }

    // Called by the service as it initializes: the model starts over from
    // the built-in defaults, and reads ask the service's platform from now
    // on, while the service lives.
    void Attach(RemoteConfigService& service);
    // The service that initialized these values, while it lives; else null.
    const RemoteConfigService* Service() const;

private:
    const engine::sdk::IRemoteConfigPlatform* Platform() const;
    // The integer entry of the key: the one found for the same key text last
    // time is tried first (callers pass the same constants frame after frame).
    const RemoteConfigModel::LongEntry* FindLong(std::string_view key) const;
    // The platform's text of an integer entry read as a number, parsed again
    // only when the text differs from the one parsed last for that entry.
    std::optional<std::int64_t> ParsedLong(const RemoteConfigModel::LongEntry& entry, const std::string& text) const;

    struct Parsed {
        std::string text;
        std::optional<std::int64_t> value;
        bool valid = false;
    };

    RemoteConfigModel data_;
    mutable std::vector<Parsed> parsedLongs_;
    mutable const char* lastKey_ = nullptr;
    mutable std::size_t lastKeySize_ = 0;
    mutable std::size_t lastLongIndex_ = 0;
    engine::Event<> onDataChanged_;
    engine::Handle<RemoteConfigService> service_;
};

}  // namespace game
