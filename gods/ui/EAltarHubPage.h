#pragma once

namespace game {

// The pages of the god window's hub.
enum class EAltarHubPage { None = 0, Main = 1, DailyTasks = 2 };

}  // namespace game
