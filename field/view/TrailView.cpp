/*
 * Adds one glow sprite as a child, with a look that is set once.
 */
#include "field/view/TrailView.h"

#include "engine/render/SpriteRenderer.h"
#include "shell/art/ArtIds.h"

namespace game {

TrailView::TrailView(const engine::art::SpriteLibrary& art) : Object("TrailView"), art_(&art) {}

void TrailView::Awake() {
    auto& glow = AddChild<engine::render::SpriteRenderer>("Glow");
    glow.SetSprite(art_->Get(game::art::kGlow));
    glow.SetColor({1.0f, 0.95f, 0.75f, 0.6f});
    glow.SetSize({0.5f, 0.5f});
    // Above resting dolls (10 to 12), below lifted ones (40).
    glow.SetSortingOrder(30);
}

}  // namespace game
