#include "gods/altar/ui/RitualFinishPopupView.h"

#include "engine/art/ArtIds.h"
#include "engine/art/SpriteLibrary.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/altar/ui/RitualGoodPresenter.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;
namespace art = engine::art;
namespace ui = engine::ui;

namespace {

constexpr int kCells = 10;
constexpr float kRowTile = 150.0f;
constexpr float kRewardSpace = 200.0f;

}  // namespace

RitualFinishPopupView& RitualFinishPopupView::Build(RitualFinishPopup& popup, const GameResourceService& goods,
                                                    const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<RitualFinishPopupView>();
    view.SetSortingOrder(520);
    view.popup_ = &popup;
    view.goods_ = &goods;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;

    auto& dim = AddImage(view, lib, art::kWhite, {0.06f, 0.01f, 0.1f, 0.9f}, "Dim");
    dim.Stretch();
    dim.SetRaycastTarget(true);
    auto& rays = AddImage(view, lib, art::kRays, {1, 0.85f, 0.5f, 0.5f}, "Rays");
    rays.Place({0.5f, 0.5f}, {0, -40}, {1000, 1000});
    auto& title = AddLocalizedText(view, "RitualAltarLabelRitual", 80, {1, 0.9f, 0.5f, 1},
                                   ui::HorizontalAlignment::Center, "Title");
    title.Place({0.5f, 0}, {0, 220}, {900, 110}, {0.5f, 0});
    title.SetBold(true);
    title.SetOutline({0.3f, 0.1f, 0.4f, 1}, 6);

    auto& counterPanel = AddImage(view, lib, art::kPanelDark, {1, 1, 1, 1}, "Counter");
    counterPanel.Place({0.5f, 0}, {0, 360}, {940, 170}, {0.5f, 0});
    auto& counter = AddText(counterPanel, "", 40, kLight, ui::HorizontalAlignment::Left, "Count");
    counter.Place({0, 0}, {24, 10}, {600, 54}, {0, 0});
    view.counter_ = counter.GetHandle<ui::Text>();
    for (int i = 0; i < kCells; ++i) {
        auto& cell = AddImage(counterPanel, lib, art::kBarFill, {1, 1, 1, 1}, "Cell" + std::to_string(i));
        cell.Place({0, 0}, {24.0f + i * 72.0f, 80}, {60, 60}, {0, 0});
        view.cells_.push_back(cell.GetHandle<ui::Image>());
    }
    auto& reward = counterPanel.AddChild<RitualGoodPresenter>("CountReward");
    reward.Place({1, 0.5f}, {-20, 0}, {130, 130}, {1, 0.5f});
    reward.Build(lib, 130);
    view.countReward_ = reward.GetHandle<RitualGoodPresenter>();
    auto& check = AddImage(reward, lib, art::kCheckIcon, {1, 1, 1, 1}, "Checkmark");
    check.Place({0.5f, 0.5f}, {0, 0}, {110, 110});
    view.checkmark_ = check.GetHandle<ui::Image>();

    auto& onShow = view.AddChild<RitualGoodPresenter>("OnShow");
    onShow.Place({0.5f, 0.5f}, {0, -60}, {320, 320});
    onShow.Build(lib, 320);
    view.onShow_ = onShow.GetHandle<RitualGoodPresenter>();
    for (int i = 0; i < kTiles; ++i) {
        auto& tile = view.AddChild<RitualGoodPresenter>("Row" + std::to_string(i));
        tile.Place({0.5f, 1}, {0, -560}, {kRowTile, kRowTile}, {0.5f, 0.5f});
        tile.Build(lib, kRowTile);
        view.row_[static_cast<std::size_t>(i)] = tile.GetHandle<RitualGoodPresenter>();
    }
    auto& next = AddButton(view, lib, "Green", "", 0, "Continue");
    next.Place({0.5f, 1}, {0, -300}, {440, 130}, {0.5f, 1});
    AddImage(next, lib, art::kCheckIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0.5f}, {0, 0}, {90, 90});
    RitualFinishPopup* window = &popup;
    view.connections_.push_back(next.OnClick().Subscribe([window] { window->NextStage(); }));
    return view;
}

void RitualFinishPopupView::Update(const engine::FrameTime&) {
    if (popup_->ActiveInHierarchy()) Redraw();
}

void RitualFinishPopupView::Redraw() {
    const RitualFinishPopup& popup = *popup_;
    const int needed = popup.CellCount();
    if (auto* text = counter_.Get()) {
        const int shown = popup.CheckmarkShown() ? needed : popup.FilledCells();
        text->SetText(needed > 0 ? "Rituals " + std::to_string(shown) + "/" + std::to_string(needed) : "");
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (auto* cell = cells_[i].Get()) {
            cell->SetActive(static_cast<int>(i) < needed);
            const bool filled = static_cast<int>(i) < popup.FilledCells();
            cell->SetColor(filled ? engine::Color{1, 0.8f, 0.3f, 1} : engine::Color{0.3f, 0.2f, 0.4f, 1});
        }
    }
    if (auto* tile = countReward_.Get()) {
        tile->SetActive(needed > 0 && popup.CountReward().has_value());
        if (popup.CountReward()) tile->Initialize(*popup.CountReward(), *goods_);
    }
    if (auto* check = checkmark_.Get()) check->SetActive(popup.CheckmarkShown());
    const std::vector<Good>& rewards = popup.Rewards();
    const int shownIndex = popup.Shown();
    if (auto* tile = onShow_.Get()) {
        const bool any = shownIndex >= 0 && shownIndex < static_cast<int>(rewards.size());
        tile->SetActive(any);
        if (any) tile->Initialize(rewards[static_cast<std::size_t>(shownIndex)], *goods_);
    }
    const int count = static_cast<int>(rewards.size());
    for (int i = 0; i < kTiles; ++i) {
        RitualGoodPresenter* tile = row_[static_cast<std::size_t>(i)].Get();
        if (tile == nullptr) continue;
        const bool inRow = i < shownIndex && i < count;
        tile->SetActive(inRow);
        if (!inRow) continue;
        const float x = count > 2 ? kRewardSpace * i - kRewardSpace * (count - 2) / 2.0f : 0.0f;
        tile->Place({0.5f, 1}, {x, -560}, {kRowTile, kRowTile}, {0.5f, 0.5f});
        tile->Initialize(rewards[static_cast<std::size_t>(i)], *goods_);
    }
}

}  // namespace game
