/*
 * Keeps the state of the bottom bar's buttons in two lists keyed by button type: one of clickable
 * buttons, one of highlight animators. Signals from the bus set or clear an animator's flag, which
 * BarButtonHighlight reads each frame to grow the button and light its glow. Both lists must be
 * filled before Construct, which highlights the spawn button at once, and before Initialize, which
 * shows or hides the book and the shop and wires the book's click. Calls for a type with no record
 * change nothing.
 */
#include "field/hud/BottomBarController.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "foundation/signals/WindowSignals.h"

namespace game {

BottomBarController::BottomBarController(std::string name) : Object(std::move(name)) {}

BottomBarController::~BottomBarController() = default;

void BottomBarController::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BottomBarController::Construct(engine::SignalBus& signalBus, IBottomBarTutorials* tutorialLaunchService,
                                    IGodBookWindow* characterCardsWindow, SaveDataService* saveDataService,
                                    SpawnButton* spawnButton) {
    tutorials_ = tutorialLaunchService;
    godBook_ = characterCardsWindow;
    // The spawn button is held by handle and looked up again at each use; the tutorials and the
    // god book are plain pointers, so they must outlive this object's use of them.
    if (spawnButton != nullptr) spawnButton_ = spawnButton->GetHandle<SpawnButton>();
    SelectSpawn();
    SetBookIndicator(false);
    // Dropping the old subscriptions first keeps a repeated Construct from handling each signal
    // twice.
    connections_.DisconnectAll();
    connections_ += signalBus.Subscribe<AllClosedSignal>(std::function<void()>([this] { UnhighlightAll(); }));
    connections_ += signalBus.Subscribe<DownBarShowedSignal>(std::function<void(const DownBarShowedSignal&)>(
        [this](const DownBarShowedSignal& signal) { Highlight(signal.ButtonType()); }));
    connections_ += signalBus.Subscribe<DownBarClosedSignal>(std::function<void(const DownBarClosedSignal&)>(
        [this](const DownBarClosedSignal& signal) { Unhighlight(signal.ButtonType()); }));
    // A save still to load will run Initialize at this object's load step; with no service, or one
    // already loaded, Construct leaves that call to others.
    if (saveDataService != nullptr && !saveDataService->IsLoaded()) {
        saveDataService->AddInitializer(ELoadStep::BottomBarController, *this);
    }
}

void BottomBarController::Initialize() {
    // Either of the two tutorials unlocks the book, and a missing tutorials object counts as all
    // done.
    const bool bookUnlocked =
        tutorials_ == nullptr || tutorials_->IsPreAltarCompleted() || tutorials_->IsAltarCompleted();
    const bool shopUnlocked = tutorials_ == nullptr || tutorials_->IsBuyUnitCompleted();
    SetVisible(EDownBarButtonType::Book, bookUnlocked);
    SetVisible(EDownBarButtonType::Shop, shopUnlocked);
    bookClick_.Disconnect();
    if (const std::optional<BottomBarButton> book = GetButton(EDownBarButtonType::Book)) {
        if (engine::ui::Button* button = book->button.Get()) {
            bookClick_ = button->OnClick().Subscribe([this] {
                if (godBook_ != nullptr) godBook_->Show(0);
            });
        }
    }
}

// --- Highlight --------------------------------------------------------------

void BottomBarController::Select(const ButtonAnimator& animator) {
    // The type is recorded even when the record has no animator, and no unhighlight resets it, so
    // it can name a button that is no longer lit.
    CurrentHighlight = animator.type;
    if (animator.animator != nullptr) animator.animator->SetBool(kShow, true);
}

void BottomBarController::SelectSpawn() {
    const auto found = std::find_if(buttonAnimators.begin(), buttonAnimators.end(),
                                    [](const ButtonAnimator& a) { return a.type == EDownBarButtonType::Spawn; });
    if (found == buttonAnimators.end()) {
        engine::log::Error("Spawn button not assigned.");
        return;
    }
    Select(*found);
}

void BottomBarController::Highlight(EDownBarButtonType type) {
    // Other types stay as they are: showing Shop while Spawn is lit leaves both lit until a
    // closing signal clears them.
    for (const ButtonAnimator& animator : buttonAnimators) {
        if (animator.type == type) Select(animator);
    }
}

void BottomBarController::Unhighlight(EDownBarButtonType type) {
    for (const ButtonAnimator& animator : buttonAnimators) {
        if (animator.type == type && animator.animator != nullptr) animator.animator->SetBool(kShow, false);
    }
}

void BottomBarController::UnhighlightAll() {
    for (const ButtonAnimator& animator : buttonAnimators) {
        if (animator.animator != nullptr) animator.animator->SetBool(kShow, false);
    }
}

bool BottomBarController::IsHighlighted(EDownBarButtonType type) const {
    return std::any_of(buttonAnimators.begin(), buttonAnimators.end(), [type](const ButtonAnimator& a) {
        return a.type == type && a.animator != nullptr && a.animator->GetBool(kShow);
    });
}

// --- Visibility and interactability ----------------------------------------

void BottomBarController::SetBookIndicator(bool visible) {
    if (engine::Object* indicator = bookIndicator.Get()) indicator->SetActive(visible);
}

void BottomBarController::SetVisible(EDownBarButtonType type, bool visible) {
    for (const BottomBarButton& record : buttons) {
        if (record.type != type) continue;
        if (engine::ui::Button* button = record.button.Get()) button->SetActive(visible);
    }
}

void BottomBarController::SetIsButonsHidden(bool hidden) {
    for (const BottomBarButton& record : buttons) {
        if (engine::ui::Button* button = record.button.Get()) button->SetActive(!hidden);
    }
}

void BottomBarController::ApplyInteractable(const BottomBarButton& record, bool interactable) {
    const engine::render::MaterialRef material = interactable ? nullptr : grayscale;
    if (engine::ui::Button* button = record.button.Get()) {
        button->SetInteractable(interactable);
        button->SetMaterial(material);
    }
    // The spawn button's pictures are separate from its clickable element, so they take the
    // material through the spawn button's own object.
    if (record.type == EDownBarButtonType::Spawn) {
        if (SpawnButton* spawn = spawnButton_.Get()) spawn->SetViewMaterial(material);
    }
}

void BottomBarController::SetInteractableAll(bool interactable) {
    for (const BottomBarButton& record : buttons) ApplyInteractable(record, interactable);
}

void BottomBarController::SetInteractableAll(bool interactable, EDownBarButtonType except) {
    for (const BottomBarButton& record : buttons) {
        // The excepted type keeps its state rather than getting the opposite one: false with Spawn
        // greys the book, shop and energy buttons and leaves Spawn as it was.
        if (record.type != except) ApplyInteractable(record, interactable);
    }
}

void BottomBarController::SetInteractable(EDownBarButtonType type, bool interactable) {
    for (const BottomBarButton& record : buttons) {
        if (record.type == type) ApplyInteractable(record, interactable);
    }
}

std::optional<BottomBarButton> BottomBarController::GetButton(EDownBarButtonType type) const {
    const auto found =
        std::find_if(buttons.begin(), buttons.end(), [type](const BottomBarButton& b) { return b.type == type; });
    if (found == buttons.end()) return std::nullopt;
    return *found;
}

void BottomBarController::OnDestroy() {
    // The subscribed lambdas hold a bare this pointer, so they must be gone before the object is.
    connections_.DisconnectAll();
    bookClick_.Disconnect();
}

}  // namespace game
