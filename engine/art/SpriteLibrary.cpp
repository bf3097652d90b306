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

// The painters' pictures and the pages' pixels are freed once the pages
// are uploaded, but the allocator keeps freed memory of that size (on the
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
    const std::vector<Placement> placements = Pack(pieces, kPageSize, extents);
    const std::size_t firstPage = pages_.size();
    pages_.resize(firstPage + extents.size());
    for (std::size_t p = firstPage; p < pages_.size(); ++p) {
        pages_[p].width = extents[p - firstPage].width;
        pages_[p].height = extents[p - firstPage].height;
        if (painted_) pages_[p].pixels = render::PixelBuffer(pages_[p].width, pages_[p].height);
    }
    auto pageOf = [&](const Placement& at) { return firstPage + static_cast<std::size_t>(at.page); };

    if (painted_) {
        // Painting is the slow part of start-up; the pictures are independent.
        std::atomic<std::size_t> next{0};
        const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        auto work = [&] {
            for (std::size_t i = next++; i < pieces.size(); i = next++) {
                Painter painter(pieces[i].width, pieces[i].height);
                pieces[i].paint(painter);
                const Placement& at = placements[i];
                PutInPage(pages_[pageOf(at)].pixels, painter.Result(), at.x, at.y);
            }
        };
        std::vector<std::thread> threads;
        for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
        work();
        for (std::thread& t : threads) t.join();
    }
    for (std::size_t p = firstPage; p < pages_.size(); ++p) {
        if (painted_) {
            // Once uploaded the page lives in the driver only.
            pages_[p].texture = renderer_->CreateTexture(pages_[p].pixels);
            pages_[p].pixels = render::PixelBuffer();
        } else {
            pages_[p].texture = renderer_->CreateBlankTexture(pages_[p].width, pages_[p].height);
        }
    }
    if (painted_) GiveBackFreedMemory();

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Placement& at = placements[i];
        auto sprite = std::make_shared<render::Sprite>();
        sprite->name = pieces[i].id;
        sprite->texture = pages_[pageOf(at)].texture;
        sprite->region = {at.x, at.y, pieces[i].width, pieces[i].height};
        sprite->border = pieces[i].border;
        sprite->textureSize = {static_cast<float>(pages_[pageOf(at)].width),
                               static_cast<float>(pages_[pageOf(at)].height)};
        if (sprites_.count(pieces[i].id) != 0) continue;  // the first of an id wins
        ids_.push_back(pieces[i].id);
        sprites_.emplace(pieces[i].id, std::move(sprite));
        pageOf_.emplace(pieces[i].id, static_cast<int>(pageOf(at)));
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
