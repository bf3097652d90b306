#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

// How a burst of sprites flies.
struct ParticleSettings {
    int count = 14;
    float lifetimeMin = 0.45f;
    float lifetimeMax = 0.9f;
    float speedMin = 350.0f;   // pixels per second
    float speedMax = 800.0f;
    float direction = 0.0f;    // degrees; 0 is up, growing clockwise
    float spread = 360.0f;     // degrees around the direction
    Vec2 gravity{0.0f, 1400.0f};
    float startSize = 42.0f;
    float endSize = 8.0f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float spin = 360.0f;       // the largest turn in degrees per second, either way
    // Emits a burst every `repeat` seconds while playing; 0: once.
    float repeat = 0.0f;
};

// A small particle effect: sprites thrown out from the element's pivot that
// fall, shrink, fade and vanish. It draws in its canvas's order, so it can
// be put just behind or in front of a window.
class ParticleBurst : public RectTransform {
public:
    explicit ParticleBurst(std::string name = "ParticleBurst");

    void SetSprite(render::SpriteRef sprite) { sprite_ = std::move(sprite); }
    ParticleSettings& Settings() { return settings_; }
    // Throws out one burst now (and keeps repeating when set to).
    void Play();
    // Stops repeating; the particles in flight finish.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    std::size_t AliveCount() const { return particles_.size(); }
    // Advances the particles by some seconds (the frame loop does it each frame).
    void Simulate(float seconds);

    void Draw(DrawContext& context) override;

protected:
    void Update(const FrameTime& time) override;

private:
    struct Particle {
        Vec2 position;  // from the pivot, unscaled pixels
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };
    float Random(float min, float max);
    void Emit(int count);

    render::SpriteRef sprite_;
    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float untilRepeat_ = 0.0f;
    std::uint32_t seed_;
};

}  // namespace engine::ui
