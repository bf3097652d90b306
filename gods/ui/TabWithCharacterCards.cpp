/*
 * Lays out one section per god, each with a card, a level path and markers, and moves a cursor
 * along the paths. Initialize has to come first: it builds the sections and subscribes to the god
 * service, whose events then update the cards. UpdatePathView sets the fills and the cursor at
 * once, while ShowPathAnimation only records a run that Update carries forward frame by frame. As
 * the shown level changes, Update calls CheckRewardOnPath, which creates notices that Update later
 * ages and removes.
 */
#include "gods/ui/TabWithCharacterCards.h"

#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameService.h"

#include <algorithm>
#include <cmath>

namespace game {

// The offsets end at 1440, inside the 1500 of kSectionHeight, so a path does not run into the next
// god's section.
std::vector<engine::Vec2> TabWithCharacterCards::PathPoints(float top) {
    // Level 0 under the card, then down the page in a wide S to the top level.
    return {{540, top + 890}, {860, top + 960}, {820, top + 1080}, {260, top + 1130},
            {220, top + 1280}, {560, top + 1380}, {900, top + 1440}};
}

void TabWithCharacterCards::Initialize(MetaGameService& gods, CharacterCardsSettings settings) {
    gods_ = &gods;
    settings_ = std::move(settings);
    // maxLevel divides levels into path fractions throughout, so it must not be zero.
    if (settings_.maxLevel <= 0) settings_.maxLevel = 1;
    connections_.clear();
    // The handlers capture this, so the tab has to stay at one address while its connections live.
    connections_.push_back(gods.CharacterIndicationChanged.Subscribe([this](const std::string& id, bool on) {
        if (CharacterCard* card = CardOf(id)) card->SetIsIndication(on);
    }));
    connections_.push_back(gods.DataChanged.Subscribe([this] { RefreshCards(); }));
    connections_.push_back(gods.CharacterLevelUp.Subscribe([this](const std::string& id, int level) {
        if (CharacterCard* card = CardOf(id)) card->SetCharacterLevel(level);
    }));
    connections_.push_back(gods.OnCharacterOpened.Subscribe([this](const std::string& id) {
        if (CharacterCard* card = CardOf(id)) card->TryUnlock(id);
    }));
    cards_.clear();
    scrollMarkers_.clear();
    const int count = gods.CharacterCount();
    // Sized once before the loop, so the view references stay valid and the position in cards_
    // equals the god index. A god that is null keeps an empty entry.
    cards_.resize(static_cast<std::size_t>(std::max(0, count)));
    unsigned tilt = settings_.seed;
    const float maxLevel = static_cast<float>(settings_.maxLevel);
    for (int i = 0; i < count; ++i) {
        CardView& view = cards_[static_cast<std::size_t>(i)];
        const MetaCharacterData* god = gods.GetCharacterByIndex(i);
        if (god == nullptr) continue;
        view.top = static_cast<float>(i) * kSectionHeight;
        scrollMarkers_.push_back(view.top);
        view.card.Initialize(*god, settings_.frames, gods.CharacterIsOpened(i), gods.IsCharacterIndication(i),
                             [this, i] {
                                 if (settings_.openGod) settings_.openGod(i);
                             },
                             settings_.localization);
        view.line = LevelPath(PathPoints(view.top));
        const int polaroids = settings_.polaroidCount ? settings_.polaroidCount(god->id) : 0;
        // Stops at the shorter of the god's polaroid count and the list of levels.
        for (int n = 0; n < polaroids && n < static_cast<int>(settings_.polaroidLevels.size()); ++n) {
            PathMarker marker;
            marker.kind = EPathMarkerKind::Polaroid;
            marker.index = n;
            marker.level = settings_.polaroidLevels[static_cast<std::size_t>(n)];
            // A level becomes a fraction of the path: level 50 of 100 asks for the point at 0.5.
            marker.position = view.line.PointAt(static_cast<float>(marker.level) / maxLevel);
            // A linear congruential step, so the same seed gives the same tilts on each build.
            // Unsigned overflow wraps by definition, and bit 16 is read because the lowest bits of
            // such a generator repeat quickly.
            tilt = tilt * 1103515245u + 12345u;
            marker.angle = ((tilt >> 16) & 1u) != 0 ? angleOfPhoto : -angleOfPhoto;
            view.markers.push_back(marker);
        }
        for (std::size_t m = 0; m < settings_.unitLevelUps.size(); ++m) {
            PathMarker marker;
            marker.kind = EPathMarkerKind::UnitLevelUp;
            marker.index = static_cast<int>(m);
            marker.level = settings_.unitLevelUps[m];
            marker.position = view.line.PointAt(static_cast<float>(marker.level) / maxLevel);
            view.markers.push_back(marker);
        }
    }
}

// Returns a pointer into cards_, which holds until Initialize rebuilds the list, or null for an
// unknown id.
CharacterCard* TabWithCharacterCards::CardOf(const std::string& id) {
    for (CardView& view : cards_) {
        if (view.card.CharacterId == id) return &view.card;
    }
    return nullptr;
}

void TabWithCharacterCards::RefreshCards() {
    if (gods_ == nullptr) return;
    for (CardView& view : cards_) {
        const MetaCharacterData* god = gods_->GetCharacter(view.card.CharacterId);
        if (god == nullptr) continue;
        view.card.SetSkillPointsCont(god->skillPoints);
        view.card.SetCharacterLevel(god->level);
    }
}

int TabWithCharacterCards::CurrentGoddess() const {
    const int count = static_cast<int>(cards_.size());
    // The empty case leaves early because std::clamp needs its lower bound to be no greater than
    // its upper one, and count - 1 would be -1.
    if (count == 0) return 0;
    const int index = settings_.currentGoddess ? settings_.currentGoddess() : 0;
    return std::clamp(index, 0, count - 1);
}

void TabWithCharacterCards::PlaceCursor(int god, float fraction, int level) {
    cursorGod_ = god;
    if (god >= 0 && god < static_cast<int>(cards_.size())) {
        cursorPosition_ = cards_[static_cast<std::size_t>(god)].line.PointAt(fraction);
    }
    cursorLabel_ = std::to_string(level);
}

void TabWithCharacterCards::UpdatePathView() {
    if (cards_.empty() || gods_ == nullptr) return;
    const int c = CurrentGoddess();
    const MetaCharacterData* current = gods_->GetCharacterByIndex(c);
    const int level = current != nullptr ? current->level : 0;
    const float fraction = static_cast<float>(level) / static_cast<float>(settings_.maxLevel);
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        // Paths before the current goddess are full and later ones empty. With goddess 2 at level
        // 30 of 100, paths 0 and 1 get 1, path 2 gets 0.3 and the rest 0.
        cards_[static_cast<std::size_t>(i)].fill = i < c ? 1.0f : i == c ? std::min(fraction, 1.0f) : 0.0f;
    }
    PlaceCursor(c, fraction, level);
}

