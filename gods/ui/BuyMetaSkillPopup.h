#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "foundation/sound/GameSounds.h"
#include "engine/signal/Event.h"
#include "gods/SkillViewData.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class NoCellForBlessingPopup;

// What the buy-skill popup sells: one level of a skill of a god.
struct BuyMetaSkillPopupInitParams {
    SkillViewData skillViewData;
    std::string characterId;
};

// Sells one level of a skill for crystals when the skill points do not
// reach: the skill's name, description, bonus and the level to be bought,
// with a crystal price button.
class BuyMetaSkillPopup : public Window<BuyMetaSkillPopup> {
public:
    static constexpr std::string_view ClassName = "BuyMetaSkillPopup";

    // Takes the texts, the wallet, the window manager (which it registers
    // with), the not-enough notice and the sounds (the last two optional).
    // The no-cell notice (optional) tells why a level that would raise
    // nothing is not sold.
    void Construct(LocalizationDatabase& localizationDatabase, WalletService& walletService,
                   WindowManager& windowManager, NotEnoughResourcesPopup* notEnoughResourcesPopup, GameSounds* sounds,
                   NoCellForBlessingPopup* noCellForBlessingPopup);

    // Fills the popup and shows it, unless it is open already (then only refreshed).
    void Show(const BuyMetaSkillPopupInitParams& params);
    // The crystal button: takes the price, tells the god service and closes.
    // A level that would raise nothing (Influence with no cell left) is not
    // charged: the no-cell notice opens over the popup.
    void BuyButtonTapped();
    // The close button: closes without buying.
    void CloseButtonTapped();

    const std::string& HeaderText() const { return headerText_; }
    const std::string& SkillNameText() const { return skillNameText_; }
    const std::string& SkillDescriptionText() const { return skillDescriptionText_; }
    const std::string& SkillValuesText() const { return skillValuesText_; }
    const std::string& PriceText() const { return priceText_; }
    const std::optional<BuyMetaSkillPopupInitParams>& Params() const { return params_; }

    static constexpr std::string_view headerLocalizationKey = "BuyMetaSkillPopupTitile";

    // A level was paid for: (view, god id).
    engine::Event<const SkillViewData&, const std::string&> OnSkillUpgradeBought;
    // The content changed: the view redraws.
    engine::Event<> Changed;

private:
    void UpdateUI(const SkillViewData& view);
    void Play(std::string_view sound);

    LocalizationDatabase* localization_ = nullptr;
    WalletService* wallet_ = nullptr;
    WindowManager* windowManager_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    GameSounds* sounds_ = nullptr;
    NoCellForBlessingPopup* noCell_ = nullptr;
    std::optional<BuyMetaSkillPopupInitParams> params_;
    std::string headerText_;
    std::string skillNameText_;
    std::string skillDescriptionText_;
    std::string skillValuesText_;
    std::string priceText_;
};

}  // namespace game
