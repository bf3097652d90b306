/*
 * Sets up the game scene's tutorials in two stages. WireTutorials creates the launcher, dialogue,
 * finger, guide and scripted tutorials and binds them in the scene container; WireTutorialScreen
 * later gives them speakers, sounds, views and buttons. The second stage takes the pointers the
 * first returned and resolves what it bound, so the order is fixed. Services made elsewhere, such
 * as the save, the sounds or the camera, are looked up with TryResolve, and their part is skipped
 * or replaced by a fallback when they are absent. Callbacks that run later look up the world, the
 * shop and the spawner at the time of the call.
 */
#include "app/TutorialWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "data/localization/LocalizationDatabase.h"
#include "economy/level/IMessagePrinter.h"
#include "economy/level/ITutorialLaunchState.h"
#include "economy/level/PlayerLevelService.h"
#include "data/resources/ResourceDatabase.h"
#include "field/hud/IBottomBarTutorials.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnService.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/sound/GameSounds.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/IDialogueBoxState.h"
#include "shell/windows/queue/ITutorialLauncher.h"
#include "tutorial/TutorialDebugCommands.h"
#include "tutorial/TutorialRegistrations.h"
#include "tutorial/altar/AltarTutorial.h"
#include "tutorial/artifact/LevelingArtifactTutor.h"
#include "tutorial/guide/GuidePopup.h"
#include "tutorial/guide/GuidePopupView.h"
#include "tutorial/light/BaseLightTutorial.h"
#include "tutorial/light/LightTutorialRecords.h"
#include "tutorial/art/TutorialArt.h"
#include "tutorial/dialogue/DialogBoxView.h"
#include "tutorial/dialogue/DialogManager.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/launcher/TutorialLaunchService.h"
#include "tutorial/buyunit/BuyUnitTutorial.h"
#include "tutorial/gift/ReceiveGiftTutorial.h"
#include "tutorial/launcher/TutorialGates.h"
#include "tutorial/merge/MergeTutorial.h"
#include "tutorial/pointing/ControlLocator.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/PointingView.h"
#include "tutorial/pointing/SelectionArea.h"
#include "tutorial/spawnbox/SpawnBoxTutorial.h"
#include "tutorial/spirit/KillingSpiritTutor.h"
#include "tutorial/steps/TutorialUtility.h"
#include "economy/shop/UnitShop.h"

#include <memory>

namespace app {
namespace {

// Holds the tutorials' console commands while the game scene lives.
class TutorialCommands final : public ConsoleCommandHolder {
public:
    TutorialCommands(game::TutorialLaunchService& launcher, game::GuidePopup& guide)
        : ConsoleCommandHolder("TutorialCommands"),
          launcher_(launcher.GetHandle<game::TutorialLaunchService>()),
          guide_(guide.GetHandle<game::GuidePopup>()) {}

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        // Copied to locals so that the lambdas capture the handles themselves and not this; each
        // command then asks for the live object when it runs.
        const engine::Handle<game::TutorialLaunchService> launcher = launcher_;
        const engine::Handle<game::GuidePopup> guide = guide_;
        game::RegisterTutorialDebugCommands(registry, [launcher] { return launcher.Get(); },
                                            [guide] { return guide.Get(); });
    }

private:
    engine::Handle<game::TutorialLaunchService> launcher_;
    engine::Handle<game::GuidePopup> guide_;
};

// Keeps what the tutorials' wiring needs while the game scene lives.
class TutorialKeeper final : public engine::Object {
public:
    // Two of these are created: one uses only the merge counter, the other only the save
    // subscription.
    TutorialKeeper() : engine::Object("TutorialKeeper") {}
    // Keeps the subscription to the save's load event for as long as this object lives.
    engine::Connection loadComplete;
    // The light tutorials' callback holds this counter's address, so the keeper has to outlive
    // every call of that callback.
    game::PreAltarMergeCounter merges;
};

// The speakers of the dialogue box.
std::vector<game::DialogSpeaker> Speakers(const game::CharacterNames& names) {
    using namespace game::tutorial_art;
    game::DialogSpeaker voice{names.mysteriousVoice, "MysteriousVoice", {{"Normal", std::string(kVoiceNormal)}},
                              {"TypingVoice"}, {"PopupOpen"}};
    game::DialogSpeaker goddess{names.goddess,
                                "Goddess",
                                {{"Normal", std::string(kGoddessNormal)}, {"Happy", std::string(kGoddessHappy)}},
                                {"TypingGoddess"},
                                {"LevelUp", "PopupOpen"}};
    return {voice, goddess};
}

// A doll above the first level or a player above level 1: a player past the start.
bool PlayerIsPastStart(engine::di::Container& container) {
    // Player level 2 answers at once; level 1, or no level service, leaves the decision to the
    // units on the field.
    if (auto* level = container.TryResolve<game::PlayerLevelService>(); level != nullptr && level->PlayerLevel() > 1) {
        return true;
    }
    // Without a root controller or a world there are no units to judge by, so the player counts as
    // still at the start.
    auto* root = container.TryResolve<game::RootController>();
    if (root == nullptr || root->GetWorldController() == nullptr) return false;
    for (const game::GridRoomController* room : root->GetWorldController()->RoomControllers()) {
        for (const game::UnitController* unit : room->UnitsOnFiled()) {
            // Unit levels count from 0, so one unit of level 1 in any room is enough.
            if (unit->Data().level > 0) return true;
        }
    }
    return false;
}

template <class T>
void BindAs(engine::di::Container& container, T& object) {
    container.BindInstance<T>(object);
}

// Searches depth first below the object and returns the first match, or null. The parent name is
// compared with the direct parent only: "Plus" under "Gold" is found when the button is a child of
// "Gold", not a grandchild. An empty parent name accepts any place. The starting object itself is
// never returned, though it can serve as the named parent.
engine::ui::Button* FindButton(engine::Object& object, std::string_view name, std::string_view parent) {
    for (const auto& child : object.Children()) {
        if (child->Name() == name && (parent.empty() || object.Name() == parent)) {
            // An object with the right name that is no button does not end the search; its
            // children and later siblings are still tried.
            if (auto* button = dynamic_cast<engine::ui::Button*>(child.get())) return button;
        }
        if (auto* found = FindButton(*child, name, parent)) return found;
    }
    return nullptr;
}


}  // namespace

