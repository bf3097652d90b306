/*
 * Passes a fixed amount of gold to the wallet, to be tested for, added or subtracted. The amount
 * is set at construction, so a price tallied from it and the later payment use the same figure.
 * Without a wallet, Has and Spend are false and Receive does nothing.
 */
#include "economy/goods/GoldResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/wallet/WalletService.h"

namespace game {

bool GoldResource::Has(const GameResourceLinks& links) const {
    const WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->HasGoldAmount(Gold);
}

void GoldResource::Receive(const GameResourceLinks& links) const {
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) wallet->TryAddGold(Gold);
}

bool GoldResource::Spend(const GameResourceLinks& links) const {
    WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->TrySubtractGold(Gold);
}

std::string GoldResource::GetDescription(const GameResourceLinks&) const { return Gold.ToNaturalString(); }

engine::render::SpriteRef GoldResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::ReceiveGoldByTime);
}

bool GoldResource::AddToPrice(GoodsPrice& price, const GameResourceLinks&) const {
    // Shares the gold total with GoldByTimeResource, so both kinds in one list are tested
    // together.
    price.gold += Gold;
    return true;
}

}  // namespace game
