#pragma once

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine::audio {

class SoundManager;

// One prepared sound of the sound manager: a clip with its volume, loop,
// source transform, pitch and fades. The manager owns it; callers reach it by
// id through the manager and keep no pointer to it across frames.
class Audio {
public:
    Audio(SoundManager& manager, int id, AudioChannel channel, std::shared_ptr<const AudioClip> clip, float volume,
          bool loop, Handle<Object> source);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    int Id() const { return id_; }
    AudioChannel Channel() const { return channel_; }
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // The volume the audio was prepared with, 0 to 1.
    float Volume() const { return volume_; }
    bool Loop() const { return loop_; }
    // The transform the sound comes from; empty for sounds without a position.
    const Handle<Object>& SourceTransform() const { return source_; }

    float Pitch() const { return pitch_; }
    // Sets the playback speed (1 is normal) for the next Play; kept within 0.1 to 4.
    void SetPitch(float pitch);
    double FadeInSeconds() const { return fadeInSeconds_; }
    void SetFadeInSeconds(double seconds);
    double FadeOutSeconds() const { return fadeOutSeconds_; }
    void SetFadeOutSeconds(double seconds);
    float Min3DDistance() const { return min3DDistance_; }
    // Kept with the audio; the game's sounds are not placed in space.
    void SetMin3DDistance(float distance) { min3DDistance_ = distance; }
    // Changes the volume, also while playing.
    void SetVolume(float volume);

    // Starts the sound, from silence over the fade-in time. A music track
    // stops the other music tracks with their fade-out.
    void Play();
    // Stops the sound over its fade-out time, or at once without one.
    void Stop();
    // Sounding (or fading out).
    bool IsPlaying() const { return state_ == State::Playing || state_ == State::Stopping; }
    // Fading out after Stop.
    bool IsStopping() const { return state_ == State::Stopping; }
    // Played and ended: the manager lets go of it at its next update.
    bool IsFinished() const { return state_ == State::Finished; }
    // The fade level now, 0 to 1.
    float FadeLevel() const { return fadeLevel_; }

private:
    friend class SoundManager;
    enum class State { Prepared, Playing, Stopping, Finished };

    // Advances the fades and notices the end of the clip.
    void Step(double seconds);
    // Sends the volume to the back end.
    void ApplyVolume();
    // Stops the voice at once and marks the audio finished.
    void Halt();

    SoundManager& manager_;
    int id_;
    AudioChannel channel_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_;
    bool loop_;
    Handle<Object> source_;
    float pitch_ = 1.0f;
    double fadeInSeconds_ = 0.0;
    double fadeOutSeconds_ = 0.0;
    float min3DDistance_ = 1.0f;

    State state_ = State::Prepared;
    int voice_ = -1;
    float fadeLevel_ = 1.0f;
    float sentVolume_ = -1.0f;
};

}  // namespace engine::audio
