/*
 * Builds the widgets of the achievements window and keeps its rows in step with the model. Build
 * makes the fixed parts once, subscribes to RowsChanged and fills the rows; each later change
 * destroys all rows and makes them anew from the window's records. Clicks go back to the window by
 * row index, so the view itself decides nothing about rewards.
 */
#include "activities/achievements/AchievementsWindowView.h"

#include "activities/achievements/AchievementsArt.h"
#include "activities/achievements/AchievementsWindow.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// The panel has room for six rows: the sixth ends at 250 + 6 * 228 - 16 = 1602, within the height
// of 1660. A seventh would end at 1830, below the panel.
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelHeight = 1660.0f;
constexpr float kRowsTop = 250.0f;
constexpr float kRowHeight = 228.0f;
constexpr float kRowWidth = 940.0f;
constexpr float kBarWidth = 430.0f;

}  // namespace

AchievementsWindowView& AchievementsWindowView::Build(AchievementsWindow& window,
                                                      const engine::art::SpriteLibrary* library) {
    auto& view = window.AddChild<AchievementsWindowView>();
    view.SetSortingOrder(540);
    view.window_ = &window;
    // The window, the art and, further down, the panel handle must be set before Rebuild runs,
    // since AddRow reads them all.
    view.art_ = library;

    AddDim(view, library);
    auto& panel = AddPanel(view, library, {0, 0}, {kPanelWidth, kPanelHeight});
    view.panel_ = panel.GetHandle<ui::Image>();
    auto& header = AddPanelHeader(panel, library, 640);
    // The keys of the title and the summary are read once, here, so InitStaticUI has to run before
    // Build for its captions to appear. The reward caption is read again for each new row.
    AddTitle(header, window.Caption(AchievementsWindowCaptions::WindowCaption), 60);
    auto& close = AddCloseButton(panel, library);
    auto& summary = AddFittedText(panel, library, 40, kInk, ui::HorizontalAlignment::Center, "Summary", 24);
    summary.Place({0.5f, 0}, {0, 120}, {860, 100}, {0.5f, 0});
    summary.SetWordWrap(true);
    Localize(summary, window.Caption(AchievementsWindowCaptions::AchievementsCaption));

    AchievementsWindow* model = &window;
    AchievementsWindowView* self = &view;
    view.OnClick(close, [model] { model->CloseWindow(); });
    view.connections_.push_back(window.RowsChanged.Subscribe([self] { self->Rebuild(); }));
    // Rows set by Init before this subscription raised their event unheard, so the first fill is
    // made by hand.
    view.Rebuild();
    return view;
}

void AchievementsWindowView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void AchievementsWindowView::Construct(GameSounds* sounds) {
    sounds_ = sounds;
    SetClickSounds(sounds);
}

// The row handlers capture this view, so they are dropped when it goes.
void AchievementsWindowView::OnDestroy() { rowConnections_.clear(); }

void AchievementsWindowView::Rebuild() {
    // The click handlers go first: they carry indexes into the old rows and belong to buttons that
    // are about to be destroyed.
    rowConnections_.clear();
    for (const auto& row : rows_) {
        // A handle gives null once its image is gone, so a frame destroyed elsewhere is skipped.
        if (ui::Image* frame = row.Get()) frame->Destroy();
    }
    rows_.clear();
    const std::vector<AchievementData>& records = window_->Rows();
    for (std::size_t i = 0; i < records.size(); ++i) AddRow(records[i], i);
}

