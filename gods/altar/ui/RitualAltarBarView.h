#pragma once

#include "economy/goods/IGameResource.h"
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
class LocalizeUi;
class MetaGameService;
class RitualAltarBar;
class RitualGoodPresenter;

// The altar strip's look on the main screen, under the wallet counters: the
// goddess's head (the altar button), then the two order previews, or the
// ritual's countdown with the skip button, or the finished ritual's goods
// with the collect button.
class RitualAltarBarView : public WindowView {
public:
    explicit RitualAltarBarView(std::string name = "RitualAltarBarView") : WindowView(std::move(name)) {}

    static RitualAltarBarView& Build(engine::Scene& scene, RitualAltarBar& bar, const MetaGameService& gods,
                                     const GameResourceService& goods, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Preview {
        engine::Handle<engine::ui::Button> button;
        std::array<engine::Handle<RitualGoodPresenter>, 2> asked;
        engine::Handle<engine::ui::Text> levels;
        // The order its tiles show, and each tile's good as a resource, so a
        // frame only asks whether each is held.
        const void* shownOrder = nullptr;
        std::size_t shownCount = 0;
        float shownPercents = -1.0f;
        std::array<GameResource, 2> resources;
    };

    void Redraw();

    // The goddess whose head is shown.
    int shownGoddess_ = -1;

    RitualAltarBar* bar_ = nullptr;
    const MetaGameService* gods_ = nullptr;
    const GameResourceService* goods_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> root_;
    engine::Handle<engine::ui::Image> head_;
    std::array<Preview, 2> previews_;
    engine::Handle<engine::Object> orders_;
    engine::Handle<engine::Object> timerView_;
    engine::Handle<engine::ui::Text> timer_;
    engine::Handle<engine::ui::Button> skip_;
    engine::Handle<engine::ui::Image> skipIcon_;
    engine::Handle<engine::ui::Text> skipPrice_;
    engine::Handle<LocalizeUi> skipLabel_;
    std::string_view shownSkipKey_;
    int shownSkipCrystals_ = -2;
    // The regular order told in words until the altar tutorial is done, and
    // what its text was made from.
    engine::Handle<engine::ui::Text> tutorialPreview_;
    const void* tutorialOrder_ = nullptr;
    unsigned tutorialHas_ = 0;
    int tutorialTextsVersion_ = -1;
    engine::Handle<engine::Object> rewardView_;
    std::array<engine::Handle<RitualGoodPresenter>, 4> rewards_;
};

}  // namespace game
