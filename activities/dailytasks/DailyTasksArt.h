#pragma once

#include "engine/art/ArtPiece.h"

#include <vector>

namespace game {

// The daily tasks' pictures, named as the sprite registry
// "DailyTaskRewardImages" names them: a badge per kind of task
// ("task.taskmerge" ...) and a chest per milestone, shut and open
// ("reward.dailyreward1.close", "reward.dailyreward1.open" ...).
std::vector<engine::art::ArtPiece> DailyTasksArt();

}  // namespace game
