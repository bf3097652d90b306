#pragma once

#include "economy/level/IMergeExperienceSkill.h"
#include "economy/links/IMetaGameService.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "field/income/IGodSkills.h"
#include "foundation/geometry/Int2.h"
#include "gods/MetaGameData.h"
#include "gods/SkillViewData.h"
#include "shell/save/ISavedSection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BoostChangedSignal;
class BottomBarController;
class BoosterService;
class GameResourceService;
class GridCellService;
class IGodGrid;
class IRemoteValues;
class LevelsUnitLevelUpDatabase;
class MetaCharacterDatabase;
class MetaCharacterLevelDatabase;
class MetaSkillDatabase;
struct MetaSkillVo;
class SaveDataService;

// The gods: which exist (one per row of the table "Meta"), which are opened,
// their levels, unspent skill points, skills and new-content marks, and the
// current god whose skills are in use. Levels give skill points and pay
// milestone rewards; points buy skill levels, which act on the blessed cells,
// the grid, the boosters and the values other parts fold over all gods.
// Kept in the main save's section "metaGameData".
class MetaGameService : public engine::Object,
                        public ISavedSection<MetaGameData>,
                        public IMetaGameService,
                        public IGodSkills,
                        public IMergeExperienceSkill,
                        public IUnitSaleSkill {
public:
    MetaGameService();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the collaborators, registers the section and listens to booster
    // changes and to the end of loading.
    void Construct(engine::SignalBus& signalBus, BoosterService& boosterService, const MetaSkillDatabase& skills,
                   const MetaCharacterDatabase& characters, GridCellService& gridCellService,
                   const MetaCharacterLevelDatabase* characterLevels, GameResourceService* gameResourceService,
                   SaveDataService* saveDataService, IGodGrid* grid, const IRemoteValues* remoteValues,
                   const LevelsUnitLevelUpDatabase* levelsUnitLevelUp, BottomBarController* bottomBar = nullptr);

    // Takes the saved gods (none for a new game) and reconciles them with the
    // god and skill tables; god 0 becomes current.
    void Load(std::optional<MetaGameData> section) override;
    const MetaGameData& GetSectionData() const override { return data_; }
    const MetaGameData& Data() const { return data_; }
    // The end of loading: keeps the grid, redraws the blessed cells, resets
    // the skills a god may not have and pays the level milestones.
    void OnLoadComplete();

    // --- Gods ---
    int CharacterCount() const { return static_cast<int>(data_.characters.size()); }
    const MetaCharacterData* CurrentCharacter() const;
    std::string CurrentCharacterId() const;
    int CurrentIndex() const { return data_.currentIndex; }
    // The god with the id; null (logged) when unknown.
    const MetaCharacterData* GetCharacter(std::string_view id) const;
    const MetaCharacterData* GetCharacterByIndex(int index) const;
    bool TryGetCharacterIdByIndex(int index, std::string& id) const;
    bool TryGetCharacterIndexById(std::string_view id, int& index) const;
    bool CharacterIsOpened(int index) const;
    bool IsCharacterIndication(int index) const;
    bool IsMetaIndication() const;
    int GetCharacterLevel(std::string_view id) const;
    bool IsMaxCharacterLevel(int level) const;
    int MaxCharacterLevel() const;
    bool IsLastCharacter(std::string_view id) const;
    // Whether a skill point may be offered for an ad: the remote switch
    // "skill_points_rv" is 1 and the current god has watched fewer ads than
    // the skill table's total level cost minus kSkillPointsFor100thLevel.
    bool CanShowRewardAdsFromMetaAltarSkillPoints() const;

    // --- Skill points ---
    bool TryAddSkillPoints(int amount, MetaCharacterData* character);
    bool TrySubtractSkillPoints(int amount, MetaCharacterData* character);
    bool CanSubtractSkillPoints(int amount, const MetaCharacterData* character) const;
    // IMetaGameService: by index; adding needs an opened god.
    bool CanSubtractSkillPoints(int number, int characterIndex) const override;
    bool TryAddSkillPoints(int number, int characterIndex) override;
    bool TrySubtractSkillPoints(int number, int characterIndex) override;
    // Adds points to the current god (the skill-point ad adds 1).
    void AddSkillPointForCurrentCharacter(int quantity = 1);
    // Counts a skill-point ad watched for the current god and keeps the
    // moment (UTC ticks) from which its next one is allowed.
    void CountSkillPointAd(std::int64_t unlockRewardAdsMoment);
    // Sets the god's points; a negative count is refused (logged).
    MetaGameService& SetSkillPointForCharacter(int index, int quantity);

    // --- Levels and opening ---
    void SetLevelForCharacter(int characterIndex, int level) override;
    void AddLevelForCharacter(int characterIndex, int count) override;
    void OpenCharacter(int characterIndex) override;
    float AdditionalCharacterLevelsPercents() const override { return additionalCharacterLevelsPercents_; }
    // Pays the level milestones the god has reached and not yet been paid for.
    void TryGetUnitLevelUp(MetaCharacterData& character);

    // --- Current god and marks ---
    void SetCurrentCharacter(int index);
    void SetCharacterIndication(std::string_view id, bool isIndication, bool isForce);
    void SetCharacterIndication(int index, bool isIndication, bool isForce);
    // The book button's mark shows whether some god carries the mark.
    void ShowBookIndicator();
    // Whether the god window is open: the current god's mark then stays off.
    void SetWindowActive(bool active) { windowActive_ = active; }

    // --- Skills ---
    int GetCharacterSkillLevel(std::string_view id, EMetaSkillType type, bool withExtra) const;
    int GetCurrentSkillLevel(EMetaSkillType type, bool withExtra) const;
    bool IsSkillExtraLevelBought(EMetaSkillType type, std::string_view id) const;
    bool IsCharacterSkillExist(std::string_view id, EMetaSkillType type) const;
    bool IsDestructionAvailable() const;
    // IGodSkills: folds the bonus of every god's entry of the type into startValue.
    float GetSkillValue(EMetaSkillType type, float startValue, const SumFunctions::Function& fold) const override;
    engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) override;
    // IMergeExperienceSkill.
    double GetMergeExperienceSkillValue() const override;
    // IUnitSaleSkill: the doll shop's price factor, every god's UnitSale bonus multiplied.
    double UnitPriceMultiplier() const override;
    // baseCrystalPrice + floor(crystalPriceGrowth * (level + 1)); 0 without a row.
    int GetSkillCrytalPrice(EMetaSkillType type, int level) const;
    std::vector<SkillViewData> GetCurrentSkills(int index);
    std::optional<SkillViewData> GetSkillViewData(const MetaSkillVo& row, std::string_view id);
    std::optional<SkillViewData> GetSkillViewData(EMetaSkillType type, std::string_view id);
    int PointsSpentQuantityForCurrentGod() const;
    // True when an Influence level could bless a cell now; buyers of a level
    // for crystals ask it before charging.
    bool CanBlessNewCell() const;

    // The skills list's upgrade: pays `price` points of the current god and
    // raises the skill. False, charging nothing, when the points are short,
    // the skill is at its top, or Influence finds no free cell.
    bool TryUpgradeSkill(EMetaSkillType type, int price);
    // Raises the current god's skill (the points, if any, are paid); false
    // when Influence finds no free cell.
    bool UpgradeSkill(EMetaSkillType type, int price);
    // After a level was paid for in crystals: makes the god current and raises the skill.
    bool OnSkillUpgradeBought(EMetaSkillType type, std::string_view characterId);
    // After the extra level was paid for in crystals.
    bool OnBuyExtraLevelBought(EMetaSkillType type);
    bool OnAdvertisingBuyExtraLevelBought(EMetaSkillType type) { return OnBuyExtraLevelBought(type); }
    // The "add_skill_crystal" value that offers the extra level for a
    // rewarded ad instead of crystals.
    static constexpr long long kExtraLevelForAd = 2;
    void BuySkillExtraLevel(EMetaSkillType type, std::string_view id, std::optional<Int2> cell);
    // Resets one skill of the god to level 0; the refund (not credited).
    int ResetSkill(EMetaSkillType type, std::string_view id);
    void ResetDisabledSkils(MetaCharacterData& character);
    int ResetSkillPointsLevelByType(std::string_view id);
    // Resets every skill of the god and credits the refund to its points.
    void ResetSkillPointQuantity(std::string_view id);
    // The god reset: every skill of the current god back to 0 with its points
    // refunded, its cells cleared and the other gods' Influence cells laid
    // out again from the start of the grid.
    void ResetCurrentGod();
    void SyncCharacterBoosterSkills(std::string_view id, std::optional<EMetaSkillType> only = std::nullopt);
    void UpgradeAllSkillsForGoddess(std::string_view id, bool withExtraLevels);

    // --- Events ---
    engine::Event<> DataChanged;
    engine::Event<> DataLoadComplete;
    engine::Event<> OnBoosterValueChanges;
    engine::Event<const std::string&, int> CharacterLevelUp;
    engine::Event<const std::string&, bool> CharacterIndicationChanged;
    engine::Event<const std::string&> OnCharacterOpened;
    engine::Event<const std::string&, EMetaSkillType, int> SkillLevelChanged;
    // A skill upgrade was paid and completed, after the god window was told.
    engine::Event<> SkillUpgradeCompleted;

    static constexpr int kSkillPointsFor100thLevel = 100;

