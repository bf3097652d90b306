/*
 * Creates the energy store, the level-up window, the offline-income window and the empty-energy
 * mark, and binds them under the interfaces by which other code reaches them. Two links stand
 * between an interface and its window; they hold handles, so their calls do nothing once the
 * window is gone. The notices are functions handed to the windows, and they look for the shop's
 * popups only when called. Views are built only when there is art. The console commands come last,
 * because they take handles from windows that must exist by then.
 */
#include "monetization/purchases/IIAPService.h"
#include "app/EconomyWindowsWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/energy/ui/EnergyStatusBall.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/energy/ui/PlayerEnergyStoreView.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/level/ui/LevelUpWindowView.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/offline/ui/OfflineIncomeView.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopPopup.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "field/services/IOfflineIncomeWindow.h"
#include "field/spawning/IEnergyStoreWindow.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace app {
namespace {

// The energy store as the spawn button and the HUD's energy widget open it.
class EnergyStoreLink final : public game::IEnergyStoreWindow {
public:
    // Keeps a handle instead of a reference, because the container may hold the link for longer
    // than the window lives.
    explicit EnergyStoreLink(game::PlayerEnergyStore& store) : store_(store.GetHandle<game::PlayerEnergyStore>()) {}
    // A store that is gone counts as not active, just like one that is closed.
    bool IsActive() const override {
        const game::PlayerEnergyStore* store = store_.Get();
        return store != nullptr && store->IsOpen();
    }
    void EnqueueShow() override {
        if (game::PlayerEnergyStore* store = store_.Get()) store->EnqueueShow();
    }

private:
    engine::Handle<game::PlayerEnergyStore> store_;
};

// The offline-income window as the field's root offers it at load.
class OfflineIncomeLink final : public game::IOfflineIncomeWindow {
public:
    // The window's Closed event is passed on through the link's own event, so listeners never
    // subscribe to the window itself. The handler captures this, so the link has to stay at one
    // address; it is created by make_shared and not moved afterwards.
    explicit OfflineIncomeLink(game::OfflineIncome& window) : window_(window.GetHandle<game::OfflineIncome>()) {
        closed_ = window.Closed.Subscribe([this] { closedEvent_.Invoke(); });
    }
    void Initialize() override {
        if (game::OfflineIncome* window = window_.Get()) window->Initialize();
    }
    void UpdateStatus(const engine::LargeNumber& reward, int level) override {
        if (game::OfflineIncome* window = window_.Get()) window->UpdateStatus(reward, level);
    }
    void EnqueueShow() override {
        if (game::OfflineIncome* window = window_.Get()) window->EnqueueShow();
    }
    // Returns the link's event, which makes the reference valid even when the window no longer
    // exists.
    engine::Event<>& Closed() override { return closedEvent_; }

private:
    engine::Handle<game::OfflineIncome> window_;
    engine::Event<> closedEvent_;
    // Declared after closedEvent_ and so destroyed before it: the subscription goes before the
    // event it feeds.
    engine::Connection closed_;
};

// Opens the shop's notice of missing crystals when the shop's popups are in
// the scene; false without them (the caller logs and refuses).
std::function<bool()> MissingCrystalsNotice(engine::Scene& scene) {
    // The returned function keeps a plain pointer, so it must not be called after the scene is
    // gone. The popup is searched for at each call, which lets the shop's popups be created after
    // this wiring has run.
    engine::Scene* s = &scene;
    return [s] {
        game::NotEnoughResourcesPopup* notice = s->FindObjectOfType<game::NotEnoughResourcesPopup>();
        if (notice == nullptr) return false;
        notice->Show(game::EResourceType::Crystal);
        return true;
    };
}

// The energy store's notice of missing crystals: when the player goes from
// it to the in-app shop, the store comes back with fresh counters and price
// as soon as the shop closes.
std::function<bool()> StoreMissingCrystalsNotice(engine::Scene& scene, game::PlayerEnergyStore& store) {
    // Remembers how far the player has got on the way from the store to the shop and back. Showing
    // the notice sets armed; going to the shop swaps armed for waitingShop; closing the shop
    // clears waitingShop and shows the store. If the notice is closed without going to the shop,
    // armed is cleared and a later closing of the shop brings nothing back.
    struct ShopReturn {
        bool armed = false;        // the store's own notice is on screen
        bool waitingShop = false;  // the player went from it to the shop
        engine::Connection opening;
        engine::Connection noticeClosed;
        engine::Connection shopClosed;
    };
    engine::Scene* s = &scene;
    // Shared because std::function may be copied: all copies then work on the same flags and
    // connections, which live as long as the last copy.
    auto state = std::make_shared<ShopReturn>();
    engine::Handle<game::PlayerEnergyStore> handle = store.GetHandle<game::PlayerEnergyStore>();
    return [s, state, handle] {
        game::NotEnoughResourcesPopup* notice = s->FindObjectOfType<game::NotEnoughResourcesPopup>();
        if (notice == nullptr) return false;
        // The handlers hold the state weakly. With a strong pointer the windows' events would keep
        // the state alive, together with the connections that should end with it.
        std::weak_ptr<ShopReturn> weak = state;
        // Subscribes on the first call and again only if the connection is lost, so repeated
        // shortages of crystals do not pile up handlers.
        if (!state->opening.Connected()) {
            state->opening = notice->OpeningInAppShop.Subscribe([weak](game::NotEnoughResourcesPopup&) {
                std::shared_ptr<ShopReturn> live = weak.lock();
                // The same notice is also shown for other windows, such as the offline-income one.
                // Only a showing that the store asked for has armed set, and only that one may
                // lead back to the store.
                if (live == nullptr || !live->armed) return;
                live->armed = false;
                live->waitingShop = true;
            });
            state->noticeClosed = notice->OnWindowClose.Subscribe([weak] {
                // Clears armed alone and leaves waitingShop as it is, so the way back survives
                // when the notice closes after the shop was chosen. The opening event has to come
                // before this one, as its handler still needs armed.
                if (std::shared_ptr<ShopReturn> live = weak.lock()) live->armed = false;
            });
        }
        // The shop is handled apart from the notice: without one in the scene the notice is still
        // shown, and the next call looks for the shop again.
        if (!state->shopClosed.Connected()) {
            if (game::ShopPopup* shop = s->FindObjectOfType<game::ShopPopup>()) {
                state->shopClosed = shop->OnWindowClose.Subscribe([weak, handle] {
                    std::shared_ptr<ShopReturn> live = weak.lock();
                    // The shop can be opened and closed for many other reasons; without
                    // waitingShop each closing would bring up the energy store.
                    if (live == nullptr || !live->waitingShop) return;
                    live->waitingShop = false;
                    // The store may have been destroyed while the shop was open, hence the handle
                    // and the check.
                    if (game::PlayerEnergyStore* st = handle.Get()) st->Show();
                });
            }
        }
        // Set before the notice is shown, so that the handlers already see it when the player
        // answers.
        state->armed = true;
        notice->Show(game::EResourceType::Crystal);
        return true;
    };
}

// Opens the shop's notice that the ad is still loading, when it is in the scene.
std::function<bool()> AdLoadingNotice(engine::Scene& scene) {
    // Works like MissingCrystalsNotice: the popup is looked up at each call, and false tells the
    // caller that no notice could be shown.
    engine::Scene* s = &scene;
    return [s] {
        game::MessageAboutTheLoadOfAdsPopup* notice = s->FindObjectOfType<game::MessageAboutTheLoadOfAdsPopup>();
        if (notice == nullptr) return false;
        notice->Show();
        return true;
    };
}

// The console commands with which a script (or a tester) opens and answers
// the economy's windows; registered when the scene starts, taken back when
// it goes.
class EconomyWindowCommands final : public ConsoleCommandHolder {
public:
    // All three window pointers are used without a check, so the windows must have been created
    // before this object. The energy mark in the struct is not needed here.
    EconomyWindowCommands(EconomyWindowObjects windows)
        : ConsoleCommandHolder("EconomyWindowCommands"),
          store_(windows.energyStore->GetHandle<game::PlayerEnergyStore>()),
          levelUp_(windows.levelUp->GetHandle<game::LevelUpWindow>()),
          offline_(windows.offlineIncome->GetHandle<game::OfflineIncome>()) {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console) { UseConsole(console); }

protected:
    // Every command gets its window through Open, which logs a warning and returns null when the
    // window cannot be used; the command then does nothing. The handlers capture this, which holds
    // because the registry takes the commands back in OnDestroy.
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        registry.AddCommand<>("energyStore.open", "Open the energy store.", [this] {
            // The last argument drops the demand that the store be on screen, since this command
            // is the one that brings it there.
            if (auto* w = Open(store_, "The energy store", false)) w->EnqueueShow();
        });
        registry.AddCommand<>("energyStore.buy", "Buy energy for crystals in the open energy store.", [this] {
            if (auto* w = Open(store_, "The energy store")) w->BuyEnergy();
        });
        registry.AddCommand<>("energyStore.ad", "Watch an ad for energy in the open energy store.", [this] {
            if (auto* w = Open(store_, "The energy store")) w->AdvertisingButtonTapped();
        });
        registry.AddCommand<>("energyStore.close", "Close the energy store.", [this] {
            if (auto* w = Open(store_, "The energy store")) w->ExitButtonClick();
        });
        registry.AddCommand<>("levelUp.ad", "Watch the ad of the open level-up window.", [this] {
            if (auto* w = Open(levelUp_, "The level-up window")) w->ShowRewardAds();
        });
        registry.AddCommand<>("levelUp.accept", "Accept the rewards of the open level-up window.", [this] {
            if (auto* w = Open(levelUp_, "The level-up window")) w->CloseWindow();
        });
        registry.AddCommand<std::int64_t>(
            "offline.offer", "Offer x gold of offline income in its window.", [this](std::int64_t gold) {
                auto* w = Open(offline_, "The offline-income window", false);
                if (w == nullptr) return;
                // Zero and negative amounts are refused before the window is touched. An offer of
                // 500 sets a reward of 500 at level 1 and queues the window; an offer of 0 only
                // logs the error.
                if (gold <= 0) {
                    engine::log::Error("The offline income cannot be " + std::to_string(gold) + "; nothing is offered");
                    return;
                }
                // The reward is set before the window is queued, so that it does not come up with
                // an earlier amount.
                w->UpdateStatus(engine::LargeNumber(static_cast<double>(gold)), 1);
                w->EnqueueShow();
            });
        registry.AddCommand<>("offline.spin", "Spin the offline-income wheel for crystals.", [this] {
            if (auto* w = Open(offline_, "The offline-income window")) w->RotateSpinnerByCrystal();
        });
        registry.AddCommand<>("offline.ad", "Watch the ad of the offline-income window.", [this] {
            if (auto* w = Open(offline_, "The offline-income window")) w->OnWatchAd();
        });
        registry.AddCommand<>("offline.take", "Take the offline income and close its window.", [this] {
            if (auto* w = Open(offline_, "The offline-income window")) w->OnCloseButton();
        });
    }

private:
    // The window, when it lives and (with mustBeOpen) is on screen; else a
    // logged warning and none.
    template <class T>
    T* Open(const engine::Handle<T>& handle, const std::string& what, bool mustBeOpen = true) {
        T* window = handle.Get();
        // For example, energyStore.buy with the store closed fails this test and logs "The energy
        // store is not open", whereas energyStore.open passes because mustBeOpen is false.
        if (window != nullptr && (!mustBeOpen || window->IsOpen())) return window;
        engine::log::Warning(what + (window == nullptr ? " is not in the scene" : " is not open"));
        return nullptr;
    }

