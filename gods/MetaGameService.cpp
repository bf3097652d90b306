/*
 * Keeps the list of gods consistent with the tables and changes it for the rest of the game.
 * Construct stores the collaborators and must run first; Load then rebuilds data_ against the god
 * and skill tables, and OnLoadComplete applies the result to the grid, the cells and the milestone
 * rewards. After that, methods find a god in data_ by index or id, change it in place and invoke
 * DataChanged, which is registered as the save trigger. Level changes also hand out skill points
 * and milestone rewards, mark the god and report the new level to listeners and analytics.
 */
#include "gods/MetaGameService.h"

#include "data/tables/gods/LevelsUnitLevelUpDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "economy/goods/GameResourceService.h"
#include "field/hud/BottomBarController.h"
#include "economy/goods/MinUnitLevelResource.h"
#include "data/remote/IRemoteValues.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "gods/GridCellService.h"
#include "gods/analytics/CharacterLevelUppedSignal.h"
#include "gods/IGodGrid.h"
#include "gods/SkillBoosters.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The name is copied into a string so that it can be joined into the repair messages of
// InitSkills.
std::string TypeName(EMetaSkillType type) { return std::string(EnumUtils<EMetaSkillType>::NameOf(type)); }

}  // namespace

MetaGameService::MetaGameService() : engine::Object("MetaGameService") {}

void MetaGameService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

// The references are required, while each pointer may be null: without a level table levels are
// not capped, without a milestone table a default one is used, and without a grid or a resource
// service the steps that need them are skipped. The collaborators are kept as plain pointers, so
// they must outlive their use here.
void MetaGameService::Construct(engine::SignalBus& signalBus, BoosterService& boosterService,
                                const MetaSkillDatabase& skills, const MetaCharacterDatabase& characters,
                                GridCellService& gridCellService, const MetaCharacterLevelDatabase* characterLevels,
                                GameResourceService* gameResourceService, SaveDataService* saveDataService,
                                IGodGrid* grid, const IRemoteValues* remoteValues,
                                const LevelsUnitLevelUpDatabase* levelsUnitLevelUp, BottomBarController* bottomBar) {
    bus_ = &signalBus;
    // A handle is kept instead of a pointer, and ShowBookIndicator asks it for the bar on each
    // call and does nothing when it gets null.
    if (bottomBar != nullptr) bottomBar_ = bottomBar->GetHandle<BottomBarController>();
    boosters_ = &boosterService;
    skills_ = &skills;
    characters_ = &characters;
    cells_ = &gridCellService;
    characterLevels_ = characterLevels;
    goods_ = gameResourceService;
    grid_ = grid;
    remote_ = remoteValues;
    levelsUnitLevelUp_ = levelsUnitLevelUp;
    // The listeners capture this, so their connections are held in connections_, a member of the
    // same object.
    connections_ += signalBus.Subscribe<BoostChangedSignal>(
        [this](const BoostChangedSignal& signal) { OnBoostChanged(signal); });
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::MetaGameService, *this);
        // A change to data_ reaches the save through this event, so a method that changes data_
        // without invoking DataChanged leaves that to its caller.
        saveDataService->AddSaveTrigger(DataChanged);
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

// ---------------------------------------------------------------- load

void MetaGameService::Load(std::optional<MetaGameData> section) {
    // Without a saved section the list starts empty, and the loop over the god table below fills
    // it.
    data_ = section.value_or(MetaGameData{});
    // The choice of god is not restored from the save: the index goes back to 0 because dropped
    // gods may have shifted the positions.
    data_.currentIndex = 0;
    std::erase_if(data_.characters, [this](const MetaCharacterData& character) {
        const bool known = characters_->IsValidId(character.id);
        if (!known) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "The saved god id \"" + character.id + "\" (level " +
                                           std::to_string(character.level) + ") is not in the god table; it is dropped");
        }
        return !known;
    });
    // Saved gods keep their places and gods missing from the save are appended, so an index
    // follows the saved order and not the table's. The pointer is looked up again for each row
    // because push_back may move the elements.
    for (const MetaCharacterVo& row : characters_->GetData()) {
        MetaCharacterData* character = FindCharacter(row.id);
        if (character == nullptr) {
            MetaCharacterData fresh;
            fresh.id = row.id;
            data_.characters.push_back(std::move(fresh));
            character = &data_.characters.back();
        }
        // Raises a value below neutral to neutral and reports it. A saved level of 0 becomes 1,
        // since the neutral level is 1, while 0 skill points are left as they are.
        auto refuseNegative = [&](std::int32_t& value, std::int32_t neutral, const char* what) {
            if (value >= neutral) return;
            engine::json::ReportRepair(engine::log::Level::Error, "The saved " + std::string(what) + " " +
                                                                  std::to_string(value) + " of the god " +
                                                                  character->id + " is refused; it becomes " +
                                                                  std::to_string(neutral));
            value = neutral;
        };
        refuseNegative(character->level, 1, "level");
        refuseNegative(character->skillPoints, 0, "skill points");
        refuseNegative(character->quantityViewedAds, 0, "ad count");
        refuseNegative(character->numberOfReceivedUnitLevelUp, 0, "milestone count");
        InitSkills(*character);
        // This has to follow InitSkills, so that the boosters are built from repaired levels.
        SyncCharacterBoosterSkills(character->id);
    }
}

