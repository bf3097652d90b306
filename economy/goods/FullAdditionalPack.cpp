/*
 * Grants the three permanent packs and the bundle's own crystals in one Receive. The offer service
 * supplies each pack's record and bought state, GoodFactory builds the pack, and
 * GameResourceService grants it with the same links. The table below ties each offer key to the
 * pack kind it stands for, and its order is the order of the grants.
 */
#include "economy/goods/FullAdditionalPack.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/GoodFactory.h"
#include "economy/goods/GoodIcon.h"
#include "economy/goods/LinkedService.h"
#include "economy/goods/UnsupportedGoodOperation.h"
#include "economy/links/IIAPOfferService.h"
#include "economy/wallet/WalletService.h"

#include <array>
#include <optional>

namespace game {
namespace {

// The key finds the offer's record and bought state; the kind tells the factory which pack to
// build from it.
struct SubPack {
    std::string_view key;
    EGoodName kind;
};

// In the order they are granted.
constexpr std::array<SubPack, 3> kSubPacks = {{
    {RemoteConfigConst::Key::MagicSword, EGoodName::MagicSword},
    {RemoteConfigConst::Key::GoldAlmanac, EGoodName::GoldAlmanac},
    {RemoteConfigConst::Key::ChargingStation, EGoodName::ChargingStation},
}};

}  // namespace

bool FullAdditionalPack::Has(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Has"); }

void FullAdditionalPack::Receive(const GameResourceLinks& links) const {
    IIAPOfferService* offers = LinkedService(links.iapOfferService, "IAPOfferService");
    if (offers != nullptr) {
        std::array<std::optional<PaidOfferRemoteData>, kSubPacks.size()> records;
        // All records are read before the first grant, so nothing a grant changes can alter them.
        for (std::size_t i = 0; i < kSubPacks.size(); ++i) records[i] = offers->GetOfferRemoteData(kSubPacks[i].key);
        GameResourceService* goods = LinkedService(links.gameResourceService, "GameResourceService");
        for (std::size_t i = 0; i < kSubPacks.size(); ++i) {
            // A skipped pack does not end the loop; the remaining ones are still tried.
            if (offers->IsOfferPurchased(kSubPacks[i].key) || !records[i] || goods == nullptr) continue;
            // CreatePack gives null for a record it refuses, such as one with negative crystals,
            // and that pack is then passed over.
            if (const GameResource pack = GoodFactory::CreatePack(kSubPacks[i].kind, records[i]->good)) {
                goods->ReceiveResource(*pack);
            }
        }
    }
    if (WalletService* wallet = LinkedService(links.walletService, "WalletService")) {
        wallet->TryAddCrystal(ReceiveCrystalsAmount);
    }
    if (offers != nullptr) {
        std::vector<std::string> keys;
        for (const SubPack& pack : kSubPacks) keys.emplace_back(pack.key);
        // Comes after the loop, which still has to ask which packs were bought before this bundle.
        // All three keys are passed, those bought earlier included.
        offers->RegisterAcceptedOffers(keys);
    }
}

bool FullAdditionalPack::Spend(const GameResourceLinks&) const { return RefuseUnsupportedOperation(Name(), "Spend"); }

std::string FullAdditionalPack::GetDescription(const GameResourceLinks&) const { return "FullAdditionalPack"; }

engine::render::SpriteRef FullAdditionalPack::GetSprite(const GameResourceLinks& links) const {
    return GoodIcon(links, EGoodName::FullAdditionalPack);
}

}  // namespace game
