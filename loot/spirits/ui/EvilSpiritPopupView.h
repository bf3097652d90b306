#pragma once

#include <string>
#include <vector>

#include "economy/goods/IGameResource.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class EvilSpiritPopup;
class GameResourceService;
class LocalizationDatabase;

// The reward popup's look: a panel with the caption, the free reward and the
// ad reward side by side as columns of cells (a good's picture and its
// amount), the free button and the ad button with its text. Cells are made
// once and reused for every defeat; more are made when a reward is longer.
class EvilSpiritPopupView : public WindowView {
public:
    // The text of a doll's cell: its level, "Lv {level}".
    static constexpr const char* kDollLevelKey = "DollLevelShort";

    explicit EvilSpiritPopupView(std::string name = "EvilSpiritPopupView") : WindowView(std::move(name)) {}

    // Builds the view under the popup and wires its buttons to it.
    static EvilSpiritPopupView& Build(EvilSpiritPopup& popup, const engine::art::SpriteLibrary* art,
                                      const LocalizationDatabase* texts);

    // The cells in use in each column, and all cells made.
    int FreeCellsShown() const;
    int AdCellsShown() const;
    int CellsMade() const { return static_cast<int>(cells_.size()); }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Cell {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> amount;
        bool inAd = false;
    };

    Cell& TakeCell(std::size_t index);
    engine::render::SpriteRef FallbackIcon(const IGameResource* good) const;
    // What a cell writes beside the good's picture.
    std::string CellText(const IGameResource* good, const GameResourceService* goods) const;
    void Redraw();

    EvilSpiritPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const LocalizationDatabase* texts_ = nullptr;
    engine::Handle<engine::ui::RectTransform> freeColumn_;
    engine::Handle<engine::ui::RectTransform> adColumn_;
    engine::Handle<engine::ui::Button> freeButton_;
    engine::Handle<engine::ui::Button> adButton_;
    engine::Handle<engine::ui::Text> adText_;
    engine::Handle<engine::ui::Image> adIcon_;
    std::vector<Cell> cells_;
    bool dirty_ = true;
};

}  // namespace game
