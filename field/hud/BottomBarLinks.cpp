#include "field/hud/BottomBarLinks.h"

#include "engine/di/Container.h"

namespace game {

void BottomBarLinks::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BottomBarLinks::Construct(IShopWindow* shopPopup, IEnergyStoreWindow* playerEnergyStore) {
    shop_ = shopPopup;
    store_ = playerEnergyStore;
}

void BottomBarLinks::Bind(engine::ui::Button* shopButton, engine::ui::Button* energyButton) {
    clicks_.DisconnectAll();
    if (shopButton != nullptr) clicks_ += shopButton->OnClick().Subscribe([this] { OnShopClicked(); });
    if (energyButton != nullptr) clicks_ += energyButton->OnClick().Subscribe([this] { OnEnergyClicked(); });
}

void BottomBarLinks::OnShopClicked() {
    if (shop_ != nullptr) shop_->EnqueueShow(EShopTab::UnitShop);
}

void BottomBarLinks::OnEnergyClicked() {
    if (store_ != nullptr && !store_->IsActive()) store_->EnqueueShow();
}

}  // namespace game
