#include "app/AltarWiring.h"

#include "app/CreateBound.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IAdsShow.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/hud/IBottomBarTutorials.h"
#include "field/hud/IGodBookWindow.h"
#include "field/income/IncomeController.h"
#include "field/spawning/SpawnService.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/altar/AltarFieldLink.h"
#include "gods/altar/IAltarGuide.h"
#include "gods/altar/IAltarPlatform.h"
#include "gods/altar/IAltarTutorial.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/RitualAltarSettings.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopupView.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarBarView.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/altar/ui/RitualAltarPopupView.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/altar/ui/RitualFinishPopupView.h"
#include "gods/ui/MetaGameWindow.h"

#include "monetization/purchases/IIAPService.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"
#include "shell/windows/WindowManager.h"

#include <memory>

namespace app {
namespace {

// The altar's ads through the game's rewarded-ad service: a skip is paid
// when the video shown for it rewards (at once after the no-ads purchase);
// a video that fails or is closed early pays nothing and the ritual runs
// on. The purchases are the purchase service's (IIAPService): after the
// first one the altar's skip mode follows its rule for buyers.
class RewardedAltarPlatform final : public game::IAltarPlatform {
public:
    // The rewarded-ad service is bound with the scene's bindings, after the
    // scene's objects are made: it is looked up when the altar asks.
    explicit RewardedAltarPlatform(engine::di::Container& container) : container_(&container) {}

    void ShowRewarded(const std::string& placement, std::function<void()> onSuccess) override {
        if (game::IAdsShow* ads = Ads()) ads->Show(placement, std::move(onSuccess), [] {});
    }
    bool IsRewardedReady() const override { return game::RewardReady(Ads()); }
    bool RewardedAdsEnabled() const override {
        const game::IAdsShow* ads = Ads();
        return ads == nullptr || ads->AdsEnabled();
    }
    int PurchaseCount() const override {
        const auto* purchases = container_->TryResolve<game::IIAPService>();
        return purchases != nullptr ? purchases->InAppBoughtCount() : 0;
    }
    engine::Connection SubscribePurchased(std::function<void()> listener) override {
        if (auto* purchases = container_->TryResolve<game::IIAPService>()) {
            return purchases->OnProductPurchased.Subscribe(
                [listener = std::move(listener)](const game::PurchasedProduct&) { listener(); });
        }
        return purchased_.Subscribe(std::move(listener));
    }

private:
    game::IAdsShow* Ads() const { return container_->TryResolve<game::IAdsShow>(); }

    engine::di::Container* container_;
    engine::Event<> purchased_;
};

// The altar's view of the merge field. The units table (the top of the
// chain) is bound with the scene's bindings, after the scene's objects are
// made: it is looked up when the altar asks.
class AltarFieldOfScene final : public game::IAltarField {
public:
    AltarFieldOfScene(game::IncomeController* income, game::SpawnService* spawn, engine::di::Container& container)
        : income_(income), spawn_(spawn), container_(&container) {}

    engine::LargeNumber IncomePerSecond() const override { return Link().IncomePerSecond(); }
    int SpawnLevel() const override { return Link().SpawnLevel(); }
    int MaxUnitLevel() const override { return Link().MaxUnitLevel(); }

private:
    game::AltarFieldLink Link() const {
        return game::AltarFieldLink(income_, spawn_, container_->TryResolve<game::UnitDatabase>());
    }

    game::IncomeController* income_;
    game::SpawnService* spawn_;
    engine::di::Container* container_;
};

template <class TContract, class T>
void Bind(engine::di::Container& container, std::shared_ptr<T> object) {
    container.BindInstance<TContract>(std::shared_ptr<TContract>(std::move(object)));
}

}  // namespace

game::RitualAltarService& WireAltar(engine::Scene& scene, game::IncomeController* income,
                                    game::SpawnService* spawn) {
    engine::di::Container& container = scene.Container();
    Bind<game::RitualAltarSettings>(container,
                                    std::make_shared<game::RitualAltarSettings>(game::RitualAltarSettings::Shipped()));
    Bind<game::IAltarField>(container, std::make_shared<AltarFieldOfScene>(income, spawn, container));
    // The altar's loot (IAltarLoot) is bound by WireLoot over the loot
    // services; the altar resolves it when the scene starts.
    Bind<game::IAltarPlatform>(container, std::make_shared<RewardedAltarPlatform>(container));
    auto& altar = CreateBound<game::RitualAltarService>(scene);
    // The goods reach the altar's goddess through this contract (the goods'
    // own tests put a goddess index of theirs in its place with Override).
    container.BindInstance<game::IRitualAltarService>(altar);
    return altar;
}

void WireAltarWindows(engine::Engine& engine, engine::Scene& scene, game::GameResourceService& goods,
                      game::MetaGameService& gods) {
    // The altar's tutorial state (IAltarTutorial) and its guide pages
    // (IAltarGuide, the tutorials' guide popup) are bound by WireTutorials.
    auto& finish = CreateBound<game::RitualFinishPopup>(scene);
    auto& popup = CreateBound<game::RitualAltarPopup>(scene);
    auto& missingGoods = CreateBound<game::AdditionalPurchaseResourcesPopup>(scene);
    auto& bar = CreateBound<game::RitualAltarBar>(scene);
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        game::RitualAltarPopupView::Build(popup, goods, *art);
        game::AdditionalPurchaseResourcesPopupView::Build(missingGoods, goods, *art);
        game::RitualFinishPopupView::Build(finish, goods, *art);
        game::RitualAltarBarView::Build(scene, bar, gods, goods, *art);
    }
}

}  // namespace app