void AchievementsWindowView::AddRow(const AchievementData& record, std::size_t index) {
    ui::Image* panel = panel_.Get();
    if (panel == nullptr) return;
    const engine::art::SpriteLibrary* lib = art_;
    auto& frame = AddImage(*panel, lib, art::kSlotFrame, {1, 1, 1, 1}, "Row" + std::to_string(index));
    // Rows are stacked by index: row 0 starts at 250, row 1 at 478. The frame is 16 shorter than
    // the step, which leaves the gap between rows.
    frame.Place({0.5f, 0}, {0, kRowsTop + static_cast<float>(index) * kRowHeight}, {kRowWidth, kRowHeight - 16},
                {0.5f, 0});
    rows_.push_back(frame.GetHandle<ui::Image>());

    auto& icon = AddImage(frame, lib, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {20, 0}, {150, 150}, {0, 0.5f});
    ShowIcon(icon, Sprite(lib, record.Sprite), lib);

    auto& description = AddFittedText(frame, lib, 36, kInk, ui::HorizontalAlignment::Left, "Description", 22);
    description.Place({0, 0}, {190, 16}, {kBarWidth + 20, 60}, {0, 0});
    description.SetBold(true);
    Localize(description, record.Description);

    auto& barBack = AddImage(frame, lib, art::kBarBack, {1, 1, 1, 1}, "Bar");
    barBack.Place({0, 0}, {190, 88}, {kBarWidth, 48}, {0, 0});
    // The test for a positive target avoids a division by zero and gives an empty bar instead.
    // With 3 of 12 the share is 0.25, and the fill is 107.5 of the 430 wide.
    const float share = record.Count > 0 ? std::clamp(static_cast<float>(record.CurrentCount) / record.Count, 0.0f, 1.0f)
                                         : 0.0f;
    auto& barFill = AddImage(barBack, lib, art::kBarFill, {0.55f, 0.85f, 0.35f, 1}, "Fill");
    barFill.Place({0, 0}, {0, 0}, {kBarWidth * share, 48}, {0, 0});
    auto& progress = AddFittedText(barBack, lib, 32, kLight, ui::HorizontalAlignment::Center, "Progress", 20);
    progress.Stretch(8, 2, 8, 2);
    progress.SetBold(true);
    progress.SetOutline(kTitleOutline, 4);
    progress.SetText(std::to_string(record.CurrentCount) + "/" + std::to_string(record.Count));

    for (int tier = 0; tier < record.MaxTier; ++tier) {
        const bool taken = tier < record.NumRewardsTaken;
        auto& mark = AddImage(frame, lib, taken ? achievements_art::kTierTaken : achievements_art::kTier,
                              {1, 1, 1, 1}, "Tier" + std::to_string(tier + 1));
        // Marks are 48 wide in steps of 56, so 8 lie between them. Eight marks end at 190 + 7 * 56
        // + 48 = 630, short of the reward button, whose left edge is at 940 - 20 - 260 = 660; a
        // ninth would end at 686 and overlap it.
        mark.Place({0, 0}, {190.0f + static_cast<float>(tier) * 56.0f, 146}, {48, 48}, {0, 0});
        mark.SetPreserveAspect(true);
    }

    const bool reached = record.IsReached();
    auto& reward = AddButton(frame, lib, reached ? "Green" : "Grey", "", 0, "Reward");
    reward.Place({1, 0.5f}, {-20, 0}, {260, 170}, {1, 0.5f});
    // Only the look and the input are settled here; OnRewardButtonClick checks the target again
    // for itself.
    reward.SetInteractable(reached);
    auto& crystal = AddImage(reward, lib, art::kCrystalIcon, {1, 1, 1, 1}, "Crystal");
    crystal.Place({0.5f, 0}, {-50, 14}, {64, 64}, {0.5f, 0});
    crystal.SetPreserveAspect(true);
    // The icon lies on the button and must not catch the pointer, or clicks on it would miss the
    // button.
    crystal.SetRaycastTarget(false);
    auto& amount = AddFittedText(reward, lib, 44, kLight, ui::HorizontalAlignment::Left, "Amount", 26);
    // Measured from the button's middle, the crystal spans -82 to -18 and the number starts at
    // -10, so a gap of 8 stays between them.
    amount.Place({0.5f, 0}, {-10, 14}, {110, 64}, {0, 0});
    amount.SetBold(true);
    amount.SetOutline(kTitleOutline, 4);
    amount.SetText(std::to_string(record.AwardCount));
    auto& caption = AddFittedText(reward, lib, 38, kLight, ui::HorizontalAlignment::Center, "Caption", 22);
    caption.Place({0.5f, 1}, {0, -16}, {230, 60}, {0.5f, 1});
    caption.SetBold(true);
    caption.SetOutline(kTitleOutline, 4);
    Localize(caption, window_->Caption(AchievementsWindowCaptions::RewardCaption));

    AchievementsWindow* model = window_;
    GameSounds* sounds = sounds_;
    // The handler keeps the index, not the record, whose reference may not outlive the rows. The
    // sounds pointer is copied as the row is built, so a row made before Construct makes no click
    // sound of its own here until the next rebuild.
    rowConnections_.push_back(reward.OnClick().Subscribe([this, model, sounds, index] {
        if (sounds != nullptr) {
            if (SoundSource* click = sounds->Find(GameSounds::Click)) click->Play(this);
        }
        // This call stays last: a listener to the reward may replace the rows, and Rebuild then
        // drops this very handler and its button.
        model->OnRewardButtonClick(index);
    }));
}

}  // namespace game
