/*
 * Runs the life of the evil spirit on the spawn button. Counted merges fill a counter in
 * OnUnitMerged until SpawnRandomSpirit picks a type and SpawnSpirit sets it up; taps then go
 * through DamageTheSpirit until SpiritDefeated builds a reward. The lasting state sits in data_,
 * and OnDataChanged, registered as a save trigger, follows its changes. Construct must run first,
 * then Load, which repairs the saved section and ends in Init, where the input handlers are
 * connected and a saved spirit is shown again. The spawn timers stand still while a spirit is up.
 */
#include "loot/spirits/EvilSpiritService.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/remote/RemoteConfigConst.h"
#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterService.h"
#include "economy/goods/GameResourceService.h"
#include "economy/goods/LootResource.h"
#include "data/remote/IRemoteValues.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "field/rooms/GridRoomController.h"
#include "field/floating/IncomeViewService.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/math/Rounding.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "field/signals/UnitSignals.h"
#include "foundation/sound/SoundSource.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritRewards.h"
#include "loot/spirits/SpiritNumberText.h"
#include "loot/spirits/ISpiritConditions.h"
#include "loot/spirits/ISpiritLoot.h"
#include "loot/spirits/SpiritDefeatedSignal.h"
#include "shell/save/SaveDataService.h"

namespace game {

namespace {

// These stand in when there is no remote values object at all; see RemoteLong. The safe time is in
// seconds.
constexpr std::int64_t kDefaultMergesForSpawn = 20;
constexpr std::int64_t kDefaultSafeTime = 10;
constexpr std::int64_t kDefaultLootMode = 1;

// Zero passes; NaN, the infinities and negative numbers do not. Callers that divide by the value
// must test for above 0 themselves.
bool Usable(float value) { return std::isfinite(value) && value >= 0.0f; }

// Gives eight digits in the order red, green, blue, alpha. Each part is clamped before scaling, so
// it fits two digits: {1, 0, 0, 1} becomes FF0000FF, and 0.5 becomes 127.5, rounded to 128, which
// is 80.
std::string HexColor(engine::Color color) {
    auto byte = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return buffer;
}

}  // namespace

EvilSpiritService::EvilSpiritService() : engine::Object("EvilSpiritService") {}

EvilSpiritService::~EvilSpiritService() = default;

void EvilSpiritService::Construct(engine::SignalBus& signalBus, const EvilSpiritSettings* evilSpiritSettings,
                                  const EvilSpiritDatabase* evilSpiritDatabase, const EvilSpiritResources* resources,
                                  engine::IRandom& random, const engine::IClock& clock, SpawnService* spawnService,
                                  SpawnButton* spawnButton, EvilSpiritPopup* evilSpiritPopup,
                                  BoosterService* boosterService, GameResourceService* gameResourceService,
                                  RootController* rootController, IncomeViewService* incomeViewService,
                                  ISpiritConditions* conditions, ISpiritLoot* lootService,
                                  const IRemoteValues* remoteValues, SaveDataService* saveDataService) {
    bus_ = &signalBus;
    settings_ = CheckedSettings(evilSpiritSettings != nullptr ? *evilSpiritSettings : EvilSpiritSettings{});
    // The empty members take the place of a missing table or missing assets, so database_ and
    // resources_ are not null after this and are used without checks elsewhere.
    database_ = evilSpiritDatabase != nullptr ? evilSpiritDatabase : &noTable_;
    resources_ = resources != nullptr ? resources : &noAssets_;
    random_ = &random;
    clock_ = &clock;
    // Objects held by handle are looked up with Get() at each use and may be gone by then. The
    // ones kept as plain pointers have to outlive this service.
    if (spawnService != nullptr) spawn_ = spawnService->GetHandle<SpawnService>();
    if (spawnButton != nullptr) button_ = spawnButton->GetHandle<SpawnButton>();
    if (evilSpiritPopup != nullptr) popup_ = evilSpiritPopup->GetHandle<EvilSpiritPopup>();
    boosters_ = boosterService;
    goods_ = gameResourceService;
    if (rootController != nullptr) root_ = rootController->GetHandle<RootController>();
    if (incomeViewService != nullptr) incomeViews_ = incomeViewService->GetHandle<IncomeViewService>();
    conditions_ = conditions;
    loot_ = lootService;
    remote_ = remoteValues;
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::EvilSpiritService, *this);
        saveDataService->AddSaveTrigger(OnDataChanged);
        // connections_ holds what is subscribed once and lasts until OnDestroy, whereas
        // initConnections_ is rebuilt by each Init.
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { OfferPendingReward(); });
    }
    // The button hears of a spirit with its boss mark.
    connections_ += OnSpiritSpawned.Subscribe(
        [this](const EvilSpiritResource&, bool isBoss) { spiritSpawnedForButton_.Invoke(isBoss); });
}

