#pragma once

#include <string>

#include "economy/level/ILevelStatusView.h"
#include "economy/level/PlayerLevelService.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The player's level badge on the main screen: the level, a bar of the way
// to the next level and the experience text. The player level service
// feeds it; it also follows every gain of experience.
class LevelStatusPanel : public engine::Object, public ILevelStatusView {
public:
    explicit LevelStatusPanel(std::string name = "LevelStatus");
    ~LevelStatusPanel() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the player level service, when bound, to follow the gains.
    void Construct(PlayerLevelService* playerLevelService);

    // The badge's parts; each may be none. Set before the scene starts.
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::ui::Text> experienceText;

    // Shows the level (the first level is 1 on screen) and the way to the next.
    void Init(int level, double progression) override;
    // Shows the experience towards the next level.
    void Initialize(const engine::LargeNumber& experience, const engine::LargeNumber& experienceForNextLevel) override;

    // The level on screen and the share of the way to the next.
    int ShownLevel() const { return shownLevel_; }
    double Progression() const { return progression_; }

protected:
    void OnDestroy() override;

private:
    engine::Handle<PlayerLevelService> levels_;
    int shownLevel_ = 0;
    double progression_ = 0.0;
    engine::Connection experienceChanged_;
};

}  // namespace game
