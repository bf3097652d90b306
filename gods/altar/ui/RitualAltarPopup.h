#pragma once

#include "data/remote/packs/Good.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/RitualAltarService.h"
#include "shell/windows/UnderlayWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameResourceService;
class GameSounds;
class IAltarField;
class IGodBookWindow;
class MetaGameService;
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
                   NotEnoughResourcesPopup* notEnough, GameSounds* sounds, IGodBookWindow* godBook);

    // Closes every other window and opens the altar.
    void Show();
    void BackClick();
    // Closes the altar and opens the god card book, without level steps.
    void AlmanacClick();

    // A card: the order of its kind, the view it shows and whether it shows.
    const RitualAltarService::OrderPtr& Order(bool special) const;
    EViewType CardView(bool special) const;
    bool CardShown(bool special) const;
    // Whether the player has each asked good (gold last) and all of them.
    std::vector<bool> HasAsked(bool special) const;
    bool HasEverything(bool special) const;
    // The card's timer text: the life time left while waiting, the ritual
    // time while running, empty otherwise.
    std::string TimerText(bool special) const;
    // The skip price in crystals while the skip is by crystals, else 0.
    int SkipCrystals(bool special) const;
    // The goods the reward view lists: the rewards, then the bonus when the
    // ritual was skipped or the altar is premium.
    std::vector<Good> RewardView(bool special) const;
    MissingGoodsOffer MissingGoods(bool special) const;

    // The card buttons. Each answers whether it acted; a refused action plays
    // the refusal sound, and a short wallet opens the not-enough notice.
    bool StartClick(bool special);
    bool SkipClick(bool special);
    bool CollectClick(bool special);
    // Buys what the order lacks for crystals, all at once.
    bool BuyMissingClick(bool special);
    bool BuyPremiumClick();

    // The goddess the altar raises, and the counter towards the count reward.
    int GoddessIndex() const { return altar_->IndexCurrentGodness(); }
    std::pair<int, int> RitualCounter() const { return altar_->GetRitualsNumber(); }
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
    engine::ConnectionGroup connections_;
};

}  // namespace game
