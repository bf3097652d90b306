/*
 * Runs the god figure's appearance as a timer: Init may start it, and Update advances it until
 * kSpawnSeconds, then raises CharacterSpawned.
 */
#include "gods/ui/MetaCharacter.h"

namespace game {

void MetaCharacter::Init(const MetaCharacterInitData& data) {
    data_ = data;
    DisplayCharacter(data.isSpawned);
    if (data.isSpawnAnimation) {
        spawning_ = true;
        elapsed_ = 0.0f;
    }
}

void MetaCharacter::DisplayCharacter(bool isSpawned) { shadow_ = !isSpawned; }

void MetaCharacter::Update(float deltaTime) {
    if (!spawning_) return;
    // Negative steps count as zero, so progress never runs backwards.
    elapsed_ += deltaTime > 0.0f ? deltaTime : 0.0f;
    if (elapsed_ < kSpawnSeconds) return;
    // Cleared before the event, so handlers already see IsSpawning as false.
    spawning_ = false;
    CharacterSpawned.Invoke();
}

}  // namespace game