// Works on a copy and checks the six floats of the health and damage formula; the other settings
// pass through unchanged. A refused value falls back to its default on its own, without touching
// the rest.
EvilSpiritSettings EvilSpiritService::CheckedSettings(const EvilSpiritSettings& settings) const {
    EvilSpiritSettings checked = settings;
    const EvilSpiritSettings defaults;
    auto check = [](float& value, float fallback, const char* name, bool positive) {
        // The finite test also stops infinity, which would pass the comparisons. With positive
        // set, 0 is refused too; damageBase and healthBase may be 0.
        if (std::isfinite(value) && (positive ? value > 0.0f : value >= 0.0f)) return;
        engine::log::Warning("The evil spirit setting " + std::string(name) + " " + SpiritNumberText(value) +
                             " is refused; it becomes " + SpiritNumberText(fallback));
        value = fallback;
    };
    check(checked.growBase, defaults.growBase, "growBase", true);
    check(checked.step, defaults.step, "step", true);
    check(checked.secondGrow, defaults.secondGrow, "secondGrow", true);
    check(checked.damageBase, defaults.damageBase, "damageBase", false);
    check(checked.damageGrow, defaults.damageGrow, "damageGrow", true);
    check(checked.healthBase, defaults.healthBase, "healthBase", false);
    return checked;
}

// ---------------------------------------------------------------- load

void EvilSpiritService::Load(std::optional<EvilSpiritData> section) {
    // A new game has no section and starts from default data, which then goes through the same
    // checks as a saved one.
    data_ = section.value_or(EvilSpiritData{});
    EvilSpiritProgressionData& progression = data_.progressionData;
    // This has to be tested apart from the lower bound further down: a comparison with NaN is
    // false, so NaN would slip past it.
    if (!std::isfinite(progression.lastHealth)) {
        engine::log::Warning("The saved evil spirit start health " + SpiritNumberText(progression.lastHealth) + " is refused");
        progression.lastHealth = settings_.healthBase;
    }
    // Index 0 stands for "no spirit has come yet" and selects the first spirit's own merge count,
    // so it is the natural restart value.
    if (progression.spiritIndex < 0) {
        engine::log::Warning("The saved evil spirit index " + std::to_string(progression.spiritIndex) +
                             " is refused; it becomes 0");
        progression.spiritIndex = 0;
    }
    if (data_.currentNumbersOfMerges < 0) data_.currentNumbersOfMerges = 0;
    // A start health below the base, for example 0 in fresh data, is raised to the base without a
    // warning.
    if (progression.lastHealth < settings_.healthBase) progression.lastHealth = settings_.healthBase;

    // A saved spirit survives only if its type is still in the table and still has assets.
    bool keep = !data_.spiritTypeId.empty() && database_->GetByTypeId(data_.spiritTypeId) != nullptr &&
                resources_->Find(data_.spiritTypeId) != nullptr;
    // The maximum must be above 0 because Init divides by it. A current health of 0 is accepted;
    // the next tap then defeats the spirit.
    if (keep && !(Usable(data_.maxHealth) && data_.maxHealth > 0.0f && Usable(data_.spiritHealth))) {
        engine::json::ReportRepair(engine::log::Level::Warning, "The saved evil spirit health " +
                                                                    SpiritNumberText(data_.spiritHealth) + " of " +
                                                                    SpiritNumberText(data_.maxHealth) +
                                                                    " is refused; the spirit is dropped");
        keep = false;
    }
    if (keep) {
        // Keeps the health share sent to listeners at 1 or below.
        data_.spiritHealth = std::min(data_.spiritHealth, data_.maxHealth);
    } else {
        // Reported only if a spirit was really up. The progression is left alone, so the next
        // spirit carries on from the same strength.
        if (data_.spiritIsSpawned && !data_.spiritTypeId.empty()) {
            engine::json::ReportRepair(engine::log::Level::Warning, "The saved evil spirit type \"" +
                                                                        data_.spiritTypeId +
                                                                        "\" is dropped without reward");
        }
        data_.isBoss = false;
        data_.spiritIsSpawned = false;
        data_.spiritTypeId.clear();
    }
    // Must come before the end of loading, when OfferPendingReward acts on whatever reward is left
    // here.
    CheckPendingReward();
    Init();
}

