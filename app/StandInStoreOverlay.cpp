/*
 * Asks the player to confirm the purchase that the local store is waiting on. Build lays out the
 * dialog, and the store's two signals lead to Refresh, which reads the awaited product from the
 * store and fills in its name and price. Pay and Cancel hand an answer back to the store and do
 * not touch the layer themselves. The store alone holds whether a question is open, so IsShown and
 * Refresh ask it each time.
 */
#include "app/StandInStoreOverlay.h"

#include "data/localization/LocalizationDatabase.h"
#include "engine/core/Scene.h"
#include "engine/sdk/store/LocalPurchaseStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/sound/SoundSource.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/packs/PackKeys.h"
#include "monetization/purchases/ProductDetails.h"
#include "monetization/purchases/ProductGrants.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace app {

namespace ui = engine::ui;
using namespace game::shell_ui;
using namespace game::window_view;

namespace {

// Above every window and notice, below the stand-in ad.
constexpr int kOverlaySortingOrder = 880;

}  // namespace

void StandInStoreOverlay::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// Refreshes at the end because the product's name depends on the localization and the packs: a
// dialog already open then gets its proper name.
void StandInStoreOverlay::Construct(game::GameSounds* sounds, const game::LocalizationDatabase* localization,
                                    game::IAPOfferService* packs) {
    sounds_ = sounds;
    localization_ = localization;
    packs_ = packs;
    Refresh();
}

// Both handlers capture this and join the group that also holds the button clicks; OnDestroy
// disconnects the whole group.
StandInStoreOverlay::StandInStoreOverlay(engine::sdk::LocalPurchaseStore& store)
    : engine::Object("StandInStoreOverlay"), store_(store) {
    connections_ += store_.ConfirmationRequested.Subscribe([this](const engine::sdk::StoreProduct&) { Refresh(); });
    connections_ += store_.ConfirmationClosed.Subscribe([this] { Refresh(); });
}

StandInStoreOverlay& StandInStoreOverlay::Build(engine::Scene& scene, engine::sdk::LocalPurchaseStore& store,
                                                const engine::art::SpriteLibrary* art) {
    auto& canvas = scene.Create<ui::Canvas>("StandInStoreCanvas");
    canvas.SetSortingOrder(kOverlaySortingOrder);
    auto& overlay = canvas.AddChild<StandInStoreOverlay>(store);

    ui::Image& screen = AddDim(canvas, art, {0.02f, 0.01f, 0.05f, 0.8f});
    screen.SetName("StandInStore");
    ui::Image& panel = AddPanel(screen, art, {0, 0}, {860, 900});
    ui::Image& header = AddPanelHeader(panel, art, 640);
    AddTitle(header, "StoreDialogTitle", 60);
    auto& message = AddLocalizedText(panel, "StoreDialogText", 46, kInk, ui::HorizontalAlignment::Center, "Message");
    message.Place({0.5f, 0}, {0, 130}, {740, 90}, {0.5f, 0});
    auto& crystal = AddImage(panel, art, game::art::kCrystalIcon, {1, 1, 1, 1}, "Crystal");
    crystal.Place({0.5f, 0}, {0, 240}, {150, 150}, {0.5f, 0});
    crystal.SetPreserveAspect(true);
    auto& product = AddFittedText(panel, art, 56, kInk, ui::HorizontalAlignment::Center, "Product", 28);
    product.Place({0.5f, 0}, {0, 400}, {740, 90}, {0.5f, 0});
    product.SetBold(true);
    auto& price = AddText(panel, "", 72, kGreen, ui::HorizontalAlignment::Center, "Price");
    price.Place({0.5f, 0}, {0, 500}, {600, 100}, {0.5f, 0});
    price.SetBold(true);
    StandInStoreOverlay* self = &overlay;
    ui::Button& pay = AddLocalizedButton(panel, art, "Green", "StoreDialogPay", 50, "Pay");
    pay.Place({0.5f, 1}, {-190, -60}, {340, 130}, {0.5f, 1});
    ui::Button& cancel = AddLocalizedButton(panel, art, "Red", "StoreDialogCancel", 50, "Cancel");
    cancel.Place({0.5f, 1}, {190, -60}, {340, 130}, {0.5f, 1});
    overlay.connections_ += pay.OnClick().Subscribe([self] { self->OnPay(); });
    overlay.connections_ += cancel.OnClick().Subscribe([self] { self->OnCancel(); });

    overlay.screen_ = screen.GetHandle<engine::Object>();
    overlay.product_ = product.GetHandle<ui::Text>();
    overlay.price_ = price.GetHandle<ui::Text>();
    overlay.crystal_ = crystal.GetHandle<ui::Image>();
    // Needs the handles set just above; it hides the layer unless the store is already asking.
    overlay.Refresh();
    return overlay;
}

