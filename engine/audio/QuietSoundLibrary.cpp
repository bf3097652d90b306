#include "engine/audio/QuietSoundLibrary.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine::audio {
namespace {

#if defined(__linux__)
// The sound library's error report hook: file, line, function, error, format, arguments.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

void QuietSoundLibrary() {
#if defined(__linux__)
    // Loaded once and kept: SDL loads the same library later and then
    // reports through the hook set here.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&SayNothing);
#endif
}

}  // namespace engine::audio
