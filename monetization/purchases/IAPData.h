#pragma once

#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The file "IAP data": the purchases over the game's life. The last two
// fields were added later; a file without them loads with both empty.
struct IAPData {
    // Completed purchases, counted once per transaction.
    std::int32_t inAppBoughtCount = 0;
    // Products whose purchase was started and has neither completed nor
    // failed; no id twice.
    std::vector<std::string> pendingPurchases;
    // The photo and the royal offer being bought, noted with the purchase.
    std::string newPhotoCharacterId;
    std::int32_t newPhotoPolaroidIndex = 0;
    std::string royalOfferGoddesId;
    std::int32_t royalOfferFirstDollIndex = 0;
    // The store's transactions already granted, oldest first (the latest
    // kGrantedTransactionsKept); a transaction handed over again is only
    // finished.
    std::vector<std::string> grantedTransactions;
    // The products bought once for good that were granted: a restore or a
    // second hand-over grants nothing.
    std::vector<std::string> grantedProducts;
};
POPPET_RECORD(IAPData, inAppBoughtCount, pendingPurchases, newPhotoCharacterId, newPhotoPolaroidIndex,
              royalOfferGoddesId, royalOfferFirstDollIndex, grantedTransactions, grantedProducts)

// How many granted transactions the file remembers; a store hands a
// transaction over again only until it is finished, long before this many
// purchases follow.
inline constexpr std::size_t kGrantedTransactionsKept = 200;

}  // namespace game
