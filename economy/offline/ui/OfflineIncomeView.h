#pragma once

#include "engine/core/Handle.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class OfflineIncome;

// The offline-income window's look: the gold of the absence (counting up
// after a spin), and below it either the multiplier wheel with its crystal
// and ad buttons, or the one ad button that doubles the gold, with the take
// button. The wheel's sectors are drawn where the model puts them, scaled
// and faded toward the window's edges, under a fixed pointer.
class OfflineIncomeView : public engine::ui::Canvas {
public:
    static constexpr float SectorWidth = 200.0f;
    static constexpr float WheelWidth = 760.0f;

    explicit OfflineIncomeView(std::string name = "OfflineIncomeView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the view under the window, sets the wheel's geometry and wires
    // the buttons to the window.
    static OfflineIncomeView& Build(OfflineIncome& window, const engine::art::SpriteLibrary* art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Sector {
        engine::Handle<engine::ui::Image> tile;
        engine::Handle<engine::ui::Text> text;
        // The multiplier its text names, so the text is made only when it changes.
        std::optional<float> shown;
    };

    void Redraw();
    void DrawWheel();
    // Whether the strip moved (or changed) since the wheel was last drawn.
    bool WheelMoved();

    OfflineIncome* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Text> income_;
    engine::Handle<engine::Object> wheel_;
    engine::Handle<engine::ui::RectTransform> strip_;
    // The wheel's pointer marks, above and below its middle.
    std::array<engine::Handle<engine::ui::Image>, 2> pointers_;
    std::vector<Sector> sectors_;
    // The strip as the wheel was last drawn: each sector's x, width and
    // multiplier, then the strip's length; a wheel that stands still is not
    // drawn again.
    std::vector<float> drawnStrip_;
    // The reward the income text shows.
    std::optional<engine::LargeNumber> shownIncome_;
    engine::Handle<engine::ui::Button> crystal_;
    engine::Handle<engine::ui::Text> crystalPrice_;
    engine::Handle<engine::ui::Button> ad_;
    engine::Handle<engine::ui::Text> adCaption_;
    engine::Handle<engine::ui::Button> take_;
    std::vector<engine::Connection> connections_;
    bool dirty_ = true;
};

}  // namespace game
