/*
 * Passes a fixed number of crystals to the wallet, to be tested for, added or subtracted. Paid
 * alone, the good asks the wallet directly; in a list it first adds its number to a shared
 * GoodsPrice, and is spent only after that sum has been tested. A null wallet link makes Has and
 * Spend false and Receive a no-op.
 */
#include "economy/goods/CrystalResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/wallet/WalletService.h"

namespace game {

bool CrystalResource::Has(const GameResourceLinks& links) const {
    const WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->HasCrystalAmount(Number);
}

void CrystalResource::Receive(const GameResourceLinks& links) const {
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) wallet->TryAddCrystal(Number);
}

bool CrystalResource::Spend(const GameResourceLinks& links) const {
    WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->TrySubtractCrystal(Number);
}

std::string CrystalResource::GetDescription(const GameResourceLinks&) const { return std::to_string(Number); }

engine::render::SpriteRef CrystalResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::ReceiveCrystals);
}

bool CrystalResource::AddToPrice(GoodsPrice& price, const GameResourceLinks&) const {
    // Accumulates, so goods of 30 and 50 crystals in one list are tested as 80.
    price.crystals += Number;
    return true;
}

}  // namespace game
