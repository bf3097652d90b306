/*
 * Builds the widgets of the finish popup once and then replays the popup's state on them as
 * animations. Build makes the tree, keeps handles to the parts that change and subscribes to the
 * popup's Changed event. Each Changed leads to OnChanged, which ignores a stage already drawn,
 * resets everything through Reveal at stage 0 and lets Step animate the goods of that stage. The
 * continue button only calls NextStage on the popup, so the popup owns the stage and the view
 * follows it through shownStage_.
 */
#include "gods/altar/ui/RitualFinishPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

namespace {

constexpr int kCells = 10;
constexpr float kRowTile = 150.0f;
// The goods' reveal: the one on show grows to this scale at the spawn point
// over the reveal time, then joins the row at its place, back to size 1.
constexpr float kRewardAnimationSize = 1.5f;
constexpr float kRewardAnimationTime = 0.5f;
// With tiles 150 wide this leaves a gap of 50 between neighbours in the row.
constexpr float kRewardSpace = 200.0f;
// The spawn point and the row, from the middle of the screen.
constexpr engine::Vec2 kSpawn{0, -60};
// Y grows downward here, so the row lies below the middle and the spawn point, at -60, a little
// above it.
constexpr float kRowY = 400.0f;
// A counter cell fills over this time; the checkmark pops from this scale.
constexpr float kCellAnimationTime = 0.5f;
constexpr float kCheckmarkAnimationSize = 1.2f;
constexpr float kCheckmarkAnimationTime = 0.5f;

}  // namespace

// Adds the view as a child of the popup and fills it with hidden or empty parts. Texts, pictures
// and counter cells get their content in Reveal, so nothing here depends on a particular ritual.
RitualFinishPopupView& RitualFinishPopupView::Build(RitualFinishPopup& popup, const GameResourceService& goods,
                                                    const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<RitualFinishPopupView>();
    view.SetSortingOrder(520);
    view.popup_ = &popup;
    view.goods_ = &goods;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;

    window_view::AddDim(view, lib, {0.06f, 0.01f, 0.1f, 0.9f});
    auto& rays = AddImage(view, lib, art::kRays, {1, 0.85f, 0.5f, 0.5f}, "Rays");
    rays.Place({0.5f, 0.5f}, {0, -40}, {1000, 1000});
    auto& title = AddLocalizedText(view, "RitualAltarLabelRitual", 80, {1, 0.9f, 0.5f, 1},
                                   ui::HorizontalAlignment::Center, "Title");
    title.Place({0.5f, 0}, {0, 220}, {900, 110}, {0.5f, 0});
    title.SetBold(true);
    title.SetOutline(window_view::kTitleOutline, 6);

    auto& counterPanel = AddImage(view, lib, art::kPanelDark, {1, 1, 1, 1}, "Counter");
    counterPanel.Place({0.5f, 0}, {0, 360}, {940, 170}, {0.5f, 0});
    auto& counter = AddText(counterPanel, "", 36, kLight, ui::HorizontalAlignment::Left, "Count");
    counter.Place({0, 0}, {24, 10}, {740, 54}, {0, 0});
    counter.SetAutoSize(24);
    view.counter_ = counter.GetHandle<ui::Text>();
    // All ten cells are made up front, and Reveal hides those the count doesn't need. The last one
    // starts at 24 + 9 * 72 = 672 and ends at 732, clear of the reward tile, which begins at 790
    // in the 940 wide panel.
    for (int i = 0; i < kCells; ++i) {
        auto& back = AddImage(counterPanel, lib, art::kBarFill, {0.3f, 0.2f, 0.4f, 1}, "CellBack" + std::to_string(i));
        back.Place({0, 0}, {24.0f + i * 72.0f, 80}, {60, 60}, {0, 0});
        auto& cell = AddImage(back, lib, art::kBarFill, {1, 0.8f, 0.3f, 1}, "Fill");
        cell.Stretch();
        cell.SetType(ui::ImageType::Filled);
        cell.SetFillMethod(ui::FillMethod::Horizontal);
        view.cells_.push_back(cell.GetHandle<ui::Image>());
    }
    auto& reward = counterPanel.AddChild<RitualGoodPresenter>("CountReward");
    reward.Place({1, 0.5f}, {-20, 0}, {130, 130}, {1, 0.5f});
    reward.Build(lib, 130);
    view.countReward_ = reward.GetHandle<RitualGoodPresenter>();
    // The checkmark is a child of the reward tile, so it is hidden along with it when there is no
    // count reward.
    auto& check = AddImage(reward, lib, art::kCheckIcon, {1, 1, 1, 1}, "Checkmark");
    check.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
    check.SetActive(false);
    view.checkmark_ = check.GetHandle<ui::Image>();

    for (int i = 0; i < kTiles; ++i) {
        auto& tile = view.AddChild<RitualGoodPresenter>("Reward" + std::to_string(i));
        tile.Place({0.5f, 0.5f}, kSpawn, {kRowTile, kRowTile}, {0.5f, 0.5f});
        tile.Build(lib, kRowTile);
        tile.SetActive(false);
        view.tiles_[static_cast<std::size_t>(i)] = tile.GetHandle<RitualGoodPresenter>();
    }
    auto& next = AddButton(view, lib, "Green", "", 0, "Continue");
    next.Place({0.5f, 1}, {0, -300}, {440, 130}, {0.5f, 1});
    AddImage(next, lib, art::kCheckIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0.5f}, {0, 0}, {90, 90});
    RitualFinishPopup* window = &popup;
    RitualFinishPopupView* self = &view;
    // Both callbacks hold raw pointers, so the popup and the view must outlive these
    // subscriptions.
    view.connections_.push_back(next.OnClick().Subscribe([window] { window->NextStage(); }));
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->OnChanged(); }));
    return view;
}

