/*
 * Copies the wallet's and the skulls' numbers into the top counters and opens the shop from the
 * plus buttons. Construct subscribes to both services and then calls Refresh, so the counters are
 * filled before the first change; later signals go to the same two writers that Refresh uses. An
 * absent text or service skips that counter.
 */
#include "field/hud/GameUI.h"

#include "economy/shop/ShopPopup.h"
#include "engine/di/Container.h"
#include "engine/text/Format.h"

namespace game {

GameUI::GameUI(std::string name) : Object(std::move(name)) {}

GameUI::~GameUI() = default;

void GameUI::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void GameUI::Construct(ShopPopup* shopPopup, SkullsService& skullsService, WalletService& walletService) {
    if (shopPopup != nullptr) shop_ = shopPopup->GetHandle<ShopPopup>();
    skullsService_ = skullsService.GetHandle<SkullsService>();
    wallet_ = walletService.GetHandle<WalletService>();
    // Keeps a repeated Construct from writing each counter twice per change.
    connections_.DisconnectAll();
    connections_ += walletService.OnUpdated.Subscribe([this](const WalletData& data) { OnWalletUpdated(data); });
    connections_ += skullsService.OnDataChanged.Subscribe([this] { OnSkullsChanged(); });
    // The end of loading has its own signal, so the skull counter is rewritten then as well.
    connections_ += skullsService.OnLoadingFinished.Subscribe([this] { OnSkullsChanged(); });
    Refresh();
}

void GameUI::Refresh() {
    if (const WalletService* wallet = wallet_.Get()) OnWalletUpdated(wallet->GetData());
    OnSkullsChanged();
}

void GameUI::OnWalletUpdated(const WalletData& data) {
    if (engine::ui::Text* text = money.Get()) {
        // AppendNaturalString adds to the end, so the buffer is emptied first; the same string
        // then serves the next amount.
        goldText_.clear();
        data.gold.AppendNaturalString(goldText_, "yellow");
        text->SetText(goldText_);
    }
    if (engine::ui::Text* text = crystal.Get()) text->SetText(std::to_string(data.crystal));
}

void GameUI::OnSkullsChanged() {
    const SkullsService* service = skullsService_.Get();
    engine::ui::Text* text = skulls.Get();
    if (service == nullptr || text == nullptr) return;
    text->SetText(engine::text::Format("{0}/{1}", service->GetSkullsNumber(), service->GetMaxSkullNumber()));
}

void GameUI::BindPlusButtons(engine::ui::Button* goldPlus, engine::ui::Button* crystalPlus) {
    // Plus clicks have a group of their own, so rebinding them leaves the service subscriptions
    // alone.
    clicks_.DisconnectAll();
    if (goldPlus != nullptr) clicks_ += goldPlus->OnClick().Subscribe([this] { OnInAppClickedGold(); });
    if (crystalPlus != nullptr) clicks_ += crystalPlus->OnClick().Subscribe([this] { OnInAppClickedCrystal(); });
}

void GameUI::OnInAppClickedGold() {
    if (ShopPopup* shop = shop_.Get()) shop->EnqueueShow(EShopTab::GoodsShop);
}

void GameUI::OnInAppClickedCrystal() {
    if (ShopPopup* shop = shop_.Get()) shop->EnqueueShow(EShopTab::InAppShop);
}

void GameUI::OnDestroy() {
    connections_.DisconnectAll();
    clicks_.DisconnectAll();
}

}  // namespace game
