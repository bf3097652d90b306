#pragma once

#include "engine/core/Color.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "gods/SkillViewData.h"
#include "gods/ui/SkillExtraLevelButton.h"
#include "gods/ui/SkillRowServices.h"

#include <string>

namespace game {

// One row of the skills list: the texts and buttons of one skill of the
// current god, and its purchases handed back through the view's callbacks.
class SkillController {
public:
    explicit SkillController(const SkillRowServices* services = nullptr) : services_(services) {}

    // Shows the view: texts, progress, bonus, cost and which button.
    void Init(const SkillViewData& view);
    // The upgrade button: pays points (or offers the level for crystals).
    void UpgradeButtonClicked();
    // The extra level for crystals: asks to confirm the price first.
    void OnCrystalExtraLevelBought();
    // The extra level for an ad: plays a rewarded video under
    // "BuyExtraSkill_<type>" and, once it paid, buys the level like the
    // crystal path without charging. A video that fails or is closed early
    // buys nothing and the button takes taps again.
    void OnAdvertisingExtraLevelBought();
    // True while the row's video plays.
    bool AdPlaying() const { return adPlaying_; }
    // The confirmation's answer.
    void OnResourcePurchasePopupClosed(bool accepted);
    void SetInteractable(bool value) { interactable_ = value; }

    const SkillViewData& View() const { return view_; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }
    const std::string& Progress() const { return progress_; }
    const std::string& BonusInfo() const { return bonusInfo_; }
    const std::string& Cost() const { return cost_; }
    bool UpgradeButtonShown() const { return upgradeShown_; }
    bool UpgradeButtonInteractable() const { return interactable_; }
    engine::Color UpgradeButtonColor() const { return upgradeColor_; }
    bool ExtraLevelButtonShown() const { return extraShown_; }
    bool ExtraLevelTextShown() const { return extraTextShown_; }
    bool ExtraLevelCheckboxShown() const { return extraCheckboxShown_; }
    bool LockShown() const { return view_.IsLocked; }
    bool IconShown() const { return !view_.Name.empty(); }
    SkillExtraLevelButton& ExtraLevelButton() { return extraButton_; }
    const SkillExtraLevelButton& ExtraLevelButton() const { return extraButton_; }

    // A purchase went through (true) or was refused (false): the view plays
    // its feedback.
    engine::Event<bool> Purchased;

    static constexpr engine::Color kDisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

private:
    void Play(bool success) const;
    // True when a level of the shown skill could be raised now; otherwise
    // the player is told why and the row reports the refusal.
    bool CanRaiseOrTell();
    int ExtraLevelPrice() const;

    const SkillRowServices* services_ = nullptr;
    SkillViewData view_;
    std::string title_;
    std::string description_;
    std::string progress_;
    std::string bonusInfo_;
    std::string cost_;
    bool upgradeShown_ = true;
    bool interactable_ = true;
    engine::Color upgradeColor_{1, 1, 1, 1};
    bool extraShown_ = false;
    bool extraTextShown_ = false;
    bool extraCheckboxShown_ = false;
    SkillExtraLevelButton extraButton_;
    bool adPlaying_ = false;
    engine::Connection purchaseClosed_;
};

}  // namespace game
