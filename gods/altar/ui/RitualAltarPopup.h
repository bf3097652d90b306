#pragma once

#include "data/remote/packs/Good.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/altar/AltarSkipButton.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/RitualAltarService.h"
#include "shell/windows/UnderlayWindow.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AdditionalPurchaseResourcesPopup;
class GameResourceService;
class GameSounds;
class IAltarField;
class IAltarGuide;
class IAltarPlatform;
class IAltarTutorial;
class IGodBookWindow;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class MetaGameService;
class MetaGameWindow;
class NotEnoughResourcesPopup;
class RitualFinishPopup;
class SkullsService;
class WalletService;
class WindowManager;
struct MergeSettings;

// The full-screen altar window: the current goddess, the ritual counter with
// the count reward, and one card per order. A card shows what its order asks
// (and whether the player has it), its rewards and its life timer; then the
// ritual's timer with the skip button; then the rewards with the collect
// button. While one order's ritual runs or waits, the other card hides.
// Collecting closes the window in favour of the finish popup.
class RitualAltarPopup : public UnderlayWindow<RitualAltarPopup> {
public:
    static constexpr std::string_view ClassName = "RitualAltarPopup";

    enum class EViewType { ORDER = 0, TIMER = 1, REWARD = 2, COOLDOWN = 3 };

    RitualAltarPopup();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(WindowManager& windowManager, RitualAltarService& altar, MetaGameService& gods,
                   WalletService& wallet, SkullsService& skulls, GameResourceService& goods, IAltarField& field,
                   RitualFinishPopup& finishPopup, const MergeSettings* mergeSettings,
                   NotEnoughResourcesPopup* notEnough, GameSounds* sounds, IGodBookWindow* godBook,
                   MetaGameWindow* godWindow, IAltarGuide* guide, IAltarPlatform* platform,
                   IAltarTutorial* tutorial, MessageAboutTheLoadOfAdsPopup* adLoading,
                   const LocalizationDatabase* localization, AdditionalPurchaseResourcesPopup* missingGoodsPopup);

    // Closes every other window and opens the altar.
    void Show();
    void BackClick();
    // Closes the altar and opens the god card book, without level steps.
    void AlmanacClick();
    // The goddess's head and the upgrade-skills button: closes the altar,
    // makes the altar's goddess the current god and opens her window.
    void GodWindowClick();
    // The cards' info button: the altar's three guide pages.
    void InfoClick();
    // The guide groups the info button shows, in order.
    static const std::vector<std::string>& GuideGroups();

    // The altar tutorial's hooks: the buttons other than the cards' own
    // (back, almanac, goddess, upgrade skills, info) take taps or not; the
    // premium card shows or not; a card's skip button is free or not.
    void SetInteractableNonOrderButtons(bool interactable);
    bool NonOrderButtonsInteractable() const { return nonOrderInteractable_; }
    void SetActiveOffer(bool active);
    bool OfferActive() const { return offerActive_; }
    void EnableAdInSkipButton(bool special, bool enabled);
    bool IsAdInSkipButton(bool special) const { return adInSkip_[special ? 1 : 0]; }

    // A card: the order of its kind, the view it shows and whether it shows.
    const RitualAltarService::OrderPtr& Order(bool special) const;
    EViewType CardView(bool special) const;
    bool CardShown(bool special) const;
    // Whether the player has each asked good (gold last) and all of them.
    std::vector<bool> HasAsked(bool special) const;
    bool HasEverything(bool special) const;
    static bool HoldsAll(const std::vector<bool>& has);
    // The card's timer text: the life time left while waiting, the ritual
    // time while running, empty otherwise.
    std::string TimerText(bool special) const;
    // The card's skip button as it stands.
    AltarSkipButton SkipButton(bool special) const;
    // The skip price in crystals while the skip is by crystals, else 0.
    int SkipCrystals(bool special) const;
    // Whether the skip button offers crystals (else an ad, or a free skip
    // while the tutorial switched the ad off).
    bool SkipByCrystals(bool special) const;
    // Whether an ad skip can be watched now: an ad is ready, or the skip is free.
    bool SkipCanWatch(bool special) const;
    // The skip button's text key: the bonus, or the free bonus once
    // rewarded ads are bought off.
    std::string_view SkipLabelKey() const;
    // Whether the card offers to buy what is missing: any missing good once
    // the altar tutorial is done, before it only missing gold.
    bool BuyShown(bool special) const;
    bool BuyShown(const MissingGoodsOffer& offer) const;
    // The goods the reward view lists: the rewards, then the bonus when the
    // ritual was skipped or the altar is premium.
    std::vector<Good> RewardView(bool special) const;
    MissingGoodsOffer MissingGoods(bool special) const;

    // The card buttons. Each answers whether it acted; a refused action plays
    // the refusal sound, and a short wallet opens the not-enough notice.
    bool StartClick(bool special);
    bool SkipClick(bool special);
    bool CollectClick(bool special);
    // Offers what the order lacks for crystals: the missing-goods popup
    // lists it with its price and sells it. False when nothing is offered.
    bool BuyMissingClick(bool special);
    bool BuyPremiumClick();
    // What the premium button buys: a ritual's short time, from the table's
    // premium description.
    std::string PremiumDescriptionText() const;

    // The goddess the altar raises, and the counter towards the count reward.
    int GoddessIndex() const { return altar_->IndexCurrentGodness(); }
    std::pair<int, int> RitualCounter() const { return altar_->GetRitualsNumber(); }
    // The counter's caption: the rituals needed for the count reward, then
    // done/needed; empty when no count reward is asked.
    std::string CounterText() const;
    // The goddess on the altar: her name and her skill points.
    std::string GoddessLabelText() const;
    // Bumped whenever a language change asks the texts to be shown again.
    int TextsVersion() const { return textsVersion_; }
    bool IsPremium() const { return altar_->IsPremium(); }
    RitualAltarService& Altar() const { return *altar_; }
    MetaGameService& Gods() const { return *gods_; }

    // Something the view shows changed.
    engine::Event<> Changed;

private:
    void OnRitualComplete(const RitualAltarService::OrderPtr& order, const std::optional<Good>& countReward);
    void Play(std::string_view sound);

    WindowManager* windows_ = nullptr;
    RitualAltarService* altar_ = nullptr;
    MetaGameService* gods_ = nullptr;
    WalletService* wallet_ = nullptr;
    SkullsService* skulls_ = nullptr;
    GameResourceService* goods_ = nullptr;
    IAltarField* field_ = nullptr;
    RitualFinishPopup* finish_ = nullptr;
    const MergeSettings* merge_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    GameSounds* sounds_ = nullptr;
    IGodBookWindow* godBook_ = nullptr;
    MetaGameWindow* godWindow_ = nullptr;
    IAltarGuide* guide_ = nullptr;
    IAltarPlatform* platform_ = nullptr;
    IAltarTutorial* tutorial_ = nullptr;
    MessageAboutTheLoadOfAdsPopup* adLoading_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    AdditionalPurchaseResourcesPopup* missingGoods_ = nullptr;
    int textsVersion_ = 0;
    bool nonOrderInteractable_ = true;
    bool offerActive_ = true;
    std::array<bool, 2> adInSkip_{true, true};
    engine::ConnectionGroup connections_;
};

}  // namespace game
