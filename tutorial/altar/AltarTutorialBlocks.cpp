/*
 * Switches off the controls that could lead the player away from the altar tutorial, and switches
 * them on again when it ends. Block and GiveBack are a pair joined by blocking_, which lets each
 * do its work once per run. The small setters between them are shared with the steps, which lock
 * and unlock the book and the god window as they go. Whatever a step or Block switches off has to
 * be switched on in GiveBack, because a forced end can come at any step.
 */
#include "tutorial/altar/AltarTutorial.h"

#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/spawning/SpawnService.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/EDownBarButtonType.h"
#include "gods/altar/RitualAltarService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/altar/ui/RitualAltarPopup.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "loot/strip/UpgradeTable.h"
#include "tutorial/dialogue/MessageService.h"
#include "tutorial/pointing/SelectionArea.h"
#include "tutorial/steps/TutorialUtility.h"

namespace game {

// What the altar tutorial holds back while it runs, and gives back by every
// way it ends.

void AltarTutorial::Block() {
    // A second launch while the blocks hold changes nothing, so controls are not blocked twice
    // against a single release.
    if (blocking_) return;
    blocking_ = true;
    if (utility_ != nullptr) utility_->BlockingTopUiButtons();
    if (bottomBar_ != nullptr) bottomBar_->SetInteractableAll(false);
    if (strip_ != nullptr) strip_->BlockItemButtons();
    if (spawnService_ != nullptr) spawnService_->SetActive(false);
    if (popup_ != nullptr) {
        popup_->SetInteractableNonOrderButtons(false);
        popup_->SetActiveOffer(false);
    }
    // The special order waits unseen while the first ritual is taught.
    if (altar_ != nullptr) altar_->RegenerateSpecialOrder(true);
    // The first step points the finger at this strip, so it has to be showing.
    if (bar_ != nullptr) bar_->Show();
}

void AltarTutorial::SetSkillRowsInteractable(bool interactable) {
    // The list keeps the switch for rows it makes later too.
    if (godWindow_ != nullptr) godWindow_->GetConnectionContentController().SetInteractable(interactable);
}

void AltarTutorial::SetBookScroll(bool enabled) {
    if (book_ != nullptr) book_->Tab().SetScrollEnable(enabled);
}

void AltarTutorial::SetBookButtons(bool lower, bool cards, bool photos) {
    if (book_ == nullptr) return;
    book_->SetInteractableDownButtons(lower);
    book_->Tab().SetInteractable(cards);
    book_->Tab().SetInteractablePhoto(photos);
}

void AltarTutorial::SetHubButtons(bool interactable) {
    if (godWindow_ == nullptr) return;
    MetaAltarHub& hub = godWindow_->AltarHub();
    hub.SetInteractableButtons(interactable);
    // The ad button takes the opposite sense: interactable false becomes block true. The hub may
    // have no such button.
    if (MetaAltarSkillPointsByRewardAds* ad = hub.SkillPointsByRewardAds()) ad->BlockButtonActions(!interactable);
}

void AltarTutorial::GiveBack() {
    // From here to the blocking_ check everything runs on each call, blocked or not, as it only
    // clears what a step may have left: the order, the finger, the frame and the line.
    orderEvent_.Disconnect();
    order_.reset();
    target_ = {};
    if (finger_ != nullptr) finger_->Hide();
    if (selection_ != nullptr) selection_->Hide();
    if (messages_ != nullptr) {
        // Still zero or more only if the run ended in the middle of a line that had changed the
        // background.
        if (keptTransparency_ >= 0.0f) messages_->SetBackgroundTransparent(keptTransparency_);
        if (lineShowing_) messages_->HideDialog();
    }
    keptTransparency_ = -1.0f;
    lineShowing_ = false;
    // A tutorial that never launched, or has already given back, stops here, so the controls are
    // not switched on over someone else's block.
    if (!blocking_) return;
    blocking_ = false;
    if (spawnService_ != nullptr) spawnService_->SetActive(true);
    if (utility_ != nullptr) utility_->UnblockingTopUiButtons();
    if (bottomBar_ != nullptr) {
        bottomBar_->SetInteractableAll(true);
        bottomBar_->SetVisible(EDownBarButtonType::Book, true);
    }
    if (bus_ != nullptr) bus_->Fire(RoomDataChangedSignal(false));
    if (strip_ != nullptr) strip_->UnblockItemButtons();
    if (popup_ != nullptr) {
        popup_->SetInteractableNonOrderButtons(true);
        popup_->SetActiveOffer(true);
        // Repeats what EnterReceiveReward does, for a run that ended during the skip step with the
        // ads still off.
        popup_->EnableAdInSkipButton(false, true);
    }
    if (altar_ != nullptr) {
        altar_->IsShowingAdForRitualSkip = true;
        altar_->RegenerateSpecialOrder(false);
    }
    if (bar_ != nullptr) bar_->Show();
    // The book and god window are restored whichever step was reached; for a step that never
    // locked them this just sets them on.
    SetSkillRowsInteractable(true);
    SetHubButtons(true);
    if (godWindow_ != nullptr) godWindow_->GetConnectionContentController().SetEnableScroll(true);
    SetBookScroll(true);
    SetBookButtons(true, true, true);
}

}  // namespace game
