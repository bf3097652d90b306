#include "app/GodsUiWiring.h"

#include "app/CreateBound.h"
#include "app/RegistrySprites.h"
#include "engine/di/Injectable.h"

#include "data/resources/ResourceDatabase.h"
#include "data/resources/SpriteCatalog.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/hud/IGodBookWindow.h"
#include "field/services/IInfluenceLostPopup.h"
#include "gods/ui/BuyMetaSkillPopup.h"
#include "gods/ui/CharacterCardLockedPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/InfluenceLostPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/NewGodnessPopup.h"
#include "gods/ui/NoCellForBlessingPopup.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"
#include "gods/ui/art/GodArt.h"
#include "gods/ui/view/CharacterCardsWindowView.h"
#include "gods/ui/view/GodPopupViews.h"
#include "gods/ui/view/MetaGameWindowView.h"

#include <map>
#include <utility>
#include <vector>

namespace app {
namespace {

// Paints the gods' pictures once the god and skill tables are bound, and
// points the registries' pictures of the gods at them.
class GodArtPainter final : public engine::Object {
public:
    GodArtPainter() : engine::Object("GodArtPainter") {}

    POPPET_INJECTABLE()
    void Construct(const game::MetaCharacterDatabase& gods, const game::MetaSkillDatabase& skills,
                   const game::SpriteCatalog* catalogue, game::ResourceDatabase* resources) {
        if (art == nullptr) return;
        // Each kind of picture (figures, portraits, photos, icons: one size
        // each) on pages of its own, so that drawing one kind paints only its
        // pages: the altar bar's portraits do not paint every god's photos.
        std::map<std::pair<int, int>, std::vector<engine::art::ArtPiece>> kinds;
        for (engine::art::ArtPiece& piece : game::GodArt(gods, skills, catalogue)) {
            kinds[{piece.width, piece.height}].push_back(std::move(piece));
        }
        for (auto& [size, pieces] : kinds) art->Add(std::move(pieces));
        if (resources != nullptr) resources->AttachSprites(RegistrySpriteResolver(*art));
    }

    engine::art::SpriteLibrary* art = nullptr;
};

}  // namespace

GodsUiObjects WireGodsUi(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resourceDatabase) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    // The tables come with the scene's installers, after the objects are made.
    if (art != nullptr) {
        art->Add(game::GodChromeArt());
        scene.Create<GodArtPainter>().art = art;
    }
    const game::ResourceDatabase* resources = &resourceDatabase;

    GodsUiObjects objects;
    objects.window = &CreateBound<game::MetaGameWindow>(scene);
    objects.book = &CreateBound<game::CharacterCardsWindow>(scene);
    objects.buySkill = &CreateBound<game::BuyMetaSkillPopup>(scene);
    objects.loseDolls = &CreateBound<game::YouWillLoseSomeOfYourDollsMessagePopup>(scene);
    objects.newGodness = &CreateBound<game::NewGodnessPopup>(scene);
    objects.influenceLost = &CreateBound<game::InfluenceLostPopup>(scene);
    objects.cardLocked = &CreateBound<game::CharacterCardLockedPopup>(scene);
    auto& noCell = CreateBound<game::NoCellForBlessingPopup>(scene);
    container.BindInstance<game::IGodBookWindow>(*objects.book);
    // A press on a broken cell of the field opens the gods' own popup.
    container.BindInstance<game::IInfluenceLostPopup>(*objects.influenceLost);

    game::MetaGameWindowView::Build(*objects.window, art, resources);
    game::CharacterCardsWindowView::Build(*objects.book, art);
    game::GodPopupView::Build(*objects.buySkill, art, resources);
    game::GodPopupView::Build(*objects.loseDolls, art);
    game::GodPopupView::Build(*objects.newGodness, art);
    game::GodPopupView::Build(*objects.influenceLost, art, resources);
    game::GodPopupView::Build(*objects.cardLocked, art);
    game::GodPopupView::Build(noCell, art);
    return objects;
}

}  // namespace app
