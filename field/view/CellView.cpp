#include "field/view/CellView.h"

#include <cmath>
#include <functional>
#include <string>

#include "economy/art/CellArt.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"

namespace game {

namespace {

// A soft colour of its own for each god's cells.
engine::Color GodTint(const std::string& god) {
    const std::size_t hash = std::hash<std::string>{}(god);
    const float hue = static_cast<float>(hash % 360) / 60.0f;
    const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    return {0.6f + 0.4f * r, 0.6f + 0.4f * g, 0.6f + 0.4f * b, 1.0f};
}

}  // namespace

CellView::CellView(const engine::art::SpriteLibrary& art) : Object("CellView"), art_(&art) {}

void CellView::Awake() {
    auto& tile = AddChild<engine::render::SpriteRenderer>("Tile");
    tile.SetSize({1.0f, 1.0f});
    tile.SetSortingOrder(0);
    tile.SetActive(false);
    tile_ = tile.GetHandle<engine::render::SpriteRenderer>();
}

void CellView::LateUpdate(const engine::FrameTime&) {
    if (Parent() != cellParent_) {
        cellParent_ = Parent();
        cell_ = dynamic_cast<CellController*>(Parent());
        seenChanges_.reset();
    }
    CellController* cell = cell_;
    engine::render::SpriteRenderer* tile = tile_.Get();
    if (cell == nullptr || tile == nullptr) return;
    // Until its cell changes again the view has nothing to do: the cell wakes it.
    cell->WakeOnChange(*this);
    SleepUntilWoken();
    // No cell changed since this view last looked: its own did not either.
    const std::uint64_t changes = CellController::Changes();
    if (seenChanges_ == changes) return;
    seenChanges_ = changes;
    // A cell that did not change since it was last shown costs this one test.
    if (cell->Version() == shownVersion_) return;
    shownVersion_ = cell->Version();
    tile->SetActive(cell->IsBackgroundShown());
    const std::string_view state = EnumUtils<ECellState>::NameOf(cell->CellState());
    std::string id = game::art::CellSpriteId(cell->TexturesId(), state);
    const bool godSet = !art_->Has(id);
    if (godSet) id = game::art::CellSpriteId("Base", state);
    tile->SetSprite(art_->Get(id));
    engine::Color tint = godSet && cell->IsInfluence() ? GodTint(cell->TexturesId()) : engine::Color{};
    if (GridController::IsLightCell(cell->GridCoord)) tint = {tint.r * 0.94f, tint.g * 0.94f, tint.b * 0.97f, tint.a};
    tile->SetColor(tint);
}

}  // namespace game
