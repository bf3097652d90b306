/*
 * Simulates and draws short-lived sprites thrown from the element's pivot. Play emits a first
 * batch and sets the repeat timer; Update feeds each frame's time to Simulate, which moves, ages
 * and removes particles and emits the next batch when the timer runs out. Draw derives size and
 * colour from age over lifetime, and applies the world scale to positions that are kept unscaled
 * until then.
 */
#include "engine/ui/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {
namespace {

std::uint32_t NextSeed() {
    static std::uint32_t counter = 0x2545F491u;
    counter = counter * 1664525u + 1013904223u;
    // The generator in Random would stay at zero forever once its state is zero, so the seed is
    // made odd.
    return counter | 1u;
}

}  // namespace

ParticleBurst::ParticleBurst(std::string name) : RectTransform(std::move(name)), seed_(NextSeed()) {
    SetSizeDelta({0, 0});
}

float ParticleBurst::Random(float min, float max) {
    // The look of an effect needs no reproducible chance of its own.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // Uses the low 24 bits, which a float holds exactly, so t runs from 0 to 1 with both ends
    // possible.
    const float t = static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    return min + (max - min) * t;
}

void ParticleBurst::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = (settings_.direction + Random(-0.5f, 0.5f) * settings_.spread) *
                            std::numbers::pi_v<float> / 180.0f;
        const float speed = Random(settings_.speedMin, settings_.speedMax);
        // With y growing downwards, 0 degrees gives (0, -speed), straight up, and 90 degrees gives
        // (speed, 0), to the right.
        p.velocity = {std::sin(angle) * speed, -std::cos(angle) * speed};
        // Draw divides by the lifetime, so it is kept above zero.
        p.lifetime = std::max(0.01f, Random(settings_.lifetimeMin, settings_.lifetimeMax));
        p.rotation = Random(0.0f, 360.0f);
        p.spin = Random(-settings_.spin, settings_.spin);
        particles_.push_back(p);
    }
}

// Particles already in flight are kept, so repeated calls add to them.
void ParticleBurst::Play() {
    playing_ = settings_.repeat > 0.0f;
    untilRepeat_ = settings_.repeat;
    Emit(settings_.count);
}

void ParticleBurst::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.velocity += settings_.gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        p.age += seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (playing_) {
        untilRepeat_ -= seconds;
        if (untilRepeat_ <= 0.0f) {
            // Adding the period keeps the overshoot: with a period of 1 and the timer at -0.02,
            // the next burst is due after 0.98 seconds. One call emits at most one burst.
            untilRepeat_ += settings_.repeat;
            Emit(settings_.count);
        }
    }
}

void ParticleBurst::Update(const FrameTime& time) { Simulate(static_cast<float>(time.deltaTime)); }

void ParticleBurst::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const render::RectF r = Rect();
    const Vec2 pivot{r.x + r.w * Pivot().x, r.y + r.h * Pivot().y};
    const Vec2 scale = WorldScale();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = std::lerp(settings_.startSize, settings_.endSize, t);
        Color c = Color::Lerp(settings_.startColor, settings_.endColor, t);
        c.a *= context.alpha;
        if (c.a <= 0.0f || size <= 0.0f) continue;
        const Vec2 at{pivot.x + p.position.x * scale.x, pivot.y + p.position.y * scale.y};
        const render::RectF dest{at.x - size * scale.x * 0.5f, at.y - size * scale.y * 0.5f, size * scale.x,
                                 size * scale.y};
        if (!sprite_) {
            context.renderer.FillRect(dest, c);
            continue;
        }
        render::SpriteDraw draw;
        draw.texture = sprite_->texture;
        draw.source = {static_cast<float>(sprite_->region.x), static_cast<float>(sprite_->region.y),
                       static_cast<float>(sprite_->region.w), static_cast<float>(sprite_->region.h)};
        draw.dest = dest;
        draw.tint = c;
        draw.rotation = p.rotation;
        context.renderer.DrawSprite(draw);
    }
}

}  // namespace engine::ui
