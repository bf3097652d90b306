/*
 * Gathers upright textured rectangles into one vertex and index list and hands it to
 * SDL_RenderGeometry when the texture changes or the owner asks. Add clips a rectangle, turns it
 * into four vertices and six indices, and flushes before it switches texture; Flush draws, then
 * empties the batch. Since gathered rectangles wait here, the owner has to flush before it changes
 * the clip or the target, draws by another route or destroys the texture.
 */
#include "engine/render/SdlQuadBatch.h"

#include <SDL.h>

namespace engine::render {

// Defined here because the header just declares SDL_Vertex, and a vector needs the full type.
SdlQuadBatch::SdlQuadBatch() = default;
SdlQuadBatch::~SdlQuadBatch() = default;

void SdlQuadBatch::Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const RectF& dest,
                       SDL_Color color) {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 || width <= 0 || height <= 0) return;
    // As SDL copies a rectangle: the source clipped to the texture, the
    // destination cut by as much.
    SDL_Rect clipped{};
    const SDL_Rect whole{0, 0, width, height};
    if (SDL_IntersectRect(&source, &whole, &clipped) == SDL_FALSE) return;
    RectF to = dest;
    // A source 10 wide from x -2, drawn 20 wide at x 100, keeps 8 texels: sx is 2, so it starts at
    // 104 and is 16 wide. An empty source has returned above, so neither division is by zero.
    if (clipped.x != source.x || clipped.y != source.y || clipped.w != source.w || clipped.h != source.h) {
        const float sx = dest.w / static_cast<float>(source.w);
        const float sy = dest.h / static_cast<float>(source.h);
        to = RectF{dest.x + static_cast<float>(clipped.x - source.x) * sx,
                   dest.y + static_cast<float>(clipped.y - source.y) * sy, static_cast<float>(clipped.w) * sx,
                   static_cast<float>(clipped.h) * sy};
    }
    if (texture != texture_) {
        Flush(renderer);
        texture_ = texture;
    }
    const float u0 = static_cast<float>(clipped.x) / static_cast<float>(width);
    const float v0 = static_cast<float>(clipped.y) / static_cast<float>(height);
    const float u1 = static_cast<float>(clipped.x + clipped.w) / static_cast<float>(width);
    const float v1 = static_cast<float>(clipped.y + clipped.h) / static_cast<float>(height);
    // Indices count from the start of the shared list: a second rectangle has first 4 and adds 4,
    // 5, 6 and 6, 5, 7.
    const int first = static_cast<int>(vertices_.size());
    vertices_.push_back(SDL_Vertex{SDL_FPoint{to.x, to.y}, color, SDL_FPoint{u0, v0}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{to.x + to.w, to.y}, color, SDL_FPoint{u1, v0}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{to.x, to.y + to.h}, color, SDL_FPoint{u0, v1}});
    vertices_.push_back(SDL_Vertex{SDL_FPoint{to.x + to.w, to.y + to.h}, color, SDL_FPoint{u1, v1}});
    // The two triangles in the order SDL sends a copied rectangle (a strip
    // of these four corners).
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
}

void SdlQuadBatch::Flush(SDL_Renderer* renderer) {
    if (texture_ == nullptr) return;
    if (!vertices_.empty() && renderer != nullptr) {
        // The colours are the vertices'; the texture's own modulation is
        // left out of it.
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
        SDL_RenderGeometry(renderer, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }
    // Without a renderer the gathered rectangles are dropped.
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
}

}  // namespace engine::render
