#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"

#include <array>
#include <map>
#include <memory>

namespace engine::audio {

// The sound manager: three channels (music, sounds, UI sounds), each with a
// volume, holding prepared and playing audio by id. Fades advance on the
// unscaled frame step, so a paused game still fades. Add it to the engine as
// a system so it updates every frame.
class SoundManager final : public ISystem {
public:
    explicit SoundManager(std::unique_ptr<IAudioBackend> backend);
    ~SoundManager() override;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Prepares a clip on a channel with a volume (0 to 1), loop and the
    // transform it comes from (null for none). Gives the audio's id, or -1
    // (with a logged error) without a clip.
    int Prepare(AudioChannel channel, std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source);
    int PrepareMusic(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source);
    int PrepareSound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source);
    int PrepareUISound(std::shared_ptr<const AudioClip> clip, float volume, bool loop, Object* source);

    // The audio of an id on a channel, or null when the channel holds none.
    Audio* GetAudio(AudioChannel channel, int id);
    Audio* GetMusicAudio(int id) { return GetAudio(AudioChannel::Music, id); }
    Audio* GetSoundAudio(int id) { return GetAudio(AudioChannel::Sound, id); }
    Audio* GetUISoundAudio(int id) { return GetAudio(AudioChannel::UISound, id); }
    // How many audios a channel holds.
    std::size_t AudioCount(AudioChannel channel) const;

    // Channel volumes, 0 to 1 (values outside are clamped, non-numbers are 0).
    void SetChannelVolume(AudioChannel channel, float volume);
    float ChannelVolume(AudioChannel channel) const;
    // A volume over every channel.
    void SetGlobalVolume(float volume);
    float GlobalVolume() const { return globalVolume_; }

    // Stops every audio of every channel at once.
    void StopAll();
    // Stops every audio of one channel at once.
    void StopChannel(AudioChannel channel);

    // Advances fades and lets go of audio that ended.
    void Update(double unscaledSeconds);
    void Tick(const FrameTime& time) override { Update(time.unscaledDeltaTime); }

    IAudioBackend& Backend() { return *backend_; }

private:
    friend class Audio;
    // The volume a channel's audio sounds at, before its own volume and fade.
    float Gain(AudioChannel channel) const;
    void OnMusicStarted(const Audio& music);

    std::unique_ptr<IAudioBackend> backend_;
    std::array<std::map<int, std::unique_ptr<Audio>>, AudioChannelCount> channels_;
    std::array<float, AudioChannelCount> channelVolumes_{1.0f, 1.0f, 1.0f};
    float globalVolume_ = 1.0f;
    int nextId_ = 1;
};

}  // namespace engine::audio
