/*
 * Creates the shop's windows and connects them to the field in two steps. WireShopWindows runs
 * first: it makes the popups, binds the unlock panel and the doll shop under the interfaces the
 * field asks for, and builds the views if there is a sprite library. WireShopField runs once the
 * field's root exists and binds the links through which the shop reaches the field and its gifts.
 * UnlockPanelLink lines up the panels of new dolls, driven by the window manager's callback and
 * its close event. ShowShopPopup opens one popup by name with sample content.
 */
#include "app/ShopWiring.h"

#include "app/CreateBound.h"
#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/IShopField.h"
#include "economy/shop/IShopGift.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/OfferForSeeRewardAds.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/UnitShop.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "economy/shop/ui/NoticePopupViews.h"
#include "economy/shop/ui/ShopPopupView.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "field/gifts/GiftService.h"
#include "field/gifts/ShopGiftLink.h"
#include "field/services/IDollShop.h"
#include "field/services/IUnitUnlockPanel.h"
#include "field/spawning/SpawnService.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "field/world/ShopFieldLink.h"
#include "shell/windows/WindowManager.h"

#include <deque>
#include <memory>

namespace app {
namespace {

// The unlock panel as the field's root shows it: each first-time doll waits
// in the popup queue until no other popup or full-screen window is up, and
// the panels of dolls reached in a row follow one another, oldest first.
// The queue keeps one waiting item per window id, so the link hands it the
// next panel only after the previous one closed.
class UnlockPanelLink final : public game::IUnitUnlockPanel {
public:
    UnlockPanelLink(game::UnitUnlockPanel& panel, game::WindowManager& windows)
        : panel_(panel.GetHandle<game::UnitUnlockPanel>()), windows_(windows.GetHandle<game::WindowManager>()) {
        closed_ = windows.WindowClosedEvent.Subscribe(
            [this](game::window_module::WindowManagerBase&, const game::window_module::WindowCloseEventArgs& args) {
                // Other windows' closings are ignored, and so is that of an unlock panel opened
                // past this link, as ShowShopPopup does, while showing_ is false.
                if (args.WindowId != game::UnitUnlockPanel::ClassName || !showing_) return;
                showing_ = false;
                QueueNext();
            });
    }

    void EnqueueShow(std::function<void()> showWindow) override {
        // An empty function is dropped here, since calling it later would throw
        // std::bad_function_call.
        if (!showWindow) return;
        pending_.push_back(std::move(showWindow));
        // With three dolls in a row, the first call queues its panel and the other two just
        // lengthen pending_; the close of the first panel then queues the second.
        if (!queued_ && !showing_) QueueNext();
    }
    void Init(const game::UnitVo& openedUnit, const std::vector<const game::UnitVo*>& chainUnits) override {
        if (game::UnitUnlockPanel* panel = panel_.Get()) panel->Init(openedUnit, chainUnits);
    }
    void Show() override {
        if (game::UnitUnlockPanel* panel = panel_.Get()) panel->Show();
    }

private:
    // Hands the manager one waiting item. The panel's function stays at the front of pending_
    // until the callback takes it, so without a manager nothing is lost.
    void QueueNext() {
        game::WindowManager* windows = windows_.Get();
        if (pending_.empty() || windows == nullptr) return;
        // Set ahead of the call, so that a callback run inside EnqueueWindow can clear it; set
        // afterwards, it would stay true and block the later panels.
        queued_ = true;
        windows->EnqueueWindow<game::UnitUnlockPanel>([this] {
            queued_ = false;
            if (pending_.empty()) return;
            // Taken out of the queue before it runs, so a doll enqueued from inside show() cannot
            // disturb it and the same panel is not shown twice.
            std::function<void()> show = std::move(pending_.front());
            pending_.pop_front();
            // Already true while show() runs, so an EnqueueShow from inside it adds to pending_
            // without queueing a second item.
            showing_ = true;
            show();
            // A panel that did not open (its doll was gone) lets the next one queue.
            const game::WindowManager* manager = windows_.Get();
            if (manager == nullptr || !manager->WindowIsOpen(game::UnitUnlockPanel::ClassName)) {
                showing_ = false;
                QueueNext();
            }
        });
    }

    engine::Handle<game::UnitUnlockPanel> panel_;
    engine::Handle<game::WindowManager> windows_;
    // Panels not yet shown, oldest in front, including the one whose item waits with the manager.
    std::deque<std::function<void()>> pending_;
    // True from handing an item to the manager until its callback runs.
    bool queued_ = false;
    // True from just before a panel's show() until the panel closes or turns out not to have
    // opened.
    bool showing_ = false;
    engine::Connection closed_;
};

// The doll shop places its own dolls, so that a doll that finds no cell after
// the charge gives the price back; the root's spawn on a purchase therefore
// hears nothing.
class ShopPlacesItsDolls final : public game::IDollShop {
public:
    // Subscribers get a real event, but this class does not raise it.
    engine::Event<int>& Bought() override { return bought_; }

private:
    engine::Event<int> bought_;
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
    objects.adOffer = &CreateBound<game::OfferForSeeRewardAds>(scene);
    objects.unlockPanel = &CreateBound<game::UnitUnlockPanel>(scene);
    objects.receiveUnit = &CreateBound<game::ReceiveUnitPopup>(scene);

