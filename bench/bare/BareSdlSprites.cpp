// The yardstick of the windowed frame: the least an SDL program does to
// draw a frame of sprites from one atlas page on the game's portrait canvas,
// in a window placed as the game places its own (whole 9x16 steps of the
// display's usable area). Each sprite is one SDL_RenderCopyF, a full-canvas
// backdrop goes first, and the frames run unpaced. It prints the median and
// the 90th percentile of the frame times, after a warm-up:
//
//   bench_bare_sdl_sprites [sprites] [size] [frames]   (defaults 340, 90, 600)
//
// The defaults are the game's frame in the window: 341 draws (the backdrop
// and 340 sprites and texts) covering 2.3 canvases.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::max(1, std::atoi(argv[1])) : 340;
    const float size = argc > 2 ? static_cast<float>(std::max(1, std::atoi(argv[2]))) : 90.0f;
    const int frames = argc > 3 ? std::max(10, std::atoi(argv[3])) : 600;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int steps = std::max(40, std::min(usable.w / 9, usable.h / 16));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Window* window = SDL_CreateWindow("bare", usable.x, usable.y, 9 * steps, 16 * steps, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // An atlas page of 2048x2048 with soft round pictures of 192x192.
    constexpr int kPage = 2048;
    constexpr int kCell = 192;
    std::vector<Uint32> pixels(static_cast<std::size_t>(kPage) * kPage);
    for (int y = 0; y < kPage; ++y) {
        for (int x = 0; x < kPage; ++x) {
            const int cx = x % kCell - kCell / 2;
            const int cy = y % kCell - kCell / 2;
            const int d = cx * cx + cy * cy;
            const Uint32 alpha = d < 80 * 80 ? 255u : d < 90 * 90 ? 128u : 0u;
            const Uint32 r = static_cast<Uint32>((x / kCell) * 23 % 256);
            const Uint32 g = static_cast<Uint32>((y / kCell) * 37 % 256);
            pixels[static_cast<std::size_t>(y) * kPage + x] = (alpha << 24) | (0xA0u << 16) | (g << 8) | r;
        }
    }
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPage, kPage);
    if (page == nullptr) {
        std::fprintf(stderr, "bare: no texture: %s\n", SDL_GetError());
        return 1;
    }
    SDL_UpdateTexture(page, nullptr, pixels.data(), kPage * 4);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);

    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    const int warmUp = 30;
    for (int frame = 0; frame < frames + warmUp; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderDrawColor(renderer, 60, 33, 92, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect whole{0, 0, kCell, kCell};
        const SDL_FRect canvas{0, 0, 1080, 1920};
        SDL_RenderCopyF(renderer, page, &whole, &canvas);
        for (int i = 0; i < sprites; ++i) {
            const int cell = i % ((kPage / kCell) * (kPage / kCell));
            const SDL_Rect source{(cell % (kPage / kCell)) * kCell, (cell / (kPage / kCell)) * kCell, kCell, kCell};
            const float x = static_cast<float>((i * 137 + frame) % static_cast<int>(1080 - size));
            const float y = static_cast<float>((i * 211) % static_cast<int>(1920 - size));
            const SDL_FRect dest{x, y, size, size};
            SDL_RenderCopyF(renderer, page, &source, &dest);
        }
        SDL_RenderPresent(renderer);
        if (frame >= warmUp) {
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("bare SDL, %s renderer, %dx%d window, %d sprites of %.0f px: %zu frames, median %.2f ms, 90th percentile %.2f ms\n",
                info.name, 9 * steps, 16 * steps, sprites, size, times.size(), times[times.size() / 2],
                times[times.size() * 9 / 10]);
    SDL_DestroyTexture(page);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
