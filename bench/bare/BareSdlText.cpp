// The yardstick of bench_startup: the least an SDL program does to show
// one line of text. With --headless it draws into memory with SDL's software
// renderer, as a headless game would; otherwise it opens a window (SDL's
// dummy video driver when there is no display). It prints one line once the
// text is drawn, then ends.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
    if (SDL_Init(headless ? 0 : SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "bare: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = canvas != nullptr ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
    } else {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
        renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    }
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
    if (renderer == nullptr || font == nullptr) {
        std::fprintf(stderr, "bare: no renderer or font: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Poppet", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = text != nullptr ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    SDL_SetRenderDrawColor(renderer, 60, 33, 92, 255);
    SDL_RenderClear(renderer);
    if (texture != nullptr) {
        const SDL_Rect at{100, 100, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    std::printf("Drew one text\n");
    std::fflush(stdout);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (text != nullptr) SDL_FreeSurface(text);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    if (canvas != nullptr) SDL_FreeSurface(canvas);
    if (window != nullptr) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
