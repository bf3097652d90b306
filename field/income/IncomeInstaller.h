#pragma once

namespace engine {
class Scene;
}

namespace game {

class IncomeController;
class OfflineIncomeCollector;

// The income controller and the offline-income collector, made by BuildIncome.
struct IncomeObjects {
    IncomeController* income = nullptr;
    OfflineIncomeCollector* offlineIncome = nullptr;
};

// Creates the income controller in the scene and binds it, also as the
// root's IIncomeReader; with collectOfflineIncome it also creates the
// collector that pays the offline income into the wallet and binds it as
// the root's IOfflineIncomeWindow and the pause handler's IPauseIncomeWindow. Call it before the field's
// InstallFieldServices, which would bind stand-ins for both.
IncomeObjects BuildIncome(engine::Scene& scene, bool collectOfflineIncome = true);

}  // namespace game
