// The skill operations of MetaGameService: values, views, upgrades, extra
// levels, resets and the skill boosters.
#include "data/remote/RemoteConfigConst.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "data/remote/IRemoteValues.h"
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "gods/GridCellService.h"
#include "gods/IGodGrid.h"
#include "gods/MetaGameService.h"
#include "gods/SkillBoosters.h"
#include "gods/analytics/SkillLevelUppedSignal.h"

#include <cmath>

namespace game {

const MetaSkillVo* MetaGameService::RowOf(EMetaSkillType type) const {
    // A null result covers both a missing table and a type without a row, and callers treat the
    // two alike.
    return skills_ != nullptr ? skills_->GetByType(type) : nullptr;
}

long long MetaGameService::RemoteInt(std::string_view key) const {
    // Without remote values each key reads as 0, which switches off both the skill point ad and
    // the extra level offer.
    return remote_ != nullptr ? remote_->GetLongValue(key) : 0;
}

int MetaGameService::GetCharacterSkillLevel(std::string_view id, EMetaSkillType type, bool withExtra) const {
    const MetaCharacterData* character = GetCharacter(id);
    const MetaSkillData* entry = character != nullptr ? character->FindSkill(type) : nullptr;
    // Level 0 stands for an unknown god or a missing entry as well as for a skill not yet raised;
    // IsCharacterSkillExist tells a missing entry apart.
    if (entry == nullptr) return 0;
    return withExtra ? entry->ExtraSkillLevel() : entry->level;
}

int MetaGameService::GetCurrentSkillLevel(EMetaSkillType type, bool withExtra) const {
    const MetaCharacterData* current = CurrentCharacter();
    return current != nullptr ? GetCharacterSkillLevel(current->id, type, withExtra) : 0;
}

bool MetaGameService::IsSkillExtraLevelBought(EMetaSkillType type, std::string_view id) const {
    const MetaCharacterData* character = GetCharacter(id);
    const MetaSkillData* entry = character != nullptr ? character->FindSkill(type) : nullptr;
    return entry != nullptr && entry->isExtraLevelBought;
}

bool MetaGameService::IsCharacterSkillExist(std::string_view id, EMetaSkillType type) const {
    const MetaCharacterData* character = GetCharacter(id);
    return character != nullptr && character->FindSkill(type) != nullptr;
}

bool MetaGameService::IsDestructionAvailable() const {
    const MetaCharacterData* current = CurrentCharacter();
    const MetaSkillData* entry = current != nullptr ? current->FindSkill(EMetaSkillType::Destruction) : nullptr;
    // Uses are counted against the plain level, without the extra one. At level 2 with usedLevel 1
    // the skill is available; with usedLevel 2 it is not.
    return entry != nullptr && entry->usedLevel < entry->level;
}

float MetaGameService::GetSkillValue(EMetaSkillType type, float startValue, const SumFunctions::Function& fold) const {
    const MetaSkillVo* row = RowOf(type);
    // Without a row or a fold function the start value comes back untouched, so callers pass the
    // value that means no effect.
    if (row == nullptr || !fold) return startValue;
    for (const MetaCharacterData& character : data_.characters) {
        for (const MetaSkillData& entry : character.skills) {
            // Each god's entry is folded in, including those at level 0 and those of gods not yet
            // opened, so the row's bonus for level 0 takes part as well. The extra level counts
            // here.
            if (entry.skillType == type) startValue = fold(startValue, row->GetBonusValue(entry.ExtraSkillLevel()));
        }
    }
    return startValue;
}

engine::Connection MetaGameService::SubscribeSkillLevelChanged(std::function<void()> listener) {
    // The wrapper drops the id, type and level, so the listener runs for a change of any skill and
    // has to read the value it needs again.
    return SkillLevelChanged.Subscribe(
        [listener = std::move(listener)](const std::string&, EMetaSkillType, int) { listener(); });
}

double MetaGameService::GetMergeExperienceSkillValue() const {
    // The bonuses are added up, so the fold starts at 0.
    return GetSkillValue(EMetaSkillType::MergeExperience, 0.0f, SumFunctions::Sum());
}

double MetaGameService::UnitPriceMultiplier() const {
    // The product has to start at 1, as 0 would make every price 0. Bonuses of 0.9 and 0.8 give
    // 0.72.
    return GetSkillValue(EMetaSkillType::UnitSale, 1.0f, SumFunctions::Multiply());
}

bool MetaGameService::CanShowRewardAdsFromMetaAltarSkillPoints() const {
    const MetaCharacterData* current = CurrentCharacter();
    if (current == nullptr || skills_ == nullptr || RemoteInt(RemoteConfigConst::Key::SkillPointsRv) != 1) return false;
    // The limit is exclusive: with a cost sum of 130 the limit is 30, so the offer stands at 29
    // watched ads and ends at 30.
    return current->quantityViewedAds < skills_->LevelCoastsSum() - kSkillPointsFor100thLevel;
}

int MetaGameService::GetSkillCrytalPrice(EMetaSkillType type, int level) const {
    const MetaSkillVo* row = RowOf(type);
    if (row == nullptr) return 0;
    // The factor is level + 1, so growth already counts at level 0. With a base of 10, a growth of
    // 2.5 and level 2, growth is 7.5, rounded down to 7, and the price is 17.
    const float growth = row->crystalPriceGrowth * static_cast<float>(level + 1);
    return row->baseCrystalPrice + static_cast<int>(std::floor(growth));
}

std::optional<SkillViewData> MetaGameService::GetSkillViewData(const MetaSkillVo& row, std::string_view id) {
    const MetaCharacterData* given = GetCharacter(id);
    const MetaCharacterData* current = CurrentCharacter();
    // A skill whose filter leaves the god out has no view, which is how GetCurrentSkills skips it.
    if (given == nullptr || current == nullptr || !row.IsCharacterIdInFilter(given->id)) return std::nullopt;
    const MetaSkillData* entry = current->FindSkill(row.type);
    const MetaSkillData* givenEntry = given->FindSkill(row.type);
    SkillViewData view;
    view.Type = row.type;
    view.Name = row.nameId;
    view.Description = row.descriptionId;
    view.Level = entry != nullptr ? entry->level : 0;
    view.MaxLevel = row.MaxLevel();
    // Bonuses follow the level with the extra one included, while the costs below go by the plain
    // level.
    const int effective = entry != nullptr ? entry->ExtraSkillLevel() : 0;
    view.Bonus = row.GetBonusValue(effective);
    view.NextBonus = row.GetBonusValue(effective + 1);
    // The test keeps the index inside levelCosts. With a MaxLevel() of 9, level 9 reads the last
    // cost, and the full level 10 costs 0 instead of reading past the end.
    view.UpgradeCost = view.Level <= view.MaxLevel ? row.levelCosts[static_cast<std::size_t>(view.Level)] : 0;
    view.CrytalPrice = GetSkillCrytalPrice(row.type, view.Level);
    bool locked = !given->isOpened;
    // A required skill locks this one until it has plain level 1. It can add a lock but never lift
    // the one of a god that is not opened, and an id that does not parse adds none.
    if (!row.requiredSkillId.empty()) {
        EMetaSkillType required = EMetaSkillType::None;
        if (EnumUtils<EMetaSkillType>::TryParseEnum(row.requiredSkillId, required)) {
            const MetaSkillData* requiredEntry = given->FindSkill(required);
            locked = locked || requiredEntry == nullptr || requiredEntry->level < 1;
        }
    }
    view.IsLocked = locked;
    view.IsAvailable = given->skillPoints >= view.UpgradeCost;
    view.IsExtraLevel = row.IsExtraLevel(view.Level);
    view.IsExtraLevelBought = givenEntry != nullptr && givenEntry->isExtraLevelBought;
    // "add_skill_crystal": 0 offers no extra level, 2 offers it for a
    // rewarded ad, any other value for crystals.
    const long long extraMode = RemoteInt(RemoteConfigConst::Key::SkillExtraLevelCrystal);
    view.IsExtraLevelCrystal = extraMode != 0 && extraMode != kExtraLevelForAd;
    view.IsExtraLevelAvailable = extraMode != 0 && view.IsExtraLevel;
    if (view.IsExtraLevel) {
        // At an extra level the text for a finished skill is also shown when the extra level is
        // not on offer, so the view does not invite a purchase that cannot be made.
        view.DisplayText = (effective > row.MaxExtraLevel() || !view.IsExtraLevelAvailable) ? row.maxDisplayText
                                                                                             : row.displayText;
    } else {
        view.DisplayText = view.Level > view.MaxLevel ? row.maxDisplayText : row.displayText;
    }
    // These callbacks capture the service, so a view must not be used after it is gone. The
    // upgrade and purchase callbacks act on the god that is current when they are called, not on
    // the id the view was built for.
    view.UpgradeSkill = [this](EMetaSkillType type, int price) { return TryUpgradeSkill(type, price); };
    view.CanRaise = [this](EMetaSkillType type) { return type != EMetaSkillType::Influence || CanBlessNewCell(); };
    view.BuyExtraLevel = [this](EMetaSkillType type) { OnBuyExtraLevelBought(type); };
    view.BuyExtraLevelAdvertising = [this](EMetaSkillType type) { OnAdvertisingBuyExtraLevelBought(type); };
    view.AbsoluteSkillValue = [this](EMetaSkillType type, float start, const SumFunctions::Function& fold) {
        return GetSkillValue(type, start, fold);
    };
    return view;
}

std::optional<SkillViewData> MetaGameService::GetSkillViewData(EMetaSkillType type, std::string_view id) {
    const MetaSkillVo* row = RowOf(type);
    // A missing row and a filtered god both give an empty result.
    return row != nullptr ? GetSkillViewData(*row, id) : std::nullopt;
}

std::vector<SkillViewData> MetaGameService::GetCurrentSkills(int index) {
    std::vector<SkillViewData> views;
    const MetaCharacterData* character = GetCharacterByIndex(index);
    if (character == nullptr || skills_ == nullptr) return views;
    const std::string id = character->id;
    // The views come in table order, without the skills that are filtered out for this god.
    for (const MetaSkillVo& row : skills_->GetData()) {
        if (std::optional<SkillViewData> view = GetSkillViewData(row, id)) views.push_back(std::move(*view));
    }
    return views;
}

int MetaGameService::PointsSpentQuantityForCurrentGod() const {
    const MetaCharacterData* current = CurrentCharacter();
    if (current == nullptr) return 0;
    int sum = 0;
    for (const MetaSkillData& entry : current->skills) {
        const int refund = skills_->GetLevelCoastsSumUpToAndIncludingLevel(entry.skillType, entry.level);
        // A result of 0 or less from the cost table is left out, so it cannot lower the sum.
        if (refund > 0) sum += refund;
    }
    return sum;
}

std::optional<Int2> MetaGameService::PickFreeCell() const {
    // The cell is random, so two calls may differ. A caller that acts on the cell must keep the
    // one it got; without a grid there is never a free cell.
    return grid_ != nullptr ? grid_->GetRandomNotOwnedCell() : std::nullopt;
}

// The picked cell is thrown away, and the upgrade picks its own, so a true answer does not reserve
// anything.
bool MetaGameService::CanBlessNewCell() const { return PickFreeCell().has_value(); }

// ---------------------------------------------------------------- upgrades

bool MetaGameService::TryUpgradeSkill(EMetaSkillType type, int price) {
    MetaCharacterData* current = CharacterAt(data_.currentIndex);
    const MetaSkillVo* row = RowOf(type);
    MetaSkillData* entry = current != nullptr ? current->FindSkill(type) : nullptr;
    if (row == nullptr || entry == nullptr) {
        engine::log::Error("The current god has no skill " + std::string(EnumUtils<EMetaSkillType>::NameOf(type)));
        return false;
    }
    if (price < 0) {
        engine::log::Error("A negative skill price " + std::to_string(price) + " is refused");
        return false;
    }
    // Level MaxLevel() can still be raised once: with a MaxLevel() of 9, level 9 goes to 10 and
    // level 10 is refused. InitSkills lowers saved levels to the same top.
    if (entry->level > row->MaxLevel()) {
        engine::log::Warning("The skill " + std::string(EnumUtils<EMetaSkillType>::NameOf(type)) +
                             " is at its top level " + std::to_string(entry->level));
        return false;
    }
    std::optional<Int2> cell;
    // Influence needs a cell to bless, so one is picked before the charge; otherwise the points
    // would be spent on a level with nowhere to go.
    if (type == EMetaSkillType::Influence) {
        cell = PickFreeCell();
        if (!cell) {
            engine::log::Warning("No free cell is left for Influence; no skill points are charged");
            return false;
        }
    }
    // This is the last test that can fail, so once the points are taken the upgrade goes through.
    if (!TrySubtractSkillPoints(price, current)) return false;
    SkillUpgradeComplete(type, price, cell);
    return true;
}

bool MetaGameService::UpgradeSkill(EMetaSkillType type, int price) {
    std::optional<Int2> cell;
    if (type == EMetaSkillType::Influence) {
        cell = PickFreeCell();
        if (!cell) {
            engine::log::Warning("No free cell is left for Influence; the skill is not raised");
            return false;
        }
    }
    // The price is not charged here; it is passed on for the analytics signal.
    SkillUpgradeComplete(type, price, cell);
    return true;
}

// Raises the level first, then updates cells, grid and boosters, and tells listeners last, so that
// they read values that match the new level. The free cell is chosen by the caller, since failing
// here would come after the payment.
void MetaGameService::SkillUpgradeComplete(EMetaSkillType type, int points, std::optional<Int2> cell) {
    MetaCharacterData* current = CharacterAt(data_.currentIndex);
    MetaSkillData* entry = current != nullptr ? current->FindSkill(type) : nullptr;
    if (entry == nullptr) return;
    entry->level += 1;
    const int level = entry->level;
    // The id is copied because it is used after the cells and boosters have been updated and while
    // listeners run.
    const std::string id = current->id;
    UpgradeCharacterSkillData(type, id, cell);
    SkillLevelChanged.Invoke(id, type, level);
    bus_->Fire<AnalyticsSignal>(SkillLevelUppedSignal(id, std::string(EnumUtils<EMetaSkillType>::NameOf(type)), std::to_string(level), std::to_string(points)));
    DataChanged.Invoke();
    SkillUpgradeCompleted.Invoke();
}

bool MetaGameService::OnSkillUpgradeBought(EMetaSkillType type, std::string_view characterId) {
    int index = 0;
    if (!TryGetCharacterIndexById(characterId, index)) {
        engine::log::Error("Character with id: " + std::string(characterId) + " - is not found!");
        return false;
    }
    // UpgradeSkill works on the current god, so the bought god has to become current first, and it
    // stays current afterwards.
    SetCurrentCharacter(index);
    // The level was paid for in crystals, so 0 skill points are reported.
    return UpgradeSkill(type, 0);
}

// Carries an entry's changed level over to what depends on it: cells, Perfection, the grid and the
// boosters. The entry must already hold its new state, because the level is read from it here and
// not passed in.
void MetaGameService::UpgradeCharacterSkillData(EMetaSkillType type, std::string_view id, std::optional<Int2> cell) {
    MetaCharacterData* character = FindCharacter(id);
    const MetaSkillData* entry = character != nullptr ? character->FindSkill(type) : nullptr;
    if (entry == nullptr) return;
    const int level = entry->ExtraSkillLevel();
    const std::string godId = character->id;
    // A given cell is the one picked for Influence; without one the call goes to all of the god's
    // cells.
    if (cell) {
        cells_->UpgradeCell(godId, *cell, type, level);
    } else {
        cells_->UpgradeCells(godId, type, level);
    }
    if (type == EMetaSkillType::Influence) {
        // A new Influence level may add a cell, so the Perfection level, extra included, is
        // applied again.
        cells_->ResyncPerfection(godId, GetCharacterSkillLevel(godId, EMetaSkillType::Perfection, true));
    } else if (type == EMetaSkillType::Perfection) {
        cells_->SyncPerfection(godId);
    } else if (type == EMetaSkillType::Favor && grid_ != nullptr) {
        // Favor is the skill that enlarges the grid; ResetSkill takes the levels back with
        // RemoveGridLevels.
        grid_->UpgradeGrid();
    }
    // Limiting the sync to this type leaves the god's other boosters in place.
    SyncCharacterBoosterSkills(godId, type);
}

bool MetaGameService::OnBuyExtraLevelBought(EMetaSkillType type) {
    std::optional<Int2> cell;
    if (type == EMetaSkillType::Influence) {
        // As in TryUpgradeSkill, the cell is found before anything changes, so a full grid leaves
        // the flag unset.
        cell = PickFreeCell();
        if (!cell) {
            engine::log::Warning("No free cell is left for Influence; the extra level is not bought");
            return false;
        }
    }
    BuySkillExtraLevel(type, CurrentCharacterId(), cell);
    return true;
}

void MetaGameService::BuySkillExtraLevel(EMetaSkillType type, std::string_view id, std::optional<Int2> cell) {
    MetaCharacterData* character = FindCharacter(id);
    MetaSkillData* entry = character != nullptr ? character->FindSkill(type) : nullptr;
    // A second purchase for the same skill changes nothing and invokes no event.
    if (entry == nullptr || entry->isExtraLevelBought) return;
    // The plain level stays as it is. The flag is set before the update below, which reads the
    // entry's level with the extra one.
    entry->isExtraLevelBought = true;
    UpgradeCharacterSkillData(type, id, cell);
    DataChanged.Invoke();
}

// ---------------------------------------------------------------- resets

int MetaGameService::ResetSkill(EMetaSkillType type, std::string_view id) {
    MetaCharacterData* character = FindCharacter(id);
    if (character == nullptr) return 0;
    const std::string godId = character->id;
    // The coordinates are collected before ResetProgressFor clears the god's cells, since the loop
    // further down still needs them.
    const GridCellsData influence = cells_->FindAllCharacterCoordinatesWithInfluence(godId);
    if (type == EMetaSkillType::Influence) cells_->ResetProgressFor(godId);
    int refund = 0;
    MetaSkillData* entry = character->FindSkill(type);
    if (entry != nullptr && entry->level >= 1) {
        const int oldLevel = entry->level;
        entry->level = 0;
        // The refund is worked out from the old level, as the entry already reads 0, and a
        // negative table result counts as 0.
        refund = std::max(0, skills_->GetLevelCoastsSumUpToAndIncludingLevel(type, oldLevel));
        // The bought flag is not cleared by a reset, so the level with the extra one can still be
        // above 0 here. In that case the cells collected above receive that level.
        const int effective = entry->ExtraSkillLevel();
        if ((type == EMetaSkillType::Influence || type == EMetaSkillType::Perfection) && effective > 0) {
            if (const CharacterCells* cells = influence.Find(godId)) {
                for (const auto& cell : *cells) cells_->UpgradeCell(godId, cell.key, type, effective);
            }
        }
        // The grid gives back as many levels as the skill had: a Favor of 3 removes 3.
        if (type == EMetaSkillType::Favor && grid_ != nullptr) grid_->RemoveGridLevels(oldLevel);
        SkillLevelChanged.Invoke(godId, type, 0);
    }
    // The booster is rebuilt even when the skill was already at 0, so it always matches the entry
    // after a reset.
    SyncCharacterBoosterSkills(godId, type);
    return refund;
}

void MetaGameService::ResetDisabledSkils(MetaCharacterData& character) {
    const std::string id = character.id;
    for (const MetaSkillVo& row : skills_->GetData()) {
        if (row.IsCharacterIdInFilter(id)) continue;
        // The god is looked up again for each row, because ResetSkill invokes SkillLevelChanged
        // and its listeners may touch the list. The null test also keeps the refund from going to
        // the current god.
        MetaCharacterData* god = FindCharacter(id);
        if (god == nullptr || god->FindSkill(row.type) == nullptr) continue;
        TryAddSkillPoints(ResetSkill(row.type, id), god);
    }
    DataChanged.Invoke();
}

int MetaGameService::ResetSkillPointsLevelByType(std::string_view id) {
    MetaCharacterData* character = FindCharacter(id);
    if (character == nullptr) return 0;
    std::vector<EMetaSkillType> types;
    // The types are copied first, so the god's skill list is not being walked while ResetSkill
    // runs its listeners.
    for (const MetaSkillData& entry : character->skills) types.push_back(entry.skillType);
    int sum = 0;
    for (EMetaSkillType type : types) sum += ResetSkill(type, id);
    return sum;
}

void MetaGameService::ResetSkillPointQuantity(std::string_view id) {
    const int refund = ResetSkillPointsLevelByType(id);
    // The god is looked up after the resets, so the pointer is fresh. For an unknown id the
    // pointer is null, which means the current god, but the refund is then 0 and nobody gains
    // points.
    TryAddSkillPoints(refund, FindCharacter(id));
    DataChanged.Invoke();
}

void MetaGameService::ResetCurrentGod() {
    const std::string id = CurrentCharacterId();
    if (id.empty()) return;
    ResetSkillPointQuantity(id);
    // ResetSkill may have put levels from bought extras back on the cells, so they are cleared
    // again before the other gods' cells are laid out.
    cells_->ResetProgressFor(id);
    // Without a grid an empty list of coordinates is passed.
    cells_->MoveCellWithInfluenceOnExistsCells(grid_ != nullptr ? grid_->CellCoordinates() : std::vector<Int2>{});
}

// ---------------------------------------------------------------- boosters

void MetaGameService::SyncCharacterBoosterSkills(std::string_view id, std::optional<EMetaSkillType> only) {
    MetaCharacterData* character = FindCharacter(id);
    if (character == nullptr) return;
    const std::string godId = character->id;
    // The levels are gathered before boosters are exchanged, so the loop that changes boosters
    // does not hold on to the god's entries.
    std::vector<std::pair<EMetaSkillType, int>> levels;
    for (const MetaSkillData& entry : character->skills) {
        if (only && entry.skillType != *only) continue;
        if (SkillBoosters::BoosterTypeOf(entry.skillType)) levels.emplace_back(entry.skillType, entry.ExtraSkillLevel());
    }
    for (const auto& [type, level] : levels) SyncCharacterBoosterSkill(godId, level, type);
}

void MetaGameService::SyncCharacterBoosterSkill(const std::string& id, int level, EMetaSkillType skillType) {
    const std::optional<EBoosterType> boosterType = SkillBoosters::BoosterTypeOf(skillType);
    const MetaSkillVo* row = RowOf(skillType);
    // Skills that are not expressed as boosters end here.
    if (!boosterType || row == nullptr || boosters_ == nullptr) return;
    const std::string boosterId = SkillBoosters::BoosterId(skillType, id);
    // The booster id is made from skill and god, so the old booster is removed before the new one
    // is added. Repeated syncs, such as one per load, then do not stack the bonus.
    if (boosters_->IsBoosterIdExist(boosterId)) boosters_->RemoveBooster(boosterId, true);
    // A level of 0 also gets a booster, with the row's bonus for level 0.
    boosters_->AddBooster(BoosterInitParams(*boosterType, -1.0f, row->GetBonusValue(level), boosterId));
}

void MetaGameService::UpgradeAllSkillsForGoddess(std::string_view id, bool withExtraLevels) {
    int index = 0;
    if (!TryGetCharacterIndexById(id, index)) return;
    const std::string godId(id);
    // The views are a copy made before the loop; just their type and top level are used, which
    // stay valid while the levels rise. Skills filtered out for this god have no view and are not
    // raised.
    for (const SkillViewData& view : GetCurrentSkills(index)) {
        MetaCharacterData* character = FindCharacter(godId);
        MetaSkillData* entry = character != nullptr ? character->FindSkill(view.Type) : nullptr;
        if (entry == nullptr) continue;
        // The levels go up one at a time, without charging points, so that cells, grid and
        // listeners see each step. With a MaxLevel of 9, level 7 passes through 8 and 9 and ends
        // at 10.
        while (entry->level < view.MaxLevel + 1) {
            entry->level += 1;
            const int level = entry->level;
            UpgradeCharacterSkillData(view.Type, godId, std::nullopt);
            SkillLevelChanged.Invoke(godId, view.Type, level);
            // The entry is fetched again because listeners have just run and may have moved it.
            entry = FindCharacter(godId)->FindSkill(view.Type);
        }
        const MetaSkillVo* row = RowOf(view.Type);
        if (withExtraLevels && row != nullptr && row->isHasExtraLevel) entry->isExtraLevelBought = true;
    }
    // One event at the end covers all the skills, instead of one per level.
    DataChanged.Invoke();
}

}  // namespace game