// Changed may fire more than once for a stage; comparing with shownStage_ keeps the tweens from
// starting over. Reveal has to run before Step, because it sets the tiles to scale 0 and Step then
// grows the first one.
void RitualFinishPopupView::OnChanged() {
    const int shown = popup_->Shown();
    if (shown == shownStage_) return;
    if (shown == 0) Reveal();
    shownStage_ = shown;
    Step(shown);
}

void RitualFinishPopupView::Reveal() {
    const RitualFinishPopup& popup = *popup_;
    const int needed = popup.CellCount();
    if (auto* text = counter_.Get()) {
        // When the checkmark is due the caption reads as a full count, whatever number of filled
        // cells the popup reports.
        const int done = popup.CheckmarkShown() ? needed : popup.FilledCells();
        text->SetText(popup.CounterText(done));
    }
    // The cells done before stay full; the one this ritual earned fills up,
    // and when it completed the count the checkmark pops over the reward.
    const int filled = std::min(popup.FilledCells(), static_cast<int>(cells_.size()));
    if (auto* check = checkmark_.Get()) check->SetActive(false);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        ui::Image* cell = cells_[i].Get();
        if (cell == nullptr) continue;
        // The backing image is the cell's parent, so switching it off hides the whole cell beyond
        // the needed count.
        if (auto* back = dynamic_cast<ui::Image*>(cell->Parent())) back->SetActive(static_cast<int>(i) < needed);
        const int index = static_cast<int>(i);
        cell->SetActive(index < filled);
        // With 3 filled, cells 0 and 1 are full at once, cell 2 starts empty and is filled by the
        // tween below, and the rest stay off. With 0 filled no cell matches, so neither the fill
        // nor the checkmark plays.
        cell->SetFillAmount(index < filled - 1 ? 1.0f : 0.0f);
        if (index != filled - 1) continue;
        engine::Tween fill = engine::Tweens::Fill(*cell, 1.0f, kCellAnimationTime).SetEase(engine::Ease::Linear);
        if (popup.CheckmarkShown()) {
            // The callback runs after the fill ends, when the image may be gone, so it captures a
            // handle and looks it up again.
            engine::Handle<ui::Image> checkmark = checkmark_;
            fill.OnComplete([checkmark] {
                ui::Image* check = checkmark.Get();
                if (check == nullptr) return;
                check->SetActive(true);
                check->SetLocalScale({kCheckmarkAnimationSize, kCheckmarkAnimationSize});
                engine::Tweens::Scale(*check, 1.0f, kCheckmarkAnimationTime).SetEase(engine::Ease::OutBack);
            });
        }
    }
    if (auto* tile = countReward_.Get()) {
        tile->SetActive(needed > 0 && popup.CountReward().has_value());
        if (popup.CountReward()) tile->Initialize(*popup.CountReward(), *goods_);
    }
    const std::vector<Good>& rewards = popup.Rewards();
    // Tiles are reused between openings, so position and scale are reset as well as the content.
    // Used tiles are active but invisible at scale 0 until Step reaches them.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        RitualGoodPresenter* tile = tiles_[i].Get();
        if (tile == nullptr) continue;
        const bool used = i < rewards.size();
        tile->SetActive(used);
        tile->SetAnchoredPosition(kSpawn);
        tile->SetLocalScale({0, 0});
        if (used) tile->Initialize(rewards[i], *goods_);
    }
}

// Moves the previous good into the row while the current one grows: at stage 2, tile 1 leaves and
// tile 2 pops up, and at stage 0 there is only tile 0 to grow. Goods beyond kTiles have no tile,
// so their stages animate nothing.
void RitualFinishPopupView::Step(int shown) {
    const int count = std::min(static_cast<int>(popup_->Rewards().size()), kTiles);
    if (shown > 0 && shown - 1 < count) {
        if (RitualGoodPresenter* tile = tiles_[static_cast<std::size_t>(shown - 1)].Get()) {
            const int place = shown - 1;
            // Centres the first count - 1 goods, since the popup closes after the last one instead
            // of lining it up. With 4 goods, places 0, 1 and 2 land at -200, 0 and 200; with 2 or
            // fewer the single place is the middle.
            const float x = count > 2 ? kRewardSpace * place - kRewardSpace * (count - 2) / 2.0f : 0.0f;
            engine::Tweens::MoveAnchored(*tile, {x, kRowY}, kRewardAnimationTime);
            engine::Tweens::Scale(*tile, 1.0f, kRewardAnimationTime);
        }
    }
    if (shown >= 0 && shown < count) {
        if (RitualGoodPresenter* tile = tiles_[static_cast<std::size_t>(shown)].Get()) {
            engine::Tweens::Scale(*tile, kRewardAnimationSize, kRewardAnimationTime).SetEase(engine::Ease::OutBack);
        }
    }
}

}  // namespace game