    engine::Handle<game::PlayerEnergyStore> store_;
    engine::Handle<game::LevelUpWindow> levelUp_;
    engine::Handle<game::OfflineIncome> offline_;
};

}  // namespace

// Returns plain pointers to objects that belong to the scene, so they must not be used after it.
// None of the four is null.
EconomyWindowObjects WireEconomyWindows(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    // The rewarded ads are the game's own service (WireAdServices), the
    // interstitials' launch chains are bound by WireInterstitials.
    EconomyWindowObjects objects;
    objects.energyStore = &CreateBound<game::PlayerEnergyStore>(scene);
    objects.levelUp = &CreateBound<game::LevelUpWindow>(scene);
    objects.offlineIncome = &CreateBound<game::OfflineIncome>(scene);
    // CreateBound has bound the store under its own class; this adds the interface for the same
    // object, as is done for the other windows below.
    container.BindInstance<game::IPlayerEnergyStoreWindow>(*objects.energyStore);
    // The empty-energy mark: the energy service sets it up, the spawn button refreshes it.
    objects.energyStatusBall = &CreateBound<game::EnergyStatusBall>(scene);
    container.BindInstance<game::IEnergyStatusBall>(*objects.energyStatusBall);
    // This interface is served by a link object instead of the window, and the binding is what
    // keeps the link alive.
    container.BindInstance<game::IEnergyStoreWindow>(
        std::shared_ptr<game::IEnergyStoreWindow>(std::make_shared<EnergyStoreLink>(*objects.energyStore)));
    container.BindInstance<game::ILevelUpWindow>(*objects.levelUp);
    container.BindInstance<game::IPauseIncomeWindow>(*objects.offlineIncome);
    container.BindInstance<game::IOfflineIncomeWindow>(
        std::shared_ptr<game::IOfflineIncomeWindow>(std::make_shared<OfflineIncomeLink>(*objects.offlineIncome)));

    // Only the energy store gets the notice that leads back to it after a visit to the shop. The
    // offline-income window below gets the plain one and is not shown again when the shop closes.
    objects.energyStore->SetMissingCrystalsNotice(StoreMissingCrystalsNotice(scene, *objects.energyStore));
    objects.energyStore->SetAdLoadingNotice(AdLoadingNotice(scene));
    objects.offlineIncome->SetMissingCrystalsNotice(MissingCrystalsNotice(scene));
    objects.levelUp->SetAdLoadingNotice(AdLoadingNotice(scene));

    // Without a sprite library the windows have no views, but they stay bound and the console
    // commands can still reach them. The localization pointer may be null and is passed on as it
    // is.
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        const auto* localization = container.TryResolve<game::LocalizationDatabase>();
        game::PlayerEnergyStoreView::Build(*objects.energyStore, art, localization);
        game::LevelUpWindowView::Build(*objects.levelUp, art, localization);
        game::OfflineIncomeView::Build(*objects.offlineIncome, art);
    }
    scene.Create<EconomyWindowCommands>(objects);
    return objects;
}

}  // namespace app
