#pragma once

namespace engine {
class Scene;
}

namespace game {

class IncomeController;

// The income controller, made by BuildIncome.
struct IncomeObjects {
    IncomeController* income = nullptr;
};

// Creates the income controller in the scene and binds it, also as the
// root's IIncomeReader. Call it before the field's InstallFieldServices,
// which would bind a stand-in for it.
IncomeObjects BuildIncome(engine::Scene& scene);

}  // namespace game
