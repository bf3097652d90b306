#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace game {

// Picks the loading screen's background: one of several, chosen at random,
// under a vignette of a set strength.
class BackgroundController : public engine::ui::RectTransform {
public:
    explicit BackgroundController(std::string name = "BackgroundController")
        : engine::ui::RectTransform(std::move(name)) {}

    POPPET_INJECTABLE()
    // Takes the random source.
    void Construct(engine::IRandom& random) { random_ = &random; }

    // Scene references: the vignette image and the backgrounds, all
    // switched off in the scene.
    engine::Handle<engine::ui::Graphic> vignetteEffect;
    float vignetteEffectVolume = 0.5f;
    std::vector<engine::Handle<engine::Object>> backgrounds;

    // Sets the vignette's alpha to its volume and switches one background on,
    // picked uniformly at random. Without backgrounds only the vignette changes
    // (logged).
    void Launch();

    // The background switched on by the last Launch, if any.
    engine::Handle<engine::Object> Chosen() const { return chosen_; }

private:
    engine::IRandom* random_ = nullptr;
    engine::Handle<engine::Object> chosen_;
};

}  // namespace game
