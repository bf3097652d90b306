#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::audio {

struct MixerLibrary;

// Plays voices through SDL2_mixer. The library is loaded and the audio
// device opened when the first voice starts, not before. When either
// cannot be had, one warning is logged and the back end goes on silently,
// as the recording back end: the game never fails for want of sound.
// Pitch is applied by resampling the clip when its voice starts.
class SdlMixerBackend final : public IAudioBackend {
public:
    struct Options {
        int frequency = 44100;
        int chunkSize = 1024;
        int mixChannels = 32;  // voices that can sound at once
    };

    SdlMixerBackend();
    explicit SdlMixerBackend(Options options);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    // Opens the device now unless that was tried already; true when it is open.
    bool EnsureOpen();
    // The device is open and sounding.
    bool IsOpen() const { return state_ == State::Open; }
    // Opening failed: the back end is silent.
    bool IsSilent() const { return state_ == State::Silent; }

    int StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void SetVoiceVolume(int voice, float volume) override;
    void StopVoice(int voice) override;
    bool IsVoicePlaying(int voice) const override;
    void StopAllVoices() override;
    void Update(double seconds) override;
    bool OpenOutput() override { return EnsureOpen(); }

private:
    enum class State { Closed, Open, Silent };
    struct Playing;

    // Whether an output device opens for the back end's format (it is
    // closed again at once).
    bool DeviceOpens() const;
    // The clip resampled to the device's rate, channels and format.
    std::vector<std::uint8_t> Convert(const AudioClip& clip, float pitch) const;
    void Release(int voice);

    Options options_;
    State state_ = State::Closed;
    const MixerLibrary* mixer_ = nullptr;  // loaded when the device is first opened
    bool initialisedSubsystem_ = false;
    int deviceFrequency_ = 0;
    std::uint16_t deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int nextVoice_ = 1;
    std::unordered_map<int, std::unique_ptr<Playing>> voices_;
    std::vector<int> channelVoice_;  // the voice on each mixer channel, 0 for none
    RecordingAudioBackend silent_;
};

}  // namespace engine::audio
