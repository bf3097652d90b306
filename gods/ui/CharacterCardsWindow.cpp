/*
 * Gathers the level tables, textures, sounds and remote values into one settings object, hands it
 * to the card tab, and from then on opens, closes and feeds that tab. Construct only stores
 * pointers and subscribes; the cards come from Initialize, which runs on the gods'
 * DataLoadComplete or, if that has not happened yet, from the first Show. A tap on a card goes
 * from the tab through the openGod callback to OpenGod, which closes the book before a god window
 * opens. Album taps end in OpenAlbum, which opens the album or sets a notice that Update clears
 * later.
 */
#include "gods/ui/CharacterCardsWindow.h"

#include "data/resources/ResourceDatabase.h"
#include "data/tables/gods/CharacterCardsFramesDatabase.h"
#include "data/tables/gods/LevelsUnitLevelUpDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "economy/links/IRitualAltarService.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/FrameTime.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/NewGodnessPopup.h"
#include "gods/ui/PolaroidLevels.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void CharacterCardsWindow::Construct(WindowManager& windowManager, MetaGameService& metaGameService,
                                     LocalizationDatabase* localizationDatabase, MetaGameWindow* metaGameWindow,
                                     NewGodnessPopup* newGodnessPopup,
                                     const MetaCharacterLevelDatabase* characterLevels,
                                     const CharacterCardsFramesDatabase* frames, const ResourceDatabase* resources,
                                     const IRemoteValues* remoteValues, IRitualAltarService* ritualAltar,
                                     GameSounds* sounds, const LevelsUnitLevelUpDatabase* levelsUnitLevelUp,
                                     engine::SignalBus* signalBus) {
    windowManager_ = &windowManager;
    gods_ = &metaGameService;
    localization_ = localizationDatabase;
    metaGameWindow_ = metaGameWindow;
    newGodnessPopup_ = newGodnessPopup;
    characterLevels_ = characterLevels;
    frames_ = frames;
    resources_ = resources;
    remote_ = remoteValues;
    altar_ = ritualAltar;
    sounds_ = sounds;
    levelsUnitLevelUp_ = levelsUnitLevelUp;
    // The list is emptied first, so a repeated Construct keeps only the connections made below.
    connections_.clear();
    connections_.push_back(metaGameService.DataLoadComplete.Subscribe([this] { Initialize(); }));
    // The event carries just an index, so the god is looked up when it fires; an index without a
    // god shows no popup.
    connections_.push_back(tab_.NewGodnessOpened.Subscribe([this](int index) {
        const MetaCharacterData* god = gods_->GetCharacterByIndex(index);
        if (god != nullptr && newGodnessPopup_ != nullptr) newGodnessPopup_->Show(*god);
    }));
    // The cards' names follow the language.
    if (signalBus != nullptr) {
        connections_.push_back(signalBus->Subscribe<LanguageChangedSignal>(std::function<void()>([this] {
            for (CardView& view : tab_.Cards()) view.card.UpdateCharacterName();
        })));
    }
    windowManager.RegisterCreatedWindow(*this);
}

// Can run more than once: each DataLoadComplete builds the settings anew from the stored pointers
// and raises Built again. It needs gods_, so Construct must have run.
void CharacterCardsWindow::Initialize() {
    CharacterCardsSettings settings;
    settings.maxLevel = characterLevels_ != nullptr ? characterLevels_->GetMaxLevel() : gods_->MaxCharacterLevel();
    // Static, so that anything the settings keep from this fallback table stays valid after the
    // call returns.
    static const LevelsUnitLevelUpDatabase defaults;
    settings.unitLevelUps = (levelsUnitLevelUp_ != nullptr ? *levelsUnitLevelUp_ : defaults).LevelsUnitLeveUp();
    settings.polaroidLevels = PolaroidLevels(remote_);
    const ResourceDatabase* resources = resources_;
    // A god without textures, or a missing database, counts as having 0 photos.
    settings.polaroidCount = [resources](const std::string& id) {
        const CharacterTextures* textures = resources != nullptr ? resources->GetCharacterTexturesById(id) : nullptr;
        return textures != nullptr ? textures->GetPaloroidNumber() : 0;
    };
    settings.frames = frames_ != nullptr ? &frames_->GetData() : nullptr;
    settings.localization = localization_;
    settings.sounds = sounds_;
    IRitualAltarService* altar = altar_;
    MetaGameService* gods = gods_;
    // A callback and not a value: the tab gets the index as it stands when it asks, not as it was
    // when the cards were built.
    settings.currentGoddess = [altar, gods] { return altar != nullptr ? altar->IndexCurrentGodness() : gods->CurrentIndex(); };
    settings.openGod = [this](int index) { OpenGod(index); };
    tab_.Initialize(*gods_, std::move(settings));
    // Set before Built fires, so a handler that asks Initialized already gets true and finds the
    // finished tab.
    initialized_ = true;
    Built.Invoke();
}

