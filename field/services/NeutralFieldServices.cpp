/*
 * Carries out field services with in-memory state. The blessed cells are a table from coordinate
 * to god ids, with a signal raised when it changes; the window, panel, tracker and popup store
 * what they were given and write a log line where something would be shown or sent.
 */
#include "field/services/NeutralFieldServices.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace game {

std::optional<std::string> LocalBlessedCells::GetCellOwner(Int2 cell) const {
    auto found = owners_.find(cell);
    if (found == owners_.end() || found->second.empty()) return std::nullopt;
    // Bless adds ids at the back, so the god that blessed the cell first is reported.
    return found->second.front();
}

bool LocalBlessedCells::IsCellOwned(Int2 cell, std::optional<std::string_view> characterId) const {
    auto found = owners_.find(cell);
    if (found == owners_.end() || found->second.empty()) return false;
    if (!characterId) return true;
    return std::find(found->second.begin(), found->second.end(), *characterId) != found->second.end();
}

std::optional<int> LocalBlessedCells::GetCellSkillLevel(Int2 cell, EMetaSkillType) const {
    if (!IsCellOwned(cell)) return std::nullopt;
    // An owned cell has level 0 for whichever skill is asked, which differs from none, the answer
    // for a cell without an owner.
    return 0;
}

void LocalBlessedCells::MoveCell(Int2 from, Int2 to) {
    // The target's own blessings go first, so a move replaces them instead of merging. If from had
    // none, the target ends up with none, and both signals still go out.
    owners_.erase(to);
    auto found = owners_.find(from);
    if (found != owners_.end()) {
        owners_[to] = found->second;
        owners_.erase(from);
    }
    cellChanged_.Invoke(from);
    cellChanged_.Invoke(to);
}

void LocalBlessedCells::Bless(Int2 cell, std::string characterId) {
    owners_[cell].push_back(std::move(characterId));
    cellChanged_.Invoke(cell);
}

void LoggedOfflineIncomeWindow::UpdateStatus(const engine::LargeNumber& reward, int) { lastReward = reward; }

void LoggedOfflineIncomeWindow::EnqueueShow() {
    ++shownCount;
    // The reward is the one from the last UpdateStatus, which therefore has to come before this
    // call.
    engine::log::Info("[OfflineIncome] reward " + lastReward.ToString() + " offered");
}

void LoggedUnitUnlockPanel::Init(const UnitVo& openedUnit, const std::vector<const UnitVo*>&) {
    current_ = openedUnit.id;
}

void LoggedUnitUnlockPanel::Show() {
    // The id is the one left by the last Init, so Init has to come first.
    shownUnits.push_back(current_);
    engine::log::Info("[UnitUnlockPanel] new doll \"" + current_ + "\"");
}

void LoggedAttributionTracker::SendMilestone(std::string_view eventName) {
    sent.emplace_back(eventName);
    engine::log::Info("[Attribution] \"" + std::string(eventName) + "\"");
}

void LoggedInfluenceLostPopup::Show(const std::string& characterId) {
    shown.push_back(characterId);
    engine::log::Info("[InfluenceLostPopup] \"" + characterId + "\"");
}

}  // namespace game
