/*
 * Creates the polaroid objects, joins them to each other and then opens the way to the album for
 * the god windows. All objects are created before any are joined, since the album needs the
 * minigame and the popup, which are made after it. The god windows reach the album through one
 * PhotoAlbumLink, which the container owns. The views are built last, on objects that are already
 * connected.
 */
#include "app/PolaroidWiring.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PhotoStorePurchase.h"
#include "activities/polaroids/PolaroidCardTexts.h"
#include "activities/polaroids/PolaroidDebugCommands.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "activities/polaroids/ui/PolaroidViews.h"
#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "data/assets/AssetsPath.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/IPhotoAlbum.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>

namespace app {
namespace {

// The album as the god windows reach it.
class PhotoAlbumLink final : public game::IPhotoAlbum {
public:
    // Keeps handles instead of pointers, so each call looks up its target again. Once a handle
    // gives null, showing the album does nothing and every polaroid counts as not received.
    PhotoAlbumLink(game::PhotoAlbumWindow& album, game::PolaroidService& polaroids)
        : album_(album.GetHandle<game::PhotoAlbumWindow>()), polaroids_(polaroids.GetHandle<game::PolaroidService>()) {}

    void ShowAlbum() override {
        if (auto* album = album_.Get()) album->Show();
    }
    void EnqueueShowAlbum() override {
        if (auto* album = album_.Get()) album->EnqueueShow();
    }
    bool IsPolaroidReceived(const std::string& godId, int index) const override {
        const auto* polaroids = polaroids_.Get();
        return polaroids != nullptr && polaroids->IsPolaroidReceived(godId, index);
    }

private:
    engine::Handle<game::PhotoAlbumWindow> album_;
    engine::Handle<game::PolaroidService> polaroids_;
};

// Reads the descriptions' worksheet once the god table is bound, registers
// the console commands while the scene lives.
class PolaroidSetUp final : public ConsoleCommandHolder {
public:
    PolaroidSetUp() : ConsoleCommandHolder("PolaroidSetUp") {}

    POPPET_INJECTABLE()
    void Construct(const game::MetaCharacterDatabase* gods, game::DebugLogManager* console) {
        // Assigns into the existing member, so the address of the texts that WirePolaroids gives
        // the album stays valid whenever the load happens.
        texts = game::PolaroidCardTexts::Load(game::WorksheetsPath() / (std::string(game::PolaroidCardTexts::kWorksheet) + ".csv"), gods);
        UseConsole(console);
    }

    game::PolaroidCardTexts texts;
    game::PolaroidCommandTargets targets;

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        game::RegisterPolaroidDebugCommands(registry, targets);
    }
};

}  // namespace

PolaroidObjects WirePolaroids(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    const engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();

    PolaroidObjects objects;
    objects.service = &CreateBound<game::PolaroidService>(scene);
    objects.store = &CreateBound<game::PhotoStorePurchase>(scene);
    objects.minigameWindow = &CreateBound<game::PolaroidMinigameWindow>(scene);
    objects.album = &CreateBound<game::PhotoAlbumWindow>(scene);
    objects.popup = &CreateBound<game::PolaroidPopup>(scene);
    objects.minigame = &CreateBound<game::PolaroidMinigameService>(scene);
    auto& setUp = scene.Create<PolaroidSetUp>();
    objects.album->Connect(objects.minigame, objects.popup);
    // The album keeps reading from a member of the set-up object, so that object has to live as
    // long as the album uses the texts.
    objects.album->UseCardTexts(&setUp.texts);

    const engine::Handle<game::PolaroidService> service = objects.service->GetHandle<game::PolaroidService>();
    const engine::Handle<game::PolaroidMinigameService> minigame =
        objects.minigame->GetHandle<game::PolaroidMinigameService>();
    engine::di::Container* c = &container;
    // The command targets are functions, asked anew at each use. The service, the minigame and the
    // album go through handles and can come back null; the god service is looked up in the
    // container each time, so it may be bound after this point. The container is captured by
    // pointer and must outlive the commands.
    setUp.targets.polaroids = [service] { return service.Get(); };
    setUp.targets.minigame = [minigame] { return minigame.Get(); };
    setUp.targets.gods = [c] { return c->TryResolve<game::MetaGameService>(); };
    const engine::Handle<game::PhotoAlbumWindow> album = objects.album->GetHandle<game::PhotoAlbumWindow>();
    setUp.targets.album = [album] { return album.Get(); };

    auto link = std::make_shared<PhotoAlbumLink>(*objects.album, *objects.service);
    container.BindInstance<game::IPhotoAlbum>(std::shared_ptr<game::IPhotoAlbum>(link));
    // The windows receive a plain pointer, and the binding just made keeps the link alive after
    // this function returns. Both windows are optional, but one that is bound only later gets no
    // link, hence the need to wire the god windows first.
    if (auto* book = container.TryResolve<game::CharacterCardsWindow>()) book->UsePhotoAlbum(link.get());
    if (auto* window = container.TryResolve<game::MetaGameWindow>()) window->AltarHub().UsePhotoAlbum(link.get());

    game::PhotoAlbumView::Build(*objects.album, art, nullptr);
    game::PolaroidPopupView::Build(*objects.popup, art, nullptr);
    game::PhotoStorePurchase* store = objects.store;
    // The price is passed as a function, so the view can ask for the current text instead of
    // holding the one from wiring time. It captures the store purchase by plain pointer.
    game::PolaroidMinigameView::Build(*objects.minigameWindow, art, nullptr, [store] { return store->PriceText(); });
    return objects;
}

}  // namespace app
