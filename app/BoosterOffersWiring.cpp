/*
 * Builds the booster offers in a scene and gives the debug console commands to drive them.
 * WireBoosterOffers makes the service, popup and queue first, connects the popup's two notices,
 * builds the views when a sprite library is bound, then adds the scheduler's offers and the
 * commands. The commands work on the same service and popup as the rest of the scene, so an offer
 * made from the console is a real one and shows up in the list.
 */
#include "app/BoosterOffersWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/boosters/BoosterService.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "monetization/boosteroffers/BoosterOfferInstance.h"
#include "monetization/boosteroffers/BoosterOfferQuene.h"
#include "monetization/boosteroffers/BoosterOfferQueneView.h"
#include "monetization/boosteroffers/BoosterOfferService.h"
#include "monetization/boosteroffers/OfferAcceptPopup.h"
#include "monetization/boosteroffers/OfferAcceptPopupView.h"

#include <memory>
#include <sstream>

namespace app {
namespace {

// The console's booster offers: make one and open its popup, answer the
// open popup, list the offers.
class BoosterOfferCommands final : public ConsoleCommandHolder {
public:
    // Keeps handles instead of references: the commands ask for the objects on each run and stop
    // when a handle gives null.
    BoosterOfferCommands(game::BoosterOfferService& service, game::OfferAcceptPopup& popup)
        : ConsoleCommandHolder("BoosterOfferCommands"),
          service_(service.GetHandle<game::BoosterOfferService>()),
          popup_(popup.GetHandle<game::OfferAcceptPopup>()) {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console) { UseConsole(console); }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        registry.AddCommand<std::string>(
            "boosterOffer.create",
            "Make a booster offer of a booster kind (e.g. GoldBooster) or \"random\" and open its popup.",
            [this](std::string kind) { Create(kind); });
        registry.AddCommand<std::string>("boosterOffer.accept", "Accept the open booster offer popup: ad or crystal.",
                                         [this](std::string how) {
                                             // The popup is checked before the word, so while it
                                             // is closed even a wrong word gets only the warning
                                             // that it is not open.
                                             game::OfferAcceptPopup* popup = OpenPopup();
                                             if (popup == nullptr) return;
                                             if (how == "ad") {
                                                 popup->OnWathAdsButton();
                                             } else if (how == "crystal") {
                                                 popup->OnCrystalButton();
                                             } else {
                                                 engine::log::Error("\"" + how + "\" is not ad or crystal");
                                             }
                                         });
        registry.AddCommand<>("boosterOffer.decline", "Decline the open booster offer popup.", [this] {
            if (game::OfferAcceptPopup* popup = OpenPopup()) popup->OnCloseButton();
        });
        registry.AddCommand<>("boosterOffer.list", "Log the booster offers.", [this] { List(); });
    }

private:
    // Makes the offer first and opens the popup only if the service returned an id. A name that is
    // no booster kind logs an error; a valid kind for which the service returns no id logs a
    // warning. Both leave the popup as it was.
    void Create(const std::string& kind) {
        game::BoosterOfferService* service = service_.Get();
        game::OfferAcceptPopup* popup = popup_.Get();
        if (service == nullptr || popup == nullptr) return;
        std::optional<std::string> id;
        if (kind == "random") {
            id = service->CreateRandomOffer();
        } else if (game::EBoosterType type{}; game::EnumUtils<game::EBoosterType>::TryParseEnum(kind, type)) {
            id = service->CreateOffer(type);
        } else {
            engine::log::Error("\"" + kind + "\" is not a booster kind");
            return;
        }
        if (!id) {
            engine::log::Warning("No booster offer of \"" + kind + "\" can be made now");
            return;
        }
        // The type is read back from the offer, because after "random" the typed word does not
        // tell which kind was made.
        if (const game::BoosterOffer* offer = service->TryGetOfferById(*id)) {
            popup->Init(*id, service->GetBoosterOfferInstance(offer->Type()));
        }
        popup->OpenWindow();
    }

    // Gives the popup only while it is open and otherwise logs the warning itself, so callers need
    // just a null check.
    game::OfferAcceptPopup* OpenPopup() {
        game::OfferAcceptPopup* popup = popup_.Get();
        if (popup != nullptr && popup->IsOpen()) return popup;
        engine::log::Warning("The booster offer popup is not open");
        return nullptr;
    }

    // Puts all records on one log line: a single waiting gold offer reads "Booster offers:
    // GoldBooster waiting (...)" with its id in the brackets, and no records read "Booster offers:
    // none".
    void List() const {
        const game::BoosterOfferService* service = service_.Get();
        if (service == nullptr) return;
        std::ostringstream line;
        line << "Booster offers:";
        const std::vector<game::BoosterOfferData> records = service->QueueRecords();
        if (records.empty()) line << " none";
        for (const game::BoosterOfferData& r : records) {
            line << " " << game::EnumUtils<game::EBoosterType>::NameOf(r.type)
                 << (r.isAccepted ? " accepted" : " waiting") << " (" << r.id << ")";
        }
        engine::log::Info(line.str());
    }

    engine::Handle<game::BoosterOfferService> service_;
    engine::Handle<game::OfferAcceptPopup> popup_;
};

}  // namespace

void WireBoosterOffers(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources) {
    auto& service = CreateBound<game::BoosterOfferService>(scene);
    auto& popup = CreateBound<game::OfferAcceptPopup>(scene);
    auto& queue = CreateBound<game::BoosterOfferQuene>(scene);
    // The notices keep the scene's address and look for their popup on each call, so those popups
    // may be created later than this wiring; with none found the notice does nothing. The scene
    // has to outlive both callbacks.
    engine::Scene* s = &scene;
    popup.SetMissingCrystalsNotice([s] {
        if (auto* notice = s->FindObjectOfType<game::NotEnoughResourcesPopup>()) notice->Show(game::EResourceType::Crystal);
    });
    popup.SetAdLoadingNotice([s] {
        if (auto* notice = s->FindObjectOfType<game::MessageAboutTheLoadOfAdsPopup>()) notice->Show();
    });
    // Without a sprite library the service, popup and queue still exist and the commands still
    // reach them; only the views are left out.
    if (const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>()) {
        game::OfferAcceptPopupView::Build(popup, art, &resources);
        game::BoosterOfferQueneView::Build(scene, queue, art, &resources);
    }
    // The scheduler's booster offers, one per kind and one of a random kind.
    CreateBound<game::GoldBoosterOffer>(scene);
    CreateBound<game::ClickBoosterOffer>(scene);
    CreateBound<game::PuppetBoosterOffer>(scene);
    CreateBound<game::AutoTapOffer>(scene);
    CreateBound<game::AutoMergeOffer>(scene);
    CreateBound<game::BoosterOfferWindow>(scene);
    // Needs the service and popup made above, since its constructor takes their handles.
    scene.Create<BoosterOfferCommands>(service, popup);
}

}  // namespace app
