#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarButton.h"
#include "field/hud/IBottomBarTutorials.h"
#include "field/hud/IGodBookWindow.h"
#include "field/spawning/SpawnButton.h"
#include "shell/save/SaveDataService.h"

namespace game {

// The bottom bar: the god book, the spawn button, the shop and the energy
// status. It highlights the button of the panel on screen, greys buttons
// out and shows or hides them for tutorials and windows, and at load shows
// the book and the shop only once the tutorials that unlock them are done
// (with no tutorials in the game, both are shown).
class BottomBarController : public engine::Object {
public:
    // The animators' highlight flag.
    static constexpr const char* kShow = "Show";

    explicit BottomBarController(std::string name = "BottomBar");
    ~BottomBarController() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus and, when bound, the tutorials, the god book, the
    // save service (which calls Initialize in its load order) and the spawn
    // button. Highlights the spawn button, hides the book marker and
    // listens to the windows' bar signals.
    void Construct(engine::SignalBus& signalBus, IBottomBarTutorials* tutorialLaunchService,
                   IGodBookWindow* characterCardsWindow, SaveDataService* saveDataService, SpawnButton* spawnButton);

    // The bar's buttons and their highlight animators; set before the scene starts.
    std::vector<BottomBarButton> buttons;
    std::vector<ButtonAnimator> buttonAnimators;
    // The marker on the book button.
    engine::Handle<engine::Object> bookIndicator;
    // The look of a switched-off button.
    engine::render::MaterialRef grayscale;

    // Shows the unlocked buttons and wires the book button; runs at load.
    void Initialize();
    // Highlights the spawn button.
    void SelectSpawn();
    // Shows or hides the marker on the book button.
    void SetBookIndicator(bool visible);
    // Shows or hides the buttons of a type.
    void SetVisible(EDownBarButtonType type, bool visible);
    // Switches buttons on or off: every one, every one but a type, or one
    // type; a switched-off button is grey, the spawn button's pictures too.
    void SetInteractableAll(bool interactable);
    void SetInteractableAll(bool interactable, EDownBarButtonType except);
    void SetInteractable(EDownBarButtonType type, bool interactable);
    // The first button of the type, or none.
    std::optional<BottomBarButton> GetButton(EDownBarButtonType type) const;
    // Hides every button (the polaroid minigame), or shows them again.
    void SetIsButonsHidden(bool hidden);
    // The button highlighted last.
    EDownBarButtonType CurrentHighlight = EDownBarButtonType::Spawn;

    // Whether a button type is highlighted now.
    bool IsHighlighted(EDownBarButtonType type) const;

protected:
    void OnDestroy() override;

private:
    void Select(const ButtonAnimator& animator);
    void Highlight(EDownBarButtonType type);
    void Unhighlight(EDownBarButtonType type);
    void UnhighlightAll();
    void ApplyInteractable(const BottomBarButton& record, bool interactable);

    IBottomBarTutorials* tutorials_ = nullptr;
    IGodBookWindow* godBook_ = nullptr;
    engine::Handle<SpawnButton> spawnButton_;
    engine::ConnectionGroup connections_;
    engine::Connection bookClick_;
};

}  // namespace game
