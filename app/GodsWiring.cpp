/*
 * Creates the gods' services in the game scene and publishes them in its container under the
 * interfaces through which the field, the shop and the level code reach them. One MetaGameService
 * object stands behind four interfaces, so skill state read through any of them is the same.
 * WireGods comes first; WireGodGrid follows separately because its grid adapter is built from the
 * root controller.
 */
#include "app/GodsWiring.h"

#include "app/CreateBound.h"
#include "economy/level/IMergeExperienceSkill.h"
#include "economy/links/IMetaGameService.h"
#include "economy/shop/IUnitSaleSkill.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/income/IGodSkills.h"
#include "field/services/IBlessedCells.h"
#include "gods/GridCellService.h"
#include "gods/IGodGrid.h"
#include "gods/MetaGameService.h"
#include "gods/RoomGodGrid.h"
#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"
#include "gods/ui/ResetTheProgressOfGod.h"

#include <memory>

namespace app {

GodsObjects WireGods(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    GodsObjects objects;
    // Bound before the gods' service is made, so the blessed cells can already be resolved at that
    // point.
    objects.cells = &CreateBound<game::GridCellService>(scene);
    container.BindInstance<game::IBlessedCells>(*objects.cells);
    objects.gods = &CreateBound<game::MetaGameService>(scene);
    container.BindInstance<game::IMetaGameService>(*objects.gods);
    container.BindInstance<game::IGodSkills>(*objects.gods);
    container.BindInstance<game::IMergeExperienceSkill>(*objects.gods);
    // The doll shop's prices follow the gods' UnitSale skill.
    container.BindInstance<game::IUnitSaleSkill>(*objects.gods);
    // The skill point and the god reset for a rewarded ad, shown by the god window.
    objects.skillPointsByRewardAds = &CreateBound<game::MetaAltarSkillPointsByRewardAds>(scene);
    objects.resetTheProgressOfGod = &CreateBound<game::ResetTheProgressOfGod>(scene);
    return objects;
}

void WireGodGrid(engine::Scene& scene, game::RootController& root) {
    // The container receives the shared pointer and becomes the adapter's owner.
    scene.Container().BindInstance<game::IGodGrid>(
        std::shared_ptr<game::IGodGrid>(std::make_shared<game::RoomGodGrid>(root)));
}

}  // namespace app