// Leaves the god with an entry for each row of the skill table and none without a row. Missing
// entries are added, saved ones are brought within the limits of their row.
void MetaGameService::InitSkills(MetaCharacterData& character) {
    for (const MetaSkillVo& row : skills_->GetData()) {
        MetaSkillData* entry = character.FindSkill(row.type);
        if (entry == nullptr) {
            MetaSkillData fresh;
            fresh.skillType = row.type;
            character.skills.push_back(fresh);
            // A fresh entry has nothing to repair, and entry is still null, so the checks below
            // must not run.
            continue;
        }
        if (entry->level < 0) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "The saved level " + std::to_string(entry->level) + " of the skill " +
                                           TypeName(row.type) + " of the god " + character.id + " is raised to 0");
            entry->level = 0;
        }
        // A skill can still be raised while it stands at MaxLevel(), so a full one is one level
        // above it. With a MaxLevel() of 9, a saved 10 stays and a saved 12 becomes 10.
        // TryUpgradeSkill stops at the same level.
        const int top = row.MaxLevel() + 1;
        if (entry->level > top) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "The saved level " + std::to_string(entry->level) + " of the skill " +
                                           TypeName(row.type) + " of the god " + character.id + " is lowered to " +
                                           std::to_string(top));
            entry->level = top;
        }
        // The entry has an extra level that its row does not offer. The flag is exchanged for one
        // plain level: level 4 with the flag becomes level 5, as long as MaxExtraLevel() + 1 is
        // not lower.
        if (entry->isExtraLevelBought && !row.isHasExtraLevel) {
            entry->isExtraLevelBought = false;
            // The bought level stays a level, within what the row can refund.
            entry->level = std::min(entry->level + 1, row.MaxExtraLevel() + 1);
        }
    }
    // The loop above goes by table rows and so never meets these entries. Removing them spares
    // loops over character.skills from handling a type without a row.
    std::erase_if(character.skills, [this](const MetaSkillData& entry) { return RowOf(entry.skillType) == nullptr; });
}

// The order matters: the grid and cells are set up before skills are reset, because a reset may
// change both, and DataLoadComplete is invoked once the skills are in their final state.
void MetaGameService::OnLoadComplete() {
    if (grid_ != nullptr) grid_->KeepCurrentGrid();
    cells_->ForceUpdateCells();
    ShowBookIndicator();
    // ResetDisabledSkils invokes DataChanged for each god while this loop runs, so a listener must
    // not add or remove gods.
    for (MetaCharacterData& character : data_.characters) ResetDisabledSkils(character);
    DataLoadComplete.Invoke();
    // Milestones are paid after DataLoadComplete, so its listeners have run before the first
    // reward arrives. The last DataChanged then covers the new payment counts.
    for (MetaCharacterData& character : data_.characters) TryGetUnitLevelUp(character);
    DataChanged.Invoke();
}

// ---------------------------------------------------------------- gods

MetaCharacterData* MetaGameService::FindCharacter(std::string_view id) {
    // The result points into data_.characters, so it is lost when Load replaces the list. An
    // unknown id gives null without a log entry, unlike GetCharacter.
    for (MetaCharacterData& character : data_.characters) {
        if (character.id == id) return &character;
    }
    return nullptr;
}

