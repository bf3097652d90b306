#pragma once

#include "economy/energy/ui/PlayerEnergyStore.h"
#include "economy/level/ui/LevelUpWindow.h"
#include "economy/offline/OfflineIncome.h"
#include "engine/core/Scene.h"

namespace game::testing {

// Answers the economy's windows as a player taps through them: a level-up
// window's rewards are taken, the offline gold is taken and the energy store
// is left. True when some window was answered.
inline bool AnswerEconomyWindows(engine::Scene& scene) {
    bool answered = false;
    if (auto* levelUp = scene.FindObjectOfType<LevelUpWindow>(); levelUp != nullptr && levelUp->IsOpen()) {
        levelUp->CloseWindow();
        answered = true;
    }
    if (auto* offline = scene.FindObjectOfType<OfflineIncome>(); offline != nullptr && offline->IsOpen()) {
        offline->OnCloseButton();
        answered = true;
    }
    if (auto* store = scene.FindObjectOfType<PlayerEnergyStore>(); store != nullptr && store->IsOpen()) {
        store->ExitButtonClick();
        answered = true;
    }
    return answered;
}

}  // namespace game::testing
