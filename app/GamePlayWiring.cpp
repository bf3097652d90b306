#include "app/GamePlayWiring.h"

#include "app/AchievementsWiring.h"
#include "app/AltarWiring.h"
#include "app/BoosterOffersWiring.h"
#include "app/DailyTasksWiring.h"
#include "app/EconomyWindowsWiring.h"
#include "app/FieldWiring.h"
#include "app/GoodsWiring.h"
#include "app/InterstitialsWiring.h"
#include "app/GodsUiWiring.h"
#include "app/GodsWiring.h"
#include "app/LootWiring.h"
#include "app/ChestOffersWiring.h"
#include "app/OffersWiring.h"
#include "app/PolaroidWiring.h"
#include "app/RatingWiring.h"
#include "app/SpiritsWiring.h"
#include "app/TutorialWiring.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/automation/AutomationInstaller.h"
#include "field/floating/FloatingTextInstaller.h"

namespace app {

GamePlayObjects WireGamePlay(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources) {
    GamePlayObjects objects;
    objects.floatingTexts = &game::BuildFloatingTexts(scene);
    objects.spawning = game::BuildSpawning(scene);
    objects.income = game::BuildIncome(scene);
    // The interstitials' launch chains, before the windows that run them.
    WireInterstitials(engine, scene);
    objects.windows = WireEconomyWindows(engine, scene);
    objects.gods = WireGods(scene);
    objects.altar = &WireAltar(scene, objects.income.income, objects.spawning.service);
    // The god window, the card book and the god popups.
    WireGodsUi(engine, scene, resources);
    // The god window's daily tasks page and the service behind it.
    WireDailyTasks(engine, scene, resources);
    // The photos, the album and the tap minigame, reached from the god windows.
    WirePolaroids(engine, scene);
    objects.shop = WireShopWindows(engine, scene);
    // The tutorials, before the field whose rooms register them.
    objects.tutorials = WireTutorials(engine, scene);
    objects.field = WireField(engine, scene, resources);
    WireShopField(scene, *objects.field.root, *objects.field.progress);
    WireGodGrid(scene, *objects.field.root);
    objects.economy = WireEconomy(scene, *objects.field.root, *objects.income.income);
    objects.loot = WireLoot(engine, scene);
    WireSpirits(engine, scene);
    objects.purchases = WirePurchases(scene);
    objects.goods = &WireGoods(engine, scene, *objects.field.root, *objects.income.income);
    WireAltarWindows(engine, scene, *objects.goods, *objects.gods.gods);
    WirePurchaseWindows(engine, objects.purchases, objects.shop, *objects.goods);
    objects.dailyDeals = WireDailyDeals(engine, scene, objects.shop, *objects.field.root, objects.windows.energyStore,
                                        objects.income.income, *objects.goods);
    // The offer scheduler with the doll offer and the max gods offer.
    WireOffers(engine, scene);
    // The offer chests on the field and their popups.
    WireChestOffers(engine, scene);
    // The one-time rating prompt, and the achievements window (console only).
    WireRating(engine, scene);
    WireAchievements(engine, scene);
    WireInterstitialMoments(scene);
    // The booster offers, their accept popup and their queue on the main screen.
    WireBoosterOffers(engine, scene, resources);
    objects.autoGame = &game::BuildAutomation(scene);
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    objects.screen = game::BuildMainScreen(scene, art, *objects.spawning.button, objects.floatingTexts);
    WireTutorialScreen(engine, scene, objects.tutorials);
    return objects;
}

}  // namespace app
