/*
 * Turns a doll good's level into the world level the room's root works with, then counts, places
 * or removes dolls through that root. Dolls are touched only once the root is known to be there
 * and WorldLevel has succeeded, so a level below 1 never reaches the room. CanReceive follows the
 * same branches as Receive without changing anything.
 */
#include "economy/goods/UnitResource.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/goods/GoodsPrice.h"
#include "economy/goods/LinkedService.h"
#include "economy/links/IGoodsRoot.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace game {
namespace {

// The world level of the good's level; none (logged) below level 1.
bool WorldLevel(int level, int& worldLevel) {
    if (level < 1) {
        engine::log::Error(engine::text::Format("A doll good cannot have the level {0}", level));
        return false;
    }
    // World levels count from 0: level 1 becomes 0 and level 5 becomes 4. On failure the output is
    // left untouched, so callers must test the result first.
    worldLevel = level - 1;
    return true;
}

}  // namespace

bool UnitResource::Has(const GameResourceLinks& links) const {
    int worldLevel = 0;
    const IGoodsRoot* root = LinkedService(links.rootController, "RootController");
    // The order matters: WorldLevel has to fill worldLevel before IdleUnitCount reads it.
    return root != nullptr && WorldLevel(Level, worldLevel) && root->IdleUnitCount(worldLevel) > 0;
}

void UnitResource::Receive(const GameResourceLinks& links) const {
    int worldLevel = 0;
    IGoodsRoot* root = LinkedService(links.rootController, "RootController");
    if (root == nullptr || !WorldLevel(Level, worldLevel)) return;
    // A free cell comes first even in upgrade mode, and a failed spawn ends here with a warning
    // instead of trying an upgrade.
    if (root->CanAddUnit()) {
        if (!root->SpawnUnit(worldLevel)) {
            engine::log::Warning(engine::text::Format("The granted doll of level {0} was not placed", Level));
        }
        return;
    }
    if (!IsUnitUpgradeMode) {
        engine::log::Warning(engine::text::Format(
            "The room has no free cell: the granted doll of level {0} is not placed", Level));
        return;
    }
    if (!root->TrySpawnOrUpgradeUnit(worldLevel)) {
        engine::log::Warning(engine::text::Format(
            "The room is full and holds no doll below level {0}: the granted doll is not placed", Level));
    }
}

bool UnitResource::CanReceive(const GameResourceLinks& links) const {
    int worldLevel = 0;
    const IGoodsRoot* root = LinkedService(links.rootController, "RootController");
    if (root == nullptr || !WorldLevel(Level, worldLevel)) return false;
    return root->CanAddUnit() || (IsUnitUpgradeMode && root->CanUpgradeUnitTo(worldLevel));
}

bool UnitResource::Spend(const GameResourceLinks& links) const {
    int worldLevel = 0;
    IGoodsRoot* root = LinkedService(links.rootController, "RootController");
    if (root == nullptr || !WorldLevel(Level, worldLevel)) return false;
    if (root->DeleteFirstUnitOfLevel(worldLevel)) return true;
    engine::log::Error(engine::text::Format("The room holds no doll of level {0} to take", Level));
    return false;
}

std::string UnitResource::GetDescription(const GameResourceLinks&) const { return std::to_string(Level); }

engine::render::SpriteRef UnitResource::GetSprite(const GameResourceLinks& links) const {
    const ResourceDatabase* resources = LinkedService(links.resourceDatabase, "ResourceDatabase");
    if (resources == nullptr) return nullptr;
    // The picture id takes the good's own level, not the world level.
    return resources->GetUnitImageById(engine::text::Format("Doll-{0:00}", Level));
}

bool UnitResource::AddToPrice(GoodsPrice& price, const GameResourceLinks&) const {
    int worldLevel = 0;
    if (WorldLevel(Level, worldLevel)) {
        ++price.units[worldLevel];
    } else {
        // A bad level has no entry to count under, so the whole price is marked unpayable;
        // skipping the good would make the price cheaper.
        price.unpayable = true;
    }
    return true;
}

}  // namespace game
