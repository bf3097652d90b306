/*
 * Draws the daily tasks page from its model and sends button presses back to it. Build makes the
 * fixed parts, while rows and milestone markers are added by Redraw when the page first needs them
 * and are then hidden and reused, not destroyed. The page's Changed event only sets a flag, and
 * Update redraws once for it, so several changes in one frame cost one redraw. The widgets are
 * kept as handles and tested before each use, and the sprite library, the resources and the sounds
 * may be null.
 */
#include "activities/dailytasks/DailyTasksPageView.h"

#include "activities/dailytasks/DailyTasksPage.h"
#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr float kPanelHeight = 1320.0f;
constexpr float kRowsTop = 340.0f;
// The distance from row to row; a frame is 16 shorter, which leaves the gap. Row 3 starts at 340 +
// 3 * 236 = 1048 and ends at 1268, so four rows fit the panel height of 1320.
constexpr float kRowHeight = 236.0f;
constexpr float kRowWidth = 980.0f;
// Width of the milestone bar's back, and also the scale for its fill and its markers, so the three
// stay in line.
constexpr float kBarWidth = 860.0f;
constexpr float kRowBarWidth = 500.0f;

}  // namespace

// The view becomes a child of the parent. The page is kept as a plain pointer, also inside the
// button handlers, so it has to live as long as the view.
DailyTasksPageView& DailyTasksPageView::Build(engine::Object& parent, DailyTasksPage& page,
                                              const engine::art::SpriteLibrary* library,
                                              const ResourceDatabase* resources) {
    auto& view = parent.AddChild<DailyTasksPageView>();
    view.SetSortingOrder(310);
    view.page_ = &page;
    view.art_ = library;
    view.resources_ = resources;

    auto& panel = AddImage(view, library, art::kPanel, {1, 1, 1, 1}, "Panel");
    panel.Place({0.5f, 1}, {0, -20}, {1040, kPanelHeight}, {0.5f, 1});
    panel.SetRaycastTarget(true);
    view.panel_ = panel.GetHandle<ui::Image>();
    auto& header = AddPanelHeader(panel, library, 640, -40);
    AddTitle(header, "DailyTasksTitle", 60);

    auto& back = AddButton(panel, library, "Purple", "", 0, "Back");
    back.Place({0, 0}, {20, -30}, {120, 120}, {0, 0});
    AddImage(back, library, art::kBackIcon, {1, 1, 1, 1}, "Icon").Stretch(20, 20, 20, 20);

    // The milestone bar: the tasks collected today, a chest at each milestone.
    auto& today = AddLocalizedText(panel, "DailyTasksToday", 36, kInk, ui::HorizontalAlignment::Left, "Today");
    today.Place({0, 0}, {60, 110}, {600, 56}, {0, 0});
    today.SetBold(true);
    auto& barText = AddFittedText(panel, library, 40, kInk, ui::HorizontalAlignment::Right, "BarText", 24);
    barText.Place({1, 0}, {-60, 110}, {300, 56}, {1, 0});
    barText.SetBold(true);
    view.barText_ = barText.GetHandle<ui::Text>();
    auto& barBack = AddImage(panel, library, art::kBarBack, {1, 1, 1, 1}, "Bar");
    barBack.Place({0, 0}, {70, 200}, {kBarWidth, 48}, {0, 0});
    auto& barFill = AddImage(barBack, library, art::kBarFill, {1, 0.8f, 0.3f, 1}, "Fill");
    // Starts with no width; Redraw sets it from the page's fill.
    barFill.Place({0, 0}, {0, 0}, {0, 48}, {0, 0});
    view.barFill_ = barFill.GetHandle<ui::Image>();
    // Kept as the parent for the markers, which AddMarker makes later.
    view.barArea_ = barBack.GetHandle<ui::RectTransform>();

    DailyTasksPageView* self = &view;
    DailyTasksPage* model = &page;
    view.OnClick(back, [model] { model->OnBackButton(); });
    // Only marks the view: the page often raises this in the middle of a button press, and the
    // widgets then stay as they are until the next Update.
    view.connections_.push_back(page.Changed.Subscribe([self] { self->dirty_ = true; }));
    // The first draw also hides the panel when the page is not shown yet, instead of leaving the
    // empty panel up until the first Update.
    view.Redraw();
    return view;
}

void DailyTasksPageView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void DailyTasksPageView::Construct(GameSounds* sounds) {
    sounds_ = sounds;
    SetClickSounds(sounds);
}

void DailyTasksPageView::Sound(bool done) {
    if (sounds_ == nullptr) return;
    // True plays the coin and false the denial; a sound that is not found is silence.
    if (SoundSource* sound = sounds_->Find(done ? GameSounds::Coin : GameSounds::Denied)) sound->Play(this);
}

