#pragma once

#include <cstdint>
#include <optional>

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CellController;

// The tile of a cell in its drawing state (plain, selected, merge target,
// broken), tinted with the colour of the god that blessed it. Between the
// cell's changes it sleeps; the cell wakes it.
class CellView : public engine::Object {
public:
    explicit CellView(const engine::art::SpriteLibrary& art);

    const engine::render::SpriteRenderer* Tile() const { return tile_.Get(); }

protected:
    void Awake() override;
    void LateUpdate(const engine::FrameTime& time) override;

private:
    const engine::art::SpriteLibrary* art_;
    engine::Handle<engine::render::SpriteRenderer> tile_;
    unsigned shownVersion_ = ~0u;
    // The count of every cell's changes when this view last looked (see
    // CellController::Changes).
    std::optional<std::uint64_t> seenChanges_;
    // The cell shown: the parent, looked up by type only when it changes.
    const engine::Object* cellParent_ = nullptr;
    CellController* cell_ = nullptr;
};

}  // namespace game
