/*
 * Builds the loot and artifact side of the game scene in order of dependency: the loot list, the
 * inventory and generator made from it, the services, the link the altar uses, and then the
 * windows. The list, inventory and generator are shared pointers held by the container, while
 * services and windows are scene objects, some of which are returned to the caller. Pictures and
 * views are added if the project has a sprite library; without one, the services and windows are
 * still created and bound. The random source must be bound beforehand.
 */
#include "app/LootWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "economy/links/ILootInventory.h"
#include "economy/links/ILootList.h"
#include "economy/links/ITableUpgradeService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "loot/LootAltarLink.h"
#include "loot/LootDebugCommands.h"
#include "loot/LootGenerator.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "loot/LootStore.h"
#include "loot/ShippedLoot.h"
#include "loot/art/LootArt.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "loot/strip/MagicBallUIController.h"
#include "loot/strip/UpgradeTable.h"
#include "loot/ui/ArtifactWindowView.h"
#include "loot/ui/LootWindowsView.h"
#include "loot/ui/UpgradeTableListView.h"
#include "loot/ui/UpgradeTableView.h"
#include "loot/windows/AdditionalPurchaseLootPopup.h"
#include "loot/windows/ArtifactLevelingThroughLootWindow.h"
#include "loot/windows/LootInventoryWindow.h"
#include "loot/windows/UpgradeTableListPopup.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// The highest artifact level any artifact row allows (the art draws each level).
constexpr int kArtifactArtLevels = 10;

// Registers the loot and artifact debug commands once the console is there,
// and takes them back when the scene goes.
class LootSceneCommands final : public ConsoleCommandHolder {
public:
    LootSceneCommands() : ConsoleCommandHolder("LootSceneCommands") {}

    // Passes itself under its own class, so that the Construct below is the one that receives the
    // dependencies.
    void InjectDependencies(engine::di::Container& container) override { container.Inject(*this); }
    void Construct(game::DebugLogManager* console, game::TableUpgradeService* artifacts, game::LootService* loot,
                   game::ArtifactLevelingThroughLoot* leveling) {
        // Any of these dependencies may be null; its handle then stays empty, and the other
        // commands' targets are still set.
        if (leveling != nullptr) leveling_ = leveling->GetHandle<game::ArtifactLevelingThroughLoot>();
        UseConsole(console);
        if (artifacts != nullptr) artifacts_ = artifacts->GetHandle<game::TableUpgradeService>();
        if (loot != nullptr) loot_ = loot->GetHandle<game::LootService>();
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager& console) override {
        // The lambdas read the handles when they are called, not at registration. It therefore
        // does not matter that Construct fills artifacts_ and loot_ after its call to UseConsole.
        const std::vector<std::string> names = game::RegisterLootDebugCommands(
            console.Registry(), [this] { return artifacts_.Get(); }, [this] { return loot_.Get(); });
        // These commands go straight into the console's registry instead of through AddCommand, so
        // their names must be noted here for the holder to take them back later.
        for (const std::string& name : names) registry.Remember(name);
        registry.Remember(
            game::RegisterArtifactLevelingDebugCommand(console.Registry(), [this] { return leveling_.Get(); }));
    }

private:
    engine::Handle<game::TableUpgradeService> artifacts_;
    engine::Handle<game::LootService> loot_;
    engine::Handle<game::ArtifactLevelingThroughLoot> leveling_;
};

}  // namespace

LootObjects WireLoot(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();

    auto list = std::make_shared<game::LootList>(game::ShippedLootList());
    if (art != nullptr) {
        // The pictures have to be in the library before Find can look them up by sprite id. The
        // icons are set before the list is bound, so whoever resolves it gets them filled in.
        art->Add(game::LootArt(*list, kArtifactArtLevels));
        for (const game::LootItem& item : list->Items()) list->SetIcon(item.id, art->Find(game::LootSpriteId(item.id)));
    }
    container.BindInstance<game::LootList>(list);
    // The same list under its interface: both bindings share one object, and they keep it alive
    // for the inventory and the generator, which are built from it.
    container.BindInstance<game::ILootList>(std::shared_ptr<game::ILootList>(list));

    auto inventory = std::make_shared<game::LootInventory>(*list);
    container.BindInstance<game::LootInventory>(inventory);
    container.BindInstance<game::ILootInventory>(std::shared_ptr<game::ILootInventory>(inventory));

    // The platform binds the random source before any scene is built.
    engine::IRandom& random = container.Resolve<engine::IRandom>();
    auto generator = std::make_shared<game::LootGenerator>(*list, random, game::ShippedLootChances());
    container.BindInstance<game::LootGenerator>(generator);

    LootObjects objects;
    // Made ahead of the loot service so that it is in place when the service is set up; nothing
    // below needs the reference.
    CreateBound<game::LootStore>(scene);
    objects.loot = &CreateBound<game::LootService>(scene);
    // The magic ball listens to the artifacts before their load-complete work.
    auto& ball = CreateBound<game::MagicBallUIController>(scene);
    objects.artifacts = &CreateBound<game::TableUpgradeService>(scene);
    container.BindInstance<game::ITableUpgradeService>(*objects.artifacts);
    // The altar link below is built from this object together with the generator, the inventory
    // and the artifacts, so all four have to exist first.
    objects.leveling = &CreateBound<game::ArtifactLevelingThroughLoot>(scene);
    // The altar draws its loot rewards and reads the artifacts' needs here.
    container.BindInstance<game::IAltarLoot>(std::shared_ptr<game::IAltarLoot>(
        std::make_shared<game::LootAltarLink>(*generator, *inventory, *objects.artifacts, *objects.leveling)));
    // The windows are created with or without art, so the window and strip pointers in the result
    // are set in both cases.
    auto& inventoryWindow = CreateBound<game::LootInventoryWindow>(scene);
    auto& purchase = CreateBound<game::AdditionalPurchaseLootPopup>(scene);
    objects.window = &CreateBound<game::ArtifactLevelingThroughLootWindow>(scene);
    objects.strip = &CreateBound<game::UpgradeTable>(scene);
    // Created before any view is built, because the artifact window's view takes a pointer to this
    // popup.
    auto& artifactList = CreateBound<game::UpgradeTableListPopup>(scene);
    scene.Create<LootSceneCommands>();
    if (art != nullptr) {
        game::ArtifactWindowView::Build(*objects.window, *art, &artifactList);
        game::UpgradeTableListView::Build(artifactList, *art);
        game::LootInventoryView::Build(inventoryWindow, *art);
        game::AdditionalPurchaseLootView::Build(purchase, *art);
        // The strip gets a canvas of its own, so its sorting order can be set apart from the
        // windows. Its view also receives the magic ball made earlier, which joins the two on
        // screen.
        auto& canvas = scene.Create<engine::ui::Canvas>("ArtifactStripCanvas");
        canvas.SetSortingOrder(1);
        game::UpgradeTableView::Build(canvas, *objects.strip, &ball, *art);
    }
    // The returned pointers are borrowed: the scene owns the objects, so callers must not delete
    // them or keep using them after the scene is gone.
    return objects;
}

}  // namespace app
