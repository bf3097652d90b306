#include "engine/art/SpriteLibrary.h"

#include "engine/art/ArtPiece.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::art {
namespace {

constexpr int kPadding = 2;

struct Placement {
    std::size_t piece = 0;
    int page = 0;
    int x = 0;
    int y = 0;
};

// The pixels a page needs to hold what was packed onto it.
struct PageExtent {
    int width = 0;
    int height = 0;
};

// Shelves of pictures in pages, tallest first. Each page is only as large
// as the pictures on it need (at most pageSize a side): a page of a few
// added pictures does not hold a whole page of pixels.
std::vector<Placement> Pack(const std::vector<ArtPiece>& pieces, int pageSize, std::vector<PageExtent>& extents) {
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return pieces[a].height > pieces[b].height; });
    std::vector<Placement> out(pieces.size());
    int page = 0;
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (std::size_t index : order) {
        const int w = std::min(pieces[index].width, pageSize - 2 * kPadding) + 2 * kPadding;
        const int h = std::min(pieces[index].height, pageSize - 2 * kPadding) + 2 * kPadding;
        if (x + w > pageSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (y + h > pageSize) {
            ++page;
            x = 0;
            y = 0;
            shelf = 0;
        }
        out[index] = Placement{index, page, x + kPadding, y + kPadding};
        if (extents.size() <= static_cast<std::size_t>(page)) extents.resize(static_cast<std::size_t>(page) + 1);
        PageExtent& extent = extents[static_cast<std::size_t>(page)];
        extent.width = std::max(extent.width, x + w);
        extent.height = std::max(extent.height, y + h);
        x += w;
        shelf = std::max(shelf, h);
    }
    return out;
}

// Copies a picture into its page and repeats its edge pixels into the
// padding, so filtering at the edges never reads a neighbour.
void PutInPage(render::PixelBuffer& page, const render::PixelBuffer& image, int x, int y) {
    page.Blit(image, {0, 0, image.width, image.height}, x, y);
    for (int row = -kPadding; row < image.height + kPadding; ++row) {
        for (int col = -kPadding; col < image.width + kPadding; ++col) {
            if (row >= 0 && row < image.height && col >= 0 && col < image.width) continue;
            const int sx = std::clamp(col, 0, image.width - 1);
            const int sy = std::clamp(row, 0, image.height - 1);
            const int dx = x + col;
            const int dy = y + row;
            if (dx < 0 || dy < 0 || dx >= page.width || dy >= page.height) continue;
            std::copy_n(image.Pixel(sx, sy), 4, page.Pixel(dx, dy));
        }
    }
}

// Drops, each with a logged error, the pieces that cannot be painted: no id,
// no size or no way to paint.
void DropUnpaintable(std::vector<ArtPiece>& pieces) {
    std::erase_if(pieces, [](const ArtPiece& piece) {
        if (!piece.id.empty() && piece.width > 0 && piece.height > 0 && piece.paint) return false;
        log::Error("Art piece \"" + piece.id + "\" of " + std::to_string(piece.width) + "x" +
                   std::to_string(piece.height) + " pixels cannot be painted; it is left out");
        return true;
    });
}

// The pictures of one call, and where each goes.
struct PlacedPieces {
    std::vector<ArtPiece> pieces;
    std::vector<Placement> placements;
};

