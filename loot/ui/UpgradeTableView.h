#pragma once

#include "data/tables/enums/ETableItemType.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Button.h"
#include "shell/windows/view/WindowView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class MagicBallUIController;
class UpgradeTable;

// The artifact strip's look on the main screen: a column of round artifact
// buttons down the left edge (picture for the level, "LVL n" label, red
// badge when levelable, half transparent while closed), and the magic ball
// on its stand at the column's foot, glowing by its effect. The label
// bounces when the last window closes.
class UpgradeTableView : public WindowView {
public:
    explicit UpgradeTableView(std::string name = "UpgradeTableView") : WindowView(std::move(name)) {}
    static UpgradeTableView& Build(engine::Object& parent, UpgradeTable& strip, MagicBallUIController* ball,
                                   const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Item {
        ETableItemType type = ETableItemType::NullObject;
        engine::Handle<engine::ui::Button> button;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Image> badge;
        engine::Handle<engine::ui::Text> level;
        int launches = 0;
        float bounce = 0.0f;
        // The model's icon the picture was last looked up for, and the
        // picture shown for it.
        engine::render::SpriteRef iconOf;
        engine::render::SpriteRef iconShown;
        bool iconLooked = false;
    };
    UpgradeTable* strip_ = nullptr;
    MagicBallUIController* ball_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    engine::Handle<engine::Object> column_;
    engine::Handle<engine::ui::Image> ballGlow_;
    engine::Handle<engine::ui::Image> ballImage_;
    std::vector<Item> items_;
};

}  // namespace game
