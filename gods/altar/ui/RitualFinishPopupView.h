#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <array>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;
class RitualFinishPopup;
class RitualGoodPresenter;

// The finish popup's look: the ritual counter with its cells and the count
// reward (a checkmark when it fell due), the good on show large in the
// middle, the goods already revealed in a row, and the tap-to-continue button.
class RitualFinishPopupView : public WindowView {
public:
    explicit RitualFinishPopupView(std::string name = "RitualFinishPopupView") : WindowView(std::move(name)) {}

    static RitualFinishPopupView& Build(RitualFinishPopup& popup, const GameResourceService& goods,
                                        const engine::art::SpriteLibrary& art);

protected:
    // A closed popup starts its reveal again when it next opens.
    void OnDisable() override { shownStage_ = -1; }

private:
    static constexpr int kTiles = 6;
    // A new list (the popup just opened) or the next stage.
    void OnChanged();
    void Reveal();
    void Step(int shown);

    RitualFinishPopup* popup_ = nullptr;
    const GameResourceService* goods_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Text> counter_;
    std::vector<engine::Handle<engine::ui::Image>> cells_;
    engine::Handle<RitualGoodPresenter> countReward_;
    engine::Handle<engine::ui::Image> checkmark_;
    // One tile per good: each pops up at the spawn point, then joins the row.
    std::array<engine::Handle<RitualGoodPresenter>, kTiles> tiles_;
    int shownStage_ = -1;
};

}  // namespace game
