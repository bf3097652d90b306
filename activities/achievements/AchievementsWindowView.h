#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Image.h"
#include "shell/windows/view/WindowView.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class AchievementsWindow;
class GameSounds;
struct AchievementData;

// The achievements window's look: the panel with its title and summary and
// one row per record ("Row0".."RowN"): the kind's cup, the description, a
// progress bar with "count/target", the tier stars (taken ones ticked) and
// the reward button ("Reward": the crystals and the claim caption, grey
// until the target is reached). Rows are built again whenever the window's
// rows change.
class AchievementsWindowView : public WindowView {
public:
    explicit AchievementsWindowView(std::string name = "AchievementsWindowView") : WindowView(std::move(name)) {}

    static AchievementsWindowView& Build(AchievementsWindow& window, const engine::art::SpriteLibrary* art);

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds for the buttons' clicks.
    void Construct(GameSounds* sounds);

protected:
    void OnDestroy() override;

private:
    void Rebuild();
    void AddRow(const AchievementData& record, std::size_t index);

    AchievementsWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    std::vector<engine::Handle<engine::ui::Image>> rows_;
    std::vector<engine::Connection> rowConnections_;
};

}  // namespace game
