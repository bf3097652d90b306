/*
 * Plays one clip out of a set of variants through a sound manager, with audioType indexing two
 * parallel tables of calls. Construct has to run first, since it fills the tables and the pointers
 * that ChannelIndex tests before either table is used. A play takes over pending clips, draws a
 * variant and starts it in PlayVariant. Stop and IsHasAudioWithId look the id up in the current
 * channel, so changing audioType in between makes them search a different one.
 */
#include "foundation/sound/SoundSource.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace game {

using engine::audio::Audio;
using engine::audio::SoundManager;

void SoundSource::Construct(SoundManager& soundManager, engine::IRandom& random) {
    soundManager_ = &soundManager;
    random_ = &random;
    // The order of entries here and in audioInitializers_ must match the audioType values. The
    // lambdas hold a reference to the manager, which therefore has to outlive this object's use of
    // them.
    audioGetters_ = {
        [&soundManager](int id) { return soundManager.GetMusicAudio(id); },
        [&soundManager](int id) { return soundManager.GetSoundAudio(id); },
        [&soundManager](int id) { return soundManager.GetUISoundAudio(id); },
    };
    audioInitializers_ = {
        [&soundManager](Clip clip, float volume, bool looped, engine::Object* transform) {
            return soundManager.PrepareMusic(std::move(clip), volume, looped, transform);
        },
        [&soundManager](Clip clip, float volume, bool looped, engine::Object* transform) {
            return soundManager.PrepareSound(std::move(clip), volume, looped, transform);
        },
        [&soundManager](Clip clip, float volume, bool looped, engine::Object* transform) {
            return soundManager.PrepareUISound(std::move(clip), volume, looped, transform);
        },
    };
}

void SoundSource::SetVariantsWhenReady(std::function<std::vector<Clip>()> take) { pendingVariants_ = std::move(take); }

void SoundSource::TakePendingVariants() {
    if (!pendingVariants_) return;
    // The exchange clears the stored function before it is called, so it runs once even if it
    // throws. Its result replaces whatever variants held.
    variants = std::exchange(pendingVariants_, nullptr)();
}

int SoundSource::ChannelIndex() const {
    if (soundManager_ == nullptr || random_ == nullptr) {
        engine::log::Error("Sound \"" + name_ + "\" cannot play: it has no sound manager");
        return -1;
    }
    if (audioType < 0 || audioType > 2) {
        engine::log::Error("Sound \"" + name_ + "\" cannot play: unknown channel " + std::to_string(audioType));
        return -1;
    }
    return audioType;
}

int SoundSource::PlayVariant(const Clip& clip, float pitch, engine::Object* transform) {
    const auto channel = static_cast<std::size_t>(audioType);
    const int id = audioInitializers_[channel](clip, baseVolume, loop, transform);
    Audio* audio = audioGetters_[channel](id);
    if (audio == nullptr) return id;
    // Channel 0 is music, which keeps its own pitch.
    if (audioType != 0) audio->SetPitch(pitch);
    audio->SetFadeInSeconds(fadeIn);
    audio->SetFadeOutSeconds(fadeOut);
    audio->SetMin3DDistance(min3DDistance);
    audio->Play();
    return id;
}

const SoundSource::Clip& SoundSource::PickVariant() {
    const int count = static_cast<int>(variants.size());
    // The clamp keeps a draw equal to count inside the list: with 3 variants, a 3 becomes 2.
    // Callers rule out an empty list first, because clamp needs its upper bound to be no less than
    // 0.
    const int index = std::clamp(random_->Range(0, count), 0, count - 1);
    return variants[static_cast<std::size_t>(index)];
}

int SoundSource::Play(engine::Object* transform) {
    TakePendingVariants();
    if (variants.empty()) return -1;
    if (ChannelIndex() < 0) return -1;
    const Clip& clip = PickVariant();
    const float pitch = random_->Range(pitchRange.min, pitchRange.max);
    return PlayVariant(clip, pitch, transform);
}

void SoundSource::PlayWithPitch(float pitch, engine::Object* transform) {
    TakePendingVariants();
    if (variants.empty()) return;
    if (ChannelIndex() < 0) return;
    const Clip& clip = PickVariant();
    PlayVariant(clip, pitch, transform);
}

void SoundSource::Stop(int audioId) {
    if (ChannelIndex() < 0) return;
    if (Audio* audio = audioGetters_[static_cast<std::size_t>(audioType)](audioId)) audio->Stop();
}

bool SoundSource::IsHasAudioWithId(int audioId) const {
    if (ChannelIndex() < 0) return false;
    return audioGetters_[static_cast<std::size_t>(audioType)](audioId) != nullptr;
}

}  // namespace game