MetaCharacterData* MetaGameService::CharacterAt(int index) {
    // Index -1 and an index equal to the count both give null. The sign is tested before the cast,
    // which would turn a negative index into a huge one.
    if (index < 0 || index >= CharacterCount()) return nullptr;
    return &data_.characters[static_cast<std::size_t>(index)];
}

const MetaCharacterData* MetaGameService::GetCharacterByIndex(int index) const {
    // The cast lets const callers share the range check of CharacterAt; nothing is changed, and
    // the result is const again.
    return const_cast<MetaGameService*>(this)->CharacterAt(index);
}

const MetaCharacterData* MetaGameService::GetCharacter(std::string_view id) const {
    const MetaCharacterData* found = const_cast<MetaGameService*>(this)->FindCharacter(id);
    if (found == nullptr) engine::log::Error("Character with id: " + std::string(id) + " - is not found!");
    return found;
}

const MetaCharacterData* MetaGameService::CurrentCharacter() const { return GetCharacterByIndex(data_.currentIndex); }

std::string MetaGameService::CurrentCharacterId() const {
    const MetaCharacterData* current = CurrentCharacter();
    // An empty id means that there is no current god, which ResetCurrentGod tests for.
    return current != nullptr ? current->id : std::string();
}

bool MetaGameService::TryGetCharacterIdByIndex(int index, std::string& id) const {
    const MetaCharacterData* character = GetCharacterByIndex(index);
    // The output is overwritten on failure too, so the caller's old id does not survive a bad
    // index.
    id = character != nullptr ? character->id : std::string();
    return character != nullptr;
}

bool MetaGameService::TryGetCharacterIndexById(std::string_view id, int& index) const {
    for (int i = 0; i < CharacterCount(); ++i) {
        if (data_.characters[static_cast<std::size_t>(i)].id == id) {
            index = i;
            return true;
        }
    }
    // On failure index becomes 0, which is also the index of a real god, so callers must go by the
    // returned bool.
    index = 0;
    return false;
}

bool MetaGameService::CharacterIsOpened(int index) const {
    const MetaCharacterData* character = GetCharacterByIndex(index);
    return character != nullptr && character->isOpened;
}

bool MetaGameService::IsCharacterIndication(int index) const {
    const MetaCharacterData* character = GetCharacterByIndex(index);
    return character != nullptr && character->isIndication;
}

void MetaGameService::ShowBookIndicator() {
    // The mark is worked out from all gods on each call, so clearing one god keeps the button
    // marked while another still carries a mark.
    if (BottomBarController* bar = bottomBar_.Get()) bar->SetBookIndicator(IsMetaIndication());
}

bool MetaGameService::IsMetaIndication() const {
    return std::any_of(data_.characters.begin(), data_.characters.end(),
                       [](const MetaCharacterData& character) { return character.isIndication; });
}

int MetaGameService::GetCharacterLevel(std::string_view id) const {
    const MetaCharacterData* character = GetCharacter(id);
    return character != nullptr ? character->level : 0;
}

int MetaGameService::MaxCharacterLevel() const {
    // Without a level table the result is 0, which AddLevelForCharacter reads as no cap.
    return characterLevels_ != nullptr ? characterLevels_->GetMaxLevel() : 0;
}

bool MetaGameService::IsMaxCharacterLevel(int level) const { return level >= MaxCharacterLevel(); }

bool MetaGameService::IsLastCharacter(std::string_view id) const {
    int index = 0;
    // Last means last in data_, where gods missing from the save were appended, and not last in
    // the table.
    return TryGetCharacterIndexById(id, index) && index == CharacterCount() - 1;
}

// ---------------------------------------------------------------- skill points

bool MetaGameService::TryAddSkillPoints(int amount, MetaCharacterData* character) {
    // A null pointer stands for the current god. The overloads that take an index must therefore
    // refuse a bad index themselves, or the points would go to the wrong god. No event is invoked
    // here; callers do that.
    if (character == nullptr) character = CharacterAt(data_.currentIndex);
    if (character == nullptr || amount < 0) return false;
    character->skillPoints += amount;
    return true;
}

bool MetaGameService::TrySubtractSkillPoints(int amount, MetaCharacterData* character) {
    // The current god is filled in here as well as in the check, because the subtraction below
    // needs the real pointer.
    if (character == nullptr) character = CharacterAt(data_.currentIndex);
    if (!CanSubtractSkillPoints(amount, character)) return false;
    character->skillPoints -= amount;
    return true;
}

