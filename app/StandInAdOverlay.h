#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"

namespace engine {
class Scene;
}
namespace engine::art {
class SpriteLibrary;
}
namespace engine::sdk {
class LocalAdMediation;
}
namespace engine::ui {
class Text;
}

namespace game {
class GameSounds;
}

namespace app {

// What the local ad mediation puts on screen while its ad plays, until a
// real mediation draws its own: a full-screen layer over every window with
// the ad's countdown and a close button. Watched to the end it leaves by
// itself; "Close" ends the ad early (a rewarded video then pays nothing).
class StandInAdOverlay final : public engine::Object {
public:
    explicit StandInAdOverlay(engine::sdk::LocalAdMediation& mediation);

    // Builds the overlay on a canvas of its own in the scene, hidden until an
    // ad starts.
    static StandInAdOverlay& Build(engine::Scene& scene, engine::sdk::LocalAdMediation& mediation,
                                   const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(game::GameSounds* sounds) { sounds_ = sounds; }

    // The player closes the ad before its end.
    void OnClose();
    bool IsShown() const;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void Refresh();

    engine::sdk::LocalAdMediation& mediation_;
    game::GameSounds* sounds_ = nullptr;
    engine::Handle<engine::Object> screen_;
    engine::Handle<engine::ui::Text> countdown_;
    engine::Connection started_;
    engine::Connection ended_;
    engine::Connection closeClick_;
    int shownSeconds_ = -1;
};

}  // namespace app
