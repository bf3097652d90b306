#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <mutex>

namespace engine::audio {
namespace {

constexpr std::string_view kTitle = "SDL2_mixer";

// Looks a function up by name into its pointer; false when it is missing.
template <class F>
bool Find(void* library, const char* name, F& out, std::string& error) {
    return FindSharedFunction(library, name, out, kTitle, error);
}

struct Loaded {
    MixerLibrary library;
    bool ok = false;
    std::string error;
};

Loaded Load() {
    Loaded out;
    void* handle =
        OpenSharedLibrary({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.so", "libSDL2_mixer.so"}, kTitle, out.error);
    if (handle == nullptr) return out;
    MixerLibrary& m = out.library;
    // Every lookup is tried so that the first missing name is the one told.
    bool ok = Find(handle, "Mix_OpenAudio", m.OpenAudio, out.error);
    ok = Find(handle, "Mix_QuerySpec", m.QuerySpec, out.error) && ok;
    ok = Find(handle, "Mix_AllocateChannels", m.AllocateChannels, out.error) && ok;
    ok = Find(handle, "Mix_PlayChannelTimed", m.PlayChannelTimed, out.error) && ok;
    ok = Find(handle, "Mix_Volume", m.Volume, out.error) && ok;
    ok = Find(handle, "Mix_HaltChannel", m.HaltChannel, out.error) && ok;
    ok = Find(handle, "Mix_Playing", m.Playing, out.error) && ok;
    ok = Find(handle, "Mix_CloseAudio", m.CloseAudio, out.error) && ok;
    // The library stays loaded for the process: its audio thread may run
    // until the device is closed.
    out.ok = ok;
    return out;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine::audio
