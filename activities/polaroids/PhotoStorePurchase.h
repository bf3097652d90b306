#pragma once

#include "activities/polaroids/PolaroidService.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "gods/MetaGameService.h"
#include "shell/save/SaveDataService.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"

#include <string>
#include <string_view>

namespace game {


// The photo sold in the minigame's time shop, bought through the store.
// Before the store is asked, the god and photo are noted in the polaroid
// section and the main save is written; when the store hands the product
// over, the oldest noted photo is received and the main save written again
// before the store finishes the transaction. So a kill at any moment leaves
// the purchase either still open in the store (it is handed over again at
// the next start and granted then) or granted, never both nor neither.
class PhotoStorePurchase : public engine::Object {
public:
    static constexpr std::string_view kProductId = "new_photo";

    PhotoStorePurchase() : engine::Object("PhotoStorePurchase") {}

    POPPET_INJECTABLE()
    // The store (none: nothing can be bought), the photos, the gods (for a
    // payment without a noted photo) and the save service.
    void Construct(engine::sdk::IPurchaseStore* store, PolaroidService& polaroids, MetaGameService* gods,
                   SaveDataService* saveDataService);

    // Starts buying the god's photo; false (nothing asked) without a store,
    // for a photo she does not have, or while another purchase is under way.
    bool Buy(const std::string& godId, int index);
    // A purchase is under way (also one started before a restart that the
    // store has not answered yet).
    bool IsPending() const;
    // The store's price text of the photo, empty while unknown.
    std::string PriceText() const;

    // The photo was granted: (god, index).
    engine::Event<const std::string&, int> Granted;
    // The purchase did not complete.
    engine::Event<> Failed;

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void OnCompleted(const engine::sdk::StoreProduct& product);
    void OnFailed(const engine::sdk::StoreProduct& product);
    void SaveAtOnce();

    engine::sdk::IPurchaseStore* store_ = nullptr;
    PolaroidService* polaroids_ = nullptr;
    MetaGameService* gods_ = nullptr;
    SaveDataService* save_ = nullptr;
    bool pending_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
