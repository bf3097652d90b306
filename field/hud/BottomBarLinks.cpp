/*
 * Routes clicks on the shop and energy buttons to their windows and keeps the energy slot's
 * visibility in step with the energy mechanic. Construct supplies the windows and Bind the
 * buttons, in either order, since the handlers look the windows up only on a click.
 */
#include "field/hud/BottomBarLinks.h"

#include "economy/shop/ShopPopup.h"
#include "engine/di/Container.h"

namespace game {

void BottomBarLinks::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BottomBarLinks::Construct(ShopPopup* shopPopup, IEnergyStoreWindow* playerEnergyStore,
                               PlayerEnergyMechanicSwitcher* energyMechanic) {
    if (shopPopup != nullptr) shop_ = shopPopup->GetHandle<ShopPopup>();
    store_ = playerEnergyStore;
    if (energyMechanic != nullptr) mechanic_ = energyMechanic->GetHandle<PlayerEnergyMechanicSwitcher>();
}

void BottomBarLinks::Bind(engine::ui::Button* shopButton, engine::ui::Button* energyButton, engine::Object* energySlot) {
    // Binding again replaces the click handlers, but a null slot leaves the earlier slot in place.
    clicks_.DisconnectAll();
    if (energySlot != nullptr) energySlot_ = energySlot->GetHandle<engine::Object>();
    if (shopButton != nullptr) clicks_ += shopButton->OnClick().Subscribe([this] { OnShopClicked(); });
    if (energyButton != nullptr) clicks_ += energyButton->OnClick().Subscribe([this] { OnEnergyClicked(); });
}

void BottomBarLinks::OnShopClicked() {
    if (ShopPopup* shop = shop_.Get()) shop->EnqueueShow(EShopTab::UnitShop);
}

void BottomBarLinks::OnEnergyClicked() {
    if (!IsEnergyMechanicOn()) return;
    if (store_ != nullptr && !store_->IsActive()) store_->EnqueueShow();
}

bool BottomBarLinks::IsEnergyMechanicOn() const {
    const PlayerEnergyMechanicSwitcher* mechanic = mechanic_.Get();
    // Without a switch the mechanic counts as on.
    return mechanic == nullptr || mechanic->IsMechanicEnabled();
}

void BottomBarLinks::Update(const engine::FrameTime&) {
    engine::Object* slot = energySlot_.Get();
    const bool shown = IsEnergyMechanicOn();
    // Runs every frame, so it touches the slot only when its state differs.
    if (slot != nullptr && slot->ActiveSelf() != shown) slot->SetActive(shown);
}

}  // namespace game
