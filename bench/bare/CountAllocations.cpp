// A library preloaded into the game to count the heap allocations of its
// main thread, and of those the ones its own code makes (the first caller
// outside the C and C++ libraries is the game's binary; the rest are SDL's,
// the display driver's and the system's). The count is written at exit to
// the file POPPET_ALLOCATIONS_FILE names (else standard error).
//
// In a window the frames are counted by the presents: with
// POPPET_ALLOCATIONS_FRAMES=FROM:TO only the allocations of the frames from
// FROM to TO are counted, so a steady stretch is measured apart from the
// start. The textures the game asks SDL for in those frames are counted
// too (SDL_CreateTexture and SDL_CreateTextureFromSurface). Headless, count two runs of N and N + M frames: the difference
// over M is a steady frame's.
//
//   xvfb-run -s "-screen 0 1080x1920x24" env
//     LD_PRELOAD=build/release/bench/libcount_allocations.so
//     POPPET_ALLOCATIONS_FRAMES=600:1400 build/release/poppet --frames 1500 --data-dir /tmp/x
// (one command line).
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

unsigned long long g_all = 0;
unsigned long long g_own = 0;
unsigned long long g_frames = 0;
unsigned long long g_textures = 0;
unsigned long long g_from = 0;
unsigned long long g_to = ~0ull;
bool g_windowRead = false;
thread_local bool t_inside = false;

bool OwnBinary(const char* name) {
    const std::size_t length = std::strlen(name);
    return length >= 6 && std::strcmp(name + length - 6, "poppet") == 0;
}

void ReadWindow() {
    g_windowRead = true;
    const char* frames = std::getenv("POPPET_ALLOCATIONS_FRAMES");
    if (frames == nullptr) return;
    unsigned long long from = 0;
    unsigned long long to = 0;
    if (std::sscanf(frames, "%llu:%llu", &from, &to) == 2 && from < to) {
        g_from = from;
        g_to = to;
    }
}

void Note() {
    if (t_inside || static_cast<pid_t>(syscall(SYS_gettid)) != getpid()) return;
    t_inside = true;
    if (!g_windowRead) ReadWindow();
    if (g_frames >= g_from && g_frames < g_to) {
        ++g_all;
        void* frames[6];
        const int count = backtrace(frames, 6);
        // [0] is here, [1] the allocation function.
        for (int i = 2; i < count; ++i) {
            Dl_info info;
            if (dladdr(frames[i], &info) == 0 || info.dli_fname == nullptr) break;
            if (std::strstr(info.dli_fname, "libstdc++") != nullptr || std::strstr(info.dli_fname, "libc.so") != nullptr) {
                continue;
            }
            if (OwnBinary(info.dli_fname)) ++g_own;
            break;
        }
    }
    t_inside = false;
}

__attribute__((destructor)) void Report() {
    t_inside = true;
    const char* path = std::getenv("POPPET_ALLOCATIONS_FILE");
    FILE* out = path != nullptr ? std::fopen(path, "w") : stderr;
    if (out == nullptr) return;
    const unsigned long long to = g_to == ~0ull ? g_frames : g_to;
    const double frames = to > g_from ? static_cast<double>(to - g_from) : 0.0;
    std::fprintf(out, "frames %llu..%llu presented %llu all %llu own %llu all/frame %.3f own/frame %.3f textures %llu\n",
                 g_from, to, g_frames, g_all, g_own, frames > 0 ? g_all / frames : 0.0,
                 frames > 0 ? g_own / frames : 0.0, g_textures);
    if (out != stderr) std::fclose(out);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    Note();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    Note();
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    Note();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) return 12;
    *out = pointer;
    return 0;
}

// Each present ends a frame.
struct SDL_Renderer;
void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    ++g_frames;
    if (real != nullptr) real(renderer);
}

// The textures the game makes.
struct SDL_Surface;
struct SDL_Texture;
static bool CountsTexture() {
    if (!g_windowRead) ReadWindow();
    return g_frames >= g_from && g_frames < g_to;
}
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, unsigned int format, int access, int w, int h) {
    using Create = SDL_Texture* (*)(SDL_Renderer*, unsigned int, int, int, int);
    static Create real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateTexture"));
    if (CountsTexture()) ++g_textures;
    return real != nullptr ? real(renderer, format, access, w, h) : nullptr;
}
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    using Create = SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*);
    static Create real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateTextureFromSurface"));
    if (CountsTexture()) ++g_textures;
    return real != nullptr ? real(renderer, surface) : nullptr;
}

}  // extern "C"