// Tests a saved reward against the most that a defeat could give and discards it whole if it does
// not fit; nothing is trimmed to size.
void EvilSpiritService::CheckPendingReward() {
    if (!data_.pendingReward.isPending) return;
    EvilSpiritRewards::EvilSpiritRewardLimits limits;
    if (const RootController* root = root_.Get(); root != nullptr && root->GetWorldController() != nullptr) {
        // The highest level of any room bounds the levels in the reward. Without a world the limit
        // keeps its initial value.
        for (const GridRoomController* room : root->GetWorldController()->RoomControllers()) {
            limits.topLevel = std::max(limits.topLevel, room->MaxLevel());
        }
    }
    // The random loot of a defeat, doubled in the double loot mode, and the
    // first spirit's fixed loot.
    constexpr std::size_t kMostRandomLoot = 2;
    // With one fixed loot id in the settings, for example, up to 2 + 1 = 3 items are accepted.
    limits.mostFreeLoot = kMostRandomLoot + settings_.firstMosterRewardLoot.customLootIds.size();
    limits.mostAdLoot = kMostRandomLoot + settings_.firstMosterAdLoot.customLootIds.size();
    // Without a loot service no id counts as known.
    limits.knownLoot = [this](const std::string& id) { return loot_ != nullptr && loot_->IsLootInCatalogue(id); };
    const std::string problem = EvilSpiritRewards::Problem(data_.pendingReward, limits);
    if (problem.empty()) return;
    engine::json::ReportRepair(engine::log::Level::Warning,
                               "The saved evilSpiritData.pendingReward is refused: " + problem);
    data_.pendingReward = EvilSpiritPendingReward{};
}

// Brings the running state in line with data_. The safe time is read once here, so a later remote
// change waits for the next Init; the merge count is read again at each spawn.
void EvilSpiritService::Init() {
    mergesNeeded_ = GetMergesForSpawn(data_.progressionData.spiritIndex);
    safeTimeSeconds_ = RemoteLong(RemoteConfigConst::Key::EvilSpiritSafeTime, kDefaultSafeTime);

    // Without this a second Load would connect the handlers twice, and one tap would deal its
    // damage twice.
    initConnections_.DisconnectAll();
    if (SpawnButton* button = button_.Get()) {
        initConnections_ +=
            button->OnEvilSpiritTaped.Subscribe([this](engine::Vec2 position) { EvilSpiritButtonTaped(position); });
    }
    if (EvilSpiritPopup* popup = popup_.Get()) {
        initConnections_ += popup->OnGoodsTaken.Subscribe(
            [this](bool isAd, bool isRare) { EvilSpiritPopupGoodsTaken(isAd, isRare); });
    }
    initConnections_ += bus_->Subscribe<MergedSignal>([this](const MergedSignal&) { OnUnitMerged(); });
    initConnections_ +=
        bus_->Subscribe<BoostChangedSignal>([this](const BoostChangedSignal& signal) { OnBoostChanged(signal); });

    // The safe time runs from this moment, not from the last spirit.
    startMoment_ = clock_->UtcNowTicks();
    // Listeners are first put back to "no spirit"; a saved one is announced after that.
    OnSpiritDestroyed.Invoke();
    if (!data_.spiritIsSpawned) return;
    const EvilSpiritResource* asset = resources_->Find(data_.spiritTypeId);
    if (asset == nullptr) {
        RemoveSpirit();
        return;
    }
    // Taps, sounds and the look all read this pointer, and the next random pick uses it to avoid
    // the same type.
    lastResource_ = asset;
    StopSpawnTimers(true);
    OnSpiritSpawned.Invoke(*asset, data_.isBoss);
    OnSpiritHealthChanged.Invoke(data_.spiritHealth / data_.maxHealth, data_.maxHealth);
}

