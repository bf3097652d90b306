#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class DailyTasksPage;
class GameSounds;
class ResourceDatabase;

// The daily tasks page's look, over the god window's hub: a panel with the
// title and a back button, the milestone bar with its chests, and one row
// per slot (the task's picture, what to do, a progress bar, the reward and
// its collect or skip button; or a wait's time left and its ad button).
// It redraws when the page changes.
class DailyTasksPageView : public WindowView {
public:
    explicit DailyTasksPageView(std::string name = "DailyTasksPageView") : WindowView(std::move(name)) {}

    // Builds the view under `parent` (the god window) for the page; the art
    // and the registry may be missing (headless).
    static DailyTasksPageView& Build(engine::Object& parent, DailyTasksPage& page, const engine::art::SpriteLibrary* art,
                                     const ResourceDatabase* resources);

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds: clicks, a coin on a collect, a denial on a
    // button that cannot act.
    void Construct(GameSounds* sounds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Row {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> description;
        engine::Handle<engine::ui::Image> barBack;
        engine::Handle<engine::ui::Image> barFill;
        engine::Handle<engine::ui::Text> progress;
        engine::Handle<engine::ui::Text> reward;
        engine::Handle<engine::ui::Text> delay;
        engine::Handle<engine::ui::Button> collect;
        engine::Handle<engine::ui::Button> skip;
        engine::Handle<engine::ui::Button> ad;
        engine::Handle<engine::ui::Text> adLabel;
    };
    struct Marker {
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> count;
    };

    void AddRow();
    void AddMarker();
    void Redraw();
    void Sound(bool done);

    DailyTasksPage* page_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    const ResourceDatabase* resources_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Handle<engine::ui::Image> panel_;
    engine::Handle<engine::ui::Text> barText_;
    engine::Handle<engine::ui::Image> barFill_;
    engine::Handle<engine::ui::RectTransform> barArea_;
    std::vector<Row> rows_;
    std::vector<Marker> markers_;
    bool dirty_ = true;
};

}  // namespace game