bool MetaGameService::CanSubtractSkillPoints(int amount, const MetaCharacterData* character) const {
    if (character == nullptr) character = CurrentCharacter();
    // Spending the whole balance is allowed: with 5 points, 5 passes and 6 fails. A negative
    // amount is refused because subtracting it would add points.
    return character != nullptr && amount >= 0 && amount <= character->skillPoints;
}

bool MetaGameService::CanSubtractSkillPoints(int number, int characterIndex) const {
    const MetaCharacterData* character = GetCharacterByIndex(characterIndex);
    // The null test comes first, since the pointer overload would otherwise check the current
    // god's points for an invalid index.
    return character != nullptr && CanSubtractSkillPoints(number, character);
}

bool MetaGameService::TryAddSkillPoints(int number, int characterIndex) {
    MetaCharacterData* character = CharacterAt(characterIndex);
    // A closed god gets no points by this path, while the pointer overload does not look at
    // isOpened.
    if (character == nullptr || !character->isOpened) return false;
    const bool added = TryAddSkillPoints(number, character);
    DataChanged.Invoke();
    return added;
}

bool MetaGameService::TrySubtractSkillPoints(int number, int characterIndex) {
    MetaCharacterData* character = CharacterAt(characterIndex);
    if (character == nullptr) return false;
    const bool subtracted = TrySubtractSkillPoints(number, character);
    DataChanged.Invoke();
    return subtracted;
}

void MetaGameService::AddSkillPointForCurrentCharacter(int quantity) {
    MetaCharacterData* current = CharacterAt(data_.currentIndex);
    if (current == nullptr) return;
    if (quantity < 0) {
        engine::log::Error("A negative number of skill points " + std::to_string(quantity) + " is refused");
        return;
    }
    current->skillPoints += quantity;
    DataChanged.Invoke();
}

void MetaGameService::CountSkillPointAd(std::int64_t unlockRewardAdsMoment) {
    MetaCharacterData* current = CharacterAt(data_.currentIndex);
    if (current == nullptr) return;
    current->quantityViewedAds += 1;
    // The count is compared in CanShowRewardAdsFromMetaAltarSkillPoints; the moment is stored as
    // the caller gives it.
    current->unlockRewardAdsMoment = unlockRewardAdsMoment;
    DataChanged.Invoke();
}

MetaGameService& MetaGameService::SetSkillPointForCharacter(int index, int quantity) {
    MetaCharacterData* character = CharacterAt(index);
    if (character == nullptr) {
        engine::log::Error("There is no god number " + std::to_string(index));
        return *this;
    }
    if (quantity < 0) {
        engine::log::Error("A negative number of skill points " + std::to_string(quantity) + " is refused");
        // A refusal still returns the service, so a chain of calls continues with the points
        // unchanged.
        return *this;
    }
    character->skillPoints = quantity;
    DataChanged.Invoke();
    return *this;
}

// ---------------------------------------------------------------- levels

void MetaGameService::TryGetUnitLevelUp(MetaCharacterData& character) {
    // The default table is built once, on first use, and serves when none was injected.
    static const LevelsUnitLevelUpDatabase defaults;
    const std::vector<int>& milestones = (levelsUnitLevelUp_ != nullptr ? *levelsUnitLevelUp_ : defaults).LevelsUnitLeveUp();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // The count of paid milestones doubles as the index of the next one. With milestones 10,
        // 20 and 30, one paid and level 25, index 0 is skipped as paid, index 1 is paid, and index
        // 2 is not reached. This relies on the milestones being in ascending order.
        if (character.level < milestones[i] || static_cast<int>(i) < character.numberOfReceivedUnitLevelUp) continue;
        ++character.numberOfReceivedUnitLevelUp;
        if (goods_ != nullptr) goods_->ReceiveResource(MinUnitLevelResource());
    }
}

