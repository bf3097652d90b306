#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// A sound asset: clip variants and how to play them (pitch range, volume,
// channel, loop, fades). It plays itself through the sound manager, one
// variant at random per play.
class SoundSource {
public:
    using Clip = std::shared_ptr<const engine::audio::AudioClip>;

    // A closed range of pitches; a draw may give either end.
    struct PitchRange {
        float min = 1.0f;
        float max = 1.0f;
    };

    explicit SoundSource(std::string name = "SoundSource") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    std::vector<Clip> variants;
    PitchRange pitchRange;
    float baseVolume = 1.0f;
    // The channel: 0 music, 1 sound, 2 UI sound.
    int audioType = 1;
    bool loop = false;
    // Kept with the asset; playing does not read it.
    bool persist = false;
    float fadeIn = 0.0f;
    float fadeOut = 0.0f;
    float min3DDistance = 100.0f;

    // Clips still being made elsewhere (synthesised on a worker): `take`
    // hands them over, waiting for them if they are not done yet. They become
    // the variants at the first play, so the thread that makes the asset
    // never waits for them.
    void SetVariantsWhenReady(std::function<std::vector<Clip>()> take);

    // Takes the sound manager and the random source, and builds the
    // per-channel tables of operations.
    void Construct(engine::audio::SoundManager& soundManager, engine::IRandom& random);

    // Plays a random variant at a random pitch from the transform (null for a
    // sound without a position). Gives the audio id, or -1 when there is
    // nothing to play.
    int Play(engine::Object* transform = nullptr);
    // Plays a random variant at the given pitch; music ignores the pitch.
    void PlayWithPitch(float pitch, engine::Object* transform = nullptr);
    // Stops the audio of this id when the asset's channel still holds it.
    void Stop(int audioId);
    // Whether the asset's channel holds audio with this id.
    bool IsHasAudioWithId(int audioId) const;

private:
    using Getter = std::function<engine::audio::Audio*(int)>;
    using Initializer = std::function<int(Clip, float, bool, engine::Object*)>;

    // The channel index of audioType, or -1 (with a logged error) when the
    // asset cannot play: not constructed, or an unknown channel.
    int ChannelIndex() const;
    // Takes over the clips set to come later, if any.
    void TakePendingVariants();
    const Clip& PickVariant();
    // Prepares, sets up and starts one variant; gives the id or -1.
    int PlayVariant(const Clip& clip, float pitch, engine::Object* transform);

    std::string name_;
    std::function<std::vector<Clip>()> pendingVariants_;
    engine::audio::SoundManager* soundManager_ = nullptr;
    engine::IRandom* random_ = nullptr;
    std::array<Getter, 3> audioGetters_;
    std::array<Initializer, 3> audioInitializers_;
};

}  // namespace game
