#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/signal/ConnectionGroup.h"

#include <optional>
#include <string>

namespace engine {
class Scene;
}
namespace engine::art {
class SpriteLibrary;
}
namespace engine::sdk {
class LocalPurchaseStore;
struct StoreProduct;
}  // namespace engine::sdk
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {
class GameSounds;
class IAPOfferService;
class LocalizationDatabase;
}  // namespace game

namespace app {

// What the local store puts on screen while it asks the player to confirm a
// purchase, until a real store draws its own: a layer over every window with
// what is bought, its price and the buttons "Pay" and "Cancel". Scripts
// answer it with "store.answer pay|cancel|decline".
class StandInStoreOverlay final : public engine::Object {
public:
    explicit StandInStoreOverlay(engine::sdk::LocalPurchaseStore& store);

    // Builds the overlay on a canvas of its own in the scene, hidden until the
    // store asks.
    static StandInStoreOverlay& Build(engine::Scene& scene, engine::sdk::LocalPurchaseStore& store,
                                      const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(game::GameSounds* sounds, const game::LocalizationDatabase* localization,
                   game::IAPOfferService* packs);

    // The player's answers.
    void OnPay();
    void OnCancel();
    bool IsShown() const;

protected:
    void OnDestroy() override { connections_.DisconnectAll(); }

private:
    void Refresh();
    std::string WhatIsBought(const engine::sdk::StoreProduct& product) const;
    void Click();

    engine::sdk::LocalPurchaseStore& store_;
    game::GameSounds* sounds_ = nullptr;
    const game::LocalizationDatabase* localization_ = nullptr;
    game::IAPOfferService* packs_ = nullptr;
    engine::Handle<engine::Object> screen_;
    engine::Handle<engine::ui::Text> product_;
    engine::Handle<engine::ui::Text> price_;
    engine::Handle<engine::ui::Image> crystal_;
    engine::ConnectionGroup connections_;
};

}  // namespace app
