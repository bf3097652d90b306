/*
 * Picks the pictures and sounds of a spirit type, with a boss's own parts put in place of the
 * normal ones where they exist. The getters share one rule, BossOr, and the assets are found by a
 * plain search over the type ids.
 */
#include "loot/spirits/EvilSpiritResource.h"

namespace game {

namespace {
// The replacement wins only if the spirit is a boss, the custom data is enabled and the part is
// set. An enabled boss with a sprite but no tap sound thus shows its own sprite and plays the
// normal sound.
template <class T>
const T& BossOr(bool isBoss, bool enabled, const T& replacement, const T& own) {
    return isBoss && enabled && replacement ? replacement : own;
}
}  // namespace

engine::render::SpriteRef EvilSpiritResource::GetEvilSpiritSprite(bool isBoss) const {
    return BossOr(isBoss, customBossData.isEnabled, customBossData.customBossSprite, sprite);
}

// The pointer is not owning: the sound lives as long as a shared pointer, such as the asset's,
// holds it.
SoundSource* EvilSpiritResource::GetEvilSpiritTapSound(bool isBoss) const {
    return BossOr(isBoss, customBossData.isEnabled, customBossData.customBossTapSound, tapSound).get();
}

SoundSource* EvilSpiritResource::GetEvilSpiritDestroySound(bool isBoss) const {
    return BossOr(isBoss, customBossData.isEnabled, customBossData.customBossDestroySound, destroySound).get();
}

engine::render::SpriteRef EvilSpiritResource::GetEvilSpiritTapParticles(bool isBoss) const {
    return BossOr(isBoss, customBossData.isEnabled, customBossData.customBossTapParticles, tapParticles);
}

engine::render::MaterialRef EvilSpiritResource::GetEvilSpiritDissolveMaterial(bool isBoss) const {
    return BossOr(isBoss, customBossData.isEnabled, customBossData.customBossDissolveMaterial, dissolveMaterial);
}

// Without a match the caller's pointer keeps its old value, so the returned bool must be checked.
bool EvilSpiritResources::TryGetGetEvilSpiritResource(std::string_view typeId,
                                                       const EvilSpiritResource*& resource) const {
    const EvilSpiritResource* found = Find(typeId);
    if (found != nullptr) resource = found;
    return found != nullptr;
}

// With duplicate ids the first asset wins. The result points into assets_ and must not be kept
// across SetAssets.
const EvilSpiritResource* EvilSpiritResources::Find(std::string_view typeId) const {
    for (const EvilSpiritResource& asset : assets_) {
        if (asset.typeId == typeId) return &asset;
    }
    return nullptr;
}

}  // namespace game
