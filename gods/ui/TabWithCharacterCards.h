#pragma once

#include "engine/core/Vec2.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "gods/ui/CharacterCard.h"
#include "gods/ui/LevelPath.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

class GameSounds;
class LocalizationDatabase;
class MetaGameService;

// The kinds of marker on a god's level path.
enum class EPathMarkerKind { Polaroid, UnitLevelUp };

// One marker on a level path.
struct PathMarker {
    EPathMarkerKind kind = EPathMarkerKind::UnitLevelUp;
    // Polaroid number or milestone number, from 0.
    int index = 0;
    int level = 0;
    // Where it sits in the book's content (x right, y down).
    engine::Vec2 position;
    // The polaroid's tilt in degrees (0 for milestones).
    float angle = 0.0f;
    // Seconds left of its pop, 0 at rest.
    float popLeft = 0.0f;
    bool isReceived = false;
    bool isOpened = false;
};

// One god's section of the book: her card and her level path.
struct CardView {
    CharacterCard card;
    LevelPath line;
    // How far the path is filled, 0 to 1.
    float fill = 0.0f;
    std::vector<PathMarker> markers;
    // The top of the section in the content.
    float top = 0.0f;
};

// A notice rising from a marker the cursor reached.
struct PathNotice {
    EPathMarkerKind kind = EPathMarkerKind::UnitLevelUp;
    int godIndex = 0;
    engine::Vec2 position;
    float age = 0.0f;
};

// What the book is built from.
struct CharacterCardsSettings {
    // maxLevel: the god levels a path spans.
    int maxLevel = 100;
    // The levels at which the gods raise the minimum doll level.
    std::vector<int> unitLevelUps;
    // The level that opens each polaroid, by polaroid number.
    std::vector<int> polaroidLevels;
    // The number of polaroids of a god.
    std::function<int(const std::string&)> polaroidCount;
    const CharacterCard::FrameTable* frames = nullptr;
    const LocalizationDatabase* localization = nullptr;
    GameSounds* sounds = nullptr;
    // The altar's current goddess (her path carries the cursor).
    std::function<int()> currentGoddess;
    // Opens the god window of an opened god.
    std::function<void(int)> openGod;
    // A seed for the polaroids' tilt.
    unsigned seed = 7;
};

// The card book's content: every god's card on one long scrolling page,
// each with a level path from 0 to maxLevel and markers at the polaroid and
// doll-level milestones, and a cursor with the level number on the current
// goddess's path. After a ritual the cursor runs over the levels gained and
// every marker it shows a level of pops with a notice and a sound.
class TabWithCharacterCards {
public:
    ~TabWithCharacterCards() = default;

    // Builds the cards, paths and markers, once.
    void Initialize(MetaGameService& gods, CharacterCardsSettings settings);
    // Draws every path as the gods stand, without animation.
    void UpdatePathView();
    // Runs the cursor over the last n levels of the current goddess.
    void ShowPathAnimation(int n);
    // Announces the markers of a god at a level.
    void CheckRewardOnPath(int godnessIndex, int level);
    // Scrolls the content to a god's card.
    void ScrollToMarker(int index);
    void Update(float deltaTime);
    // The tutorial's switches: the scrolling, the polaroid markers' buttons
    // and the card buttons of every god but the excepted one.
    void SetScrollEnable(bool value) { scrollEnabled_ = value; }
    void SetInteractablePhoto(bool value) { photoInteractable_ = value; }
    void SetInteractable(bool value, const std::string& exceptionId = {});
    bool PhotoInteractable() const { return photoInteractable_; }

    std::vector<CardView>& Cards() { return cards_; }
    const std::vector<CardView>& Cards() const { return cards_; }
    CharacterCard* CardOf(const std::string& id);
    int CursorGod() const { return cursorGod_; }
    engine::Vec2 CursorPosition() const { return cursorPosition_; }
    const std::string& CursorLabel() const { return cursorLabel_; }
    bool IsAnimating() const { return animating_; }
    const std::vector<PathNotice>& Notices() const { return notices_; }
    float ScrollOffset() const { return scroll_; }
    void SetScrollOffset(float value) { scroll_ = value; }
    bool ScrollEnabled() const { return scrollEnabled_; }
    const std::vector<float>& ScrollMarkers() const { return scrollMarkers_; }
    float ContentHeight() const { return static_cast<float>(cards_.size()) * kSectionHeight + kBottomPadding; }
    int MaxLevel() const { return settings_.maxLevel; }

    // A marker popped: (god index, kind, level).
    engine::Event<int, EPathMarkerKind, int> MarkerReached;
    // The cursor's run ended on a goddess just opened: (her index).
    engine::Event<int> NewGodnessOpened;

    // The layout of one god's section in the content.
    static constexpr float kContentWidth = 1080.0f;
    static constexpr float kSectionHeight = 1500.0f;
    static constexpr float kBottomPadding = 300.0f;
    static constexpr float kCardTop = 40.0f;
    static constexpr float kCardWidth = 560.0f;
    static constexpr float kCardHeight = 720.0f;
    // The book's tunables.
    static constexpr float angleOfPhoto = 10.0f;
    static constexpr float animationTimeOneLevel = 0.3f;
    static constexpr float notificationSpawnOffset = 200.0f;
    static constexpr float notificationAnimationOffsetY = 100.0f;
    static constexpr float notificationAnimationTime = 1.0f;
    static constexpr float rewardIconAnimationSize = 1.1f;
    static constexpr float rewardIconAnimationTime = 0.2f;

    // The control points of a section's path, relative to its top.
    static std::vector<engine::Vec2> PathPoints(float top);

private:
    int CurrentGoddess() const;
    void RefreshCards();
    void PlaceCursor(int god, float fraction, int level);
    void Play(std::string_view sound) const;

    MetaGameService* gods_ = nullptr;
    CharacterCardsSettings settings_;
    std::vector<CardView> cards_;
    std::vector<float> scrollMarkers_;
    std::vector<PathNotice> notices_;
    std::vector<engine::Connection> connections_;
    int cursorGod_ = 0;
    engine::Vec2 cursorPosition_;
    std::string cursorLabel_;
    float scroll_ = 0.0f;
    bool scrollEnabled_ = true;
    bool photoInteractable_ = true;
    // The running cursor.
    bool animating_ = false;
    int animationPath_ = 0;
    int animationLevel_ = 0;
    float animationFrom_ = 0.0f;
    float animationTo_ = 0.0f;
    float animationElapsed_ = 0.0f;
    float animationDuration_ = 0.0f;
    int lastShownLevel_ = 0;
};

}  // namespace game
