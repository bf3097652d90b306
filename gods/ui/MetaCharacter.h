#pragma once

#include "engine/signal/Event.h"

#include <string>

namespace game {

// What the god figure is set up with.
struct MetaCharacterInitData {
    std::string characterId;
    bool isSpawned = false;
    bool isSpawnAnimation = false;
};

// The god's figure in the god window: her portrait, in shadow while she is
// not opened. Her appearance is a tweened portrait (rising, growing and
// fading in); leaving its "Spawning" stage raises CharacterSpawned.
class MetaCharacter {
public:
    void Init(const MetaCharacterInitData& data);
    void DisplayCharacter(bool isSpawned);
    // Advances the appearance by the frame's time.
    void Update(float deltaTime);
    void SetIsBottomIdle(bool value) { isBottomIdle_ = value; }

    const std::string& CharacterId() const { return data_.characterId; }
    bool ShadowShown() const { return shadow_; }
    bool IsSpawning() const { return spawning_; }
    bool IsBottomIdle() const { return isBottomIdle_; }
    // 0 at the start of the appearance, 1 when settled.
    float SpawnProgress() const { return spawning_ ? elapsed_ / kSpawnSeconds : 1.0f; }

    engine::Event<> CharacterSpawned;

    static constexpr float kSpawnSeconds = 1.2f;

private:
    MetaCharacterInitData data_;
    bool shadow_ = true;
    bool spawning_ = false;
    bool isBottomIdle_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace game
