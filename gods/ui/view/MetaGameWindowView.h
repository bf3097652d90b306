#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class MetaGameWindow;
class ResourceDatabase;

// The god window's look: the starry backdrop with the god's figure, the
// lock and price of a god not opened, and the hub with the name, level and
// points, the skill rows in a scroll view with the reset row below, the
// skill-point ad button and the photo album and daily tasks buttons.
class MetaGameWindowView : public WindowView {
public:
    explicit MetaGameWindowView(std::string name = "MetaGameWindowView") : WindowView(std::move(name)) {}

    // Builds the view under the window; the art may be missing (headless).
    static MetaGameWindowView& Build(MetaGameWindow& window, const engine::art::SpriteLibrary* art,
                                     const ResourceDatabase* resources);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Row {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> title;
        engine::Handle<engine::ui::Text> description;
        engine::Handle<engine::ui::Text> bonus;
        engine::Handle<engine::ui::Text> progress;
        engine::Handle<engine::ui::Button> upgrade;
        engine::Handle<engine::ui::Text> cost;
        engine::Handle<engine::ui::Button> extra;
        engine::Handle<engine::ui::Text> extraPrice;
        engine::Handle<engine::ui::Image> extraCheck;
        // The extra level offered for an ad: the ad icon once a video is loaded,
        // the timer while one loads.
        engine::Handle<engine::ui::Image> extraAdIcon;
        engine::Handle<engine::ui::Image> extraAdLoading;
        engine::Handle<engine::ui::Image> lock;
        float flash = 0.0f;
        bool flashOk = true;
    };

    void AddRow();
    void Redraw();

    MetaGameWindow* window_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    engine::Handle<engine::ui::Image> figure_;
    engine::Handle<engine::ui::Image> lockPanel_;
    engine::Handle<engine::ui::Text> priceText_;
    engine::Handle<engine::ui::Image> hub_;
    engine::Handle<engine::ui::Text> name_;
    engine::Handle<engine::ui::Text> level_;
    engine::Handle<engine::ui::Text> points_;
    engine::Handle<engine::ui::ScrollView> scroll_;
    engine::Handle<engine::ui::RectTransform> content_;
    engine::Handle<engine::ui::Image> resetRow_;
    engine::Handle<engine::ui::Text> resetTitle_;
    engine::Handle<engine::ui::Text> resetDescription_;
    engine::Handle<engine::ui::Button> resetButton_;
    engine::Handle<engine::ui::Button> adButton_;
    engine::Handle<engine::ui::Button> back_;
    engine::Handle<engine::ui::Button> album_;
    engine::Handle<engine::ui::Button> tasks_;
    engine::Handle<engine::ui::Text> adTimer_;
    engine::Handle<engine::ui::Image> adSpinner_;
    engine::Handle<engine::ui::Text> notice_;
    std::vector<Row> rows_;
    std::vector<engine::Connection> rowConnections_;
    bool dirty_ = true;
    float lastScroll_ = -1.0f;
};

}  // namespace game