private:
    MetaCharacterData* FindCharacter(std::string_view id);
    MetaCharacterData* CharacterAt(int index);
    const MetaSkillVo* RowOf(EMetaSkillType type) const;
    void InitSkills(MetaCharacterData& character);
    void SkillUpgradeComplete(EMetaSkillType type, int points, std::optional<Int2> cell);
    void UpgradeCharacterSkillData(EMetaSkillType type, std::string_view id, std::optional<Int2> cell);
    void SyncCharacterBoosterSkill(const std::string& id, int level, EMetaSkillType skillType);
    void OnBoostChanged(const BoostChangedSignal& signal);
    std::optional<Int2> PickFreeCell() const;
    long long RemoteInt(std::string_view key) const;

    engine::SignalBus* bus_ = nullptr;
    BoosterService* boosters_ = nullptr;
    const MetaSkillDatabase* skills_ = nullptr;
    const MetaCharacterDatabase* characters_ = nullptr;
    GridCellService* cells_ = nullptr;
    const MetaCharacterLevelDatabase* characterLevels_ = nullptr;
    GameResourceService* goods_ = nullptr;
    IGodGrid* grid_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    const LevelsUnitLevelUpDatabase* levelsUnitLevelUp_ = nullptr;
    // The bar whose book button shows the new-content mark of the gods.
    engine::Handle<BottomBarController> bottomBar_;

    MetaGameData data_;
    float additionalCharacterLevelsPercents_ = 0.0f;
    bool windowActive_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
