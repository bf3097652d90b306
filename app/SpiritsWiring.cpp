/*
 * Sets up the evil spirits in the game scene. WireSpirits first binds what the spirit service
 * draws on: the assets, the conditions for the spirits' coming and the loot. It then creates the
 * popup, the service and the console commands. SpiritConditions and CatalogueLoot keep just the
 * container and look their services up at each call, with a fixed answer when one is not bound.
 * SpiritAssets fills a resources object that the container already holds, so whoever has that
 * object sees the pictures and sounds once they are set.
 */
#include "app/SpiritsWiring.h"

#include "app/ConsoleCommandHolder.h"

#include "app/CreateBound.h"
#include "app/GameSceneCommands.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "economy/goods/GameResourceService.h"
#include "economy/links/IEvilSpiritService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "field/services/ITutorialHooks.h"
#include "field/spawning/IEvilSpiritEvents.h"
#include "gods/altar/RitualAltarService.h"
#include "monetization/purchases/IIAPService.h"
#include "loot/LootGenerator.h"
#include "loot/LootList.h"
#include "loot/strip/UpgradeTable.h"
#include "loot/spirits/EvilSpiritArt.h"
#include "loot/spirits/EvilSpiritDebugCommands.h"
#include "loot/spirits/EvilSpiritPopup.h"
#include "loot/spirits/EvilSpiritResource.h"
#include "loot/spirits/EvilSpiritService.h"
#include "loot/spirits/EvilSpiritSounds.h"
#include "loot/spirits/ISpiritConditions.h"
#include "loot/spirits/ISpiritLoot.h"
#include "loot/spirits/ui/EvilSpiritPopupView.h"
#include "shell/debug/DebugLogManager.h"
#include "tutorial/launcher/TutorialLaunchService.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// The gates of the spirits' coming, from the parts that own them: the
// running tutorial from the field's tutorial hooks, the artifact strip's
// opening from the strip, the altar's order doll from the altar's regular
// order and the goods, the altar tutorial's completion from the tutorial
// launcher, the purchases from the purchase service.
class SpiritConditions final : public game::ISpiritConditions {
public:
    // Nothing is resolved here, so this can be made before the services it asks; one that is bound
    // later is found at the next call.
    explicit SpiritConditions(engine::di::Container& container) : container_(&container) {}

    bool SomeTutorialIsLaunched() const override {
        const auto* tutorials = container_->TryResolve<game::ITutorialHooks>();
        return tutorials != nullptr && tutorials->SomeTutorialIsLaunched();
    }
    bool IsUpgradeTableOpened() const override {
        const auto* strip = container_->TryResolve<game::UpgradeTable>();
        // A missing strip counts as opened, so its absence does not hold the spirits back. The
        // altar tutorial below follows the same rule, while missing tutorial hooks mean that no
        // tutorial runs.
        return strip == nullptr || strip->IsUpgradeTableOpened();
    }
    bool IsAltarTutorialCompleted() const override {
        const auto* launcher = container_->TryResolve<game::TutorialLaunchService>();
        return launcher == nullptr || launcher->IsCompleted(game::ETutorialType::Altar);
    }
    // The first doll the regular order asks for, when the player has one.
    bool HasAltarOrderDoll() const override {
        const auto* altar = container_->TryResolve<game::RitualAltarService>();
        const auto* goods = container_->TryResolve<game::GameResourceService>();
        if (altar == nullptr || goods == nullptr || !altar->RegularOrder()) return false;
        for (const game::Good& good : altar->RegularOrder()->GetOrder()) {
            // Goods other than dolls are passed over and the first doll decides: for an order of
            // gold, doll A and doll B, only A is looked up, even if the player has B.
            if (good.goodName != game::EGoodName::Unit) continue;
            const game::GameResource doll = goods->ConvertGoodToResource(good);
            // A good that converts to nothing counts as a doll the player does not have.
            return doll != nullptr && goods->HasResource(*doll);
        }
        return false;
    }
    int InAppBoughtCount() const override {
        const auto* purchases = container_->TryResolve<game::IIAPService>();
        return purchases != nullptr ? purchases->InAppBoughtCount() : 0;
    }

private:
    engine::di::Container* container_;
};

// The spirits' loot: the loot catalogue and the loot service's weighted
// generator.
class CatalogueLoot final : public game::ISpiritLoot {
public:
    explicit CatalogueLoot(engine::di::Container& container) : container_(&container) {}

    bool IsLootInCatalogue(std::string_view id) const override {
        const auto* list = container_->TryResolve<game::LootList>();
        return list != nullptr && list->IsIdExist(id);
    }
    std::vector<std::string> GenerateRandomLoot(game::ELootType type, int count) override {
        std::vector<std::string> loot;
        const auto* generator = container_->TryResolve<game::LootGenerator>();
        // The count is tested before the cast below, because -1 would turn into 4294967295 as an
        // unsigned number.
        if (generator == nullptr || count <= 0) return loot;
        for (const game::LootItem* item : generator->GenerateRandomLoot(type, static_cast<std::uint32_t>(count))) {
            // Empty picks are left out, so the list can be shorter than the count asked for.
            if (item != nullptr) loot.push_back(item->id);
        }
        return loot;
    }

private:
    engine::di::Container* container_;
};

