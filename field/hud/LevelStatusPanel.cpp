/*
 * Shows the player's level, a progress bar and an experience text. Values arrive by direct calls
 * to Init and Initialize or through the service's experience signal, which Construct hooks up and
 * which runs the same two methods.
 */
#include "field/hud/LevelStatusPanel.h"

#include "engine/di/Container.h"

#include <algorithm>

namespace game {

LevelStatusPanel::LevelStatusPanel(std::string name) : Object(std::move(name)) {}

LevelStatusPanel::~LevelStatusPanel() = default;

void LevelStatusPanel::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LevelStatusPanel::Construct(PlayerLevelService* playerLevelService) {
    // Comes before the null check, so a Construct without a service also stops following the
    // former one.
    experienceChanged_.Disconnect();
    if (playerLevelService == nullptr) return;
    levels_ = playerLevelService->GetHandle<PlayerLevelService>();
    experienceChanged_ = playerLevelService->ExperienceOfPlayerChanged.Subscribe(
        [this](PlayerLevelService& service, const engine::LargeNumber& experience, const engine::LargeNumber& need) {
            // Level and bar are read from the service, while the experience text uses the signal's
            // own numbers.
            Init(service.PlayerLevel(), service.LevelProgression());
            Initialize(experience, need);
        });
}

void LevelStatusPanel::Init(int level, double progression) {
    // The level as the level-up window announced it: a new player is at 0,
    // and the first level-up window brings level 1.
    shownLevel_ = level;
    // Keeps the bar's fill in range: 1.2 becomes 1.0.
    progression_ = std::clamp(progression, 0.0, 1.0);
    if (engine::ui::Text* text = levelText.Get()) text->SetText(std::to_string(shownLevel_));
    if (engine::ui::Image* bar = progressBar.Get()) bar->SetFillAmount(static_cast<float>(progression_));
}

void LevelStatusPanel::Initialize(const engine::LargeNumber& experience,
                                  const engine::LargeNumber& experienceForNextLevel) {
    if (engine::ui::Text* text = experienceText.Get()) {
        text->SetText(experience.ToNaturalString() + "/" + experienceForNextLevel.ToNaturalString());
    }
}

void LevelStatusPanel::OnDestroy() { experienceChanged_.Disconnect(); }

}  // namespace game
