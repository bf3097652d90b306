/*
 * Holds the state of one god's card as ready texts and flags for a view to read. Initialize fills
 * it from the god's data, and the setters later update single parts, each keeping its number and
 * text in step. Update runs down the badge timer that BadgeScale turns into a shake.
 */
#include "gods/ui/CharacterCard.h"

#include "data/localization/LocalizationDatabase.h"

#include <cmath>

namespace game {

void CharacterCard::Initialize(const MetaCharacterData& data, const FrameTable* frames, bool isCharacterOpened,
                               bool isIndication, std::function<void()> openAltar,
                               const LocalizationDatabase* localization) {
    CharacterId = data.id;
    frames_ = frames;
    localization_ = localization;
    openAltar_ = std::move(openAltar);
    UpdateCharacterName();
    SetSkillPointsCont(data.skillPoints);
    SetCharacterLevel(data.level);
    indication_ = isIndication;
    if (isCharacterOpened) {
        Unlock();
    } else {
        Lock();
    }
}

// Looks up the id with "Name" added and falls back to the bare id when the table or the entry is
// absent.
void CharacterCard::UpdateCharacterName() {
    const std::string key = CharacterId + "Name";
    nameText_ = localization_ != nullptr && localization_->IsContainsField(key)
                    ? localization_->GetTextInCurrentLocale(key)
                    : CharacterId;
}

void CharacterCard::SetCharacterLevel(int level) {
    levelText_ = std::to_string(level);
    SetFrameSpriteByLevel(level);
}

void CharacterCard::SetSkillPointsCont(int points) {
    skillPoints_ = points;
    skillPointsText_ = std::to_string(points);
}

void CharacterCard::SetFrameSpriteByLevel(int level) {
    frame_ = ECardFrameType::Wood;
    if (frames_ == nullptr) return;
    for (const auto& entry : *frames_) {
        // The last entry met whose value is not above the level wins; with 1, 5 and 10 in that
        // order, level 7 gives the entry of 5.
        if (entry.value <= level) frame_ = entry.key;
    }
}

void CharacterCard::OnButtonClicked() {
    if (!buttonInteractable_ || !openAltar_) return;
    openAltar_();
}

void CharacterCard::Update(float deltaTime) {
    if (badgeAnimationLeft_ > 0.0f) badgeAnimationLeft_ -= deltaTime;
}

float CharacterCard::BadgeScale() const {
    if (badgeAnimationLeft_ <= 0.0f) return 1.0f;
    const float elapsed = kBadgeAnimationSeconds - badgeAnimationLeft_;
    const float fade = badgeAnimationLeft_ / kBadgeAnimationSeconds;
    // Five sine waves over the 0.6 seconds, fading from a quarter to nothing: at 0.03 seconds the
    // scale is about 1.24. The sine is zero at both ends, so the badge starts and stops without a
    // jump.
    return 1.0f + 0.25f * fade * std::sin(elapsed * 20.0f * 3.14159265f / kBadgeAnimationSeconds * 0.5f);
}

}  // namespace game
