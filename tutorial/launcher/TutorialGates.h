#pragma once

#include "activities/dailydeals/IDailyDealsWorld.h"
#include "field/hud/IBottomBarTutorials.h"
#include "gods/altar/IAltarTutorial.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

// The completion states other features wait for, read from the launcher:
// the bottom bar's book and shop buttons, the altar's windows and the daily
// deals' skill-point deals. A tutorial the game does not hold counts as
// completed.
class TutorialGates final : public IBottomBarTutorials, public IAltarTutorial, public IDealsTutorials {
public:
    explicit TutorialGates(const TutorialLaunchService& launcher) : launcher_(&launcher) {}

    // The altar strip and the book button show once "preAltar" or the altar
    // tutorial is completed.
    bool IsPreAltarCompleted() const override {
        return launcher_->IsCompleted(std::string_view("preAltar")) || IsAltarCompleted();
    }
    bool IsAltarCompleted() const override { return launcher_->IsCompleted(ETutorialType::Altar); }
    bool IsBuyUnitCompleted() const override { return launcher_->IsCompleted(ETutorialType::BuyUnit); }
    bool IsAltarTutorialCompleted() const override { return launcher_->IsCompleted(ETutorialType::Altar); }

private:
    const TutorialLaunchService* launcher_;
};

}  // namespace game
