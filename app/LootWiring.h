#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class ArtifactLevelingThroughLoot;
class ArtifactLevelingThroughLootWindow;
class LootService;
class RootController;
class TableUpgradeService;
class UpgradeTable;
}

namespace app {

// The loot and artifact objects of the game scene.
struct LootObjects {
    game::LootService* loot = nullptr;
    game::TableUpgradeService* artifacts = nullptr;
    game::ArtifactLevelingThroughLoot* leveling = nullptr;
    game::ArtifactLevelingThroughLootWindow* window = nullptr;
    game::UpgradeTable* strip = nullptr;
};

// Puts loot and the artifacts into the game scene: the loot catalogue (as
// the goods' ILootList), the inventory (as their ILootInventory), the
// generator, the store and the loot file's owner; the artifacts (as the
// goods' ITableUpgradeService) with their levelling through loot; the
// artifact window, the upgrade panel, the missing-loot popup and the loot
// inventory; the artifact strip and the magic ball on the main screen; and
// the loot and artifact debug commands. When the front end binds the
// generated art, the icons of every loot item and every artifact level are
// painted into it first. Must run before the goods are wired.
LootObjects WireLoot(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
