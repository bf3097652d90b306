/*
 * Declares a view that Build creates and connects to a popup and that Update refreshes from it
 * through stored widget handles.
 */
#pragma once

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

class TableUpgradeService;
class UpgradeTableListPopup;

// The artifact list's look: one row per artifact (picture, name, level,
// effects and a crystal upgrade button, grey at the maximum).
class UpgradeTableListView : public WindowView {
public:
    // Leaves popup_ and art_ null. Update uses popup_ without a check, so a view should be made
    // through Build, which sets both.
    explicit UpgradeTableListView(std::string name = "UpgradeTableListView") : WindowView(std::move(name)) {}
    static UpgradeTableListView& Build(UpgradeTableListPopup& popup, const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    // Only the widgets that Update changes are kept here; the rest of a row is left to the widget
    // tree.
    struct Row {
        engine::Handle<engine::ui::Image> frame;
        engine::Handle<engine::ui::Image> icon;
        engine::Handle<engine::ui::Text> name;
        engine::Handle<engine::ui::Text> level;
        engine::Handle<engine::ui::Text> description;
        engine::Handle<engine::ui::Button> upgrade;
        engine::Handle<engine::ui::Text> upgradeText;
    };
    UpgradeTableListPopup* popup_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    // Filled once by Build and not resized later; the position is the item's index in the popup.
    std::vector<Row> rows_;
};

}  // namespace game
