#pragma once

#include <SDL_image.h>

#include <string>

namespace engine::render {

// The two functions of SDL2_image that image files are read and written
// through. The library is loaded when an image file is first wanted (a
// screenshot, a test's picture), not when the game starts: a start does not
// map it and the many image codec libraries it brings.
struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

// The loaded library, or null with the reason in error (the same reason at
// every later call). Loaded once per process and kept.
const ImageLibrary* LoadImageLibrary(std::string& error);

}  // namespace engine::render