// Call it after the levels have been added, because the run ends at the level the service reports
// now and starts n levels below it. With no levels to run, it falls back to the still view.
void TabWithCharacterCards::ShowPathAnimation(int n) {
    if (cards_.empty() || gods_ == nullptr || n <= 0) {
        UpdatePathView();
        return;
    }
    const int c = CurrentGoddess();
    const MetaCharacterData* current = gods_->GetCharacterByIndex(c);
    int level = current != nullptr ? current->level : 0;
    int path = c;
    if (level == 1 && c > 0) {
        // The levels opened this goddess: the run is on the previous path.
        path = c - 1;
        // The run ends at the top of the previous path: with n = 3 and maxLevel 100 it goes from
        // 97 to 100 there.
        level = settings_.maxLevel;
    }
    const float maxLevel = static_cast<float>(settings_.maxLevel);
    animating_ = true;
    animationPath_ = path;
    animationLevel_ = level;
    // Level 5 with n = 3 and maxLevel 100 runs from 0.02 to 0.05 and lasts 3 * 0.3 = 0.9 seconds.
    // The start is held at 0 when n exceeds the level.
    animationFrom_ = std::max(0.0f, static_cast<float>(level - n) / maxLevel);
    animationTo_ = static_cast<float>(level) / maxLevel;
    animationElapsed_ = 0.0f;
    animationDuration_ = animationTimeOneLevel * static_cast<float>(n);
    // The starting level counts as already shown, so its markers are not announced again.
    lastShownLevel_ = level - n;
    cursorGod_ = path;
    Play(GameSounds::Swipe);
}