TutorialObjects WireTutorials(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    TutorialObjects objects;
    auto& launcher = scene.Create<game::TutorialLaunchService>();
    auto& dialog = scene.Create<game::DialogManager>();
    auto& messages = scene.Create<game::MessageService>();
    auto& finger = scene.Create<game::FingerController>();
    // These two are not scene objects: after this function returns, the container's binding keeps
    // them for WireTutorialScreen to resolve.
    auto selection = std::make_shared<game::SelectionArea>();
    auto utility = std::make_shared<game::TutorialUtility>();
    container.BindInstance(launcher);
    container.BindInstance(dialog);
    container.BindInstance(messages);
    container.BindInstance(finger);
    container.BindInstance(selection);
    container.BindInstance(utility);
    // The interfaces lead to the same launcher and message service as the concrete types, so every
    // reader sees one state.
    container.BindInstance<game::ITutorialLauncher>(launcher);
    container.BindInstance<game::ITutorialLaunchState>(launcher);
    container.BindInstance<game::IDialogueBoxState>(messages);
    container.BindInstance<game::IMessagePrinter>(messages);
    // The screen's controls the tutorials point at, found by their names.
    engine::Scene* screen = &scene;
    // The locator gets a function, not a list: the roots are gathered at each call, so controls
    // added after this point are found too.
    container.BindInstance(std::make_shared<game::ControlLocator>([screen] {
        std::vector<engine::Object*> roots;
        for (const auto& root : screen->Roots()) roots.push_back(root.get());
        return roots;
    }));
    // The altar's windows, the daily deals and the bottom bar read the
    // tutorials' records.
    auto gates = std::make_shared<game::TutorialGates>(launcher);
    // One gates object stands behind all three interfaces, and the bindings share its ownership.
    container.BindInstance<game::IAltarTutorial>(std::shared_ptr<game::IAltarTutorial>(gates));
    container.BindInstance<game::IBottomBarTutorials>(std::shared_ptr<game::IBottomBarTutorials>(gates));
    container.BindInstance<game::IDealsTutorials>(std::shared_ptr<game::IDealsTutorials>(gates));

    // The guide pages: the tutorials', the altar's and the artifact strip's.
    auto& guide = scene.Create<game::GuidePopup>();
    container.BindInstance(guide);
    container.BindInstance<game::IAltarGuide>(guide);
    container.BindInstance<game::IArtifactGuide>(guide);

    game::ScriptedTutorials tutorials;
    tutorials.merge = &scene.Create<game::MergeTutorial>();
    tutorials.spawnBox = &scene.Create<game::SpawnBoxTutorial>();
    tutorials.killingSpirit = &scene.Create<game::KillingSpiritTutor>();
    tutorials.buyUnit = &scene.Create<game::BuyUnitTutorial>();
    tutorials.receiveGift = &scene.Create<game::ReceiveGiftTutorial>();
    // Filled by position, so this order has to follow the field order of TutorialObjects.
    objects = {&launcher,           &messages,         tutorials.merge,       tutorials.spawnBox,
               tutorials.killingSpirit, tutorials.buyUnit, tutorials.receiveGift, &guide};

    // The field is wired after this function, so the callbacks keep the container and resolve from
    // it when called. The container must outlive them.
    engine::di::Container* c = &container;
    game::TutorialWorld world;
    // Gives null until a root controller is bound and has its world; the current room below
    // follows the same rule.
    world.world = [c]() -> game::WorldController* {
        auto* root = c->TryResolve<game::RootController>();
        return root != nullptr ? root->GetWorldController() : nullptr;
    };
    world.currentRoom = [c]() -> game::GridRoomController* {
        auto* root = c->TryResolve<game::RootController>();
        return root != nullptr && root->GetWorldController() != nullptr ? root->GetWorldController()->CurrentRoom()
                                                                        : nullptr;
    };
    // The shop is searched for in the scene, not resolved from the container, and may be null.
    world.unitShop = [screen]() { return screen->FindObjectOfType<game::UnitShop>(); };
    auto registrations = std::make_shared<game::TutorialRegistrations>(launcher, tutorials, std::move(world));
    registrations->SetAltar(&scene.Create<game::AltarTutorial>());
    std::vector<game::BaseLightTutorial*> lights;
    // One tutorial for each id, in the order of the ids; the pairing with the records below
    // depends on that order.
    for (const std::string& id : game::LightTutorialIds()) lights.push_back(&scene.Create<game::BaseLightTutorial>(id));
    auto& lightKeeper = scene.Create<TutorialKeeper>();
    lightKeeper.SetName("LightTutorialMerges");
    game::PreAltarMergeCounter* merges = &lightKeeper.merges;
    game::TutorialLaunchService* launcherPtr = &launcher;
    game::MessageService* messagesPtr = &messages;
    registrations->SetLights([c, lights, merges, launcherPtr, messagesPtr] {
        // Resolve, not TryResolve: the signal bus has to be bound by the time this callback runs.
        // The counter is connected before the records that refer to it are built.
        merges->Bind(c->Resolve<engine::SignalBus>(), *launcherPtr);
        game::TutorialRegistrations::LightEntries entries;
        const auto records = game::LightTutorialRecords(*c, *launcherPtr, *merges, messagesPtr->Keys());
        // Tutorial and record are matched by index, and the shorter list sets the end: with 3
        // tutorials and 2 records, the third tutorial gets no entry.
        for (std::size_t i = 0; i < records.size() && i < lights.size(); ++i) entries.emplace_back(lights[i], records[i].data);
        return entries;
    });
    registrations->SetLevelingArtifact(&scene.Create<game::LevelingArtifactTutor>());
    // Bound after the altar, the lights and the artifact tutorial are set, so whoever resolves the
    // hooks gets the complete set.
    container.BindInstance<game::ITutorialHooks>(std::shared_ptr<game::ITutorialHooks>(registrations));

    // The launcher switches spawning back on whenever no tutorial runs.
    // It asks every frame: the service is looked for in the scene once, then kept.
    engine::Scene* s = &scene;
    // The lambda is mutable because it stores the handle it finds. While no service exists, or
    // once the kept one is gone, the handle gives null and the next call searches again.
    launcher.SetSpawningSwitch([s, found = engine::Handle<game::SpawnService>()](bool on) mutable {
        game::SpawnService* spawn = found.Get();
        if (spawn == nullptr) {
            spawn = s->FindObjectOfType<game::SpawnService>();
            if (spawn != nullptr) found = spawn->GetHandle<game::SpawnService>();
        }
        // SetActive is called only on a real change, so the repeated requests with the same value
        // cost no more than a comparison.
        if (spawn != nullptr && spawn->ActiveSelf() != on) spawn->SetActive(on);
    });

    // A save from before the tutorials: a player past the start skips them.
    if (auto* save = container.TryResolve<game::SaveDataService>()) {
        engine::Handle<game::TutorialLaunchService> handle = launcher.GetHandle<game::TutorialLaunchService>();
        auto& keeper = scene.Create<TutorialKeeper>();
        keeper.SetName("TutorialLoadCheck");
        keeper.loadComplete = save->OnLoadComplete.Subscribe([handle, c] {
            // The handle gives null if the launcher is gone when a load completes; nothing is left
            // to update then.
            game::TutorialLaunchService* l = handle.Get();
            if (l == nullptr) return;
            auto* root = c->TryResolve<game::RootController>();
            // Both conditions are needed: a save without records whose player is at level 1 with
            // only level 0 units still gets the tutorials.
            if (l->LoadedWithoutRecords() && PlayerIsPastStart(*c)) {
                using T = game::ETutorialType;
                // Only the types listed here are treated as past, so a new tutorial that such
                // saves should skip has to be added.
                l->TreatAsPastTutorials({T::Merge, T::SpawnBox, T::ReceiveGift, T::BuyUnit, T::Altar, T::KillingSpirit,
                                         T::LevelingArtifact, T::Light});
            }
            // Runs after every load, with or without the skip above, and after it, so the launcher
            // is passed on in its final state. The world may be null.
            game::RestoreSpecialBoxes(*l, root != nullptr ? root->GetWorldController() : nullptr);
        });
    }

    // Registered now, so that a script's first line can end the tutorials
    // before the first tick launches one.
    if (auto* console = engine.ProjectContainer().TryResolve<game::DebugLogManager>()) {
        // The console belongs to the project container, while the holder of the commands is
        // created in the scene; without a console no commands are added.
        scene.Create<TutorialCommands>(launcher, guide).RegisterWith(*console);
    }
    return objects;
}