void MetaGameService::SetLevelForCharacter(int characterIndex, int level) {
    MetaCharacterData* character = CharacterAt(characterIndex);
    if (character == nullptr) {
        engine::log::Error("There is no god number " + std::to_string(characterIndex));
        return;
    }
    if (level < 0) {
        engine::log::Error("A negative god level " + std::to_string(level) + " is refused");
        return;
    }
    // A level is never lowered here. From level 5, a request for 8 gives 3 points, while a request
    // for 3 keeps level 5 and gives 0 points.
    const int newLevel = std::max(level, character->level);
    TryAddSkillPoints(newLevel - character->level, character);
    // The level is assigned after the points are worked out from the old one and before the
    // milestones, which read the new one.
    character->level = newLevel;
    TryGetUnitLevelUp(*character);
    SetCharacterIndication(characterIndex, true, false);
    // The id is copied so that the calls below do not depend on the god's entry while listeners
    // run.
    const std::string id = character->id;
    DataChanged.Invoke();
    CharacterLevelUp.Invoke(id, newLevel);
    bus_->Fire<AnalyticsSignal>(CharacterLevelUppedSignal(id, std::to_string(newLevel)));
}

void MetaGameService::AddLevelForCharacter(int characterIndex, int count) {
    MetaCharacterData* character = CharacterAt(characterIndex);
    if (character == nullptr) {
        engine::log::Error("There is no god number " + std::to_string(characterIndex));
        return;
    }
    if (count < 0) {
        engine::log::Error("A negative number of god levels " + std::to_string(count) + " is refused");
        return;
    }
    // The bonus is rounded up, so a small share still gives a whole level: 3 levels at 10 percent
    // give 0.3, which becomes 1, for a total of 4.
    const float bonus = std::ceil(static_cast<float>(count) / 100.0f * additionalCharacterLevelsPercents_);
    int total = count + static_cast<int>(bonus);
    const int maxLevel = MaxCharacterLevel();
    // The cap is applied after the bonus. At level 48 of 50, a total of 4 is cut to 2, and the
    // skill points below follow the cut total.
    if (maxLevel > 0 && character->level + total > maxLevel) total = maxLevel - character->level;
    character->level += total;
    TryGetUnitLevelUp(*character);
    TryAddSkillPoints(total, character);
    SetCharacterIndication(characterIndex, true, false);
    const std::string id = character->id;
    const int level = character->level;
    DataChanged.Invoke();
    CharacterLevelUp.Invoke(id, level);
    bus_->Fire<AnalyticsSignal>(CharacterLevelUppedSignal(id, std::to_string(level)));
}

void MetaGameService::OpenCharacter(int characterIndex) {
    MetaCharacterData* character = CharacterAt(characterIndex);
    if (character == nullptr || character->isOpened) return;
    character->isOpened = true;
    // The mark is forced, so an opened god gets it even if it is the current one and the god
    // window is open.
    SetCharacterIndication(characterIndex, true, true);
    const std::string id = character->id;
    OnCharacterOpened.Invoke(id);
    DataChanged.Invoke();
}

void MetaGameService::OnBoostChanged(const BoostChangedSignal& signal) {
    // The sum is rebuilt from the booster service instead of adjusted by the change, so added and
    // removed boosters are handled alike.
    if (signal.Booster() != nullptr && signal.Booster()->Type() == EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS) {
        additionalCharacterLevelsPercents_ =
            boosters_->SumBoosterValues(EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS, 0.0f, SumFunctions::Sum());
    }
    // Listeners are told about a change of whatever booster type, not just the one cached above.
    OnBoosterValueChanges.Invoke();
}

// ---------------------------------------------------------------- current god and marks

void MetaGameService::SetCurrentCharacter(int index) {
    // The index is checked before it is stored, so a bad call leaves the previous god current.
    if (CharacterAt(index) == nullptr) {
        engine::log::Error("There is no god number " + std::to_string(index));
        return;
    }
    data_.currentIndex = index;
    DataChanged.Invoke();
}

void MetaGameService::SetCharacterIndication(std::string_view id, bool isIndication, bool isForce) {
    int index = 0;
    if (TryGetCharacterIndexById(id, index)) SetCharacterIndication(index, isIndication, isForce);
}

void MetaGameService::SetCharacterIndication(int index, bool isIndication, bool isForce) {
    MetaCharacterData* character = CharacterAt(index);
    if (character == nullptr) return;
    // Without force, the current god is not marked while the god window is open. With god 2
    // current and the window open, a request to mark god 2 gives false, and one for god 3 gives
    // true.
    const bool mark = (!isForce && index == data_.currentIndex) ? (isIndication && !windowActive_) : isIndication;
    character->isIndication = mark;
    // The flag must be stored first, because the book button's state is read back from the gods.
    ShowBookIndicator();
    const std::string id = character->id;
    CharacterIndicationChanged.Invoke(id, mark);
    DataChanged.Invoke();
}

}  // namespace game
