/*
 * Steps the player through the rewards of a finished ritual. Show works out the counter, stores
 * the rewards and enters the first stage; each further NextStage call moves on by one and invokes
 * Changed, until the rewards run out and the god book opens. Construct must come first, since Show
 * reads altar_ unchecked.
 */
#include "gods/altar/ui/RitualFinishPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "field/hud/IGodBookWindow.h"
#include "foundation/sound/GameSounds.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/RitualAltarService.h"
#include "engine/signal/SignalBus.h"
#include "shell/windows/WindowManager.h"

namespace game {

RitualFinishPopup::RitualFinishPopup() {
    SetIsAboveUpperUi(true);
    SetIsAboveBotomUi(true);
}

void RitualFinishPopup::InjectDependencies(engine::di::Container& container) {
    UnderlayWindow<RitualFinishPopup>::InjectDependencies(container);
}

void RitualFinishPopup::Construct(WindowManager& windowManager, RitualAltarService& altar, GameSounds* sounds,
                                  IGodBookWindow* godBook, const LocalizationDatabase* localization) {
    windows_ = &windowManager;
    altar_ = &altar;
    sounds_ = sounds;
    godBook_ = godBook;
    localization_ = localization;
    windowManager.RegisterCreatedWindow(*this);
}

void RitualFinishPopup::Show(std::vector<Good> rewards, std::optional<Good> countReward) {
    ShopWindowSupport::ShowNow(windows_, ClassName);
    ShopWindowSupport::Play(sounds_, GameSounds::LevelUp, this);
    const auto [done, needed] = altar_->GetRitualsNumber();
    cells_ = needed;
    checkmark_ = false;
    // A done count of 0 is taken as a round just completed. With 5 needed, 3 done fills three
    // cells, while 0 done fills all five and sets the checkmark.
    if (needed <= 0) {
        // No count reward is asked: there is no cell to fill.
        filled_ = 0;
    } else if (done >= 1) {
        filled_ = done;
    } else {
        filled_ = needed;
        checkmark_ = true;
    }
    countReward_ = countReward;
    // A reward passed in by the caller wins over the altar's current one.
    if (!countReward_ && altar_->RewardForNumberOfRituals() != nullptr) countReward_ = *altar_->RewardForNumberOfRituals();
    rewards_ = std::move(rewards);
    goddessLevels_ = 0;
    for (const Good& good : rewards_) {
        if (good.goodName == EGoodName::AddLevelCurrentGodness) goddessLevels_ = good.addingLevelsNumber;
    }
    stageNumber_ = 0;
    NextStage();
}

std::string RitualFinishPopup::CounterText(int done) const {
    return RitualCounterText(localization_, done, cells_);
}

void RitualFinishPopup::NextStage() {
    // The stage number counts from 1 once shown. With two rewards, the third call closes the
    // popup; with none, Show's own call does.
    if (stageNumber_ >= static_cast<int>(rewards_.size())) {
        Close(true);
        if (godBook_ != nullptr) godBook_->Show(goddessLevels_);
        return;
    }
    if (stageNumber_ > 0) ShopWindowSupport::Play(sounds_, GameSounds::Coin, this);
    ++stageNumber_;
    Changed.Invoke();
}

}  // namespace game
