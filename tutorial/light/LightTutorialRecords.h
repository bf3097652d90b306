#pragma once

#include "engine/signal/Connection.h"
#include "tutorial/light/BaseLightTutorial.h"

#include <string>
#include <vector>

namespace engine {
class SignalBus;
namespace di {
class Container;
}
}  // namespace engine

namespace game {

class TutorialLaunchService;
struct LocalizationKeys;

// The merges counted since the artifact tutorial was completed, behind
// "preAltar"; not saved, so each start counts from 0.
class PreAltarMergeCounter {
public:
    void Bind(engine::SignalBus& signalBus, const TutorialLaunchService& launcher);
    int Count() const { return count_; }

private:
    int count_ = 0;
    engine::Connection merged_;
};

// One light tutorial: its id and its record.
struct LightTutorialRecord {
    std::string id;
    LightTutorialData data;
};

// The ids of the light tutorials, in the launcher's order.
inline const std::vector<std::string>& LightTutorialIds() {
    static const std::vector<std::string> ids = {"preAltar", "polaroidIsAvailable", "firstVisitPhotoAlbum",
                                                 "firstVisitMiniGame", "preFirstVisitPhotoAlbum"};
    return ids;
}

// The five light tutorials, in the launcher's order. Their conditions,
// targets and actions look up the windows and services in the scene's
// container when they are asked, so none needs to exist at start.
std::vector<LightTutorialRecord> LightTutorialRecords(engine::di::Container& container,
                                                      const TutorialLaunchService& launcher,
                                                      const PreAltarMergeCounter& merges, const LocalizationKeys& keys);

}  // namespace game
