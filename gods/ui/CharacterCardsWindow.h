#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/gods/CharacterCardsFramesDatabase.h"
#include "data/tables/gods/LevelsUnitLevelUpDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "economy/links/IRitualAltarService.h"
#include "data/remote/IRemoteValues.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/IPhotoAlbum.h"
#include "gods/ui/NewGodnessPopup.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/IGodBookWindow.h"
#include "gods/ui/TabWithCharacterCards.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/module/ActivatableExtensions.h"

#include <string_view>
#include <vector>

namespace game {


// The god card book: every god's card with her level path on one long
// scrolling page. The bottom bar's book button, the god window's back
// button and the end of a ritual open it; a card opens its god's window.
class CharacterCardsWindow : public UnderlayWindow<CharacterCardsWindow>, public IGodBookWindow {
public:
    static constexpr std::string_view ClassName = "CharacterCardsWindow";

    // Takes the window manager (which it registers with) and the gods; the
    // rest is optional (without the level table the paths span the gods'
    // top level, without the altar the current god carries the cursor).
    void Construct(WindowManager& windowManager, MetaGameService& metaGameService,
                   LocalizationDatabase* localizationDatabase, MetaGameWindow* metaGameWindow,
                   NewGodnessPopup* newGodnessPopup, const MetaCharacterLevelDatabase* characterLevels,
                   const CharacterCardsFramesDatabase* frames, const ResourceDatabase* resources,
                   const IRemoteValues* remoteValues, IRitualAltarService* ritualAltar, GameSounds* sounds,
                   const LevelsUnitLevelUpDatabase* levelsUnitLevelUp, engine::SignalBus* signalBus = nullptr);

    // Builds the cards and markers once the gods are known.
    void Initialize();
    // Opens the book (unless open), closing every other window; with n
    // levels gained the cursor runs over them.
    void Show(int numbersOfReceivedLevels) override;
    // The back button.
    void ButtonBack();
    // The photo album; without one its button says the album is not open.
    void UsePhotoAlbum(IPhotoAlbum* album) { album_ = album; }
    // The photo album button: the album at once, or a notice that it is not
    // open yet.
    void ButtonPhotoAlbum();
    // A photo marker on a path: the same, unless the photos take no taps.
    void ButtonPolaroid();
    // The altar tutorial's switches of the back and photo-album buttons
    // (the lower buttons are both); a button switched off is grey and its
    // tap, or the back key, does nothing.
    void SetInteractableButtonBack(bool value) { backInteractable_ = value; }
    void SetInteractableButtonPhotoAlbum(bool value) { albumInteractable_ = value; }
    void SetInteractableDownButtons(bool value) {
        SetInteractableButtonBack(value);
        SetInteractableButtonPhotoAlbum(value);
    }
    bool ButtonBackInteractable() const { return backInteractable_; }
    bool ButtonPhotoAlbumInteractable() const { return albumInteractable_; }
    // The card button of a god: her window, or the preview of a locked god.
    void OpenGod(int index);

    TabWithCharacterCards& Tab() { return tab_; }
    const TabWithCharacterCards& Tab() const { return tab_; }
    bool Initialized() const { return initialized_; }
    const std::string& NoticeText() const { return noticeText_; }
    // The text of the notice that rises from a reached marker.
    std::string NoticeTextFor(EPathMarkerKind kind) const;

    engine::Event<> OnShowed;
    // The content was rebuilt: the view makes its cards again.
    engine::Event<> Built;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    // Marks the photo markers of received photos.
    void MarkReceivedPhotos();
    void OpenAlbum();

    WindowManager* windowManager_ = nullptr;
    MetaGameService* gods_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    MetaGameWindow* metaGameWindow_ = nullptr;
    NewGodnessPopup* newGodnessPopup_ = nullptr;
    const MetaCharacterLevelDatabase* characterLevels_ = nullptr;
    const CharacterCardsFramesDatabase* frames_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    IRitualAltarService* altar_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const LevelsUnitLevelUpDatabase* levelsUnitLevelUp_ = nullptr;
    IPhotoAlbum* album_ = nullptr;
    TabWithCharacterCards tab_;
    bool initialized_ = false;
    bool backInteractable_ = true;
    bool albumInteractable_ = true;
    std::string noticeText_;
    float noticeLeft_ = 0.0f;
    std::vector<engine::Connection> connections_;
};

}  // namespace game
