#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "economy/boosters/BoosterService.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/IGameResource.h"
#include "data/remote/IRemoteValues.h"
#include "field/floating/IncomeViewService.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/ISpiritConditions.h"
#include "loot/spirits/ISpiritLoot.h"
#include "shell/save/SaveDataService.h"
#include "economy/links/IEvilSpiritService.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/spawning/IEvilSpiritEvents.h"
#include "loot/spirits/EvilSpiritData.h"
#include "loot/spirits/EvilSpiritResource.h"
#include "shell/save/ISavedSection.h"
#include "shell/settings/GameSettings.h"

namespace game {

class BoostChangedSignal;

// How loot comes from a defeat: one item, or two with the remote switch.
enum class EEvilSpiritLootMode { NORMAL = 1, DOUBLE = 2 };

// The evil spirits. After a number of merges a spirit comes and sits on the
// spawn button, which stops the spawn timers; each tap on it deals damage,
// and at health 0 it is defeated, the timers run again and the reward popup
// offers a free and an ad reward. Spirits grow stronger along a
// progression, a boss has 30 % more health, and boosters raise the damage.
// Kept in the main save's section "evilSpiritData", together with a reward
// not taken yet, which is offered again at the next start.
class EvilSpiritService : public engine::Object,
                          public ISavedSection<EvilSpiritData>,
                          public IEvilSpiritEvents,
                          public IEvilSpiritService {
public:
    // The boss's extra health.
    static constexpr float kBossHealthFactor = 0.3f;
    // The damage text's colour.
    engine::Color damageViewColor{1, 0, 0, 1};
    // The damage text's font look; none is the text's own.
    engine::render::MaterialRef damageViewMaterial;
    // Logs the health formula's parts at every spawn.
    bool enableDebugLogging = false;

    EvilSpiritService();
    ~EvilSpiritService() override;

    POPPET_INJECTABLE()
    // Takes the collaborators; every pointer may be none (no settings: the
    // defaults; no table or assets: no spirit ever comes). Registers the
    // section with the save service and the reward with the end of loading.
    void Construct(engine::SignalBus& signalBus, const EvilSpiritSettings* evilSpiritSettings,
                   const EvilSpiritDatabase* evilSpiritDatabase, const EvilSpiritResources* resources,
                   engine::IRandom& random, const engine::IClock& clock, SpawnService* spawnService,
                   SpawnButton* spawnButton, EvilSpiritPopup* evilSpiritPopup, BoosterService* boosterService,
                   GameResourceService* gameResourceService, RootController* rootController,
                   IncomeViewService* incomeViewService, ISpiritConditions* conditions, ISpiritLoot* lootService,
                   const IRemoteValues* remoteValues, SaveDataService* saveDataService);

    // ISavedSection: the saved section (none for a new game); ends with Init.
    void Load(std::optional<EvilSpiritData> section) override;
    const EvilSpiritData& GetSectionData() const override { return data_; }
    const EvilSpiritData& GetData() const { return data_; }
    bool IsSpiritSpawned() const { return data_.spiritIsSpawned; }
    // The reward popup (none in some tests).
    EvilSpiritPopup* RewardPopup() { return popup_.Get(); }

    // Picks a type the player may meet and spawns it, maybe as a boss.
    void SpawnRandomSpirit();
    // Spawns a spirit of the type, replacing one that is up without reward.
    void SpawnSpirit(const std::string& typeId, bool isBoss);
    // IEvilSpiritService: the damage of one tap before boosters.
    float BaseDamageToSpirit() const override;
    // Deals damage; at health 0 the spirit is defeated. Damage that is not a
    // finite, non-negative number is refused (logged).
    void DamageTheSpirit(float damage);
    // The spirit's end: the timers run again and the reward popup opens.
    void SpiritDefeated();
    // Takes the spirit away without reward.
    void RemoveSpirit();

    // The formula's parts.
    float GetHealthAmount(const EvilSpiritProgressionData& progression);
    float GetMaxHealth(bool isBoss, float startHealth);
    float GetHitsAmount(const EvilSpiritProgressionData& progression) const;
    int GetProgressionDamageAmount(const EvilSpiritProgressionData& progression) const;
    float GetSpiritGrow() const;
    float GetStartHealth() const;
    // The current tap damage: multiplier × (base + amount).
    float GetDamage() const;
    static std::int64_t ConvertTickInSeconds(std::int64_t ticks) { return ticks / 10'000'000; }
    // The merges needed for the spirit with the index.
    int GetMergesForSpawn(int spiritIndex) const;
    int MergesNeeded() const { return mergesNeeded_; }

    // Rewards.
    GameResources GetRewardLootGood(bool& isRareLoot);
    bool CanGetRareLootReward(std::int64_t lastTimestamp) const;
    EEvilSpiritLootMode GetLootMode() const;
    // Appends the ids of the record the catalogue holds; true when any was appended.
    bool TryAddCustomLoot(std::vector<std::string>& loot, const EvilSpiritCustomLoot& customLoot) const;
    // Offers the reward not taken yet, if any.
    void OfferPendingReward();

    // Handlers.
    void OnUnitMerged();
    void OnBoostChanged(const BoostChangedSignal& signal);
    void EvilSpiritButtonTaped(engine::Vec2 position);
    void EvilSpiritPopupGoodsTaken(bool isAdsGoods, bool isHasRareLoot);

    // IEvilSpiritEvents.
    engine::Event<bool>& SpiritSpawned() override { return spiritSpawnedForButton_; }
    engine::Event<>& SpiritDestroyed() override { return OnSpiritDestroyed; }
    engine::Event<float, float>& SpiritHealthChanged() override { return OnSpiritHealthChanged; }
    EvilSpiritLook CurrentSpiritLook() const override;

    // The last spirit's asset this run, or none.
    const EvilSpiritResource* LastSpiritResource() const { return lastResource_; }
    // The damage from boosters.
    int DamageAmount() const { return damageAmount_; }
    float DamageMultiplier() const { return damageMultiplier_; }
    // The analytics record of the spirit up: start health and tap damage at its spawn.
    float AnalyticsHealth() const { return analyticsHealth_; }
    float AnalyticsDamage() const { return analyticsDamage_; }

    engine::Event<> OnDataChanged;
    engine::Event<const EvilSpiritResource&, bool> OnSpiritSpawned;
    engine::Event<float, float> OnSpiritHealthChanged;
    engine::Event<> OnSpiritDestroyed;

protected:
    void OnDestroy() override;

private:
    // Refuses, with a warning, a saved pending reward that no spirit gives.
    void CheckPendingReward();
    void Init();
    void StopSpawnTimers(bool stopped);
    void SpawnDamageText(float damage, engine::Vec2 position);
    void ShowReward();
    EvilSpiritSettings CheckedSettings(const EvilSpiritSettings& settings) const;
    std::int64_t RemoteLong(std::string_view key, std::int64_t fallback) const;

    engine::SignalBus* bus_ = nullptr;
    EvilSpiritSettings settings_;
    const EvilSpiritDatabase* database_ = nullptr;
    const EvilSpiritResources* resources_ = nullptr;
    EvilSpiritDatabase noTable_;
    EvilSpiritResources noAssets_;
    engine::IRandom* random_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::Handle<SpawnService> spawn_;
    engine::Handle<SpawnButton> button_;
    engine::Handle<EvilSpiritPopup> popup_;
    BoosterService* boosters_ = nullptr;
    GameResourceService* goods_ = nullptr;
    engine::Handle<RootController> root_;
    engine::Handle<IncomeViewService> incomeViews_;
    ISpiritConditions* conditions_ = nullptr;
    ISpiritLoot* loot_ = nullptr;
    const IRemoteValues* remote_ = nullptr;

    EvilSpiritData data_;
    std::int64_t startMoment_ = 0;
    int mergesNeeded_ = 0;
    std::int64_t safeTimeSeconds_ = 0;
    const EvilSpiritResource* lastResource_ = nullptr;
    int damageAmount_ = 0;
    float damageMultiplier_ = 1.0f;
    float analyticsHealth_ = 0.0f;
    float analyticsDamage_ = 0.0f;
    engine::Event<bool> spiritSpawnedForButton_;
    engine::ConnectionGroup connections_;
    engine::ConnectionGroup initConnections_;
};

}  // namespace game
