#pragma once

#include <array>

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class UnitController;

// The picture of a doll: its sprite (or its box's), its level in digits, the
// countdown ring of an offer box, the shadow under a dragged doll, the
// bounce of its animator's states, and the burst when it arrives or comes out
// of a merge. It reads its doll every frame and changes nothing of it.
class UnitView : public engine::Object {
public:
    // The doll's size on its cell.
    UnitView(const engine::art::SpriteLibrary& art, float templateScale);

    const engine::render::SpriteRenderer* Body() const { return body_.Get(); }
    const engine::render::SpriteRenderer* DragShadow() const { return shadow_.Get(); }
    const engine::render::SpriteRenderer* CountdownRing() const { return ring_.Get(); }
    const engine::render::SpriteRenderer* Digit(int index) const { return digits_[static_cast<std::size_t>(index)].Get(); }
    // Effects played so far.
    int EffectsPlayed() const { return effectsPlayed_; }

protected:
    void Awake() override;
    void LateUpdate(const engine::FrameTime& time) override;

private:
    UnitController* Unit() const;
    engine::render::SpriteRenderer& MakeRenderer(const char* name, int order);
    void PlayArrival(const UnitController& unit);

    const engine::art::SpriteLibrary* art_;
    float templateScale_;
    engine::Handle<engine::render::SpriteRenderer> body_;
    engine::Handle<engine::render::SpriteRenderer> shadow_;
    engine::Handle<engine::render::SpriteRenderer> ring_;
    engine::Handle<engine::Object> ringFill_;
    std::array<engine::Handle<engine::render::SpriteRenderer>, 2> digits_;
    int shownLevel_ = -1;
    bool arrivalPlayed_ = false;
    int effectsPlayed_ = 0;
};

}  // namespace game
