#include "app/ShopWiring.h"

#include "economy/shop/IShopField.h"
#include "economy/shop/IShopGift.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "economy/shop/ui/ShopPopupView.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/time/Clock.h"
#include "field/gifts/GiftService.h"
#include "field/gifts/ShopGiftLink.h"
#include "field/hud/IShopWindow.h"
#include "field/services/IUnitUnlockPanel.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/ShopFieldLink.h"
#include "shell/windows/WindowManager.h"

#include <memory>

namespace app {
namespace {

template <class T>
T& CreateBound(engine::Scene& scene) {
    T& object = scene.Create<T>();
    scene.Container().BindInstance<T>(object);
    return object;
}

// The shop window as the HUD opens it.
class ShopWindowLink final : public game::IShopWindow {
public:
    explicit ShopWindowLink(game::ShopPopup& shop) : shop_(shop.GetHandle<game::ShopPopup>()) {}
    void EnqueueShow(game::EShopTab tab) override {
        if (game::ShopPopup* shop = shop_.Get()) shop->EnqueueShow(tab);
    }

private:
    engine::Handle<game::ShopPopup> shop_;
};

// The unlock panel as the field's root shows it.
class UnlockPanelLink final : public game::IUnitUnlockPanel {
public:
    explicit UnlockPanelLink(game::UnitUnlockPanel& panel) : panel_(panel.GetHandle<game::UnitUnlockPanel>()) {}
    // Shown at once rather than through the popup queue, where the panel
    // does not open yet.
    void EnqueueShow(std::function<void()> showWindow) override {
        if (showWindow) showWindow();
    }
    void Init(const game::UnitVo& openedUnit, const std::vector<const game::UnitVo*>& chainUnits) override {
        if (game::UnitUnlockPanel* panel = panel_.Get()) panel->Init(openedUnit, chainUnits);
    }
    void Show() override {
        if (game::UnitUnlockPanel* panel = panel_.Get()) panel->Show();
    }

private:
    engine::Handle<game::UnitUnlockPanel> panel_;
};

}  // namespace

ShopObjects WireShopWindows(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    ShopObjects objects;
    objects.shop = &CreateBound<game::ShopPopup>(scene);
    objects.unitShop = &CreateBound<game::UnitShop>(scene);
    objects.notEnough = &CreateBound<game::NotEnoughResourcesPopup>(scene);
    objects.noPlace = &CreateBound<game::NoPlaceOnFieldPopup>(scene);
    objects.purchase = &CreateBound<game::ResourcePurchasePopup>(scene);
    objects.adLoading = &CreateBound<game::MessageAboutTheLoadOfAdsPopup>(scene);
    objects.unlockPanel = &CreateBound<game::UnitUnlockPanel>(scene);
    objects.receiveUnit = &CreateBound<game::ReceiveUnitPopup>(scene);

    if (!container.HasBinding<game::IShopWindow>()) {
        container.BindInstance<game::IShopWindow>(
            std::shared_ptr<game::IShopWindow>(std::make_shared<ShopWindowLink>(*objects.shop)));
    }
    if (!container.HasBinding<game::IUnitUnlockPanel>()) {
        container.BindInstance<game::IUnitUnlockPanel>(std::shared_ptr<game::IUnitUnlockPanel>(
            std::make_shared<UnlockPanelLink>(*objects.unlockPanel)));
    }
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        game::ShopPopupView::Build(*objects.shop, *objects.unitShop, *art);
    }
    return objects;
}

void WireShopField(engine::Scene& scene, game::RootController& root, game::ProgressManager& progress) {
    engine::di::Container& container = scene.Container();
    game::SpawnService* spawn = container.TryResolve<game::SpawnService>();
    if (!container.HasBinding<game::IShopField>()) {
        container.BindInstance<game::IShopField>(
            std::shared_ptr<game::IShopField>(std::make_shared<game::ShopFieldLink>(root, spawn, progress)));
    }
    game::GiftService* gifts = container.TryResolve<game::GiftService>();
    const engine::IClock* clock = container.TryResolve<engine::IClock>();
    if (!container.HasBinding<game::IShopGift>() && gifts != nullptr && clock != nullptr) {
        container.BindInstance<game::IShopGift>(
            std::shared_ptr<game::IShopGift>(std::make_shared<game::ShopGiftLink>(*gifts, spawn, *clock)));
    }
    // Stand-in until the gods' service is bound: the doll-sale skill of the
    // gods (MetaGameService's UnitSale) replaces it.
    if (!container.HasBinding<game::IUnitSaleSkill>()) {
        container.BindInstance<game::IUnitSaleSkill>(
            std::shared_ptr<game::IUnitSaleSkill>(std::make_shared<game::NoUnitSale>()));
    }
}

}  // namespace app