bool StandInStoreOverlay::IsShown() const { return store_.AwaitingConfirmation().has_value(); }

void StandInStoreOverlay::Click() {
    // The sound is optional: without the sounds or the click source, the answer still goes
    // through.
    if (sounds_ == nullptr) return;
    if (game::SoundSource* click = sounds_->Find(game::GameSounds::Click)) click->Play(this);
}

void StandInStoreOverlay::OnPay() {
    // Only an open question can be answered, so a second click after the store has closed it is
    // ignored.
    if (!IsShown()) return;
    Click();
    store_.Answer(engine::sdk::PurchaseAnswer::Confirm);
}

void StandInStoreOverlay::OnCancel() {
    // The same guard as in OnPay: once either button has settled the question, the other has
    // nothing to answer.
    if (!IsShown()) return;
    Click();
    store_.Answer(engine::sdk::PurchaseAnswer::Cancel);
}

// Picks the name in order: a crystal payout gives its bare amount, a once-only pack gives its
// localized name, and the rest give the store's title. A payout of 500 crystals reads "500", next
// to the crystal picture that Refresh shows for it.
std::string StandInStoreOverlay::WhatIsBought(const engine::sdk::StoreProduct& product) const {
    const game::ProductDetails details = game::ProductDetails::From(product);
    if (details.Payout.ResourceType == game::EResourceType::Crystal) return std::to_string(details.Payout.Amount);
    const game::ProductGrant* grant = game::FindProductGrant(product.id);
    std::string key;
    // The key stays empty for a product without a grant, for a pack that is not once-only, and
    // while the pack service is not injected.
    if (grant != nullptr && packs_ != nullptr && game::packs::IsOnceOnlyPack(grant->key)) {
        const auto& offerPacks = game::packs::kOfferPackKeys;
        // Once-only packs have two sources: keys in the offer pack list are looked up as offer
        // packs, the others through the offer's remote data. If the lookup finds nothing, the key
        // stays empty.
        if (std::find(offerPacks.begin(), offerPacks.end(), grant->key) != offerPacks.end()) {
            if (const auto pack = packs_->GetOfferPack(grant->key)) key = pack->nameLocalizationId;
        } else if (const auto record = packs_->GetOfferRemoteData(grant->key)) {
            key = record->nameLocalizationId;
        }
    }
    // Without a key or a localization, the title that came with the store's product is used, so
    // the line does not depend on the game's services.
    if (!key.empty() && localization_ != nullptr) return localization_->GetTextInCurrentLocale(key, this);
    return product.title;
}

void StandInStoreOverlay::Refresh() {
    // Taken once, so the picture, the name and the price below all describe the same product.
    const std::optional<engine::sdk::StoreProduct> asked = store_.AwaitingConfirmation();
    SetShown(screen_, asked.has_value());
    // The old texts stay in the hidden dialog and are overwritten at the next question.
    if (!asked) return;
    const game::ProductDetails details = game::ProductDetails::From(*asked);
    // The same test as in WhatIsBought, so the picture appears exactly when the name is a bare
    // number.
    SetShown(crystal_, details.Payout.ResourceType == game::EResourceType::Crystal);
    if (auto* t = product_.Get()) t->SetText(WhatIsBought(*asked));
    if (auto* t = price_.Get()) t->SetText(asked->localizedPriceText);
}

}  // namespace app
