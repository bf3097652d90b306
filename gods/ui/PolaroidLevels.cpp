#include "gods/ui/PolaroidLevels.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/IRemoteValues.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

namespace game {

std::vector<int> DefaultPolaroidLevels() { return {5, 20, 40, 60, 80}; }

std::vector<int> PolaroidLevels(const IRemoteValues* remote) {
    if (remote == nullptr) return DefaultPolaroidLevels();
    const std::string text = remote->GetStringValue(RemoteConfigConst::Key::PolaroidOpenGodsLevel);
    const std::optional<engine::json::Json> parsed = engine::json::Parse(text);
    const std::string key(RemoteConfigConst::Key::PolaroidOpenGodsLevel);
    if (!parsed || !parsed->is_object() || !parsed->contains(key) || !(*parsed)[key].is_array()) {
        engine::log::Warning("The polaroid levels \"" + text + "\" do not read; the defaults are used");
        return DefaultPolaroidLevels();
    }
    // One whole number per photo, five in all: anything else would leave a
    // photo without its level, so the whole list falls back.
    std::vector<int> levels;
    for (const auto& value : (*parsed)[key]) {
        if (!value.is_number_integer()) {
            engine::log::Warning("The polaroid levels \"" + text + "\" hold a value that is no whole number; the defaults are used");
            return DefaultPolaroidLevels();
        }
        levels.push_back(value.get<int>());
    }
    if (levels.size() != static_cast<std::size_t>(kPolaroidLevelCount)) {
        engine::log::Warning("The polaroid levels \"" + text + "\" hold " + std::to_string(levels.size()) +
                             " entries, not " + std::to_string(kPolaroidLevelCount) + "; the defaults are used");
        return DefaultPolaroidLevels();
    }
    return levels;
}

}  // namespace game
