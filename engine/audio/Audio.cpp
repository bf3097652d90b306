/*
 * Runs one sound from preparation to its end on a back-end voice. Play starts the voice, Step
 * moves the fades on and notices the end, and Stop either begins a fade-out or halts at once. The
 * volume sent is the product of the sound's own volume, its fade level and the manager's gain for
 * the channel. A negative voice_ means there is no voice to control.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// The finite check comes first because clamp would let NaN through; infinity also becomes 0, not
// 1.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

double Seconds(double value) { return std::isfinite(value) && value > 0.0 ? value : 0.0; }

}  // namespace

Audio::Audio(SoundManager& manager, int id, AudioChannel channel, std::shared_ptr<const AudioClip> clip, float volume,
             bool loop, Handle<Object> source)
    : manager_(manager),
      id_(id),
      channel_(channel),
      clip_(std::move(clip)),
      volume_(Unit(volume)),
      loop_(loop),
      source_(std::move(source)) {}

void Audio::SetPitch(float pitch) { pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.1f, 4.0f) : 1.0f; }

void Audio::SetFadeInSeconds(double seconds) { fadeInSeconds_ = Seconds(seconds); }

void Audio::SetFadeOutSeconds(double seconds) { fadeOutSeconds_ = Seconds(seconds); }

void Audio::SetVolume(float volume) {
    volume_ = Unit(volume);
    ApplyVolume();
}

void Audio::Play() {
    if (clip_ == nullptr) return;
    // Playing again restarts the sound, so the old voice is stopped before its number is
    // overwritten.
    if (voice_ >= 0) manager_.Backend().StopVoice(voice_);
    fadeLevel_ = fadeInSeconds_ > 0.0 ? 0.0f : 1.0f;
    const float volume = Unit(volume_ * fadeLevel_ * manager_.Gain(channel_));
    voice_ = manager_.Backend().StartVoice(clip_, volume, pitch_, loop_);
    sentVolume_ = volume;
    if (voice_ < 0) {
        state_ = State::Finished;
        return;
    }
    state_ = State::Playing;
    if (channel_ == AudioChannel::Music) manager_.OnMusicStarted(*this);
}

void Audio::Stop() {
    switch (state_) {
        // Nothing has started yet, so there is no voice to fade or stop.
        case State::Prepared:
            state_ = State::Finished;
            break;
        case State::Playing:
            if (fadeOutSeconds_ > 0.0) {
                state_ = State::Stopping;
            } else {
                Halt();
            }
            break;
        case State::Stopping:
        // A second Stop leaves a running fade-out as it is.
        case State::Finished:
            break;
    }
}

void Audio::Halt() {
    if (voice_ >= 0) manager_.Backend().StopVoice(voice_);
    voice_ = -1;
    state_ = State::Finished;
}

void Audio::Step(double seconds) {
    if (state_ != State::Playing && state_ != State::Stopping) return;
    // The clip ended by itself, so the voice number is dropped without a StopVoice.
    if (!manager_.Backend().IsVoicePlaying(voice_)) {
        voice_ = -1;
        state_ = State::Finished;
        return;
    }
    const double step = Seconds(seconds);
    if (state_ == State::Playing && fadeLevel_ < 1.0f) {
        fadeLevel_ =
            fadeInSeconds_ > 0.0 ? std::min(1.0f, fadeLevel_ + static_cast<float>(step / fadeInSeconds_)) : 1.0f;
    } else if (state_ == State::Stopping) {
        // The fade goes down from the current level: stopped at 0.5 with a 2 second fade-out, the
        // sound ends after 1 second.
        fadeLevel_ -= fadeOutSeconds_ > 0.0 ? static_cast<float>(step / fadeOutSeconds_) : 1.0f;
        if (fadeLevel_ <= 0.0f) {
            fadeLevel_ = 0.0f;
            Halt();
            return;
        }
    }
    ApplyVolume();
}

void Audio::ApplyVolume() {
    if (voice_ < 0) return;
    const float volume = Unit(volume_ * fadeLevel_ * manager_.Gain(channel_));
    // Compares with the last volume sent, not the last computed, so tiny changes add up until they
    // are sent.
    if (std::abs(volume - sentVolume_) < 0.0001f) return;
    sentVolume_ = volume;
    manager_.Backend().SetVoiceVolume(voice_, volume);
}

}  // namespace engine::audio
