/*
 * Draws the artifact strip from its model: Build makes the widgets once, and Update then copies
 * the model's state into them frame by frame. Clicks go the other way, straight to the
 * UpgradeTable, so the view takes no game decisions itself. Widgets and model entries are paired
 * by index, which makes the model's item order part of the contract. The strip, the ball
 * controller and the sprite library are held as raw pointers and must outlive the view; of these,
 * the ball controller alone may be null.
 */
#include "loot/ui/UpgradeTableView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/time/FrameTime.h"
#include "field/core/FieldScreenBand.h"
#include "loot/strip/MagicBallUIController.h"
#include "loot/strip/UpgradeTable.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

UpgradeTableView& UpgradeTableView::Build(engine::Object& parent, UpgradeTable& strip, MagicBallUIController* ball,
                                          const art::SpriteLibrary& library) {
    auto& view = parent.AddChild<UpgradeTableView>();
    view.SetSortingOrder(3);
    view.strip_ = &strip;
    view.ball_ = ball;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;
    auto& column = view.AddChild<ui::RectTransform>("Column");
    // A row under the field's band, above the spawn button.
    column.Place({0.5f, 0}, {0, FieldScreenBand::kArtifactStripTop}, {780, FieldScreenBand::kArtifactStripHeight},
                 {0.5f, 0});
    view.column_ = column.GetHandle();
    auto& back = AddImage(column, lib, art::kPanelDark, {1, 1, 1, 0.55f}, "Back");
    back.Stretch();
    UpgradeTable* model = &strip;
    int i = 0;
    // The strip's items must be in place before Build: one button is made per entry here, and
    // Update adds none for entries that come later.
    for (const UpgradeTable::UpgradeTableItem& entry : strip.Items()) {
        Item item;
        item.type = entry.itemType;
        auto& button = AddButton(column, lib, "Purple", "", 0, "Artifact" + std::to_string(i));
        // Steps of 150 with buttons 136 wide leave a gap of 14, equal to the left margin. The
        // third button, i = 2, sits at 14 + 300 = 314.
        button.Place({0, 0.5f}, {14.0f + i * 150, 0}, {136, 136}, {0, 0.5f});
        auto& icon = AddImage(button, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
        icon.Stretch(8, 4, 8, 22);
        icon.SetPreserveAspect(true);
        auto& level = AddText(button, "", 26, kLight, ui::HorizontalAlignment::Center, "Level");
        level.Place({0.5f, 1}, {0, 2}, {136, 34}, {0.5f, 1});
        level.SetBold(true);
        level.SetOutline({0.2f, 0.05f, 0.3f, 1}, 3);
        auto& badge = AddImage(button, lib, art::kPlusIcon, {1, 0.25f, 0.25f, 1}, "Badge");
        badge.Place({1, 0}, {10, -10}, {48, 48}, {1, 0});
        item.button = button.GetHandle<ui::Button>();
        item.icon = icon.GetHandle<ui::Image>();
        item.badge = badge.GetHandle<ui::Image>();
        item.level = level.GetHandle<ui::Text>();
        const ETableItemType type = entry.itemType;
        // The type is captured by value because the loop's entry is gone by the time of a click.
        view.OnClick(button, [model, type] { model->ItemButton(type); });
        view.items_.push_back(item);
        ++i;
    }
    // The guide button, left of the strip.
    auto& guide = AddButton(column, lib, "Blue", "?", 44, "Guide");
    // With x at -96 and a width of 84, the button ends 12 units outside the column's left edge.
    guide.Place({0, 0.5f}, {-96, 0}, {84, 84}, {0, 0.5f});
    view.OnClick(guide, [model] { model->GuideButton(); });
    auto& glow = AddImage(column, lib, art::kGlow, {0.7f, 0.5f, 1, 0.8f}, "BallGlow");
    glow.Place({1, 0.5f}, {-8, 0}, {150, 150}, {1, 0.5f});
    view.ballGlow_ = glow.GetHandle<ui::Image>();
    auto& ballImage = AddImage(column, lib, art::kMissing, {1, 1, 1, 1}, "MagicBall");
    ballImage.Place({1, 0.5f}, {-18, 0}, {130, 130}, {1, 0.5f});
    ballImage.SetPreserveAspect(true);
    view.ballImage_ = ballImage.GetHandle<ui::Image>();
    return view;
}

void UpgradeTableView::Update(const engine::FrameTime& time) {
    if (auto* column = column_.Get()) column->SetActive(strip_->IsShown());
    // While the strip is hidden nothing below runs. Launch counts that change meanwhile are
    // noticed on the next shown frame and give one bounce, however many launches there were.
    if (!strip_->IsShown()) return;
    const auto& model = strip_->Items();
    // Stops at the shorter list, so a model resized after Build is not indexed past its end.
    for (std::size_t i = 0; i < items_.size() && i < model.size(); ++i) {
        Item& item = items_[i];
        const UpgradeTable::UpgradeTableItem& entry = model[i];
        if (entry.launchCount != item.launches) {
            item.launches = entry.launchCount;
            item.bounce = 1.0f;
        }
        // The bounce fades by 3 per second, so it lasts a third of a second. With a deltaTime of
        // 0.1 it goes from 1 to 0.7, 0.4, 0.1 and is then held at 0.
        item.bounce = std::max(0.0f, item.bounce - static_cast<float>(time.deltaTime) * 3.0f);
        if (auto* icon = item.icon.Get()) {
            // The art's own picture of the sprite's name, looked up only
            // when the model's icon changes.
            if (!item.iconLooked || item.iconOf != entry.itemIcon) {
                const engine::render::SpriteRef own = entry.itemIcon ? Sprite(art_, entry.itemIcon->name) : nullptr;
                // The library's picture comes first, then the model's own sprite, and the
                // missing-art picture when the model has no icon.
                item.iconShown = own ? own : entry.itemIcon ? entry.itemIcon : Sprite(art_, art::kMissing);
                item.iconOf = entry.itemIcon;
                // Needed beside iconOf, which starts out null: a first icon that is null too would
                // look unchanged, and the missing-art picture would not be looked up.
                item.iconLooked = true;
            }
            icon->SetSprite(item.iconShown);
            icon->SetColor({1, 1, 1, entry.alpha});
        }
        if (auto* t = item.level.Get()) {
            t->SetText(entry.levelInfo);
            // The size runs from 34 at full bounce to 26 at rest; at 0.5 it is 30.
            t->SetFontSize(26.0f + 8.0f * item.bounce);
        }
        if (auto* b = item.badge.Get()) b->SetActive(entry.warningShown);
        if (auto* b = item.button.Get()) b->SetInteractable(entry.interactable);
    }
    if (auto* image = ballImage_.Get()) {
        // Without a controller the sprite is null, which hides the ball.
        const engine::render::SpriteRef sprite = ball_ != nullptr ? ball_->BallImage() : nullptr;
        image->SetActive(sprite != nullptr);
        image->SetSprite(sprite);
    }
    if (auto* glow = ballGlow_.Get()) {
        static const std::string kNoVfx;
        const std::string& vfx = ball_ != nullptr ? ball_->CurrentVFXId() : kNoVfx;
        glow->SetActive(!vfx.empty());
        // Two effect names have tints of their own; other names share the violet one.
        const engine::Color tint = vfx == "MagicBallUpgrade" ? engine::Color{1, 0.8f, 0.3f, 0.9f}
                                   : vfx == "MagicBallGlow"  ? engine::Color{0.5f, 0.8f, 1, 0.85f}
                                                             : engine::Color{0.7f, 0.5f, 1, 0.7f};
        glow->SetColor(tint);
    }
}

}  // namespace game
