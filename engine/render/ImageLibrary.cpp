#include "engine/render/ImageLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::render {
namespace {

struct Loaded {
    ImageLibrary library;
    bool ok = false;
    std::string error;
};

// Looks a function up by name into its pointer; false when it is missing.
template <class F>
bool Find(void* library, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (out == nullptr && error.empty()) error = std::string("SDL2_image has no \"") + name + "\"";
    return out != nullptr;
}

Loaded Load() {
    Loaded out;
    void* handle = nullptr;
    for (const char* name : {"libSDL2_image-2.0.so.0", "libSDL2_image-2.0.so", "libSDL2_image.so"}) {
        handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr) break;
    }
    if (handle == nullptr) {
        const char* reason = dlerror();
        out.error = std::string("SDL2_image cannot be loaded: ") + (reason != nullptr ? reason : "not found");
        return out;
    }
    bool ok = Find(handle, "IMG_Load", out.library.Load, out.error);
    ok = Find(handle, "IMG_SavePNG", out.library.SavePNG, out.error) && ok;
    out.ok = ok;
    return out;
}

}  // namespace

const ImageLibrary* LoadImageLibrary(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace engine::render
