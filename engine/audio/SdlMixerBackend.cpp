/*
 * Plays clips by converting them to the device's own format and giving each one a mixer channel.
 * The first attempt to open the device decides the state for good: Open uses the mixer, Silent
 * hands the voices to the recording back end. While open, voices_ owns the converted samples the
 * mixer reads, and channelVoice_ tells which voice holds which channel, so the two have to be
 * changed together. Update frees the voices that have ended.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/MixerLibrary.h"
#include "engine/audio/QuietSoundLibrary.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine::audio {

// One voice sounding on a mixer channel, with the chunk it plays.
struct SdlMixerBackend::Playing {
    int channel = -1;
    // The chunk points into this buffer, so it must neither be resized nor freed while the channel
    // plays.
    std::vector<std::uint8_t> buffer;
    Mix_Chunk chunk{};
};

namespace {

int MixVolume(float volume) {
    // Also catches NaN. With the mixer's maximum of 128, a volume of 0.3 gives 38.4, rounded to
    // 38.
    if (!(volume > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlMixerBackend::SdlMixerBackend() : SdlMixerBackend(Options{}) {}

SdlMixerBackend::SdlMixerBackend(Options options) : options_(options) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Nothing is left to undo in the other states: EnsureOpen takes back its own steps when it
    // fails.
    if (state_ != State::Open) return;
    // The channels are halted first because the audio thread reads the buffers that clear frees.
    mixer_->HaltChannel(-1);
    voices_.clear();
    mixer_->CloseAudio();
    if (initialisedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::DeviceOpens() const {
    SDL_AudioSpec wanted{};
    wanted.freq = options_.frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(std::clamp(options_.chunkSize, 256, 8192));
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device == 0) return false;
    SDL_CloseAudioDevice(device);
    return true;
}

bool SdlMixerBackend::EnsureOpen() {
    // Opening is tried once; after a failure the state stays Silent, so the warning comes once.
    if (state_ != State::Closed) return state_ == State::Open;

    auto fail = [this](const std::string& what) {
        engine::log::Warning("Sound is off: no audio device could be opened (" + what + ")");
        state_ = State::Silent;
        return false;
    };

    // Audio that was already started elsewhere is used as it is and not shut down here;
    // initialisedSubsystem_ remembers which case holds.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        QuietSoundLibrary();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(SDL_GetError());
        initialisedSubsystem_ = true;
    }
    // A device is looked for before the mixer is loaded: where none opens,
    // the mixer and the many codec libraries it brings are never mapped.
    if (!DeviceOpens()) {
        // Copied before the shutdown, which may change SDL's error text.
        const std::string error = SDL_GetError();
        if (initialisedSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            initialisedSubsystem_ = false;
        }
        return fail(error);
    }
    std::string missing;
    mixer_ = LoadMixerLibrary(missing);
    if (mixer_ == nullptr) {
        if (initialisedSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            initialisedSubsystem_ = false;
        }
        return fail(missing);
    }
    if (mixer_->OpenAudio(options_.frequency, AUDIO_S16SYS, 2, options_.chunkSize) != 0) {
        const std::string error = Mix_GetError();
        if (initialisedSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            initialisedSubsystem_ = false;
        }
        return fail(error);
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Convert needs what the device really runs at, which can differ from what was asked for.
    if (mixer_->QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        const std::string error = Mix_GetError();
        mixer_->CloseAudio();
        if (initialisedSubsystem_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            initialisedSubsystem_ = false;
        }
        return fail(error);
    }
    deviceFrequency_ = frequency;
    deviceFormat_ = format;
    deviceChannels_ = channels;
    const int allocated = mixer_->AllocateChannels(std::max(1, options_.mixChannels));
    channelVoice_.assign(static_cast<std::size_t>(allocated), 0);
    state_ = State::Open;
    engine::log::Info("Sound is on: " + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    return true;
}

std::vector<std::uint8_t> SdlMixerBackend::Convert(const AudioClip& clip, float pitch) const {
    if (clip.samples.empty() || clip.sampleRate <= 0) return {};
    // Resample to the device rate, at the pitch, as 16-bit samples for every device channel.
    const double step = static_cast<double>(clip.sampleRate) * pitch / deviceFrequency_;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device has a step of 0.5, so twice as many frames
    // as samples. A pitch of 0 would make the step 0; StartVoice passes only positive ones.
    const auto frames = static_cast<std::size_t>(static_cast<double>(clip.samples.size()) / step);
    std::vector<std::int16_t> pcm(frames * static_cast<std::size_t>(deviceChannels_));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const auto index = static_cast<std::size_t>(position);
        const double fraction = position - static_cast<double>(index);
        // Blends two neighbours: position 1.5 gives the mean of samples 1 and 2. At the end the
        // last sample stands in for its missing neighbour.
        const float a = clip.samples[std::min(index, clip.samples.size() - 1)];
        const float b = clip.samples[std::min(index + 1, clip.samples.size() - 1)];
        const double value = std::clamp(a + (b - a) * fraction, -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767.0));
        for (int channel = 0; channel < deviceChannels_; ++channel) {
            pcm[frame * static_cast<std::size_t>(deviceChannels_) + static_cast<std::size_t>(channel)] = sample;
        }
    }

    std::vector<std::uint8_t> bytes(pcm.size() * sizeof(std::int16_t));
    std::memcpy(bytes.data(), pcm.data(), bytes.size());
    if (deviceFormat_ == AUDIO_S16SYS) return bytes;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(deviceChannels_), deviceFrequency_, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceFrequency_) < 0) {
        return {};
    }
    const auto length = static_cast<int>(bytes.size());
    // SDL converts in place and may need more room on the way, so the buffer is len_mult times the
    // input; len_cvt then gives the size really used.
    std::vector<std::uint8_t> converted(static_cast<std::size_t>(length) *
                                        static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.data(), bytes.data(), bytes.size());
    cvt.buf = converted.data();
    cvt.len = length;
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    converted.resize(static_cast<std::size_t>(cvt.len_cvt));
    return converted;
}

int SdlMixerBackend::StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) {
    if (clip == nullptr) return -1;
    // Silent voices take their ids from silent_; as the state never changes back, the two
    // numberings do not mix.
    if (!EnsureOpen()) return silent_.StartVoice(clip, volume, pitch, loop);

    auto playing = std::make_unique<Playing>();
    playing->buffer = Convert(*clip, pitch > 0.0f ? pitch : 1.0f);
    // A clip that holds only its length ends here without a voice.
    if (playing->buffer.empty()) return -1;
    // Marks the samples as not the mixer's to free; playing owns them.
    playing->chunk.allocated = 0;
    playing->chunk.abuf = playing->buffer.data();
    playing->chunk.alen = static_cast<Uint32>(playing->buffer.size());
    playing->chunk.volume = MIX_MAX_VOLUME;

    int channel = mixer_->PlayChannel(&playing->chunk, loop);
    if (channel < 0) {
        // Every channel is busy: make room for more voices, up to a limit.
        const int current = static_cast<int>(channelVoice_.size());
        // The channel count doubles each time, from 32 to 64, 128 and 256, and then stops.
        if (current >= 256) return -1;
        // Assigning clears the table, so the loop below enters the known voices again.
        channelVoice_.assign(static_cast<std::size_t>(mixer_->AllocateChannels(current * 2)), 0);
        for (const auto& [id, voice] : voices_) {
            if (voice->channel >= 0 && voice->channel < static_cast<int>(channelVoice_.size())) {
                channelVoice_[static_cast<std::size_t>(voice->channel)] = id;
            }
        }
        channel = mixer_->PlayChannel(&playing->chunk, loop);
        if (channel < 0) return -1;
    }
    // The chunk stays at full volume and the channel carries the voice's, so SetVoiceVolume can
    // change it later.
    mixer_->Volume(channel, MixVolume(volume));

    // The channel was free, so the voice it played before has ended.
    if (channel < static_cast<int>(channelVoice_.size())) {
        // Update may not have removed the ended voice yet; left in place, its id would seem to be
        // playing the new sound.
        if (const int previous = channelVoice_[static_cast<std::size_t>(channel)]; previous != 0)
            voices_.erase(previous);
        channelVoice_[static_cast<std::size_t>(channel)] = nextVoice_;
    }
    playing->channel = channel;
    const int id = nextVoice_++;
    voices_.emplace(id, std::move(playing));
    return id;
}

void SdlMixerBackend::SetVoiceVolume(int voice, float volume) {
    if (state_ == State::Silent) return silent_.SetVoiceVolume(voice, volume);
    const auto found = voices_.find(voice);
    // Before the device opens voices_ is empty, so this also returns before mixer_, still null, is
    // used.
    if (found == voices_.end()) return;
    mixer_->Volume(found->second->channel, MixVolume(volume));
}

void SdlMixerBackend::StopVoice(int voice) {
    if (state_ == State::Silent) return silent_.StopVoice(voice);
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    // Halting comes before Release, which frees the samples being played.
    mixer_->HaltChannel(found->second->channel);
    Release(voice);
}

bool SdlMixerBackend::IsVoicePlaying(int voice) const {
    if (state_ == State::Silent) return silent_.IsVoicePlaying(voice);
    const auto found = voices_.find(voice);
    return found != voices_.end() && mixer_->Playing(found->second->channel) != 0;
}

void SdlMixerBackend::StopAllVoices() {
    if (state_ == State::Silent) return silent_.StopAllVoices();
    if (state_ != State::Open) return;
    mixer_->HaltChannel(-1);
    voices_.clear();
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

void SdlMixerBackend::Update(double seconds) {
    if (state_ == State::Silent) return silent_.Update(seconds);
    // The step is not used while open: the mixer plays in its own time and is asked what has
    // ended.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (mixer_->Playing(it->second->channel) == 0) {
            const int channel = it->second->channel;
            if (channel >= 0 && channel < static_cast<int>(channelVoice_.size()) &&
                channelVoice_[static_cast<std::size_t>(channel)] == it->first) {
                channelVoice_[static_cast<std::size_t>(channel)] = 0;
            }
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlMixerBackend::Release(int voice) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    const int channel = found->second->channel;
    // Clears the slot only while it still names this voice, so another owner is not wiped out.
    if (channel >= 0 && channel < static_cast<int>(channelVoice_.size()) &&
        channelVoice_[static_cast<std::size_t>(channel)] == voice) {
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(found);
}

}  // namespace engine::audio
