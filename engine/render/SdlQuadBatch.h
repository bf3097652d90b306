#pragma once

#include "engine/render/Rect.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_Color;

namespace engine::render {

// Rectangles drawn one after another from one texture, gathered to go to
// SDL as one list of triangles: the sprites of an atlas page, the runs of a
// text. The triangles are the ones SDL draws for a copied rectangle, so the
// driver fills the same pixels with the same colours.
class SdlQuadBatch {
public:
    SdlQuadBatch();
    ~SdlQuadBatch();
    SdlQuadBatch(const SdlQuadBatch&) = delete;
    SdlQuadBatch& operator=(const SdlQuadBatch&) = delete;

    // Adds a region of a texture drawn into a rectangle in a colour, the
    // region clipped to the texture as SDL clips a copy; the batch of
    // another texture is drawn first.
    void Add(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const RectF& dest, SDL_Color color);
    // Draws what was gathered and empties the batch.
    void Flush(SDL_Renderer* renderer);

private:
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::render
