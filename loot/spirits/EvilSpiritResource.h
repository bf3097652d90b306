#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace game {

class SoundSource;

// What a boss of a type may look and sound like instead of the normal
// spirit; each part that is none falls back on the normal one.
struct EvilSpiritCustomBossData {
    bool isEnabled = false;
    engine::render::SpriteRef customBossTapParticles;
    engine::render::SpriteRef customBossSprite;
    std::shared_ptr<SoundSource> customBossTapSound;
    std::shared_ptr<SoundSource> customBossDestroySound;
    engine::render::MaterialRef customBossDissolveMaterial;
};

// One spirit type's pictures and sounds: the spirit, the fire under a boss,
// the tap effect's particle, the dissolve look of its end and its sounds.
struct EvilSpiritResource {
    std::string typeId;
    std::shared_ptr<SoundSource> tapSound;
    std::shared_ptr<SoundSource> destroySound;
    engine::render::MaterialRef dissolveMaterial;
    engine::render::SpriteRef tapParticles;
    engine::render::SpriteRef sprite;
    engine::render::SpriteRef fireSprite;
    EvilSpiritCustomBossData customBossData;

    engine::render::SpriteRef GetEvilSpiritSprite(bool isBoss) const;
    SoundSource* GetEvilSpiritTapSound(bool isBoss) const;
    SoundSource* GetEvilSpiritDestroySound(bool isBoss) const;
    engine::render::SpriteRef GetEvilSpiritTapParticles(bool isBoss) const;
    engine::render::MaterialRef GetEvilSpiritDissolveMaterial(bool isBoss) const;

    // Two assets are the same asset when their type ids match.
    friend bool operator==(const EvilSpiritResource& a, const EvilSpiritResource& b) { return a.typeId == b.typeId; }
};

// The spirit assets, looked up by type id.
class EvilSpiritResources {
public:
    EvilSpiritResources() = default;
    explicit EvilSpiritResources(std::vector<EvilSpiritResource> assets) : assets_(std::move(assets)) {}

    // The first asset with the type id; false (and nothing set) without one.
    bool TryGetGetEvilSpiritResource(std::string_view typeId, const EvilSpiritResource*& resource) const;
    const EvilSpiritResource* Find(std::string_view typeId) const;
    const std::vector<EvilSpiritResource>& Assets() const { return assets_; }
    // Replaces the assets (the game fills them once its tables are known).
    void SetAssets(std::vector<EvilSpiritResource> assets) { assets_ = std::move(assets); }

private:
    std::vector<EvilSpiritResource> assets_;
};

}  // namespace game
