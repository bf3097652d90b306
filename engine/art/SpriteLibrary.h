#pragma once

#include "engine/art/ArtList.h"
#include "engine/art/ArtPiece.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAsset.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <functional>
#include <vector>

namespace engine::art {

// Pictures painted by code from a list of pieces, packed at start-up into a
// few atlas textures and looked up by id, with the inline sprite assets of
// texts that the list makes of them.
class SpriteLibrary {
public:
    SpriteLibrary();
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Packs every picture of the list onto atlas textures of the renderer,
    // each painted the first time one of its pictures is drawn. For a
    // renderer that shows no pixels the pictures are only measured, so
    // headless runs start at once. Building again replaces
    // everything. Of two pieces with one id the first is kept.
    void Build(render::IRenderer& renderer, ArtList art);
    // Gives the textures back to the renderer they were made with.
    void Release();
    // Adds pictures after Build, for those that can only be painted once the
    // data they show is known; they go onto atlas pages of their own. An id the library
    // already holds keeps its picture. Before Build nothing is added (logged).
    void Add(std::vector<ArtPiece> pieces);

    // The sprite of an id, or null.
    render::SpriteRef Find(std::string_view id) const;
    // The sprite of an id; an unknown id logs an error once and gives the
    // list's missing picture (null before Build or when the list names none).
    render::SpriteRef Get(std::string_view id) const;
    bool Has(std::string_view id) const { return Find(id) != nullptr; }
    // Every id, in the order the pictures were listed.
    const std::vector<std::string>& Ids() const { return ids_; }
    // An inline sprite asset for texts by name, or null.
    std::shared_ptr<const render::SpriteAsset> Asset(std::string_view name) const;
    // The painted pixels of a sprite (empty when the art was only measured).
    render::PixelBuffer Pixels(std::string_view id) const;
    bool Painted() const { return painted_; }
    std::size_t PageCount() const { return pages_.size(); }

    // The most pixels an atlas page has a side; a page that holds less is
    // smaller.
    static constexpr int kPageSize = 2048;

private:
    struct Page {
        // Painted by the renderer when first drawn; only the renderer has
        // its pixels (Pixels reads them back).
        render::TextureId texture = render::kNoTexture;
        int width = 0;
        int height = 0;
    };

    // Packs the pictures onto new pages, to be painted when first drawn,
    // and registers their sprites.
    void Place(std::vector<ArtPiece>& pieces);
    void BuildAssets(const std::vector<ArtAsset>& assets);

    render::IRenderer* renderer_ = nullptr;
    bool painted_ = false;
    std::string missing_;
    std::vector<Page> pages_;
    std::vector<std::string> ids_;
    // Looked up by any string view, without making a string for it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, render::SpriteRef, NameHash, std::equal_to<>> sprites_;
    std::unordered_map<std::string, int> pageOf_;
    std::map<std::string, std::shared_ptr<const render::SpriteAsset>, std::less<>> assets_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine::art