void DailyTasksPageView::AddMarker() {
    ui::RectTransform* bar = barArea_.Get();
    if (bar == nullptr) return;
    Marker marker;
    auto& icon = AddImage(*bar, art_, art::kMissing, {1, 1, 1, 1}, "Milestone" + std::to_string(markers_.size()));
    // Placed by its centre, so the x that Redraw sets is the milestone's own point on the bar.
    icon.Place({0, 0.5f}, {0, 0}, {110, 110}, {0.5f, 0.5f});
    icon.SetPreserveAspect(true);
    auto& count = AddFittedText(icon, art_, 34, kLight, ui::HorizontalAlignment::Center, "Count", 20);
    count.Place({0.5f, 1}, {0, 6}, {100, 44}, {0.5f, 0});
    count.SetBold(true);
    count.SetOutline(kTitleOutline, 4);
    marker.icon = icon.GetHandle<ui::Image>();
    marker.count = count.GetHandle<ui::Text>();
    markers_.push_back(marker);
}

void DailyTasksPageView::AddRow() {
    ui::Image* panel = panel_.Get();
    if (panel == nullptr) return;
    // Taken before the row is added, so it is the row's own position. Rows are never removed from
    // the list, which keeps the index captured by the buttons valid.
    const std::size_t index = rows_.size();
    Row row;
    auto& frame = AddImage(*panel, art_, art::kSlotFrame, {1, 1, 1, 1}, "Row" + std::to_string(index));
    frame.Place({0.5f, 0}, {0, kRowsTop + static_cast<float>(index) * kRowHeight}, {kRowWidth, kRowHeight - 16},
                {0.5f, 0});
    auto& icon = AddImage(frame, art_, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {24, 0}, {140, 140}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    auto& description = AddFittedText(frame, art_, 36, kInk, ui::HorizontalAlignment::Left, "Description", 22);
    description.Place({0, 0}, {190, 14}, {kRowBarWidth + 20, 92}, {0, 0});
    description.SetBold(true);
    auto& barBack = AddImage(frame, art_, art::kBarBack, {1, 1, 1, 1}, "Bar");
    barBack.Place({0, 0}, {190, 110}, {kRowBarWidth, 46}, {0, 0});
    auto& barFill = AddImage(barBack, art_, art::kBarFill, {0.55f, 0.85f, 0.35f, 1}, "Fill");
    // The fill and the progress text are children of the bar's back, so Redraw shows or hides the
    // back alone for all three.
    barFill.Place({0, 0}, {0, 0}, {0, 46}, {0, 0});
    auto& progress = AddFittedText(barBack, art_, 32, kLight, ui::HorizontalAlignment::Center, "Progress", 20);
    progress.Stretch(8, 2, 8, 2);
    progress.SetBold(true);
    progress.SetWordWrap(false);
    progress.SetOutline(kTitleOutline, 4);
    auto& reward = AddFittedText(frame, art_, 36, kInk, ui::HorizontalAlignment::Left, "Reward", 22);
    reward.Place({0, 0}, {190, 162}, {kRowBarWidth, 52}, {0, 0});
    reward.SetWordWrap(false);
    auto& delay = AddFittedText(frame, art_, 40, kInk, ui::HorizontalAlignment::Left, "Delay", 24);
    delay.Place({0, 0.5f}, {190, 0}, {kRowBarWidth + 20, 130}, {0, 0.5f});
    delay.SetBold(true);

    auto& collect = AddLocalizedButton(frame, art_, "Green", "MetaDailyTasksRewardButton", 44, "Collect");
    // Collect, skip and ad share one place at the right edge; all three are made now because a
    // reused row can change from one to another.
    collect.Place({1, 0.5f}, {-20, 0}, {240, 124}, {1, 0.5f});
    auto& skip = AddLocalizedButton(frame, art_, "Orange", "DailyTasksSkipTask", 38, "Skip");
    skip.Place({1, 0.5f}, {-20, 0}, {240, 124}, {1, 0.5f});
    auto& ad = AddButton(frame, art_, "Blue", "", 0, "Ad");
    ad.Place({1, 0.5f}, {-20, 0}, {240, 150}, {1, 0.5f});
    AddImage(ad, art_, art::kAdIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 10}, {80, 80}, {0.5f, 0});
    // A plain text, not a localized one: Redraw sets it each time, and the page's rebuild on a
    // language change brings a redraw.
    auto& adLabel = AddFittedText(ad, art_, 34, kLight, ui::HorizontalAlignment::Center, "Label", 18);
    adLabel.Place({0.5f, 1}, {0, -8}, {210, 52}, {0.5f, 1});
    adLabel.SetBold(true);
    adLabel.SetWordWrap(false);

    row.frame = frame.GetHandle<ui::Image>();
    row.icon = icon.GetHandle<ui::Image>();
    row.description = description.GetHandle<ui::Text>();
    row.barBack = barBack.GetHandle<ui::Image>();
    row.barFill = barFill.GetHandle<ui::Image>();
    row.progress = progress.GetHandle<ui::Text>();
    row.reward = reward.GetHandle<ui::Text>();
    row.delay = delay.GetHandle<ui::Text>();
    row.collect = collect.GetHandle<ui::Button>();
    row.skip = skip.GetHandle<ui::Button>();
    row.ad = ad.GetHandle<ui::Button>();
    row.adLabel = adLabel.GetHandle<ui::Text>();
    // The handlers carry the row's index, not an event id: the page looks up what that row shows
    // when the button is pressed.
    DailyTasksPage* page = page_;
    DailyTasksPageView* self = this;
    // Collecting is heard either way, as a coin or a denial; skip and ad below add a sound only
    // when refused.
    OnClick(collect, [self, page, index] { self->Sound(page->OnRewardButton(index)); });
    OnClick(skip, [self, page, index] {
        if (!page->OnSkipButton(index)) self->Sound(false);
    });
    OnClick(ad, [self, page, index] {
        if (!page->OnAdButton(index)) self->Sound(false);
    });
    rows_.push_back(row);
}

