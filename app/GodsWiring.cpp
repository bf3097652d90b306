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
#include "gods/ads/GodResetForAd.h"
#include "gods/ads/SkillPointsForAd.h"
#include "gods/ui/IGodAdButtons.h"

#include <functional>
#include <memory>

namespace app {
namespace {

// The god window's ad buttons over the gods' two ad offers.
class GodAdButtonsLink final : public game::IGodAdButtons {
public:
    GodAdButtonsLink(game::SkillPointsForAd& points, game::GodResetForAd& reset)
        : points_(points.GetHandle<game::SkillPointsForAd>()), reset_(reset.GetHandle<game::GodResetForAd>()) {}

    // Before the gods are loaded the offers have no state yet: the buttons stay hidden.
    game::EButtonAdsState SkillPointState() const override {
        const game::SkillPointsForAd* points = points_.Get();
        return Shown(points != nullptr ? points->State() : game::EButtonAdsState::None);
    }
    long long SkillPointSecondsLeft() const override {
        const game::SkillPointsForAd* points = points_.Get();
        return points != nullptr ? points->SecondsLeft() : 0;
    }
    void WatchSkillPointAd(std::function<void()> done) override {
        if (game::SkillPointsForAd* points = points_.Get()) points->OnAdsRewardButtonClick(std::move(done));
    }
    game::EButtonAdsState ResetState() const override {
        const game::GodResetForAd* reset = reset_.Get();
        return Shown(reset != nullptr ? reset->State() : game::EButtonAdsState::None);
    }
    void WatchResetAd(std::function<void()> done) override {
        if (game::GodResetForAd* reset = reset_.Get()) reset->ShowAds(std::move(done));
    }

private:
    static game::EButtonAdsState Shown(game::EButtonAdsState state) {
        return state == game::EButtonAdsState::None ? game::EButtonAdsState::ButtonDisabled : state;
    }

    engine::Handle<game::SkillPointsForAd> points_;
    engine::Handle<game::GodResetForAd> reset_;
};

}  // namespace

GodsObjects WireGods(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    GodsObjects objects;
    objects.cells = &CreateBound<game::GridCellService>(scene);
    container.BindInstance<game::IBlessedCells>(*objects.cells);
    objects.gods = &CreateBound<game::MetaGameService>(scene);
    container.BindInstance<game::IMetaGameService>(*objects.gods);
    container.BindInstance<game::IGodSkills>(*objects.gods);
    container.BindInstance<game::IMergeExperienceSkill>(*objects.gods);
    // The doll shop's prices follow the gods' UnitSale skill.
    container.BindInstance<game::IUnitSaleSkill>(*objects.gods);
    // The skill point and the god reset for a rewarded ad, shown by the god window.
    objects.skillPointsForAd = &CreateBound<game::SkillPointsForAd>(scene);
    objects.godResetForAd = &CreateBound<game::GodResetForAd>(scene);
    container.BindInstance<game::IGodAdButtons>(std::shared_ptr<game::IGodAdButtons>(
        std::make_shared<GodAdButtonsLink>(*objects.skillPointsForAd, *objects.godResetForAd)));
    return objects;
}

void WireGodGrid(engine::Scene& scene, game::RootController& root) {
    scene.Container().BindInstance<game::IGodGrid>(
        std::shared_ptr<game::IGodGrid>(std::make_shared<game::RoomGodGrid>(root)));
}

}  // namespace app
