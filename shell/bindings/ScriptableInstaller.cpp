/*
 * Registers the tables, resources and sprites held by one GameData, together with the localization
 * database, and then injects the sound sources. It loads and checks nothing itself, so the data
 * has to be filled in by whoever constructs the installer. Each binding is made from a reference
 * to a member, and its type is deduced from that member.
 */
#include "shell/bindings/ScriptableInstaller.h"

#include "data/assets/GameData.h"
#include "data/localization/LocalizationDatabase.h"
#include "engine/di/Container.h"
#include "foundation/sound/SoundSource.h"

namespace game {

ScriptableInstaller::ScriptableInstaller(GameData& data, LocalizationDatabase& localization)
    : data_(data), localization_(localization) {}

void ScriptableInstaller::InstallBindings(engine::di::Container& container) {
    // A shorthand for the long run of bindings below. It has to stay a reference, since a local
    // copy of the tables would be destroyed when this method returns.
    GameTables& t = data_.tables;
    container.BindInstance(t.levelsUnitLevelUp);
    container.BindInstance(data_.resources);
    container.BindInstance(t.units);
    container.BindInstance(t.mergeChains);
    container.BindInstance(t.mergeNodes);
    container.BindInstance(t.roomNodes);
    container.BindInstance(t.worldChain);
    container.BindInstance(t.worldNodes);
    container.BindInstance(localization_);
    container.BindInstance(t.levels);
    container.BindInstance(t.offlinePopupLevels);
    container.BindInstance(t.inAppShop);
    container.BindInstance(t.dailyTasks);
    container.BindInstance(t.cellStore);
    container.BindInstance(t.achievements);
    container.BindInstance(t.magicCauldronItems);
    container.BindInstance(t.characterCardsFrames);
    container.BindInstance(t.metaSkills);
    container.BindInstance(t.metaCharacters);
    container.BindInstance(t.altarUpgradeDependencies);
    container.BindInstance(t.metaCharacterLevels);
    container.BindInstance(t.notifications);
    container.BindInstance(t.notificationsTime);
    container.BindInstance(t.incomeMultipliers);
    container.BindInstance(t.boosterOffers);
    container.BindInstance(t.dailyTasksRewards);
    container.BindInstance(data_.goodResources);
    container.BindInstance(t.tableItems);
    container.BindInstance(t.artefactLootIds);
    container.BindInstance(t.artefactLeveling);
    // Tables the game reads besides the declared list.
    container.BindInstance(t.metaTiles);
    container.BindInstance(t.dollVoodoo);
    container.BindInstance(t.evilSpirits);
    container.BindInstance(data_.sprites);
    // Injection comes after the last binding, so that a sound source can be handed any of the
    // instances bound above. Empty slots in the list are passed over.
    for (const std::shared_ptr<SoundSource>& source : soundSources) {
        if (source) container.Inject(*source);
    }
}

}  // namespace game
