/*
 * Makes one service object and binds that same instance under two types, so whichever one is asked
 * for, requests share one pool.
 */
#include "field/floating/FloatingTextInstaller.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/floating/IncomeViewService.h"

namespace game {

IncomeViewService& BuildFloatingTexts(engine::Scene& scene) {
    IncomeViewService& service = scene.Create<IncomeViewService>();
    scene.Container().BindInstance<IncomeViewService>(service);
    scene.Container().BindInstance<IIncomeViewService>(service);
    return service;
}

}  // namespace game
