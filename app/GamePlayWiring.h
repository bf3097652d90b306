#pragma once

#include "app/EconomyWindowsWiring.h"
#include "app/DailyDealsWiring.h"
#include "app/EconomyWiring.h"
#include "app/ShopWiring.h"
#include "app/GodsWiring.h"
#include "app/LootWiring.h"
#include "app/PurchasesWiring.h"
#include "app/TutorialWiring.h"
#include "field/FieldInstaller.h"
#include "field/hud/MainScreen.h"
#include "field/income/IncomeInstaller.h"
#include "field/spawning/SpawningInstaller.h"

namespace engine {
class Engine;
class Scene;
}
namespace game {
class AutoGameService;
class GameResourceService;
class IncomeViewService;
class RitualAltarService;
class ResourceDatabase;
}

namespace app {

// Everything that plays in the game scene, made by WireGamePlay.
struct GamePlayObjects {
    game::FieldObjects field;
    EconomyObjects economy;
    EconomyWindowObjects windows;
    PurchaseObjects purchases;
    game::GameResourceService* goods = nullptr;
    ShopObjects shop;
    GodsObjects gods;
    game::RitualAltarService* altar = nullptr;
    LootObjects loot;
    DailyDealsObjects dailyDeals;
    game::SpawningObjects spawning;
    game::IncomeObjects income;
    game::IncomeViewService* floatingTexts = nullptr;
    game::AutoGameService* autoGame = nullptr;
    game::MainScreenObjects screen;
    TutorialObjects tutorials;
};

// Puts the game itself into the game scene: the floating texts, spawning
// and income (made first, so the field takes them instead of its
// stand-ins), the merge field, the economy's services, the goods, automatic play and
// the main screen around the field. The scene must already hold the save
// service and the window manager with its queue. The pictures come from
// the generated art when the front end binds it; without it (tests) the
// screen is built blank.
GamePlayObjects WireGamePlay(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources);

}  // namespace app
