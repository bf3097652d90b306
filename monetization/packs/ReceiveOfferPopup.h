#pragma once

#include "engine/signal/ConnectionGroup.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/packs/IAPOfferService.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>

namespace game {

class IAPOfferService;
class GameSounds;

// Shows the goods of the pack just received, whether it was paid with
// crystals or with money; shown each time the pack service grants an offer
// pack, with that pack's goods only.
class ReceiveOfferPopup : public Window<ReceiveOfferPopup> {
public:
    static constexpr std::string_view ClassName = "ReceiveOfferPopup";

    void Construct(WindowManager& windowManager, IAPOfferService& packs, GameSounds* sounds);

    // Shows the pack's goods at once.
    void Initialize(const std::string& packKey);
    // The receive button and the close button.
    void OnReceive();

    const std::string& PackKey() const { return packKey_; }

    engine::Event<> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::string packKey_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
