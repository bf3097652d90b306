#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "field/spawning/SpawnButton.h"

namespace game {

// Draws the spawn button from its state every frame: the ring and the taps
// still needed, the room-full label, the energy badge, the evil spirit with
// its health, the grey look of a switched-off bar and a burst at every tap.
// Its clicks go to the button: the ring taps, the spirit is tapped.
class SpawnButtonView : public engine::Object {
public:
    explicit SpawnButtonView(std::string name = "SpawnButtonView");

    // The parts it shows; each may be none. Set before the scene starts.
    engine::Handle<engine::ui::Image> ring;
    engine::Handle<engine::Object> counter;
    engine::Handle<engine::ui::Text> counterText;
    engine::Handle<engine::Object> roomFullText;
    engine::Handle<engine::Object> energyStatus;
    // The mark that pulses while no energy is left.
    engine::Handle<engine::ui::Image> emptyEnergyMark;
    engine::Handle<engine::Object> spiritParent;
    engine::Handle<engine::ui::Image> spiritIcon;
    // The fire under a boss, and the picture a leaving spirit dissolves in.
    engine::Handle<engine::ui::Image> spiritFire;
    engine::Handle<engine::ui::Image> spiritDissolve;
    engine::Handle<engine::ui::Image> spiritBar;
    engine::Handle<engine::ui::Text> spiritHealthInfo;
    engine::Handle<engine::ui::ParticleBurst> clickFx;
    // The pictures that take the bar's grey look.
    std::vector<engine::Handle<engine::ui::Image>> viewImages;
    // Seconds of the ring's catch-up with a new fill, and of the health bar's.
    float barAnimationTime = 0.3f;
    // Seconds a leaving spirit takes to dissolve, and of the hit wobble of a tap.
    float dissolveTime = 0.7f;
    float hitTime = 0.18f;

    // Shows the button, and sends the ring's and the spirit's clicks to it.
    void Bind(SpawnButton& model, engine::ui::Button& ringButton, engine::ui::Button* spiritButton,
              engine::IRandom* random);
    // Copies the button's state into its pictures now.
    void Sync(float seconds);

protected:
    void LateUpdate(const engine::FrameTime& time) override { Sync(static_cast<float>(time.deltaTime)); }
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void PlayTapEffect();
    void StartDissolve();
    void SyncSpirit(SpawnButton& model, float seconds);
    void SyncDissolve(float seconds);

    engine::Handle<SpawnButton> model_;
    engine::IRandom* random_ = nullptr;
    float shownFill_ = 0.5f;
    float shownHealth_ = 0.0f;
    float pulse_ = 0.0f;
    float emptyPulse_ = 0.0f;
    float hit_ = 0.0f;
    float dissolve_ = -1.0f;
    std::shared_ptr<engine::render::Material> dissolveMaterial_;
    engine::render::SpriteRef shownSpirit_;
    engine::render::MaterialRef shownMaterial_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
