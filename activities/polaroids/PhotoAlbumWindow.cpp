/*
 * Drives the photo album and the popup that shows one photo large. A click on a card goes by the
 * photo's saved status: it is refused, starts the minigame or opens the popup, and a win in the
 * minigame reaches the same popup through a signal. Construct must run before the windows are
 * used, while Connect adds the minigame and popup separately. The popup shows whatever UpdateUI
 * stored last, so UpdateUI comes before Show, and closing the popup leads back to the album.
 */
#include "activities/polaroids/PhotoAlbumWindow.h"

#include "activities/polaroids/PolaroidCardTexts.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "activities/polaroids/PolaroidService.h"
#include "data/localization/LocalizationDatabase.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/windows/module/ActivatableExtensions.h"

namespace game {

void PhotoAlbumWindow::Construct(WindowManager& windowManager, PolaroidService& polaroids, MetaGameService& gods,
                                 MetaGameWindow* godWindow, CharacterCardsWindow* book,
                                 LocalizationDatabase* localization, GameSounds* sounds) {
    windowManager_ = &windowManager;
    polaroids_ = &polaroids;
    gods_ = &gods;
    godWindow_ = godWindow;
    book_ = book;
    localization_ = localization;
    sounds_ = sounds;
    // Show later asks the manager for this window by class name alone, so the manager has to know
    // it beforehand.
    windowManager.RegisterCreatedWindow(*this);
}

void PhotoAlbumWindow::Connect(PolaroidMinigameService* minigame, PolaroidPopup* popup) {
    minigame_ = minigame;
    popup_ = popup;
    // The former subscription goes first, so a second Connect, even with a null minigame, leaves
    // no handler on the old one.
    minigamePopup_.Disconnect();
    if (minigame != nullptr) {
        // After the result screen of a win: the photo won, large.
        minigamePopup_ = minigame->ShowPolaroidPopup.Subscribe([this](const std::string& god, int index) {
            // The god and index come from the signal, so a pair that names no photo is logged and
            // never reaches the popup.
            if (!polaroids_->IsValidPhoto(god, index)) {
                engine::log::Error("No polaroid popup for \"" + god + "\" photo " + std::to_string(index));
                return;
            }
            if (popup_ != nullptr) popup_->UpdateUI(god, index, Description(god, index)).Show();
        });
    }
}

void PhotoAlbumWindow::Show() {
    // A repeated call stops here, before it would close the windows again and raise Showed a
    // second time.
    if (window_module::IsActiveOrActivated(*this) || windowManager_ == nullptr) return;
    windowManager_->CloseAll();
    // The signal is fired after the others are closed and before the album is shown, and only on a
    // bus that declares it.
    if (signalBus_ != nullptr && signalBus_->IsDeclared<AllClosedSignal>()) signalBus_->Fire(AllClosedSignal{});
    Play(GameSounds::PopupOpen);
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
    Showed.Invoke(*this);
}

void PhotoAlbumWindow::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    // The queued callback runs the whole of Show, so its check and the closing of other windows
    // happen when the manager gets to it, not now.
    windowManager_->EnqueueWindow<PhotoAlbumWindow>([this] { Show(); });
}

void PhotoAlbumWindow::OnBackButton() {
    Play(GameSounds::Click);
    // The book is asked to show before the album closes; without a book the album simply closes.
    if (book_ != nullptr) book_->Show(0);
    Close(false);
}

void PhotoAlbumWindow::OpenMetaGameCharacter(int godIndex) {
    // A god not opened yet only gives the denied sound, and the album stays as it is.
    if (gods_ == nullptr || !gods_->CharacterIsOpened(godIndex)) {
        Play(GameSounds::Denied);
        return;
    }
    Play(GameSounds::Click);
    Close(false);
    if (book_ != nullptr) book_->Close(false);
    // The god is made current before her window is shown, so the window opens with the choice
    // already made.
    gods_->SetCurrentCharacter(godIndex);
    gods_->SetCharacterIndication(godIndex, false, false);
    if (godWindow_ != nullptr) godWindow_->ShowWindow();
}

