/*
 * Compares the safe area's height with the screen's to switch one filler object; Awake does this,
 * so the screen must be handed over before then to count.
 */
#include "field/hud/TopUIScreenFitter.h"

#include "engine/di/Container.h"

namespace game {

TopUIScreenFitter::TopUIScreenFitter(std::string name) : Object(std::move(name)) {}

void TopUIScreenFitter::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void TopUIScreenFitter::Construct(DeviceScreen* screen) { screen_ = screen; }

void TopUIScreenFitter::Fit() {
    engine::Object* plug = topPlug.Get();
    if (plug == nullptr) return;
    // A missing screen hides the filler.
    const bool notch = screen_ != nullptr && screen_->SafeArea().height != screen_->Height();
    plug->SetActive(notch);
}

}  // namespace game
