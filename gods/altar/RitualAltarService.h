#pragma once

#include "data/remote/packs/Good.h"
#include "economy/goods/IGameResource.h"
#include "economy/links/IRitualAltarService.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/altar/IAltarLoot.h"
#include "gods/altar/RitualAltarData.h"
#include "gods/altar/RitualAltarOrder.h"
#include "gods/altar/RitualAltarSettings.h"
#include "shell/save/ISavedSection.h"

#include <memory>
#include <optional>
#include <utility>

namespace engine {
class IClock;
class IRandom;
class SignalBus;
}

namespace game {

class GameResourceService;
class GameSounds;
class IAltarField;
class IAltarLoot;
class IAltarPlatform;
class IRemoteValues;
class MetaGameService;
class NotEnoughResourcesPopup;
class SaveDataService;
class WalletService;

// The ritual altar: always one regular and one special order. Starting an
// order pays its gold and goods at once and starts a ritual; when the ritual
// is over (or skipped) its rewards wait to be collected; collecting pays
// goddess levels and loot, counts the ritual (every few rituals also pay a
// rare loot) and puts the order on cooldown, after which a new order of its
// kind takes its place. An unstarted special order expires after its life
// time. The premium altar makes rituals short and pays every bonus.
// Kept in the main save's section "ritualAltarData".
class RitualAltarService : public engine::Object,
                           public ISavedSection<RitualAltarData>,
                           public IRitualAltarService {
public:
    using OrderPtr = std::shared_ptr<RitualAltarOrder>;

    RitualAltarService();

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the collaborators and registers the section with the save service.
    void Construct(const engine::IClock& clock, engine::IRandom& random, const RitualAltarSettings& settings,
                   MetaGameService& metaGameService, WalletService& walletService,
                   GameResourceService& gameResourceService, IAltarLoot& loot, IAltarField& field,
                   IAltarPlatform* platform, const IRemoteValues* remoteValues,
                   NotEnoughResourcesPopup* notEnoughResourcesPopup, SaveDataService* saveDataService,
                   GameSounds* sounds, engine::SignalBus* signalBus);

    // Takes the saved section (none for a new game), makes what is missing,
    // redraws the regular reward on a new day and runs the timers once.
    void Load(std::optional<RitualAltarData> section) override;
    const RitualAltarData& GetSectionData() const override;
    bool IsLoaded() const { return loaded_; }

    // Collects a ready order; false (nothing paid) in any other state.
    bool ReceiveRewards(const OrderPtr& order);
    // Skips the rest of a running ritual by crystals or a rewarded ad.
    // False when the order is not running or the crystals do not reach.
    bool SkipRitual(const OrderPtr& order);
    // Buys the premium altar for crystals; false (notice shown) when short.
    bool TryBuyPremium();
    // Replaces the special order, on cooldown at once when asked.
    void RegenerateSpecialOrder(bool isSetCooldown);
    // Starts an order without payment.
    void StartRegularOrder();
    void StartSpecialOrder();
    // Starts an order, paying its cost and goods all or nothing.
    bool StartOrder(const OrderPtr& order) { return order != nullptr && order->Start(false); }

    // The whole crystals that skip the rest of the ritual now.
    int GetRitualSkipCrystalPrice(const RitualAltarOrder& order) const;
    EAltarRitualSkipMode GetRitualSkipMode() const;
    int RitualTimeSec() const;
    bool IsPremium() const { return data_.isPremium; }
    const RitualAltarData& GetData() const { return GetSectionData(); }
    // Rituals since the last count reward, and the rituals per count reward.
    std::pair<int, int> GetRitualsNumber() const;
    int GetPremiumAltarCostCrystals() const;
    const OrderPtr& RegularOrder() const { return regular_; }
    const OrderPtr& SpecialOrder() const { return special_; }
    const Good* RewardForNumberOfRituals() const;
    const RitualAltarSettings& Settings() const { return *settings_; }

    int IndexCurrentGodness() const override { return data_.indexCurrentGodness; }
    // Stores a different index and raises OnCurrentGodnessChanged.
    void SetIndexCurrentGodness(int index);
    // The first god below the maximum level (the last when all are), opened when needed.
    int GetIndexCurrentGoddess();
    // Each god's level, minus one at level 1, plus one at level 99.
    int GetGoddessLevelsSum() const;

    bool IsShowingAdForRitualSkip = true;

    // Order making (also used at load).
    void CreateNewRegularOrder();
    void CreateNewSpecialOrder();
    void CreateNewRewardForNumberOfRituals();
    std::vector<Good> GetRewardsForRegularOrder();
    Good GetPriorityLoot();

    engine::Event<> OnDataChanged;
    engine::Event<> OnPremiumEnabled;
    engine::Event<int> OnCurrentGodnessChanged;
    engine::Event<int> OnRitualsNumberChanged;
    engine::Event<const OrderPtr&> OnRegularOrderChanged;
    engine::Event<int> OnRegularOrderTimerChanged;
    engine::Event<int> OnRegularOrderPriceChanged;
    engine::Event<const OrderPtr&> OnSpecialOrderChanged;
    engine::Event<int> OnSpecialOrderTimerChanged;
    engine::Event<int> OnSpecialOrderPriceChanged;
    // The collected order and the count reward it brought (none when none fell due).
    engine::Event<const OrderPtr&, const std::optional<Good>&> OnRitualComplete;
    engine::Event<const Good&> OnRewardForNumberOfRitualsChanged;

    // One frame's timer and price steps; also run once at load.
    void Tick();

protected:
    void Update(const engine::FrameTime& time) override;

private:
    // Drops, with a warning, a saved order that the generation could not have
    // made, so that a new one is made in its place.
    void RefuseImpossibleOrder(std::optional<RitualAltarOrderData>& order, const char* field) const;
    struct OrderParts {
        engine::LargeNumber cost;
        std::vector<Good> asked;
        int durationSec = 0;
    };

    OrderParts MakeOrderParts(int goldSeconds, const OrderUnitLevelOffsetData& offsets, int skulls) const;
    Good RandomLootGood(EAltarLootKind kind, std::uint32_t quantity);
    std::uint32_t RandomQuantity(int least, int most);
    void Wire(const OrderPtr& order);
    void TimerStep(const OrderPtr& order, bool isRegular);
    void PriceStep(const OrderPtr& order, bool isRegular);
    bool FinishBySkip(const OrderPtr& order);
    void ApplySkipMode();
    GameResources PriceList(const engine::LargeNumber& cost, const std::vector<Good>& goods) const;
    bool CheckResources(const engine::LargeNumber& cost, const std::vector<Good>& goods) const;
    bool SpendResources(const engine::LargeNumber& cost, const std::vector<Good>& goods);
    int TodayDayOfYear() const;

    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const RitualAltarSettings* settings_ = nullptr;
    MetaGameService* gods_ = nullptr;
    WalletService* wallet_ = nullptr;
    GameResourceService* goods_ = nullptr;
    IAltarLoot* loot_ = nullptr;
    IAltarField* field_ = nullptr;
    IAltarPlatform* platform_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::SignalBus* bus_ = nullptr;

    RitualAltarData data_;
    mutable RitualAltarData written_;
    OrderPtr regular_;
    OrderPtr special_;
    bool loaded_ = false;
    engine::ConnectionGroup connections_;
    // The service's own listeners on each order, dropped with the order.
    engine::ConnectionGroup regularWiring_;
    engine::ConnectionGroup specialWiring_;
};

}  // namespace game
