/*
 * Builds the list of light tutorials, pairing an id with the condition, lines, finger target and
 * actions that BaseLightTutorial runs. The actions and most conditions look up windows and
 * services in the container when they are called, so the list can be built before those exist. The
 * functions keep plain pointers to the container, the launcher and the merge counter, which
 * therefore have to outlive the records. The tutorials are chained through the saved ids, so
 * changing an id cuts it off from its saved record and from the conditions that name it.
 */
#include "tutorial/light/LightTutorialRecords.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidMinigameService.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "activities/polaroids/PolaroidService.h"
#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "economy/analytics/TutorialStagePassedSignal.h"
#include "engine/di/Container.h"
#include "engine/signal/SignalBus.h"
#include "field/hud/BottomBarController.h"
#include "field/signals/UnitSignals.h"
#include "gods/MetaGameService.h"
#include "gods/altar/ui/RitualAltarBar.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "shell/windows/module/ActivatableExtensions.h"
#include "tutorial/dialogue/ConversationKeys.h"
#include "tutorial/launcher/TutorialLaunchService.h"

namespace game {

// Counts merges for the "preAltar" condition. The handler keeps pointers to this counter and to
// the launcher, so both must stay in place while the subscription lives.
void PreAltarMergeCounter::Bind(engine::SignalBus& signalBus, const TutorialLaunchService& launcher) {
    const TutorialLaunchService* tutorials = &launcher;
    merged_ = signalBus.Subscribe<MergedSignal>([this, tutorials](const MergedSignal&) {
        // Merges made before the artifact tutorial is completed do not count: five before and
        // three after give 3. If the launcher has no record of that type, it answers completed and
        // merges count from the start.
        if (tutorials->IsCompleted(ETutorialType::LevelingArtifact)) ++count_;
    });
}

namespace {

// A window that the container does not hold counts as inactive. One that exists must pass both
// checks, in the scene hierarchy and in the window module.
template <class TWindow>
bool WindowActive(engine::di::Container* c) {
    const TWindow* window = c->TryResolve<TWindow>();
    return window != nullptr && window->ActiveInHierarchy() && window_module::IsActive(*window);
}

template <class TWindow>
ScreenTarget ControlOf(engine::di::Container* c, std::string name) {
    // The position is worked out anew at each call, so the finger follows the control. When the
    // window is not active there is no position, and the tutorial hides the finger.
    return [c, name]() -> std::optional<engine::Vec2> {
        if (!WindowActive<TWindow>(c)) return std::nullopt;
        return ControlCentre(c->TryResolve<TWindow>(), name);
    };
}

}  // namespace

std::vector<LightTutorialRecord> LightTutorialRecords(engine::di::Container& container,
                                                      const TutorialLaunchService& launcher,
                                                      const PreAltarMergeCounter& merges,
                                                      const LocalizationKeys& keys) {
    engine::di::Container* c = &container;
    const TutorialLaunchService* tutorials = &launcher;
    const PreAltarMergeCounter* counter = &merges;
    const OpenAltarTutorialMessages& altar = keys.messagesForPlayer.openAltarTutorial;
    const PolaroidsTutorialMessages& photos = keys.messagesForPlayer.polaroidsTutorial;
    const CharacterNames& names = keys.characterNames;
    std::vector<LightTutorialRecord> records;

    LightTutorialData preAltar(
        [c, counter] {
            const auto offset = RemoteLongOr(c->TryResolve<IRemoteValues>(),
                                             RemoteConfigConst::Key::TUTORIAL_ALTAR_START_OFFSET_AFTER_ARTIFACT);
            // With an offset of 3, two counted merges are not enough and the third makes the
            // tutorial ready.
            return counter->Count() >= offset;
        },
        std::vector<std::string>{altar.offerToGoToTheAltarFirstReplica, altar.offerToGoToTheAltarSecondReplica},
        names.goddess, false);
    // The altar bar and the book button appear before the goddess speaks, so they are there when
    // her lines send the player to the altar.
    preAltar.preliminaryAction = [c] {
        if (auto* bus = c->TryResolve<engine::SignalBus>()) bus->Fire<AnalyticsSignal>(TutorialStagePassedSignal("26"));
        if (auto* bar = c->TryResolve<RitualAltarBar>()) bar->Show();
        if (auto* bottom = c->TryResolve<BottomBarController>()) bottom->SetVisible(EDownBarButtonType::Book, true);
    };
    // TutorialGates and TreatAsPastTutorials look for this same id, so it has to change in all
    // three places or in none.
    records.push_back({"preAltar", std::move(preAltar)});

    LightTutorialData available(
        [c, tutorials] {
            if (!tutorials->IsCompleted(ETutorialType::Altar) || !WindowActive<CharacterCardsWindow>(c)) return false;
            const auto* gods = c->TryResolve<MetaGameService>();
            const auto* polaroids = c->TryResolve<PolaroidService>();
            // The check for an empty list has to come before front() below, which is undefined on
            // an empty vector.
            if (gods == nullptr || polaroids == nullptr || gods->Data().characters.empty()) return false;
            // Only the first character's polaroid 0 is looked at; another one becoming available
            // does not start this tutorial.
            return polaroids->GetStatus(gods->Data().characters.front().id, 0) == EPolaroidStatus::Available;
        },
        photos.polaroidIsAvailable, names.mysteriousVoice, true);
    available.messagePosition = EMessagePosition::Upper;
    available.fingerAnimation = EFingerAnimation::PULSE;
    available.fingerScreenPosition = ControlOf<CharacterCardsWindow>(c, "PhotoAlbum");
    records.push_back({"polaroidIsAvailable", std::move(available)});

    LightTutorialData album(
        [c, tutorials] { return tutorials->IsCompleted("polaroidIsAvailable") && WindowActive<PhotoAlbumWindow>(c); },
        photos.firstVisitPhotoAlbum, names.mysteriousVoice, true);
    album.fingerAnimation = EFingerAnimation::LOOP_TAP;
    album.fingerScreenPosition = ControlOf<PhotoAlbumWindow>(c, "Polaroid0");
    records.push_back({"firstVisitPhotoAlbum", std::move(album)});

    // The open window is the whole condition; no earlier tutorial has to be completed first.
    LightTutorialData minigame([c] { return WindowActive<PolaroidMinigameWindow>(c); }, photos.firstVisitMiniGame,
                               names.mysteriousVoice, true);
    minigame.messagePosition = EMessagePosition::Upper;
    minigame.fingerAnimation = EFingerAnimation::LOOP_TAP;
    minigame.fingerScreenPosition = ControlOf<PolaroidMinigameWindow>(c, "Tap");
    // The timer stands still while the lines are read, so they cost the player no time in the
    // minigame.
    minigame.preliminaryAction = [c] {
        if (auto* service = c->TryResolve<PolaroidMinigameService>()) service->SetTimerPause(true);
    };
    // Gives back the pause taken above. BaseLightTutorial also runs it when the tutorial is forced
    // to end after its launch, so the timer does not stay stopped.
    minigame.actionAtTheEnd = [c] {
        if (auto* service = c->TryResolve<PolaroidMinigameService>()) service->SetTimerPause(false);
    };
    records.push_back({"firstVisitMiniGame", std::move(minigame)});

    // Shows the same text without a finger to a player who opens the album before
    // "polaroidIsAvailable" is completed. Afterwards the version with the finger can still play,
    // and once that one is completed this one no longer starts. When both conditions hold, the
    // tutorial registered first wins, so the order in this list matters if it is registered as it
    // stands.
    LightTutorialData beforeAlbum(
        [c, tutorials] { return !tutorials->IsCompleted("firstVisitPhotoAlbum") && WindowActive<PhotoAlbumWindow>(c); },
        photos.firstVisitPhotoAlbum, names.mysteriousVoice, false);
    records.push_back({"preFirstVisitPhotoAlbum", std::move(beforeAlbum)});
    return records;
}

}  // namespace game
