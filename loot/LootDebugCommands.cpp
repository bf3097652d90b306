/*
 * Puts console commands over the loot and artifact services into a registry. The handlers keep
 * finder functions rather than service pointers, look the service up when the command runs, and do
 * nothing if the finder gives null. Commands that change loot go through LootInventory, so its
 * catalogue checks, its limit and its change event apply to them as well. Results and refusals are
 * reported through the log.
 */
#include "loot/LootDebugCommands.h"

#include "engine/log/Log.h"
#include "foundation/collections/EnumUtils.h"
#include "loot/LootInventory.h"
#include "loot/LootList.h"
#include "loot/LootService.h"
#include "loot/artifacts/ArtifactLevelingThroughLoot.h"
#include "loot/artifacts/TableUpgradeService.h"
#include "shell/debug/DebugCommandRegistry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {
namespace {

// Walks the catalogue rather than the inventory, so ids the player never held are entered too.
// Each AddLoot raises the inventory's change event, so one call raises it once per catalogue item.
void AddToAll(LootService& loot, std::uint32_t count) {
    for (const LootItem& item : loot.GetLootList().Items()) loot.Inventory().AddLoot(item.id, count);
}

std::string TypeName(ETableItemType type) { return std::string(EnumUtils<ETableItemType>::NameOf(type)); }

}  // namespace

std::vector<std::string> RegisterLootDebugCommands(DebugCommandRegistry& registry,
                                                   std::function<TableUpgradeService*()> artifacts,
                                                   std::function<LootService*()> loot) {
    // Calling an empty std::function throws, so a finder that was not set is treated like a
    // service that is gone. The handlers then have just the null case to check.
    auto findArtifacts = [artifacts]() -> TableUpgradeService* { return artifacts ? artifacts() : nullptr; };
    auto findLoot = [loot]() -> LootService* { return loot ? loot() : nullptr; };

    registry.AddCommand<>("artefact.showTypes", "Show all table items tpyes.", std::function<void()>([findArtifacts] {
        TableUpgradeService* service = findArtifacts();
        if (service == nullptr) return;
        std::string text = "ItemType - MaxLevel;";
        for (ETableItemType type : EnumUtils<ETableItemType>::GetValues()) {
            // The enum also has values that are not upgradable table items; these are left out of
            // the list, and "artefact.set" refuses them by the same test.
            if (!TableUpgradeService::IsValidItemType(type)) continue;
            int last = 0;
            service->TryGetItemWithLastValidLevel(type, last);
            text += '\n';
            text += TypeName(type);
            text += " - ";
            text += std::to_string(last);
            text += ';';
        }
        engine::log::Info(text);
    }));
    registry.AddCommand<ETableItemType, int>(
        "artefact.set", "Set table items a with level b.",
        std::function<void(ETableItemType, int)>([findArtifacts](ETableItemType type, int level) {
            TableUpgradeService* service = findArtifacts();
            if (service == nullptr) return;
            if (!TableUpgradeService::IsValidItemType(type)) {
                engine::log::Warning("Table item type is not valid");
                return;
            }
            int last = 0;
            // The lookup must stand first in the condition: it fills last, which the range test
            // then reads. With a last valid level of 5, levels 0 to 5 pass while -1 and 6 are
            // refused.
            if (!service->TryGetItemWithLastValidLevel(type, last) || level < 0 || level > last) {
                engine::log::Warning("Table item level is not valid");
                return;
            }
            service->SetItemLevel(type, level);
            // The level is read back from the service, so the log shows what is now held and not
            // just what was typed.
            engine::log::Info(TypeName(type) + " now is " + std::to_string(service->GetItemLevel(type)) + " level!");
        }));
    registry.AddCommand<std::string, unsigned int>(
        "loot.add", "Add loots with id.", std::function<void(std::string, unsigned int)>([findLoot](std::string id, unsigned int count) {
            // An id outside the catalogue is refused and logged by AddLoot itself, so no check is
            // needed here.
            if (LootService* service = findLoot()) service->Inventory().AddLoot(id, count);
        }));
    registry.AddCommand<>("loot.add.all", "Add 100 loot items for all ids.", std::function<void()>([findLoot] {
        if (LootService* service = findLoot()) AddToAll(*service, 100);
    }));
    registry.AddCommand<unsigned int>("loot.add.all", "Add loot items for all ids.",
                                      std::function<void(unsigned int)>([findLoot](unsigned int count) {
                                          if (LootService* service = findLoot()) AddToAll(*service, count);
                                      }));
    registry.AddCommand<>("loot.show", "Show loot from inventory.", std::function<void()>([findLoot] {
        LootService* service = findLoot();
        if (service == nullptr) return;
        std::string text = "Loot inventory:\n";
        bool first = true;
        for (const auto& [id, count] : service->Inventory().Items()) {
            // Spent ids stay in the inventory at 0, so they are skipped here. With nothing owned,
            // only the heading is logged.
            if (count == 0) continue;
            // The heading already ends its line, so the break goes before each entry but the
            // first, and the text ends without an empty line.
            if (!first) text += "\n";
            first = false;
            text += id + ": " + std::to_string(count);
        }
        engine::log::Info(text);
    }));
    registry.AddCommand<>("loot.spend.all", "Spend all loot.", std::function<void()>([findLoot] {
        LootService* service = findLoot();
        if (service == nullptr) return;
        for (const LootItem& item : service->GetLootList().Items()) {
            // Going by the catalogue leaves alone any held id it lacks, which SpendLoot would
            // refuse with an error. Skipping a count of 0 avoids a change event for nothing.
            const std::uint32_t owned = service->Inventory().GetLootNum(item.id);
            if (owned > 0) service->Inventory().SpendLoot(item.id, owned);
        }
    }));
    // "loot.add.all" is registered in two forms but named once, as both share the name.
    return {"artefact.showTypes", "artefact.set", "loot.add", "loot.add.all", "loot.show", "loot.spend.all"};
}

std::string RegisterArtifactLevelingDebugCommand(DebugCommandRegistry& registry,
                                                 std::function<ArtifactLevelingThroughLoot*()> leveling) {
    registry.AddCommand<ETableItemType>(
        "artefact.upgrade", "Level artifact a with its loot.",
        std::function<void(ETableItemType)>([leveling](ETableItemType type) {
            ArtifactLevelingThroughLoot* service = leveling();
            if (service == nullptr) return;
            // The result of UpgradeArtefact alone decides which message is logged; the command
            // makes no level or loot check of its own.
            if (!service->UpgradeArtefact(type)) {
                engine::log::Warning(TypeName(type) + " cannot be levelled now");
                return;
            }
            engine::log::Info(TypeName(type) + " was levelled with its loot");
        }));
    return "artefact.upgrade";
}

}  // namespace game
