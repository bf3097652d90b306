#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "gods/SkillViewData.h"
#include "gods/ui/ResetTheProgressOfGod.h"
#include "gods/ui/SkillController.h"
#include "gods/ui/SkillRowServices.h"

#include <map>
#include <memory>
#include <vector>

namespace game {

// The scrolling skills list of the god window's hub: one row per skill of
// the current god, then the god-reset row and an empty spacer. Rows are
// pooled: a rebuild hands every shown row back and takes one per view; a
// plain refresh re-initialises only the rows of the skills it is given.
class ConnectionContentController {
public:
    // What stands at a position of the list.
    enum class EntryKind { Skill, ResetRow, Spacer };

    // Makes the pool and takes the reset row (may be missing); the services
    // outlive the list.
    void Initialize(const SkillRowServices& services, ResetTheProgressOfGod* resetRow);
    // Shows the views: rebuilt from scratch with isRecreate, else refreshed.
    void Init(const std::vector<SkillViewData>& views, bool isRecreate);
    // Back to the top of the list.
    void ResetScroll() { scrollPosition_ = 0.0f; }
    void SetScrollPosition(float position) { scrollPosition_ = position; }
    void SetEnableScroll(bool value) { scrollEnabled_ = value; }
    // The upgrade buttons of every shown row take taps or not.
    void SetInteractable(bool value);
    // The shown rows, in list order.
    std::vector<SkillController*> GetSkillList() const { return shown_; }
    // The row that shows a skill, or null.
    SkillController* RowOf(EMetaSkillType type) const;

    // The list from top to bottom: the skill rows, the reset row, the spacer.
    std::vector<EntryKind> Entries() const;
    // The reset row, or null without one.
    ResetTheProgressOfGod* ResetRow() const { return resetRow_.Get(); }
    float ScrollPosition() const { return scrollPosition_; }
    bool ScrollEnabled() const { return scrollEnabled_; }
    std::size_t PoolSize() const { return pool_.size(); }

    float whiteSpaceHeight = 350.0f;
    static constexpr int kRowsMadeInAdvance = 8;

    // The rows were rebuilt or refreshed, or the reset row changed: the view redraws.
    engine::Event<> Changed;
    // A row's purchase went through (true) or was refused: the view's feedback.
    engine::Event<EMetaSkillType, bool> RowPurchased;

private:
    void Recreate(const std::vector<SkillViewData>& views);
    SkillController& TakeRow();

    SkillRowServices services_;
    std::vector<std::unique_ptr<SkillController>> pool_;
    std::vector<SkillController*> free_;
    std::vector<SkillController*> shown_;
    std::map<EMetaSkillType, SkillController*> byType_;
    std::vector<engine::Connection> rowConnections_;
    engine::Handle<ResetTheProgressOfGod> resetRow_;
    engine::Connection resetChanged_;
    float scrollPosition_ = 0.0f;
    bool scrollEnabled_ = true;
    bool interactable_ = true;
};

}  // namespace game
