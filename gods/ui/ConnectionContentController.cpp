/*
 * Lends pooled skill rows to the list. pool_ owns the rows and only grows, while free_, shown_ and
 * byType_ hold plain pointers into it. Init either hands the shown rows back and takes fresh ones,
 * or updates the rows it finds by type, and then raises Changed.
 */
#include "gods/ui/ConnectionContentController.h"

#include <algorithm>

namespace game {

void ConnectionContentController::Initialize(const SkillRowServices& services, ResetTheProgressOfGod* resetRow) {
    services_ = services;
    // Fills up to the fixed number only, so a repeated Initialize adds no rows to a full pool.
    while (pool_.size() < static_cast<std::size_t>(kRowsMadeInAdvance)) {
        pool_.push_back(std::make_unique<SkillController>(&services_));
        free_.push_back(pool_.back().get());
    }
    resetChanged_.Disconnect();
    resetRow_ = {};
    if (resetRow != nullptr) {
        resetRow_ = resetRow->GetHandle<ResetTheProgressOfGod>();
        resetChanged_ = resetRow->ViewChanged.Subscribe([this] { Changed.Invoke(); });
    }
}

SkillController& ConnectionContentController::TakeRow() {
    // An empty free list grows the pool by one: with 8 rows made in advance, a ninth skill makes
    // it 9.
    if (free_.empty()) {
        pool_.push_back(std::make_unique<SkillController>(&services_));
        free_.push_back(pool_.back().get());
    }
    SkillController* row = free_.back();
    free_.pop_back();
    return *row;
}

void ConnectionContentController::Init(const std::vector<SkillViewData>& views, bool isRecreate) {
    if (isRecreate) {
        Recreate(views);
    } else {
        for (const SkillViewData& view : views) {
            // A view whose skill has no row is skipped; adding or removing rows takes isRecreate.
            if (SkillController* row = RowOf(view.Type)) row->Init(view);
        }
    }
    Changed.Invoke();
}

void ConnectionContentController::Recreate(const std::vector<SkillViewData>& views) {
    byType_.clear();
    // The old handlers carry the old skill types, and a pooled row may return for another skill,
    // so they go before rows are reused.
    rowConnections_.clear();
    for (SkillController* row : shown_) free_.push_back(row);
    shown_.clear();
    for (const SkillViewData& view : views) {
        SkillController& row = TakeRow();
        row.Init(view);
        // A pooled row may still have an older setting, so the remembered one is applied again.
        row.SetInteractable(interactable_);
        byType_[view.Type] = &row;
        shown_.push_back(&row);
        const EMetaSkillType type = view.Type;
        rowConnections_.push_back(row.Purchased.Subscribe([this, type](bool ok) { RowPurchased.Invoke(type, ok); }));
    }
    if (ResetTheProgressOfGod* reset = resetRow_.Get()) reset->UpdateUI();
}

void ConnectionContentController::SetInteractable(bool value) {
    interactable_ = value;
    for (SkillController* row : shown_) row->SetInteractable(value);
}

SkillController* ConnectionContentController::RowOf(EMetaSkillType type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::vector<ConnectionContentController::EntryKind> ConnectionContentController::Entries() const {
    std::vector<EntryKind> entries(shown_.size(), EntryKind::Skill);
    entries.push_back(EntryKind::ResetRow);
    entries.push_back(EntryKind::Spacer);
    return entries;
}

}  // namespace game