// The fallback covers a missing remote object only. Whatever GetLongValue returns for the key is
// taken as it is.
std::int64_t EvilSpiritService::RemoteLong(std::string_view key, std::int64_t fallback) const {
    return remote_ != nullptr ? remote_->GetLongValue(key) : fallback;
}

// The first spirit has its own count from the settings; later ones use the remote count. A count
// of 0 or less brings a spirit at the next counted merge.
int EvilSpiritService::GetMergesForSpawn(int spiritIndex) const {
    if (spiritIndex == 0) return settings_.numbersOfMergesForFirstSpawn;
    return static_cast<int>(RemoteLong(RemoteConfigConst::Key::EvilSpiritMergesForSpawn, kDefaultMergesForSpawn));
}

// ---------------------------------------------------------------- spawning

void EvilSpiritService::OnUnitMerged() {
    // Merges made while a spirit is up, during a tutorial, within the safe time or before the
    // upgrade table is open are dropped, not counted later. Without a conditions object the
    // tutorial and table checks are skipped.
    if (data_.spiritIsSpawned) return;
    if (conditions_ != nullptr && conditions_->SomeTutorialIsLaunched()) return;
    // Whole seconds are compared: with a safe time of 10, 95,000,000 ticks give 9 and the merge is
    // ignored, while 100,000,000 give 10 and it counts.
    if (ConvertTickInSeconds(clock_->UtcNowTicks() - startMoment_) < safeTimeSeconds_) return;
    if (conditions_ != nullptr && !conditions_->IsUpgradeTableOpened()) return;

    // A shortcut while the altar tutorial is open and its order doll is there. With 20 merges
    // needed and a setting of 5 the mark is 15: a counter of 3 jumps to 15, this merge makes it
    // 16, and four more bring the spirit. The counter is never moved back.
    const int secondSpiritMark = mergesNeeded_ - settings_.numberOfMergesForSecondSpirit;
    if (conditions_ != nullptr && !conditions_->IsAltarTutorialCompleted() &&
        data_.currentNumbersOfMerges < secondSpiritMark && conditions_->HasAltarOrderDoll()) {
        data_.currentNumbersOfMerges = secondSpiritMark;
    }
    // SpawnSpirit resets the counter. If no spirit can come, it stays past the mark and the next
    // counted merge tries again.
    ++data_.currentNumbersOfMerges;
    // "At least": a counter that went past the mark still calls a spirit.
    if (data_.currentNumbersOfMerges >= mergesNeeded_) SpawnRandomSpirit();
    OnDataChanged.Invoke();
}

// A table with one row gives that row whatever the player's level and even twice running. With
// more rows the last type and those above the player's unlocked level are left out.
void EvilSpiritService::SpawnRandomSpirit() {
    const std::vector<EvilSpiritVo>& rows = database_->GetData();
    if (rows.empty()) return;
    const EvilSpiritVo* chosen = nullptr;
    if (rows.size() == 1) {
        chosen = &rows.front();
    } else {
        // The last type is remembered for this run only, so after a restart without a saved spirit
        // no type is excluded.
        const std::string last = lastResource_ != nullptr ? lastResource_->typeId : std::string();
        const WorldController* world = root_.Get() != nullptr ? root_.Get()->GetWorldController() : nullptr;
        // Without a world the level is 0, which leaves only rows with a minimum of 0 or less.
        const int maxLevel = world != nullptr ? world->GetMaxUnitUnlockedLevel() : 0;
        std::vector<const EvilSpiritVo*> candidates;
        for (const EvilSpiritVo& row : rows) {
            if (!last.empty() && row.typeId == last) continue;
            if (row.minUnitLevel > maxLevel) continue;
            candidates.push_back(&row);
        }
        if (candidates.empty()) return;
        // The index relies on the integer Range leaving out its upper bound.
        chosen = candidates[static_cast<std::size_t>(random_->Range(0, static_cast<int>(candidates.size())))];
    }
    bool isBoss = false;
    // The chance is a percentage: at 25 about one spirit in four is a boss, at 100 every one.
    // Types without a boss version make no draw.
    if (chosen->isBossVersionEnabled) isBoss = random_->Range(0.0f, 100.0f) <= chosen->bossChance;
    SpawnSpirit(chosen->typeId, isBoss);
}

