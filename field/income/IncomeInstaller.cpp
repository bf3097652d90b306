#include "field/income/IncomeInstaller.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/income/IncomeController.h"
#include "field/income/OfflineIncomeCollector.h"

namespace game {

IncomeObjects BuildIncome(engine::Scene& scene, bool collectOfflineIncome) {
    engine::di::Container& container = scene.Container();
    IncomeObjects objects;
    objects.income = &scene.Create<IncomeController>();
    container.BindInstance<IncomeController>(*objects.income);
    container.BindInstance<IIncomeReader>(*objects.income);
    if (collectOfflineIncome) {
        objects.offlineIncome = &scene.Create<OfflineIncomeCollector>();
        container.BindInstance<OfflineIncomeCollector>(*objects.offlineIncome);
        container.BindInstance<IOfflineIncomeWindow>(*objects.offlineIncome);
        container.BindInstance<IPauseIncomeWindow>(*objects.offlineIncome);
    }
    return objects;
}

}  // namespace game
