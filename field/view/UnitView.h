#pragma once

#include <array>
#include <optional>

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "field/units/EBoxType.h"

namespace engine {
class Animator;
}
namespace engine::render {
class SpriteFillAmount;
}

namespace game {

class UnitController;

// The picture of a doll: its sprite (or its box's), its level in digits on a
// badge (the doll's picture itself carries no level), the countdown ring of
// an offer box, the shadow under a dragged doll, the bounce of its animator's
// states, and the burst when it arrives or comes out of a merge. It reads its
// doll and changes nothing of it; while the doll looks the same (no bounce,
// no countdown) it sleeps, and the doll wakes it at a change.
class UnitView : public engine::Object {
public:
    // The doll's size on its cell.
    UnitView(const engine::art::SpriteLibrary& art, float templateScale);

    const engine::render::SpriteRenderer* Body() const { return body_.Get(); }
    const engine::render::SpriteRenderer* DragShadow() const { return shadow_.Get(); }
    const engine::render::SpriteRenderer* CountdownRing() const { return ring_.Get(); }
    // The level label: the badge and its digits.
    const engine::render::SpriteRenderer* LevelBadge() const { return badge_.Get(); }
    const engine::render::SpriteRenderer* Digit(int index) const { return digits_[static_cast<std::size_t>(index)].Get(); }
    // Effects played so far.
    int EffectsPlayed() const { return effectsPlayed_; }

protected:
    void Awake() override;
    void LateUpdate(const engine::FrameTime& time) override;

private:
    // The doll shown: the parent, looked up by type only when it changes.
    UnitController* Unit() const;
    engine::render::SpriteRenderer& MakeRenderer(const char* name, int order);
    void PlayArrival(const UnitController& unit);
    // Shows or hides the level label of a shown level for a doll drawn at a
    // size and sorting order.
    void ShowLevel(bool shown, int level, float size, int order);

    // Everything the doll's pictures are made from, read from the doll: the
    // pictures are touched only when it differs from the last.
    struct Look {
        bool shown = false;
        bool boxed = false;
        int bodyKey = 0;  // the doll's level, or -1 - the box kind
        int level = 0;
        EBoxType boxType = EBoxType::None;
        bool inShadow = false;
        bool dragged = false;
        bool lifted = false;
        float size = 0.0f;
        bool countdown = false;
        float fill = 0.0f;
        bool label = false;
        // It changes from frame to frame (a bounce, a countdown).
        bool animated = false;
        bool operator==(const Look&) const = default;
    };
    Look LookOf(const UnitController& unit);

    const engine::art::SpriteLibrary* art_;
    float templateScale_;
    engine::Handle<engine::render::SpriteRenderer> body_;
    engine::Handle<engine::render::SpriteRenderer> shadow_;
    engine::Handle<engine::render::SpriteRenderer> ring_;
    engine::Handle<engine::render::SpriteRenderer> badge_;
    engine::Handle<engine::render::SpriteFillAmount> ringFill_;
    std::array<engine::Handle<engine::render::SpriteRenderer>, 2> digits_;
    int shownLevel_ = -1;
    // What the level label was last laid out for.
    struct LabelLook {
        bool shown = false;
        int level = -1;
        float size = 0.0f;
        int order = 0;
        bool operator==(const LabelLook&) const = default;
    };
    std::optional<LabelLook> labelLook_;
    mutable const engine::Object* unitParent_ = nullptr;
    mutable UnitController* unit_ = nullptr;
    // The ids of the animator's states the bounce reads, for the doll shown.
    const engine::Animator* stateIdsOf_ = nullptr;
    int spawnState_ = -1;
    int tappedState_ = -1;
    // What the body shows: the doll's level, or -1 - the box kind.
    bool bodyShown_ = false;
    int bodyKey_ = 0;
    std::optional<Look> shownLook_;
    bool arrivalPlayed_ = false;
    int effectsPlayed_ = 0;
};

}  // namespace game
