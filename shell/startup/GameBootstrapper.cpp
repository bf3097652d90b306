/*
 * Detaches its object first, then marks it to outlive scene loads.
 */
#include "shell/startup/GameBootstrapper.h"

namespace game {

void GameBootstrapper::Awake() {
    SetParent(nullptr);
    DontDestroyOnLoad();
}

}  // namespace game
