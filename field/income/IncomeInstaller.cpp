/*
 * Creates the income controller in the scene and binds that one instance under both its own type
 * and IIncomeReader, so either lookup reaches the same object.
 */
#include "field/income/IncomeInstaller.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/income/IncomeController.h"

namespace game {

IncomeObjects BuildIncome(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    IncomeObjects objects;
    objects.income = &scene.Create<IncomeController>();
    container.BindInstance<IncomeController>(*objects.income);
    container.BindInstance<IIncomeReader>(*objects.income);
    return objects;
}

}  // namespace game
