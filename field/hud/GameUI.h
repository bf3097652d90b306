#pragma once

#include <string>

#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ShopPopup;

// The top counters of the main screen: gold, crystals and skulls, kept
// current from the wallet and the skulls; the plus buttons of the gold and
// crystal counters open the shop on its goods and in-app tabs.
class GameUI : public engine::Object {
public:
    explicit GameUI(std::string name = "GameUI");
    ~GameUI() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the shop (none: the plus buttons do nothing), the skulls and the
    // wallet, and listens to their changes.
    void Construct(ShopPopup* shopPopup, SkullsService& skullsService, WalletService& walletService);

    // The counters' texts; each may be none. Set before the scene starts.
    engine::Handle<engine::ui::Text> crystal;
    engine::Handle<engine::ui::Text> money;
    engine::Handle<engine::ui::Text> skulls;

    // Sends the clicks of the counters' plus buttons to the two handlers below.
    void BindPlusButtons(engine::ui::Button* goldPlus, engine::ui::Button* crystalPlus);
    // Opens the shop on its goods tab (gold) or its in-app tab (crystals).
    void OnInAppClickedGold();
    void OnInAppClickedCrystal();
    // Writes every counter from the services now.
    void Refresh();

protected:
    void OnDestroy() override;

private:
    void OnWalletUpdated(const WalletData& data);
    void OnSkullsChanged();

    engine::Handle<ShopPopup> shop_;
    engine::Handle<SkullsService> skullsService_;
    engine::Handle<WalletService> wallet_;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup clicks_;
    // The gold counter's text, written in place from one change to the next.
    std::string goldText_;
};

}  // namespace game