void TabWithCharacterCards::CheckRewardOnPath(int godnessIndex, int level) {
    if (godnessIndex < 0 || godnessIndex >= static_cast<int>(cards_.size())) return;
    CardView& view = cards_[static_cast<std::size_t>(godnessIndex)];
    // Going kind by kind puts polaroids before unit milestones at a shared level, whatever their
    // order in the list.
    for (EPathMarkerKind kind : {EPathMarkerKind::Polaroid, EPathMarkerKind::UnitLevelUp}) {
        for (PathMarker& marker : view.markers) {
            if (marker.kind != kind || marker.level != level) continue;
            notices_.push_back({kind, godnessIndex, {0.0f, marker.position.y - notificationSpawnOffset}, 0.0f});
            marker.popLeft = rewardIconAnimationTime;
            Play(kind == EPathMarkerKind::Polaroid ? GameSounds::Coin : GameSounds::LevelUp);
            // Listeners run while the loop is still walking this god's markers, so they must not
            // rebuild the cards or change that list.
            MarkerReached.Invoke(godnessIndex, kind, level);
        }
    }
}

void TabWithCharacterCards::ScrollToMarker(int index) {
    if (index < 0 || index >= static_cast<int>(scrollMarkers_.size())) return;
    scroll_ = scrollMarkers_[static_cast<std::size_t>(index)];
}

void TabWithCharacterCards::SetInteractable(bool value, const std::string& exceptionId) {
    for (CardView& view : cards_) {
        // The excepted card is skipped, not switched the other way, so it keeps the state it had.
        if (view.card.CharacterId != exceptionId) view.card.SetButtonInteractable(value);
    }
}

void TabWithCharacterCards::Update(float deltaTime) {
    // A negative or NaN step counts as 0, since neither compares greater than 0.
    const float dt = deltaTime > 0.0f ? deltaTime : 0.0f;
    for (CardView& view : cards_) {
        view.card.Update(dt);
        for (PathMarker& marker : view.markers) marker.popLeft = std::max(0.0f, marker.popLeft - dt);
    }
    for (PathNotice& notice : notices_) notice.age += dt;
    notices_.erase(std::remove_if(notices_.begin(), notices_.end(),
                                  [](const PathNotice& n) { return n.age >= notificationAnimationTime; }),
                   notices_.end());
    if (!animating_) return;
    animationElapsed_ += dt;
    // A duration of 0 counts as finished, which avoids a division by zero.
    const float progress = animationDuration_ > 0.0f ? std::min(1.0f, animationElapsed_ / animationDuration_) : 1.0f;
    const float f = animationFrom_ + (animationTo_ - animationFrom_) * progress;
    CardView& view = cards_[static_cast<std::size_t>(animationPath_)];
    view.fill = f;
    cursorPosition_ = view.line.PointAt(f);
    // Halves round to even, as the default rounding mode does.
    const int shown = static_cast<int>(std::nearbyint(f * static_cast<float>(settings_.maxLevel)));
    cursorLabel_ = std::to_string(shown);
    // A level shown over several frames is announced once. The number changes halfway between two
    // levels, so in a run from 97 the marker at 98 pops after about 0.15 seconds.
    if (shown != lastShownLevel_) {
        lastShownLevel_ = shown;
        CheckRewardOnPath(animationPath_, shown);
    }
    if (progress < 1.0f) return;
    // Cleared before the calls below, so that a listener of NewGodnessOpened can start another run
    // without it being cancelled here.
    animating_ = false;
    // Also moves the cursor to the new goddess when the run was on the previous path.
    UpdatePathView();
    // Plays on the card whose path the run used, which may not be the current goddess's.
    view.card.PlayAnimationPoints();
    const int c = CurrentGoddess();
    const MetaCharacterData* current = gods_ != nullptr ? gods_->GetCharacterByIndex(c) : nullptr;
    if (current != nullptr && current->level == 1) NewGodnessOpened.Invoke(c);
}

void TabWithCharacterCards::Play(std::string_view sound) const {
    if (settings_.sounds == nullptr) return;
    if (SoundSource* source = settings_.sounds->Find(sound)) source->Play();
}

}  // namespace game