void EvilSpiritService::SpawnSpirit(const std::string& typeId, bool isBoss) {
    // The old spirit goes before the new type is checked, so a failed spawn leaves none up.
    if (data_.spiritIsSpawned) RemoveSpirit();
    const EvilSpiritResource* asset = resources_->Find(typeId);
    if (asset == nullptr) {
        engine::log::Warning("The evil spirit type \"" + typeId + "\" has no pictures and sounds; no spirit comes");
        return;
    }
    // Computed from the progression before it moves on below; the order matters because both its
    // index and last health change there.
    const float start = GetHealthAmount(data_.progressionData);
    // Snapshots for the defeat report. They hold the start health without a boss's extra and the
    // tap damage at this moment.
    analyticsHealth_ = start;
    analyticsDamage_ = GetDamage();
    // Written as "not above 0" so that NaN is caught too. Returning here leaves the progression
    // and the merge counter as they were.
    if (!(start > 0.0f) || !std::isfinite(start)) {
        engine::log::Warning("The evil spirit start health " + SpiritNumberText(start) + " is not above 0; no spirit comes");
        return;
    }
    data_.maxHealth = GetMaxHealth(isBoss, start);
    data_.spiritTypeId = typeId;
    data_.isBoss = isBoss;
    data_.spiritIsSpawned = true;
    data_.spiritHealth = data_.maxHealth;
    data_.currentNumbersOfMerges = 0;
    lastResource_ = asset;
    StopSpawnTimers(true);

    // The plain start health is stored, not maxHealth, so a boss's extra does not enter the
    // progression.
    data_.progressionData.lastHealth = start;
    // From here on the index is the number of the spirit that is up: 1 for the first. The reward
    // code depends on this.
    ++data_.progressionData.spiritIndex;
    mergesNeeded_ = GetMergesForSpawn(data_.progressionData.spiritIndex);

    engine::log::Info("The evil spirit \"" + typeId + "\"" + (isBoss ? " (a boss)" : "") + " came with health " +
                      SpiritNumberText(data_.maxHealth));
    // Raised after all fields are set, so a listener that asks for CurrentSpiritLook gets the new
    // spirit.
    OnSpiritSpawned.Invoke(*asset, isBoss);
    OnSpiritHealthChanged.Invoke(1.0f, data_.maxHealth);
    OnDataChanged.Invoke();
}

// ---------------------------------------------------------------- damage

void EvilSpiritService::OnBoostChanged(const BoostChangedSignal& signal) {
    // The total is worked out anew from all boosters of the type rather than adjusted by the
    // change, so a repeated signal does no harm.
    const Booster* booster = signal.Booster();
    if (booster == nullptr || boosters_ == nullptr) return;
    if (booster->Type() == EBoosterType::EvilSpiritDamage) {
        const float sum = boosters_->SumBoosterValues(EBoosterType::EvilSpiritDamage, 0.0f, SumFunctions::Sum());
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. A sum that is not finite
        // counts as no bonus.
        damageAmount_ = std::isfinite(sum) ? RoundHalfEvenToInt(sum) : 0;
    } else if (booster->Type() == EBoosterType::EvilSpiritDamageMultiplier) {
        const float product =
            boosters_->SumBoosterValues(EBoosterType::EvilSpiritDamageMultiplier, 1.0f, SumFunctions::Multiply());
        // Unlike the sum, a refused product leaves the previous multiplier in force.
        if (Usable(product)) {
            damageMultiplier_ = product;
        } else {
            engine::log::Warning("The evil spirit damage multiplier " + SpiritNumberText(product) + " is refused");
        }
    }
}

