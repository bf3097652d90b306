/*
 * Keeps prepared audio in one map per channel, keyed by id, and drives it on top of a backend. The
 * Prepare calls put an Audio in its channel's map, GetAudio looks it up, and Update steps it and
 * erases it once it is finished. Between finishing and the next Update an audio is still in its
 * map, so lookups and counts filter on IsFinished. Loudness combines a channel volume and a global
 * volume, and a change to either is pushed to the audios it affects through ApplyVolume.
 */
#include "engine/audio/SoundManager.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// std::clamp would let a NaN through, because every comparison with it is false. The finite check
// turns NaN into 0, and infinities too, so positive infinity gives silence and not full volume.
float Unit(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

std::size_t Index(AudioChannel channel) { return static_cast<std::size_t>(channel); }

// Index does no range check, so public methods that take a channel call this before they index the
// arrays.
bool Valid(AudioChannel channel) {
    const int index = static_cast<int>(channel);
    return index >= 0 && index < AudioChannelCount;
}

}  // namespace

SoundManager::SoundManager(std::unique_ptr<IAudioBackend> backend) : backend_(std::move(backend)) {}

SoundManager::~SoundManager() {
    // Runs before the members are destroyed. channels_ is declared after backend_, so the audios
    // are then destroyed while the backend still exists.
    if (backend_) backend_->StopAllVoices();
}

int SoundManager::Prepare(AudioChannel channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                          Object* source) {
    if (!Valid(channel)) {
        log::Error("Sound manager: unknown channel " + std::to_string(static_cast<int>(channel)));
        return -1;
    }
    if (clip == nullptr) {
        log::Error("Sound manager: cannot prepare a sound without a clip");
        return -1;
    }
    // One counter serves all channels, so an id is not repeated on another channel. A refused call
    // returns earlier and uses up no id.
    const int id = nextId_++;
    Handle<Object> handle = source != nullptr ? source->GetHandle() : Handle<Object>();
    channels_[Index(channel)].emplace(
        id, std::make_unique<Audio>(*this, id, channel, std::move(clip), volume, loop, std::move(handle)));
    return id;
}

int SoundManager::PrepareMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source) {
    return Prepare(AudioChannel::Music, std::move(clip), volume, loop, source);
}

int SoundManager::PrepareSound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source) {
    return Prepare(AudioChannel::Sound, std::move(clip), volume, loop, source);
}

int SoundManager::PrepareUISound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source) {
    return Prepare(AudioChannel::UISound, std::move(clip), volume, loop, source);
}

Audio* SoundManager::GetAudio(AudioChannel channel, int id) {
    if (!Valid(channel)) return nullptr;
    auto& audios = channels_[Index(channel)];
    const auto found = audios.find(id);
    if (found == audios.end() || found->second->IsFinished()) return nullptr;
    return found->second.get();
}

std::size_t SoundManager::AudioCount(AudioChannel channel) const {
    if (!Valid(channel)) return 0;
    const auto& audios = channels_[Index(channel)];
    return static_cast<std::size_t>(
        std::count_if(audios.begin(), audios.end(), [](const auto& entry) { return !entry.second->IsFinished(); }));
}

void SoundManager::SetChannelVolume(AudioChannel channel, float volume) {
    if (!Valid(channel)) return;
    channelVolumes_[Index(channel)] = Unit(volume);
    // The new volume must be stored before this loop, so that a gain read during ApplyVolume is
    // the new one.
    for (auto& [id, audio] : channels_[Index(channel)]) audio->ApplyVolume();
}

float SoundManager::ChannelVolume(AudioChannel channel) const {
    return Valid(channel) ? channelVolumes_[Index(channel)] : 0.0f;
}

void SoundManager::SetGlobalVolume(float volume) {
    globalVolume_ = Unit(volume);
    for (auto& audios : channels_) {
        for (auto& [id, audio] : audios) audio->ApplyVolume();
    }
}

// With a channel at 0.5 and a global volume of 0.5 the gain is 0.25. An unknown channel gives 0.
float SoundManager::Gain(AudioChannel channel) const { return ChannelVolume(channel) * globalVolume_; }

void SoundManager::StopAll() {
    for (auto& audios : channels_) {
        for (auto& [id, audio] : audios) audio->Halt();
    }
    backend_->StopAllVoices();
}

void SoundManager::StopChannel(AudioChannel channel) {
    if (!Valid(channel)) return;
    for (auto& [id, audio] : channels_[Index(channel)]) audio->Halt();
}

void SoundManager::OnMusicStarted(const Audio& music) {
    for (auto& [id, audio] : channels_[Index(AudioChannel::Music)]) {
        // The address comparison spares the track that has just started. Tracks in a state other
        // than Playing are left as they are.
        if (audio.get() != &music && audio->state_ == Audio::State::Playing) audio->Stop();
    }
}

void SoundManager::Update(double unscaledSeconds) {
    backend_->Update(unscaledSeconds);
    for (auto& audios : channels_) {
        for (auto& [id, audio] : audios) audio->Step(unscaledSeconds);
        // Erasing is a separate pass because removing an entry inside the loop above would
        // invalidate its iterator.
        std::erase_if(audios, [](const auto& entry) { return entry.second->IsFinished(); });
    }
}

}  // namespace engine::audio
