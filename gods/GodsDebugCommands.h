#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

#include <functional>

namespace game {

class MetaGameService;

// Registers the gods' debug commands: "character.open", "character.reset",
// "character.setLevel", "character.setSkillPoints" and, for testers and
// scripts, "character.upgradeSkill" (god x, skill type name y: one level
// paid with the god's points). A god is named by its
// place in the list counted from 1; lower numbers mean the first god and
// higher ones the last. Unreadable parameters or negative values are warned
// about and change nothing. `gods` finds the god service at each call
// (null when it is gone).
void RegisterGodsDebugCommands(IDebugCommandRegistry& registry, std::function<MetaGameService*()> gods);

// The gods' half of "open.all": every god opened and raised to the highest
// god level, with a skill point for every level gained.
void OpenAllGods(MetaGameService& gods);

}  // namespace game