void EvilSpiritService::EvilSpiritButtonTaped(engine::Vec2 position) {
    if (!data_.spiritIsSpawned) return;
    // Damage, boss mark and asset are read before the hit, because a deadly hit runs the whole
    // defeat inside DamageTheSpirit and clears the boss mark.
    const float damage = GetDamage();
    const bool isBoss = data_.isBoss;
    const EvilSpiritResource* asset = lastResource_;
    DamageTheSpirit(damage);
    if (asset != nullptr) {
        if (SoundSource* tap = asset->GetEvilSpiritTapSound(isBoss)) tap->Play(this);
    }
    // Shows the full tap damage, even when less health was left.
    SpawnDamageText(damage, position);
}

void EvilSpiritService::DamageTheSpirit(float damage) {
    // A negative value would heal the spirit, and NaN would come out of the std::max below as 0
    // and defeat it at once.
    if (!Usable(damage)) {
        engine::log::Warning("The evil spirit damage " + SpiritNumberText(damage) + " is refused");
        return;
    }
    if (!data_.spiritIsSpawned) return;
    // Stops at 0: health 12 and damage 50 leave 0, not -38.
    data_.spiritHealth = std::max(0.0f, data_.spiritHealth - damage);
    const float share = data_.maxHealth > 0.0f ? data_.spiritHealth / data_.maxHealth : 0.0f;
    // Listeners see the bar reach 0 before they hear that the spirit is gone.
    OnSpiritHealthChanged.Invoke(share, data_.maxHealth);
    if (data_.spiritHealth <= 0.0f) SpiritDefeated();
    OnDataChanged.Invoke();
}

void EvilSpiritService::SpawnDamageText(float damage, engine::Vec2 position) {
    IncomeViewService* views = incomeViews_.Get();
    if (views == nullptr) return;
    IncomeViewSpawnParams params;
    // The colour tag is left open, so it runs to the end of the text.
    params.text = "<color=#" + HexColor(damageViewColor) + ">" + SpiritNumberText(damage);
    params.type = EIncomeViewType::EvilSpiritDamage;
    params.position = position;
    params.fontMaterial = damageViewMaterial;
    params.spawnModeType = EIncomeViewSpawnModeType::OverBottom;
    views->SpawnIncomeView(params);
}

// ---------------------------------------------------------------- defeat

void EvilSpiritService::RemoveSpirit() {
    // The state is cleared before the events go out, so listeners already find no spirit.
    // lastResource_ stays, which lets the defeat play its sound and the next pick skip this type.
    data_.spiritIsSpawned = false;
    data_.isBoss = false;
    data_.spiritTypeId.clear();
    StopSpawnTimers(false);
    OnSpiritDestroyed.Invoke();
    OnDataChanged.Invoke();
}

void EvilSpiritService::SpiritDefeated() {
    // Read before RemoveSpirit clears it; the sound and the reward both need the boss mark.
    const bool isBoss = data_.isBoss;
    const EvilSpiritResource* asset = lastResource_;
    engine::log::Info("The evil spirit \"" + data_.spiritTypeId + "\" was defeated");
    RemoveSpirit();
    if (asset != nullptr) {
        if (SoundSource* destroy = asset->GetEvilSpiritDestroySound(isBoss)) destroy->Play(this);
    }

    bool isRare = false;
    EvilSpiritRewardInput input;
    input.isBoss = isBoss;
    const SpawnService* spawn = spawn_.Get();
    input.spawnLevel = spawn != nullptr ? spawn->GetSpawnLevel(nullptr, true) : 0;
    // The call runs once, before the first pass of the loop, and sets isRare; that is why the flag
    // is copied only afterwards.
    for (const GameResource& good : GetRewardLootGood(isRare)) {
        if (const auto* loot = dynamic_cast<const LootResource*>(good.get())) input.randomLoot.push_back(loot->Id);
    }
    input.isRareLoot = isRare;
    input.hasPurchase = conditions_ != nullptr && conditions_->InAppBoughtCount() > 0;
    // The first spirit gets fixed loot instead of random loot, which GetRewardLootGood withholds
    // for index 1.
    if (data_.progressionData.spiritIndex == 1) {
        TryAddCustomLoot(input.firstFreeLoot, settings_.firstMosterRewardLoot);
        TryAddCustomLoot(input.firstAdLoot, settings_.firstMosterAdLoot);
    }
    // Stored and announced for saving before the popup opens, so a game closed with the popup up
    // can offer the reward at the next start.
    data_.pendingReward = EvilSpiritRewards::Build(input);
    OnDataChanged.Invoke();
    ShowReward();

    const float health = analyticsHealth_;
    const float damage = analyticsDamage_;
    // An estimate from the values at the spawn, not a count of real taps: health 100 and damage 30
    // give 3.33, rounded up to 4. Damage 0 gives 0 and avoids the division.
    const long long taps = damage > 0.0f ? static_cast<long long>(std::ceil(health / damage)) : 0;
    bus_->Fire<AnalyticsSignal>(SpiritDefeatedSignal(std::to_string(taps), SpiritNumberText(damage)));
}