// Paints the pictures placed on one page into its image. Painting is the
// slow part of showing a page; the pictures are independent.
void PaintPage(const PlacedPieces& placed, int page, render::PixelBuffer& image) {
    std::vector<std::size_t> mine;
    for (std::size_t i = 0; i < placed.placements.size(); ++i) {
        if (placed.placements[i].page == page) mine.push_back(i);
    }
    std::atomic<std::size_t> next{0};
    const unsigned workers =
        static_cast<unsigned>(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::min<std::size_t>(8, mine.size())));
    auto work = [&] {
        for (std::size_t n = next++; n < mine.size(); n = next++) {
            const ArtPiece& piece = placed.pieces[mine[n]];
            Painter painter(piece.width, piece.height);
            piece.paint(painter);
            const Placement& at = placed.placements[mine[n]];
            PutInPage(image, painter.Result(), at.x, at.y);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

// The painters' pictures and the page's pixels are freed once a page is
// uploaded, but the allocator keeps freed memory of that size (on the
// main heap and in each painting thread's arena) for reuse: tens of
// megabytes that the game never asks for again. Hands it back to the system.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

SpriteLibrary::SpriteLibrary() = default;

SpriteLibrary::~SpriteLibrary() { Release(); }

void SpriteLibrary::Release() {
    if (renderer_ != nullptr) {
        for (Page& page : pages_) {
            if (page.texture != render::kNoTexture) renderer_->DestroyTexture(page.texture);
            page.texture = render::kNoTexture;
        }
    }
    renderer_ = nullptr;
}

void SpriteLibrary::Build(render::IRenderer& renderer, ArtList art) {
    Release();
    pages_.clear();
    ids_.clear();
    sprites_.clear();
    pageOf_.clear();
    assets_.clear();
    reported_.clear();
    renderer_ = &renderer;
    painted_ = renderer.ShowsPixels();
    missing_ = std::move(art.missing);

    DropUnpaintable(art.pieces);
    Place(art.pieces);
    for (std::vector<ArtPiece>& sheet : art.sheets) {
        DropUnpaintable(sheet);
        if (!sheet.empty()) Place(sheet);
    }
    BuildAssets(art.assets);
    log::Info("Art ready: " + std::to_string(ids_.size()) + " sprites on " + std::to_string(pages_.size()) +
              " atlas pages" + (painted_ ? "" : " (measured only)"));
}

void SpriteLibrary::Add(std::vector<ArtPiece> pieces) {
    if (renderer_ == nullptr) {
        log::Warning("The art is not built yet; " + std::to_string(pieces.size()) + " added pictures are dropped");
        return;
    }
    DropUnpaintable(pieces);
    std::vector<ArtPiece> fresh;
    std::set<std::string, std::less<>> seen;
    for (ArtPiece& piece : pieces) {
        if (Find(piece.id) != nullptr || !seen.insert(piece.id).second) continue;
        fresh.push_back(std::move(piece));
    }
    if (!fresh.empty()) Place(fresh);
}

void SpriteLibrary::Place(std::vector<ArtPiece>& pieces) {
    std::vector<PageExtent> extents;
    // The pictures and where they go stay with the pages until these are painted.
    auto placed = std::make_shared<PlacedPieces>();
    placed->placements = Pack(pieces, kPageSize, extents);
    placed->pieces = std::move(pieces);
    const std::size_t firstPage = pages_.size();
    pages_.resize(firstPage + extents.size());
    for (std::size_t p = firstPage; p < pages_.size(); ++p) {
        Page& page = pages_[p];
        page.width = extents[p - firstPage].width;
        page.height = extents[p - firstPage].height;
        if (!painted_) {
            page.texture = renderer_->CreateBlankTexture(page.width, page.height);
            continue;
        }
        // A page is painted when one of its pictures is first drawn: the
        // pictures of windows never opened cost no memory and no start-up time.
        const int local = static_cast<int>(p - firstPage);
        page.texture = renderer_->CreateTextureOnDemand(page.width, page.height, [placed, local, w = page.width, h = page.height] {
            render::PixelBuffer image(w, h);
            PaintPage(*placed, local, image);
            GiveBackFreedMemory();
            return image;
        });
    }
    const std::vector<ArtPiece>& placedPieces = placed->pieces;
    for (std::size_t i = 0; i < placedPieces.size(); ++i) {
        const Placement& at = placed->placements[i];
        const std::size_t page = firstPage + static_cast<std::size_t>(at.page);
        auto sprite = std::make_shared<render::Sprite>();
        sprite->name = placedPieces[i].id;
        sprite->texture = pages_[page].texture;
        sprite->region = {at.x, at.y, placedPieces[i].width, placedPieces[i].height};
        sprite->border = placedPieces[i].border;
        sprite->textureSize = {static_cast<float>(pages_[page].width), static_cast<float>(pages_[page].height)};
        if (sprites_.count(placedPieces[i].id) != 0) continue;  // the first of an id wins
        ids_.push_back(placedPieces[i].id);
        sprites_.emplace(placedPieces[i].id, std::move(sprite));
        pageOf_.emplace(placedPieces[i].id, static_cast<int>(page));
    }
}

void SpriteLibrary::BuildAssets(const std::vector<ArtAsset>& assets) {
    for (const ArtAsset& listed : assets) {
        auto asset = std::make_shared<render::SpriteAsset>(listed.name);
        for (const auto& [name, id] : listed.entries) {
            const render::SpriteRef sprite = Find(id);
            if (!sprite) log::Error("Sprite asset \"" + listed.name + "\" names sprite \"" + id + "\", which is not painted");
            asset->Add(name, sprite);
        }
        assets_[listed.name] = std::move(asset);
    }
}

render::SpriteRef SpriteLibrary::Find(std::string_view id) const {
    auto it = sprites_.find(id);
    return it == sprites_.end() ? nullptr : it->second;
}

render::SpriteRef SpriteLibrary::Get(std::string_view id) const {
    if (render::SpriteRef found = Find(id)) return found;
    if (reported_.insert(std::string(id)).second) log::Error("Sprite \"" + std::string(id) + "\" not found");
    return missing_.empty() ? nullptr : Find(missing_);
}

std::shared_ptr<const render::SpriteAsset> SpriteLibrary::Asset(std::string_view name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second;
}

render::PixelBuffer SpriteLibrary::Pixels(std::string_view id) const {
    if (!painted_) return {};
    auto it = pageOf_.find(std::string(id));
    const render::SpriteRef sprite = Find(id);
    if (it == pageOf_.end() || !sprite) return {};
    const Page& page = pages_[static_cast<std::size_t>(it->second)];
    render::PixelBuffer out;
    if (renderer_ == nullptr || !renderer_->ReadTexture(page.texture, sprite->region, out)) return {};
    return out;
}

}  // namespace engine::art