// Registers the spirits' console commands while the game scene lives.
class SpiritCommands final : public ConsoleCommandHolder {
public:
    SpiritCommands() : ConsoleCommandHolder("SpiritCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console, game::EvilSpiritService* spirits) {
        UseConsole(console);
        if (spirits != nullptr) spirits_ = spirits->GetHandle<game::EvilSpiritService>();
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        // The command gets its own copy of the handle and asks it at each use, so it holds neither
        // this object nor a bare pointer to the service.
        const engine::Handle<game::EvilSpiritService> spirits = spirits_;
        game::RegisterEvilSpiritDebugCommands(registry, [spirits] { return spirits.Get(); });
    }

private:
    engine::Handle<game::EvilSpiritService> spirits_;
};

// Fills the spirits' assets once the scene hands out the "Monsters" table:
// per type a generated picture and spark, synthesised sounds and a dissolve
// look. Made before the spirit service, so it is handed its collaborators first.
class SpiritAssets final : public engine::Object {
public:
    SpiritAssets(std::shared_ptr<game::EvilSpiritResources> target, engine::art::SpriteLibrary* art)
        : engine::Object("SpiritAssets"), target_(std::move(target)), art_(art) {}

    POPPET_INJECTABLE()
    void Construct(const game::EvilSpiritDatabase* table, engine::audio::SoundManager* sounds,
                   engine::IRandom* random) {
        // Without the table the list stays empty, and the art and sounds are then made for no
        // types.
        std::vector<std::string> typeIds;
        if (table != nullptr) {
            for (const game::EvilSpiritVo& row : table->GetData()) typeIds.push_back(row.typeId);
        }
        // The generated pictures go into the library first, since the Find calls below look them
        // up there by id.
        if (art_ != nullptr) art_->Add(game::EvilSpiritArt::Pieces(typeIds));
        std::vector<game::EvilSpiritResource> assets;
        for (game::EvilSpiritSounds& voice : game::EvilSpiritSounds::Create(typeIds)) {
            game::EvilSpiritResource asset;
            asset.typeId = voice.typeId;
            // The sounds need both the manager and the random source. If one is missing they are
            // still handed on, but without their Construct having run.
            if (sounds != nullptr && random != nullptr) {
                voice.tap->Construct(*sounds, *random);
                voice.destroy->Construct(*sounds, *random);
            }
            asset.tapSound = voice.tap;
            asset.destroySound = voice.destroy;
            // The dissolve look does not depend on the library, so it is set even when the sprites
            // are left out.
            asset.dissolveMaterial = game::EvilSpiritArt::DissolveMaterial(voice.typeId);
            if (art_ != nullptr) {
                asset.sprite = art_->Find(game::EvilSpiritArt::SpiritSpriteId(voice.typeId));
                asset.tapParticles = art_->Find(game::EvilSpiritArt::SparkSpriteId(voice.typeId));
                asset.fireSprite = art_->Find(game::EvilSpiritArt::kFireSpriteId);
            }
            assets.push_back(std::move(asset));
        }
        // The finished list is handed over in one call, after the loop has filled it.
        target_->SetAssets(std::move(assets));
    }

private:
    std::shared_ptr<game::EvilSpiritResources> target_;
    engine::art::SpriteLibrary* art_;
};

}  // namespace

SpiritsObjects WireSpirits(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    SpiritsObjects objects;
    engine::art::SpriteLibrary* library = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    // One object with two holders: the container, which hands it out, and SpiritAssets, which
    // fills it.
    auto resources = std::make_shared<game::EvilSpiritResources>();
    container.BindInstance<game::EvilSpiritResources>(resources);
    scene.Create<SpiritAssets>(resources, library);
    container.BindInstance<game::ISpiritConditions>(
        std::shared_ptr<game::ISpiritConditions>(std::make_shared<SpiritConditions>(container)));
    container.BindInstance<game::ISpiritLoot>(
        std::shared_ptr<game::ISpiritLoot>(std::make_shared<CatalogueLoot>(container)));

    objects.popup = &CreateBound<game::EvilSpiritPopup>(scene);
    // The library and the texts may both be null here; the view is built either way.
    game::EvilSpiritPopupView::Build(*objects.popup, library, container.TryResolve<game::LocalizationDatabase>());

    objects.spirits = &CreateBound<game::EvilSpiritService>(scene);
    // The same service is bound under both interfaces, so users of either one reach the same
    // state.
    container.BindInstance<game::IEvilSpiritEvents>(*objects.spirits);
    container.BindInstance<game::IEvilSpiritService>(*objects.spirits);
    // Created after the service, which its Construct takes as a collaborator.
    scene.Create<SpiritCommands>();
    return objects;
}

}  // namespace app