GameResources EvilSpiritService::GetRewardLootGood(bool& isRareLoot) {
    isRareLoot = false;
    GameResources goods;
    const int index = data_.progressionData.spiritIndex;
    const int frequency = settings_.lootDropFrequency;
    // With a frequency of 3 loot comes at spirits 3, 6, 9 and so on. The test for 0 or less must
    // stand before the remainder, which would otherwise divide by zero.
    if (index == 1 || frequency <= 0 || index % frequency != 0 || loot_ == nullptr) return goods;
    // Only reads the time of the last rare drop; it is not moved forward here.
    isRareLoot = CanGetRareLootReward(data_.lastRareLootDropTimestamp);
    const int count = GetLootMode() == EEvilSpiritLootMode::DOUBLE ? 2 : 1;
    for (const std::string& id : loot_->GenerateRandomLoot(isRareLoot ? ELootType::Rare : ELootType::Ordinary, count)) {
        goods.push_back(std::make_shared<LootResource>(id, 1));
    }
    // A reward without loot must not be marked as rare.
    if (goods.empty()) isRareLoot = false;
    return goods;
}

bool EvilSpiritService::CanGetRareLootReward(std::int64_t lastTimestamp) const {
    // A stamp of 0 or less means there has been no rare drop to wait for.
    if (lastTimestamp <= 0) return true;
    // Both sides are in ticks of 10,000,000 to the second, so a delay of one hour is
    // 36,000,000,000. Exactly the delay is enough.
    return clock_->UtcNowTicks() - lastTimestamp >= settings_.rareLootDelayTime.Value();
}

EEvilSpiritLootMode EvilSpiritService::GetLootMode() const {
    // Only the value 2 doubles the loot; any other number, known or not, is the normal mode.
    return RemoteLong(RemoteConfigConst::Key::EVIL_SPIRIT_LOOT_MODE, kDefaultLootMode) == 2 ? EEvilSpiritLootMode::DOUBLE
                                                                                        : EEvilSpiritLootMode::NORMAL;
}

// ---------------------------------------------------------------- button

EvilSpiritLook EvilSpiritService::CurrentSpiritLook() const {
    // Stays at its defaults when no spirit is up. The fire picture is shared, while the other
    // parts depend on the boss mark.
    EvilSpiritLook look;
    if (!data_.spiritIsSpawned || lastResource_ == nullptr) return look;
    look.sprite = lastResource_->GetEvilSpiritSprite(data_.isBoss);
    look.fire = lastResource_->fireSprite;
    look.tapParticles = lastResource_->GetEvilSpiritTapParticles(data_.isBoss);
    look.dissolve = lastResource_->GetEvilSpiritDissolveMaterial(data_.isBoss);
    return look;
}

// Does nothing when the spawn service is missing or already gone.
void EvilSpiritService::StopSpawnTimers(bool stopped) {
    if (SpawnService* spawn = spawn_.Get()) spawn->SetTimerStopped(stopped);
}

void EvilSpiritService::OnDestroy() {
    // The subscribed lambdas hold this object's pointer, so both groups must be cut before it goes
    // away.
    initConnections_.DisconnectAll();
    connections_.DisconnectAll();
}

}  // namespace game
