#pragma once

#include "activities/dailydeals/IDailyDealsWorld.h"
#include "gods/altar/IAltarTutorial.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

// What the altar's windows and the daily deals ask of the tutorials, read
// from the launcher's saved records.
class AltarTutorialProgress final : public IAltarTutorial {
public:
    explicit AltarTutorialProgress(const TutorialLaunchService& launcher) : launcher_(&launcher) {}

    // The strip and the book button show once "preAltar" or the altar
    // tutorial is completed.
    bool IsPreAltarCompleted() const override {
        return launcher_->IsCompleted("preAltar") || IsAltarCompleted();
    }
    bool IsAltarCompleted() const override { return launcher_->IsCompleted(ETutorialType::Altar); }

private:
    const TutorialLaunchService* launcher_;
};

}  // namespace game
