#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine::audio {

// The few functions of SDL2_mixer the sound back end plays through. The
// library is loaded when sound is first wanted, not when the game starts:
// a run without sound (headless, tests, benchmarks) never maps it and the
// many codec libraries it brings, and a window does not wait for them.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;

    // Plays a chunk on the first free channel, once or in a loop; the channel
    // or -1.
    int PlayChannel(Mix_Chunk* chunk, bool loop) const { return PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1); }
};

// The loaded library, or null with the reason in error (the same reason at
// every later call). Loaded once per process and kept.
const MixerLibrary* LoadMixerLibrary(std::string& error);

}  // namespace engine::audio