    // The link needs the finished panel and the window manager, so the panel is created above and
    // the manager has to be bound before this function runs.
    container.BindInstance<game::IUnitUnlockPanel>(std::shared_ptr<game::IUnitUnlockPanel>(
        std::make_shared<UnlockPanelLink>(*objects.unlockPanel, container.Resolve<game::WindowManager>())));
    container.BindInstance<game::IDollShop>(std::shared_ptr<game::IDollShop>(std::make_shared<ShopPlacesItsDolls>()));
    // Without the sprite library the windows are still created and bound, but get no views, and
    // shopView stays null.
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        objects.shopView = &game::ShopPopupView::Build(*objects.shop, *objects.unitShop, *art,
                                                       container.TryResolve<game::LocalizationDatabase>());
        game::NoticePopupViews::BuildNotEnough(*objects.notEnough, *art);
        game::NoticePopupViews::BuildNoPlace(*objects.noPlace, *art);
        game::NoticePopupViews::BuildPurchase(*objects.purchase, *art);
        game::NoticePopupViews::BuildAdLoading(*objects.adLoading, *art);
        game::NoticePopupViews::BuildAdOffer(*objects.adOffer, *art);
        game::NoticePopupViews::BuildUnlockPanel(*objects.unlockPanel, *art);
        game::NoticePopupViews::BuildReceiveUnit(*objects.receiveUnit, *art);
    }
    return objects;
}

void WireShopField(engine::Scene& scene, game::RootController& root, game::ProgressManager& progress) {
    engine::di::Container& container = scene.Container();
    // The spawn service may be absent and is passed to both links as a pointer that can be null;
    // the gift service and the clock below are taken as references and must be bound.
    game::SpawnService* spawn = container.TryResolve<game::SpawnService>();
    container.BindInstance<game::IShopField>(
        std::shared_ptr<game::IShopField>(std::make_shared<game::ShopFieldLink>(root, spawn, progress)));
    game::GiftService& gifts = container.Resolve<game::GiftService>();
    const engine::IClock& clock = container.Resolve<engine::IClock>();
    container.BindInstance<game::IShopGift>(
        std::shared_ptr<game::IShopGift>(std::make_shared<game::ShopGiftLink>(gifts, spawn, clock)));
    // The gods' doll-sale skill that scales the prices (IUnitSaleSkill) is
    // bound with the gods, before this.
}

void ShowShopPopup(engine::Scene& scene, const std::string& name) {
    game::RootController* root = scene.FindObjectOfType<game::RootController>();
    game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    game::GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    // A doll of the room on screen, two levels above its first one.
    const int level = room != nullptr ? room->StartLevel() + 2 : 2;
    // A room that starts at level 5 gives level 7, and with no room the level is 2. Without a
    // world the id stays empty.
    const std::string unitId = world != nullptr ? world->GetUnitIdByLevel(level) : std::string();
    // These two names are not window ids: both open the same popup, and the name picks the
    // resource it speaks of.
    if (name == "NotEnoughGold" || name == "NotEnoughCrystal") {
        if (auto* popup = scene.FindObjectOfType<game::NotEnoughResourcesPopup>()) {
            popup->Show(name == "NotEnoughGold" ? game::EResourceType::Gold : game::EResourceType::Crystal);
        }
    } else if (name == game::NoPlaceOnFieldPopup::ClassName) {
        if (auto* popup = scene.FindObjectOfType<game::NoPlaceOnFieldPopup>()) popup->Show();
    } else if (name == game::ResourcePurchasePopup::ClassName) {
        if (auto* popup = scene.FindObjectOfType<game::ResourcePurchasePopup>()) popup->Show(25);
    } else if (name == game::MessageAboutTheLoadOfAdsPopup::ClassName) {
        if (auto* popup = scene.FindObjectOfType<game::MessageAboutTheLoadOfAdsPopup>()) popup->Show();
    } else if (name == game::OfferForSeeRewardAds::ClassName) {
        if (auto* popup = scene.FindObjectOfType<game::OfferForSeeRewardAds>()) popup->Show();
    } else if (name == game::ReceiveUnitPopup::ClassName) {
        if (auto* popup = scene.FindObjectOfType<game::ReceiveUnitPopup>()) {
            popup->Init(unitId, level);
            popup->Show();
        }
    } else if (name == game::UnitUnlockPanel::ClassName) {
        auto* panel = scene.FindObjectOfType<game::UnitUnlockPanel>();
        const auto* units = scene.Container().TryResolve<game::UnitDatabase>();
        const game::UnitVo* unit = units != nullptr ? units->GetNodeById(unitId) : nullptr;
        if (panel != nullptr && unit != nullptr) {
            // Opened directly instead of through the unlock queue, with an empty chain of dolls.
            // An id the table does not know shows nothing.
            panel->Init(*unit, {});
            panel->Show();
        }
    } else {
        engine::log::Warning("There is no shop popup \"" + name + "\" to show");
    }
}

}  // namespace app
