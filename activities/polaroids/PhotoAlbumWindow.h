#pragma once

#include "activities/polaroids/PolaroidService.h"
#include "data/localization/LocalizationDatabase.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "gods/ui/MetaGameWindow.h"
#include "activities/polaroids/PolaroidData.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>

namespace game {

class PolaroidCardTexts;
class PolaroidMinigameService;
class PolaroidPopup;

// The photo album: one section per god, her card (portrait, level, name, a
// button to her altar while she is open) and her photo cards, each showing
// its status. An available photo starts the minigame, a received one opens
// the polaroid popup; the back button returns to the card book. Its
// sections refresh from the saved statuses each time it is shown.
class PhotoAlbumWindow : public UnderlayWindow<PhotoAlbumWindow> {
public:
    static constexpr std::string_view ClassName = "PhotoAlbumWindow";

    // The window manager (which it registers with), the photos and the gods;
    // the rest optional.
    void Construct(WindowManager& windowManager, PolaroidService& polaroids, MetaGameService& gods,
                   MetaGameWindow* godWindow, CharacterCardsWindow* book, LocalizationDatabase* localization,
                   GameSounds* sounds);
    // The minigame an available photo starts and the popup of a received
    // one (and of a photo just won).
    void Connect(PolaroidMinigameService* minigame, PolaroidPopup* popup);
    // The descriptions' keys (without them the default keys are used).
    void UseCardTexts(const PolaroidCardTexts* texts) { texts_ = texts; }

    // Opens the album at once, closing every other window; nothing when open.
    void Show();
    // Queues the opening in the popup queue (the god window's button).
    void EnqueueShow();
    // The back button: the card book, then the album closes.
    void OnBackButton();
    // The button of god i's card: her altar, when she is open.
    void OpenMetaGameCharacter(int godIndex);
    // A tap on photo k of god i: the minigame, the popup, or nothing.
    void OnPolaroidCard(int godIndex, int k);

    int SectionCount() const;
    const std::string& GodId(int godIndex) const;
    bool GodOpened(int godIndex) const;
    int GodLevel(int godIndex) const;
    std::string GodName(int godIndex) const;
    int PolaroidCount(int godIndex) const;
    EPolaroidStatus Status(int godIndex, int k) const;
    // "Goddess level 20": the level that opens photo k.
    std::string CardLevelText(int k) const;
    // The current-language description of a photo.
    std::string Description(const std::string& godId, int k) const;

    // Raised each time the album is shown: the view refreshes.
    engine::Event<PhotoAlbumWindow&> Showed;

private:
    void Play(std::string_view sound);
    std::string Text(const std::string& key) const;

    WindowManager* windowManager_ = nullptr;
    PolaroidService* polaroids_ = nullptr;
    MetaGameService* gods_ = nullptr;
    PolaroidMinigameService* minigame_ = nullptr;
    PolaroidPopup* popup_ = nullptr;
    MetaGameWindow* godWindow_ = nullptr;
    CharacterCardsWindow* book_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    GameSounds* sounds_ = nullptr;
    const PolaroidCardTexts* texts_ = nullptr;
    engine::Connection minigamePopup_;
};

// The polaroid popup: one photo large with its description. Its close
// button shows the album, then closes the popup.
class PolaroidPopup : public Window<PolaroidPopup> {
public:
    static constexpr std::string_view ClassName = "PolaroidPopup";

    void Construct(WindowManager& windowManager, PhotoAlbumWindow* album, GameSounds* sounds);

    // Fills the popup with a god's photo and its text.
    PolaroidPopup& UpdateUI(const std::string& godId, int index, std::string description);
    // Shows it at once unless open.
    void Show();
    void EnqueueShow();
    void OnCloseButton();

    const std::string& GodId() const { return godId_; }
    int Index() const { return index_; }
    const std::string& DescriptionText() const { return description_; }

    engine::Event<> Changed;

private:
    WindowManager* windowManager_ = nullptr;
    PhotoAlbumWindow* album_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::string godId_;
    int index_ = 0;
    std::string description_;
};

}  // namespace game
