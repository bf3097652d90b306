#pragma once

#include "data/tables/enums/ECardFrameType.h"
#include "foundation/collections/HashMap.h"
#include "gods/MetaGameData.h"

#include <functional>
#include <string>

namespace game {

class LocalizationDatabase;

// One god's card in the card book: name, portrait (black while locked),
// level, a frame chosen by level, the badge with unspent skill points and
// the attention indicator. Tapping an open god's card opens her window.
class CharacterCard {
public:
    using FrameTable = HashMap<ECardFrameType, int>;

    void Initialize(const MetaCharacterData& data, const FrameTable* frames, bool isCharacterOpened,
                    bool isIndication, std::function<void()> openAltar, const LocalizationDatabase* localization);
    void SetCharacterLevel(int level);
    void SetSkillPointsCont(int points);
    void SetIsIndication(bool value) { indication_ = value; }
    void SetFrameSpriteByLevel(int level);
    void Lock() { blocked_ = true; }
    void Unlock() { blocked_ = false; }
    // Unlocks when the opened god is this card's.
    void TryUnlock(const std::string& id) {
        if (id == CharacterId) Unlock();
    }
    // The card's button: opens the god, or the preview of a locked one.
    void OnButtonClicked();
    // Starts the skill-point badge's shake.
    void PlayAnimationPoints() { badgeAnimationLeft_ = kBadgeAnimationSeconds; }
    void UpdateCharacterName();
    void Update(float deltaTime);

    std::string CharacterId;
    const std::string& NameText() const { return nameText_; }
    const std::string& LevelText() const { return levelText_; }
    ECardFrameType Frame() const { return frame_; }
    bool SkillPointsShown() const { return skillPoints_ > 0; }
    const std::string& SkillPointsText() const { return skillPointsText_; }
    bool IndicatorShown() const { return indication_; }
    bool CardIsBlocked() const { return blocked_; }
    // The card's button takes taps (on unless the altar tutorial holds it);
    // a locked god's card stays tappable for her preview.
    void SetButtonInteractable(bool value) { buttonInteractable_ = value; }
    bool ButtonInteractable() const { return buttonInteractable_; }
    // The badge's scale during its shake, 1 at rest.
    float BadgeScale() const;

    static constexpr float kBadgeAnimationSeconds = 0.6f;

private:
    const FrameTable* frames_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    std::function<void()> openAltar_;
    std::string nameText_;
    std::string levelText_;
    std::string skillPointsText_;
    ECardFrameType frame_ = ECardFrameType::Wood;
    int skillPoints_ = 0;
    bool indication_ = false;
    bool blocked_ = true;
    bool buttonInteractable_ = true;
    float badgeAnimationLeft_ = 0.0f;
};

}  // namespace game
