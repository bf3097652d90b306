#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/Button.h"
#include "field/hud/IShopWindow.h"
#include "field/spawning/IEnergyStoreWindow.h"

namespace game {

// The clicks of the bottom bar's shop and energy buttons: the shop opens on
// its doll tab, the energy counter opens the energy store. Until those
// windows exist the clicks do nothing.
class BottomBarLinks : public engine::Object {
public:
    explicit BottomBarLinks(std::string name = "BottomBarLinks") : Object(std::move(name)) {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the shop and the energy store, each when bound.
    void Construct(IShopWindow* shopPopup, IEnergyStoreWindow* playerEnergyStore);

    // Sends the two buttons' clicks to the handlers below.
    void Bind(engine::ui::Button* shopButton, engine::ui::Button* energyButton);
    // Opens the shop on its doll tab.
    void OnShopClicked();
    // Opens the energy store unless it is open.
    void OnEnergyClicked();

protected:
    void OnDestroy() override { clicks_.DisconnectAll(); }

private:
    IShopWindow* shop_ = nullptr;
    IEnergyStoreWindow* store_ = nullptr;
    engine::ConnectionGroup clicks_;
};

}  // namespace game
