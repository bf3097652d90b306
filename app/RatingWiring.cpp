#include "app/RatingWiring.h"

#include "activities/rating/FeedbackPopup.h"
#include "activities/rating/FeedbackPopupView.h"
#include "activities/rating/FeedbackService.h"
#include "app/CreateBound.h"
#include "app/StartupWiring.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace app {

game::FeedbackService& WireRating(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();

    // The desktop is measured by the portrait canvas the game lays out (its
    // window may have any shape), and links to the Android store page, as a
    // development build on a computer does.
    auto settings = std::make_shared<game::FeedbackSettings>();
    settings->screenWidth = static_cast<float>(engine::render::kCanvasWidth);
    settings->screenHeight = static_cast<float>(engine::render::kCanvasHeight);
    settings->platform = game::EStorePlatform::Android;
    if (const auto* startup = engine.ProjectContainer().TryResolve<StartupServices>()) {
        settings->ids.packageName = startup->keys.rating.packageName;
        settings->ids.iosAppId = startup->keys.rating.iosAppId;
    }
    container.BindInstance<game::FeedbackSettings>(std::move(settings));

    auto& popup = CreateBound<game::FeedbackPopup>(scene);
    game::FeedbackPopupView::Build(popup, art);
    return CreateBound<game::FeedbackService>(scene);
}

}  // namespace app
