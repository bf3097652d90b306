#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class LevelUpWindow;
class LocalizationDatabase;

// The level-up window's look: the new level in a star, the free reward rows,
// the rows the ad adds, the ad button (or its waiting stand-in while no ad
// is loaded) beside the free accept button, and the accept button that
// follows a watched ad. After the no-ads purchase one centred button takes
// everything. It is a child of the window and redraws when the window changes.
class LevelUpWindowView : public engine::ui::Canvas {
public:
    explicit LevelUpWindowView(std::string name = "LevelUpWindowView") : engine::ui::Canvas(std::move(name)) {}

    // Builds the view under the window and wires its buttons to it.
    static LevelUpWindowView& Build(LevelUpWindow& window, const engine::art::SpriteLibrary* art,
                                    const LocalizationDatabase* localization);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Redraw();
    void FillRows(engine::Object& root, const std::vector<struct LevelBonusDto>& bonuses, float y);

    LevelUpWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Text> level_;
    engine::Handle<engine::Object> rows_;
    engine::Handle<engine::ui::Button> ad_;
    engine::Handle<engine::ui::Text> adCaption_;
    engine::Handle<engine::ui::Button> adWaiting_;
    engine::Handle<engine::ui::Button> accept_;
    engine::Handle<engine::ui::Button> acceptAfterAd_;
    std::vector<engine::Connection> connections_;
    bool dirty_ = true;
};

}  // namespace game
