#pragma once

namespace game {

// What the economy needs of the gods: skill points, levels and opening.
// Gods are counted from 0 by their place in the saved gods list.
class IMetaGameService {
public:
    virtual ~IMetaGameService() = default;

    // True when the god holds at least that many skill points.
    virtual bool CanSubtractSkillPoints(int number, int characterIndex) const = 0;
    // Gives the god skill points; false when refused.
    virtual bool TryAddSkillPoints(int number, int characterIndex) = 0;
    // Takes skill points from the god; false, changing nothing, when she has too few.
    virtual bool TrySubtractSkillPoints(int number, int characterIndex) = 0;
    // Raises the god's level by the count and its bonus of additional levels.
    virtual void AddLevelForCharacter(int characterIndex, int count) = 0;
    // Opens the god.
    virtual void OpenCharacter(int characterIndex) = 0;
    // Sets the god's level (a level is never lowered).
    virtual void SetLevelForCharacter(int characterIndex, int level) = 0;
    // The percentage of additional levels that AddLevelForCharacter applies.
    virtual float AdditionalCharacterLevelsPercents() const = 0;
};

}  // namespace game