void CharacterCardsWindow::Show(int numbersOfReceivedLevels) {
    // Leaving here keeps a second call from closing the other windows, playing the sound and
    // starting the path animation again.
    if (window_module::IsActiveOrActivated(*this) || windowManager_ == nullptr) return;
    if (!initialized_) Initialize();
    // Runs before ShowCreatedWindow, so that the book is not among the windows it closes.
    windowManager_->CloseAll();
    if (signalBus_ != nullptr && signalBus_->IsDeclared<AllClosedSignal>()) signalBus_->Fire(AllClosedSignal{});
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::PopupOpen)) sound->Play(this);
    }
    for (CardView& view : tab_.Cards()) view.card.UpdateCharacterName();
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
    // The photos' statuses are brought up to date here, before the markers
    // are drawn.
    OnShowed.Invoke();
    MarkReceivedPhotos();
    // With 3 levels gained the tab animates over 3; with 0 the path is just drawn in its present
    // state.
    if (numbersOfReceivedLevels != 0) {
        tab_.ShowPathAnimation(numbersOfReceivedLevels);
    } else {
        tab_.UpdatePathView();
    }
    tab_.ScrollToMarker(tab_.CursorGod());
}

void CharacterCardsWindow::ButtonBack() {
    if (!backInteractable_) return;
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::Click)) sound->Play(this);
    }
    Close(false);
}

// Writes the flag of each photo marker anew, so without an album they all become not received.
// Markers of other kinds keep their flag.
void CharacterCardsWindow::MarkReceivedPhotos() {
    for (CardView& view : tab_.Cards()) {
        for (PathMarker& marker : view.markers) {
            if (marker.kind != EPathMarkerKind::Polaroid) continue;
            marker.isReceived = album_ != nullptr && album_->IsPolaroidReceived(view.card.CharacterId, marker.index);
        }
    }
}

void CharacterCardsWindow::ButtonPhotoAlbum() {
    if (albumInteractable_) OpenAlbum();
}

void CharacterCardsWindow::ButtonPolaroid() {
    if (tab_.PhotoInteractable()) OpenAlbum();
}

// Shared by the album button and the photo markers. Each caller tests its own switch first, so
// none is tested here.
void CharacterCardsWindow::OpenAlbum() {
    if (album_ != nullptr) {
        if (sounds_ != nullptr) {
            if (SoundSource* sound = sounds_->Find(GameSounds::Click)) sound->Play(this);
        }
        album_->ShowAlbum();
        return;
    }
    noticeText_ = SkillDisplayText::Localized(localization_, "GodPhotoAlbumNotOpenYet");
    // Update counts this down by the frame time. Another tap sets it to 2 again, so the notice
    // lasts from the latest tap.
    noticeLeft_ = 2.0f;
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::Denied)) sound->Play(this);
    }
}

void CharacterCardsWindow::OpenGod(int index) {
    // An index without a god ends here with no sound, and the book stays open.
    if (gods_ == nullptr || gods_->GetCharacterByIndex(index) == nullptr) return;
    if (!gods_->CharacterIsOpened(index)) {
        // A locked god shows her shadow, the lock and her price.
        if (sounds_ != nullptr) {
            if (SoundSource* sound = sounds_->Find(GameSounds::Denied)) sound->Play(this);
        }
        Close(false);
        if (metaGameWindow_ != nullptr) metaGameWindow_->ShowLockedGod(index);
        return;
    }
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::Click)) sound->Play(this);
    }
    // ShowWindow takes no index, so the god has to be made current before it is called. The locked
    // branch passes the index instead and does not switch the current god here.
    gods_->SetCurrentCharacter(index);
    gods_->SetCharacterIndication(index, false, false);
    Close(false);
    if (metaGameWindow_ != nullptr) metaGameWindow_->ShowWindow();
}

std::string CharacterCardsWindow::NoticeTextFor(EPathMarkerKind kind) const {
    return SkillDisplayText::Localized(localization_,
                                       kind == EPathMarkerKind::Polaroid ? "GodBookNewPolaroid" : "GodBookDollLevelUp");
}

void CharacterCardsWindow::Update(const engine::FrameTime& time) {
    const float dt = static_cast<float>(time.deltaTime);
    tab_.Update(dt);
    if (noticeLeft_ > 0.0f) {
        noticeLeft_ -= dt;
        // The text is emptied once, on the frame that brings the counter to zero or below: 0.01
        // less a step of 0.016 gives -0.006, and later frames skip the block.
        if (noticeLeft_ <= 0.0f) noticeText_.clear();
    }
}

}  // namespace game
