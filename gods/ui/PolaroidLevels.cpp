#include "gods/ui/PolaroidLevels.h"

#include "data/remote/RemoteConfigConst.h"
#include "data/remote/IRemoteValues.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

namespace game {

std::vector<int> PolaroidLevels(const IRemoteValues* remote) {
    const std::vector<int> defaults{5, 20, 40, 60, 80};
    if (remote == nullptr) return defaults;
    const std::string text = remote->GetStringValue(RemoteConfigConst::Key::PolaroidOpenGodsLevel);
    const std::optional<engine::json::Json> parsed = engine::json::Parse(text);
    const std::string key(RemoteConfigConst::Key::PolaroidOpenGodsLevel);
    if (!parsed || !parsed->is_object() || !parsed->contains(key) || !(*parsed)[key].is_array()) {
        engine::log::Error("The polaroid levels \"" + text + "\" do not read; the defaults are used");
        return defaults;
    }
    std::vector<int> levels;
    for (const auto& value : (*parsed)[key]) {
        if (value.is_number_integer()) levels.push_back(value.get<int>());
    }
    return levels;
}

}  // namespace game
