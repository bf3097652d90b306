/*
 * Builds the service with both jobs as its children, connects them through SetJobs, and only then
 * binds the service in the scene's container for others to receive.
 */
#include "field/automation/AutomationInstaller.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/automation/AutoGameService.h"

namespace game {

AutoGameService& BuildAutomation(engine::Scene& scene) {
    AutoGameService& service = scene.Create<AutoGameService>();
    AutoOpenBox& openBox = service.AddChild<AutoOpenBox>();
    AutoMergeDolls& merge = service.AddChild<AutoMergeDolls>();
    service.SetJobs(openBox, merge);
    scene.Container().BindInstance<AutoGameService>(service);
    return service;
}

}  // namespace game
