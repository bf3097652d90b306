#pragma once

#include <string>

#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/Button.h"
#include "field/spawning/IEnergyStoreWindow.h"

namespace game {

class ShopPopup;

// The clicks of the bottom bar's shop and energy buttons: the shop opens on
// its doll tab, the energy counter opens the energy store. Until those
// windows exist the clicks do nothing. The energy counter is shown only
// while the energy mechanic is on.
class BottomBarLinks : public engine::Object {
public:
    explicit BottomBarLinks(std::string name = "BottomBarLinks") : Object(std::move(name)) {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the shop, the energy store and the energy mechanic's switch, each when bound.
    void Construct(ShopPopup* shopPopup, IEnergyStoreWindow* playerEnergyStore,
                   PlayerEnergyMechanicSwitcher* energyMechanic);

    // Sends the two buttons' clicks to the handlers below; the energy slot
    // (the counter's holder) hides while the mechanic is off.
    void Bind(engine::ui::Button* shopButton, engine::ui::Button* energyButton, engine::Object* energySlot = nullptr);
    // Shows the energy slot exactly while the mechanic is on.
    void Update(const engine::FrameTime& time) override;
    // Opens the shop on its doll tab.
    void OnShopClicked();
    // Opens the energy store unless it is open or the mechanic is off.
    void OnEnergyClicked();

protected:
    void OnDestroy() override { clicks_.DisconnectAll(); }

private:
    bool IsEnergyMechanicOn() const;

    engine::Handle<ShopPopup> shop_;
    IEnergyStoreWindow* store_ = nullptr;
    engine::Handle<PlayerEnergyMechanicSwitcher> mechanic_;
    engine::Handle<engine::Object> energySlot_;
    engine::ConnectionGroup clicks_;
};

}  // namespace game