void DailyTasksPageView::Redraw() {
    // Cleared before drawing, so a change raised meanwhile asks for another redraw.
    dirty_ = false;
    const DailyTasksPage& page = *page_;
    SetShown(panel_.Get(), page.Shown());
    // A hidden page needs no more work, since showing it raises Changed and brings a full redraw.
    if (!page.Shown()) return;
    if (auto* t = barText_.Get()) t->SetText(page.BarText());
    // A fill of 0.5 makes the bar 430 of its 860 wide.
    if (auto* fill = barFill_.Get()) fill->SetSizeDelta({kBarWidth * page.BarFill(), 48});
    const auto& milestones = page.Milestones();
    while (markers_.size() < milestones.size()) AddMarker();
    // Goes over the markers made so far, not the milestones, so that spare ones are hidden.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        ui::Image* icon = markers_[i].icon.Get();
        SetShown(icon, i < milestones.size());
        if (icon == nullptr || i >= milestones.size()) continue;
        const DailyMilestoneView& marker = milestones[i];
        // Same scale as the fill: a position of 0.5 is x 430.
        icon->SetAnchoredPosition({kBarWidth * marker.position, 0});
        ShowIcon(*icon, resources_ != nullptr ? resources_->GetDailyTaskRewardSpriteById(marker.spriteId) : nullptr,
                 art_);
        if (auto* t = markers_[i].count.Get()) t->SetText(std::to_string(marker.count));
    }

    const auto& rows = page.Rows();
    while (rows_.size() < rows.size()) AddRow();
    // Read once for all rows; the page raises Changed when ad readiness changes, so the buttons
    // follow it.
    const bool canWatch = page.CanWatchAd();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        SetShown(row.frame.Get(), i < rows.size());
        if (i >= rows.size()) continue;
        const DailyTaskRowView& model = rows[i];
        const bool task = !model.isDelay;
        if (auto* icon = row.icon.Get()) {
            engine::render::SpriteRef sprite;
            // A wait shows the timer picture. For a task the doll it counts comes before the
            // task's own picture, and with no source the empty sprite goes to ShowIcon.
            if (!task && art_ != nullptr) {
                sprite = art_->Find(art::kTimerIcon);
            } else if (!model.unitId.empty() && resources_ != nullptr) {
                sprite = resources_->GetUnitImageById(model.unitId);
            } else if (resources_ != nullptr && !model.spriteId.empty()) {
                sprite = resources_->GetDailyTaskRewardSpriteById(model.spriteId);
            }
            ShowIcon(*icon, sprite, art_);
        }
        SetShown(row.description.Get(), task);
        SetShown(row.barBack.Get(), task);
        SetShown(row.reward.Get(), task);
        SetShown(row.delay.Get(), !task);
        // The three conditions exclude each other and cover every case, so exactly one of the
        // overlapping buttons is up.
        SetShown(row.collect.Get(), task && model.finished);
        SetShown(row.skip.Get(), task && !model.finished);
        SetShown(row.ad.Get(), !task);
        if (auto* b = row.ad.Get()) b->SetInteractable(canWatch);
        // The texts are also set on hidden widgets, which saves a branch for each kind of row.
        if (auto* t = row.description.Get()) t->SetText(model.description);
        if (auto* t = row.progress.Get()) t->SetText(model.progressText);
        if (auto* fill = row.barFill.Get()) fill->SetSizeDelta({kRowBarWidth * model.fill, 46});
        if (auto* t = row.reward.Get()) t->SetText(model.rewardText);
        if (auto* t = row.delay.Get()) t->SetText(model.delayText);
        if (auto* t = row.adLabel.Get()) t->SetText(page.Text("MetaDailyTasksAdButton"));
        if (auto* frame = row.frame.Get()) {
            // White has to be set back explicitly, as the same frame may have shown a finished
            // task before.
            frame->SetColor(model.finished ? engine::Color{0.85f, 1, 0.8f, 1} : engine::Color{1, 1, 1, 1});
        }
    }
}

void DailyTasksPageView::Update(const engine::FrameTime&) {
    // The flag starts true, so a view that was made without Build gets here with no page.
    if (page_ != nullptr && dirty_) Redraw();
}

}  // namespace game
