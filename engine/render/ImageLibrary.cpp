/*
 * Binds the SDL2_image functions at run time, once per process, and keeps the outcome, success or
 * failure, for every caller.
 */
#include "engine/render/ImageLibrary.h"

#include "engine/core/SharedLibrary.h"

#include <mutex>

namespace engine::render {
namespace {

constexpr std::string_view kTitle = "SDL2_image";

struct Loaded {
    ImageLibrary library;
    bool ok = false;
    std::string error;
};

Loaded Load() {
    Loaded out;
    void* handle =
        OpenSharedLibrary({"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.so", "libSDL2_image.so"}, kTitle, out.error);
    if (handle == nullptr) return out;
    bool ok = FindSharedFunction(handle, "IMG_Load", out.library.Load, kTitle, out.error);
    // The lookup stands left of && so that it runs even when the first one failed.
    ok = FindSharedFunction(handle, "IMG_SavePNG", out.library.SavePNG, kTitle, out.error) && ok;
    out.ok = ok;
    return out;
}

}  // namespace

const ImageLibrary* LoadImageLibrary(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    // Concurrent first callers wait here until one has finished loading; a failed load is not
    // retried.
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine::render
