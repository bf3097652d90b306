#include "app/AltarWiring.h"

#include "app/CreateBound.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "field/hud/IBottomBarTutorials.h"
#include "field/hud/IGodBookWindow.h"
#include "field/income/IncomeController.h"
#include "field/spawning/SpawnService.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/altar/AltarFieldLink.h"
#include "gods/altar/IAltarPlatform.h"
#include "gods/altar/IAltarTutorial.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/RitualAltarSettings.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopupView.h"
#include "gods/altar/ui/AltarGuidePopup.h"
#include "gods/altar/ui/AltarGuidePopupView.h"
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

// The altar's ads through the ad mediation: a skip is paid when the video
// that was shown for it rewards; a video closed without reward pays nothing.
// The purchases are the purchase service's (IIAPService): after the first
// one the altar's skip mode follows its rule for buyers.
class MediationAltarPlatform final : public game::IAltarPlatform {
public:
    MediationAltarPlatform(engine::sdk::IAdMediation* ads, engine::di::Container& container)
        : ads_(ads), container_(&container) {
        if (ads_ == nullptr) return;
        rewarded_ = ads_->Events().RewardedVideoRewarded.Subscribe([this](const std::string& placement) {
            if (placement != pendingPlacement_ || !pending_) return;
            auto pay = std::move(pending_);
            pending_ = nullptr;
            pay();
        });
        closed_ = ads_->Events().RewardedVideoClosed.Subscribe([this] { pending_ = nullptr; });
        failed_ = ads_->Events().RewardedVideoShowFailed.Subscribe([this](const auto&) { pending_ = nullptr; });
    }

    void ShowRewarded(const std::string& placement, std::function<void()> onSuccess) override {
        if (ads_ == nullptr || !ads_->IsRewardedVideoAvailable()) return;
        pendingPlacement_ = placement;
        pending_ = std::move(onSuccess);
        ads_->ShowRewardedVideo(placement);
    }
    bool IsRewardedReady() const override { return ads_ != nullptr && ads_->IsRewardedVideoAvailable(); }
    bool RewardedAdsEnabled() const override { return true; }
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
    engine::sdk::IAdMediation* ads_;
    engine::di::Container* container_;
    std::string pendingPlacement_;
    std::function<void()> pending_;
    engine::Event<> purchased_;
    engine::Connection rewarded_;
    engine::Connection closed_;
    engine::Connection failed_;
};

template <class TContract, class T>
void Bind(engine::di::Container& container, std::shared_ptr<T> object) {
    container.BindInstance<TContract>(std::shared_ptr<TContract>(std::move(object)));
}

}  // namespace

game::RitualAltarService& WireAltar(engine::Engine& engine, engine::Scene& scene, game::IncomeController* income,
                                    game::SpawnService* spawn) {
    engine::di::Container& container = scene.Container();
    Bind<game::RitualAltarSettings>(container,
                                    std::make_shared<game::RitualAltarSettings>(game::RitualAltarSettings::Shipped()));
    Bind<game::IAltarField>(container, std::make_shared<game::AltarFieldLink>(income, spawn,
                                                                             container.TryResolve<game::UnitDatabase>()));
    // The altar's loot (IAltarLoot) is bound by WireLoot over the loot
    // services; the altar resolves it when the scene starts.
    Bind<game::IAltarPlatform>(container, std::make_shared<MediationAltarPlatform>(
                                              engine.ProjectContainer().TryResolve<engine::sdk::IAdMediation>(),
                                              container));
    auto& altar = CreateBound<game::RitualAltarService>(scene);
    // The goods reach the altar's goddess through this contract (the goods'
    // own tests put a goddess index of theirs in its place with Override).
    container.BindInstance<game::IRitualAltarService>(altar);
    return altar;
}

void WireAltarWindows(engine::Engine& engine, engine::Scene& scene, game::GameResourceService& goods,
                      game::MetaGameService& gods) {
    engine::di::Container& container = scene.Container();
    // Stand-in until the tutorial launcher (TutorialLaunchService) is bound
    // here in its place: the altar's tutorials count as done, so the strip,
    // both order previews and every missing-goods offer show from the start.
    Bind<game::IAltarTutorial>(container, std::make_shared<game::CompletedAltarTutorial>());
    // The altar's own guide pages until the tutorials' guide popup
    // (GuidePopup) lands and is bound here in its place.
    auto& guide = CreateBound<game::AltarGuidePopup>(scene);
    container.BindInstance<game::IAltarGuide>(guide);
    auto& finish = CreateBound<game::RitualFinishPopup>(scene);
    auto& popup = CreateBound<game::RitualAltarPopup>(scene);
    auto& missingGoods = CreateBound<game::AdditionalPurchaseResourcesPopup>(scene);
    auto& bar = CreateBound<game::RitualAltarBar>(scene);
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        game::RitualAltarPopupView::Build(popup, goods, *art);
        game::AdditionalPurchaseResourcesPopupView::Build(missingGoods, goods, *art);
        game::RitualFinishPopupView::Build(finish, goods, *art);
        game::RitualAltarBarView::Build(scene, bar, gods, goods, *art);
        game::AltarGuidePopupView::Build(guide, *art);
    }
}

}  // namespace app
