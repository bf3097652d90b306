/*
 * Turns a span of seconds into gold by asking the field for its income over that time, then tests,
 * adds or subtracts that gold through the wallet. Only the seconds are stored. Each operation
 * calls Amount afresh, so two calls can give different gold if the income changed between them.
 */
#include "economy/goods/GoldByTimeResource.h"

#include "economy/goods/GoodIcon.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/links/IGoodsRoot.h"
#include "economy/wallet/WalletService.h"
#include "foundation/math/Rounding.h"

namespace game {

// A half goes to the even second: 90.5 becomes 90 and 91.5 becomes 92.
GoldByTimeResource::GoldByTimeResource(std::chrono::duration<double> span)
    : NumberOfSec(RoundHalfEvenToInt(span.count())) {}

engine::LargeNumber GoldByTimeResource::Amount(const GameResourceLinks& links) const {
    const IGoodsRoot* root = LinkedService(links.rootController, "RootController");
    if (root == nullptr) return engine::LargeNumber();
    // The 1 is the least income per second, so 60 seconds give at least 60 gold.
    return root->GetIncomeOverTime(NumberOfSec, engine::LargeNumber(1), std::nullopt);
}

bool GoldByTimeResource::Has(const GameResourceLinks& links) const {
    const WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->HasGoldAmount(Amount(links));
}

void GoldByTimeResource::Receive(const GameResourceLinks& links) const {
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) wallet->TryAddGold(Amount(links));
}

bool GoldByTimeResource::Spend(const GameResourceLinks& links) const {
    WalletService* wallet = LinkedService(links.walletService, "WalletService");
    return wallet != nullptr && wallet->TrySubtractGold(Amount(links));
}

std::string GoldByTimeResource::GetDescription(const GameResourceLinks& links) const {
    return Amount(links).ToNaturalString();
}

engine::render::SpriteRef GoldByTimeResource::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::ReceiveGoldByTime);
}

bool GoldByTimeResource::AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const {
    // Adds the amount as it stands now; a later Spend works it out again.
    price.gold += Amount(links);
    return true;
}

}  // namespace game
