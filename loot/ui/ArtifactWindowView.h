#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class ArtifactLevelingThroughLootWindow;
class UpgradeTableListPopup;

// The artifact window's look: a tall panel of four artifact rows (closed
// ones greyed with their crystal price, opened ones with their effects,
// their next level's loot as icon-and-count cells, a red badge when they can
// be levelled now and an upgrade button), the button to the loot inventory,
// and above them, when shown, the upgrade panel with its loot rows, check
// marks, buy buttons and the upgrade button. A book button in the corner
// opens the artifact list (when given). It redraws every frame from the
// window's model.
class ArtifactWindowView : public WindowView {
public:
    explicit ArtifactWindowView(std::string name = "ArtifactWindowView") : WindowView(std::move(name)) {}

    static ArtifactWindowView& Build(ArtifactLevelingThroughLootWindow& window, const engine::art::SpriteLibrary& art,
                                     UpgradeTableListPopup* list);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Cell {
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> count;
    };
    struct Row {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> name;
        engine::Handle<engine::ui::Text> level;
        engine::Handle<engine::ui::Text> description;
        engine::Handle<engine::ui::Image> badge;
        engine::Handle<engine::ui::Button> accept;
        engine::Handle<engine::ui::Text> acceptText;
        engine::Handle<engine::ui::Image> lock;
        std::array<Cell, 3> cells;
    };
    struct PanelRow {
        Cell cell;
        engine::Handle<engine::ui::Image> check;
        engine::Handle<engine::ui::Button> buy;
        engine::Handle<engine::ui::Image> frame;
    };

    void Redraw();

    ArtifactLevelingThroughLootWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::vector<Row> rows_;
    engine::Handle<engine::Object> panel_;
    engine::Handle<engine::ui::Text> panelTitle_;
    engine::Handle<engine::ui::Image> panelIcon_;
    engine::Handle<engine::ui::Text> panelDescription_;
    engine::Handle<engine::ui::Button> panelUpgrade_;
    engine::Handle<engine::ui::Text> panelUpgradeText_;
    std::array<PanelRow, 3> panelRows_;
};

}  // namespace game