void PhotoAlbumWindow::OnPolaroidCard(int godIndex, int k) {
    const std::string& god = GodId(godIndex);
    // The saved status decides, not the card's look.
    const EPolaroidStatus status = polaroids_->GetStatus(god, k);
    switch (status) {
        case EPolaroidStatus::Unavailable: Play(GameSounds::Denied); return;
        case EPolaroidStatus::Available: {
            Play(GameSounds::Click);
            PolaroidMinigameInitParams params{god, k, PolaroidService::GetPolaroidId(god, k)};
            // The click has already sounded; a missing minigame or one that refuses the photo adds
            // the denied sound, and the album is not closed here.
            if (minigame_ == nullptr || !minigame_->TryInitPolaroidMinigame(params)) Play(GameSounds::Denied);
            return;
        }
        case EPolaroidStatus::Received:
            Play(GameSounds::Click);
            // UpdateUI returns the popup itself, so the new photo and text are in place before
            // Show.
            if (popup_ != nullptr) popup_->UpdateUI(god, k, Description(god, k)).Show();
            return;
        default:
            engine::log::Error("Incorrect polaroid status: \"" + std::to_string(static_cast<int>(status)) + "\"!");
            return;
    }
}

int PhotoAlbumWindow::SectionCount() const { return gods_ != nullptr ? gods_->CharacterCount() : 0; }

// Returns a reference, hence the static empty string for an unknown index. Otherwise it points
// into the god's own record, so copy the id if it must outlive that record.
const std::string& PhotoAlbumWindow::GodId(int godIndex) const {
    static const std::string none;
    const MetaCharacterData* god = gods_ != nullptr ? gods_->GetCharacterByIndex(godIndex) : nullptr;
    return god != nullptr ? god->id : none;
}

bool PhotoAlbumWindow::GodOpened(int godIndex) const { return gods_ != nullptr && gods_->CharacterIsOpened(godIndex); }

int PhotoAlbumWindow::GodLevel(int godIndex) const {
    const MetaCharacterData* god = gods_ != nullptr ? gods_->GetCharacterByIndex(godIndex) : nullptr;
    return god != nullptr ? god->level : 0;
}

// The key is the id plus "Name": id "Hera" looks up "HeraName".
std::string PhotoAlbumWindow::GodName(int godIndex) const { return Text(GodId(godIndex) + "Name"); }

int PhotoAlbumWindow::PolaroidCount(int godIndex) const { return polaroids_->PolaroidCount(GodId(godIndex)); }

EPolaroidStatus PhotoAlbumWindow::Status(int godIndex, int k) const { return polaroids_->GetStatus(GodId(godIndex), k); }

std::string PhotoAlbumWindow::CardLevelText(int k) const {
    return Text("PolaroidCharacterLevel") + " " + std::to_string(polaroids_->GetCharacterLevelFor(k));
}

std::string PhotoAlbumWindow::Description(const std::string& godId, int k) const {
    // Photos count from 0 but the fallback keys from 1: "Hera" with k = 0 gives
    // "HeraPolaroidCard1". A texts table, when set, chooses the key instead.
    const std::string key = texts_ != nullptr ? texts_->GetLocalizationKey(godId, k)
                                              : godId + "PolaroidCard" + std::to_string(k + 1);
    return Text(key);
}

std::string PhotoAlbumWindow::Text(const std::string& key) const {
    // Without a localization database the key itself is shown.
    return localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

void PhotoAlbumWindow::Play(std::string_view sound) {
    if (sounds_ == nullptr) return;
    // A sound that is not found is skipped silently.
    if (SoundSource* source = sounds_->Find(sound)) source->Play(this);
}

void PolaroidPopup::Construct(WindowManager& windowManager, PhotoAlbumWindow* album, GameSounds* sounds) {
    windowManager_ = &windowManager;
    album_ = album;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

PolaroidPopup& PolaroidPopup::UpdateUI(const std::string& godId, int index, std::string description) {
    godId_ = godId;
    index_ = index;
    description_ = std::move(description);
    // Raised on every call, even while the popup is already up, when the Show that follows returns
    // at once.
    Changed.Invoke();
    return *this;
}

void PolaroidPopup::Show() {
    // Unlike the album's Show, this one closes no other windows first.
    if (window_module::IsActiveOrActivated(*this) || windowManager_ == nullptr) return;
    if (sounds_ != nullptr) {
        if (SoundSource* source = sounds_->Find(GameSounds::PopupOpen)) source->Play(this);
    }
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void PolaroidPopup::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    windowManager_->EnqueueWindow<PolaroidPopup>([this] { Show(); });
}

void PolaroidPopup::OnCloseButton() {
    if (sounds_ != nullptr) {
        if (SoundSource* source = sounds_->Find(GameSounds::Click)) source->Play(this);
    }
    // Show does nothing when the album is still up; otherwise it closes the other windows and
    // brings the album back. The popup's own Close follows in both cases, and is all that happens
    // without an album.
    if (album_ != nullptr) album_->Show();
    Close(false);
}

}  // namespace game