void WireTutorialScreen(engine::Engine& engine, engine::Scene& scene, const TutorialObjects& tutorials) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    // The pictures go into the library before the views below are built with it.
    if (art != nullptr) art->Add(game::TutorialArt());

    auto& dialog = container.Resolve<game::DialogManager>();
    dialog.SetSpeakers(Speakers(tutorials.messages->Keys().characterNames),
                       tutorials.messages->Keys().characterNames.mysteriousVoice);
    dialog.SetRandom(container.TryResolve<engine::IRandom>());
    if (auto* sounds = container.TryResolve<game::GameSounds>()) {
        engine::Handle<game::DialogManager> box = dialog.GetHandle<game::DialogManager>();
        // A name the sounds do not know plays nothing. The dialogue is held by handle, but the
        // sounds by plain pointer, so they must outlive this callback.
        dialog.SetSoundPlayer([sounds, box](const std::string& name) {
            if (auto* source = sounds->Find(name)) source->PlayWithPitch(1.0f, box.Get());
        });
    }

    auto& finger = container.Resolve<game::FingerController>();
    auto* camera = container.TryResolve<game::OrthographicCamera>();
    // Without a camera the handle stays empty, and toScreen then passes x and y through unchanged:
    // (3, 4, 0) becomes (3, 4).
    engine::Handle<game::OrthographicCamera> cameraHandle =
        camera != nullptr ? camera->GetHandle<game::OrthographicCamera>() : engine::Handle<game::OrthographicCamera>();
    auto toScreen = [cameraHandle](engine::Vec3 world) {
        const game::OrthographicCamera* cam = cameraHandle.Get();
        if (cam == nullptr) return engine::Vec2{world.x, world.y};
        const engine::Vec3 screen = cam->WorldToScreenPoint(world);
        return engine::Vec2{screen.x, screen.y};
    };
    // The finger and the pointing view share one conversion, so both place a world point at the
    // same spot on the screen.
    finger.SetWorldToScreen(toScreen);
    game::PointingView::Build(scene, finger, container.Resolve<game::SelectionArea>(), toScreen, art);
    game::DialogBoxView::Build(scene, dialog, *tutorials.messages, container.TryResolve<game::LocalizationDatabase>(),
                               art);
    // The guide's view takes the library by reference, so it is built only when there is one; the
    // two views above accept a null pointer.
    if (art != nullptr && tutorials.guide != nullptr) {
        game::GuidePopupView::Build(*tutorials.guide, container.TryResolve<game::ResourceDatabase>(), *art);
    }

    // The top bar: the settings button and the counters' plus buttons.
    std::vector<engine::Handle<engine::ui::Button>> buttons;
    for (const auto& root : scene.Roots()) {
        // "Plus" occurs under more than one counter, so the parent's name tells them apart; the
        // settings button is taken wherever it is. A root lacking one of them adds nothing for it.
        for (auto [name, parent] : {std::pair{"SettingsButton", ""}, std::pair{"Plus", "Gold"},
                                    std::pair{"Plus", "Crystals"}}) {
            if (auto* button = FindButton(*root, name, parent)) buttons.push_back(button->GetHandle<engine::ui::Button>());
        }
    }
    // The list is gathered once, here, so buttons created later are not in it.
    container.Resolve<game::TutorialUtility>().SetButtons(std::move(buttons));
}

}  // namespace app
