#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::vector<std::string>;

// An engine with a loaded scene, its tween manager, and a float to tween.
struct TweenFixture : ::testing::Test {
    static constexpr double kStep = 0.1;

    Journal journal;
    Engine engine;
    TweenManager& manager = TweenManager::Of(engine);
    Scene* scene = nullptr;
    float value = 0.0f;
    int setterCalls = 0;

    void SetUp() override {
        engine.Scenes().Register(0, SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
        scene = engine.Scenes().ActiveScene();
    }

    // A tween of `value` to `end` that counts its setter calls.
    Tween ValueTo(float end, float duration) {
        return Tweens::To(
                   manager, [this] { return value; },
                   [this](float v) {
                       value = v;
                       ++setterCalls;
                   },
                   end, duration)
            .SetEase(Ease::Linear);
    }

    // A tween of `value` that writes name:complete and name:kill into the journal.
    Tween Noted(const std::string& name, float end, float duration) {
        return ValueTo(end, duration)
            .OnComplete([this, name] { journal.push_back(name + ":complete"); })
            .OnKill([this, name] { journal.push_back(name + ":kill"); });
    }

    void Frames(int count) { engine.RunFrames(count, kStep); }
};

}  // namespace engine::testing
