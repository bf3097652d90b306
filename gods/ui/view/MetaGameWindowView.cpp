/*
 * Draws the altar window of one god: her figure and name, the lock panel while she is closed, and
 * the hub with its badges, buttons and scrolling skill list once she is opened. Build creates the
 * fixed widgets once, keeps handles to those that change and subscribes to the window's events,
 * which mostly just set dirty_. Update runs each frame: it calls Redraw first if dirty_ is set,
 * then lays the animated and polled parts over the result. Redraw copies texts, sprites and
 * visibility from the window's models, adding skill rows through AddRow when the list has outgrown
 * them. Taps go the other way, straight to the models, and come back as change events.
 */
#include "gods/ui/view/MetaGameWindowView.h"

#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/time/FrameTime.h"
#include "foundation/collections/EnumUtils.h"
#include "gods/ui/MetaGameWindow.h"
#include "gods/ui/art/GodArt.h"
#include "gods/ui/view/GreyedButton.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// The distance from one row's top to the next, gap included: the frame is drawn 14 shorter, so row
// 2 starts at 440 and ends at 646.
constexpr float kRowHeight = 220.0f;
// Rows start at x = 10 in a content 1000 wide, which leaves 10 free on either side.
constexpr float kRowWidth = 980.0f;
constexpr float kResetRowHeight = 220.0f;
constexpr float kHubHeight = 920.0f;
// Also the divisor that turns a row's remaining flash time into a strength from 1 down to 0.
constexpr float kFlashSeconds = 0.35f;

}  // namespace

// Adds the view under the window and fills it from back to front, so the order of the blocks
// matters: later widgets lie over earlier ones. Images made with kMissing are placeholders for
// Redraw to replace. Both library and resources may be null as far as Redraw is concerned; it then
// leaves out the sprites they would give.
MetaGameWindowView& MetaGameWindowView::Build(MetaGameWindow& window, const art::SpriteLibrary* library,
                                              const ResourceDatabase* resources) {
    auto& view = window.AddChild<MetaGameWindowView>();
    view.SetSortingOrder(300);
    view.window_ = &window;
    view.art_ = library;
    view.resources_ = resources;

    auto& backdrop = AddImage(view, library, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Backdrop");
    backdrop.Stretch();
    // The full-screen backdrop takes the taps that miss the controls, so they don't fall through
    // to what lies beneath the window.
    backdrop.SetRaycastTarget(true);

    auto& figure = AddImage(view, library, art::kMissing, {1, 1, 1, 1}, "Figure");
    // Update moves the figure every frame and ends its rise at this same y of 200; change both
    // together.
    figure.Place({0.5f, 0}, {0, 200}, {520, 780}, {0.5f, 0});
    figure.SetPreserveAspect(true);
    view.figure_ = figure.GetHandle<ui::Image>();

    auto& header = AddPanelHeader(view, library, 620, 40);
    auto& name = AddFittedText(header, library, 60, kLight, ui::HorizontalAlignment::Center, "Name", 30);
    name.Stretch(30, 8, 30, 8);
    name.SetBold(true);
    name.SetWordWrap(false);
    name.SetOutline(kTitleOutline, 5);
    view.name_ = name.GetHandle<ui::Text>();

    auto& back = AddButton(view, library, "Purple", "", 0, "Back");
    back.Place({0, 0}, {30, 40}, {120, 120}, {0, 0});
    AddImage(back, library, art::kBackIcon, {1, 1, 1, 1}, "Icon").Stretch(20, 20, 20, 20);

    // The lock of a god not opened yet.
    auto& lock = AddImage(view, library, art::kPanel, {1, 1, 1, 1}, "Lock");
    lock.Place({0.5f, 1}, {0, -120}, {900, 520}, {0.5f, 1});
    AddImage(lock, library, art::kLockIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 40}, {150, 150}, {0.5f, 0});
    auto& lockCaption = AddLocalizedText(lock, "GodLockedCaption", 44, kInk, ui::HorizontalAlignment::Center, "Caption");
    lockCaption.Place({0.5f, 0}, {0, 210}, {800, 130}, {0.5f, 0});
    lockCaption.SetWordWrap(true);
    lockCaption.SetAutoSize(26);
    auto& priceButton = AddButton(lock, library, "Yellow", "", 0, "Price");
    priceButton.Place({0.5f, 1}, {0, -40}, {520, 120}, {0.5f, 1});
    // This button only displays the price: it takes no taps and has no click handler here.
    priceButton.SetInteractable(false);
    auto& price = AddFittedText(priceButton, library, 48, kInk, ui::HorizontalAlignment::Center, "Text", 28);
    price.Stretch(20, 10, 20, 10);
    price.SetBold(true);
    price.SetWordWrap(false);
    view.lockPanel_ = lock.GetHandle<ui::Image>();
    view.priceText_ = price.GetHandle<ui::Text>();

    // The hub of an opened god.
    auto& hub = AddImage(view, library, art::kWhite, {1, 1, 1, 0}, "Hub");
    hub.Stretch();
    view.hub_ = hub.GetHandle<ui::Image>();
    auto& levelBadge = AddImage(hub, library, art::kPanelDark, {1, 1, 1, 0.9f}, "LevelBadge");
    levelBadge.Place({0.5f, 0}, {-150, 180}, {270, 86}, {0.5f, 0});
    AddImage(levelBadge, library, art::kStarIcon, {1, 1, 1, 1}, "Star").Place({0, 0.5f}, {10, 0}, {66, 66}, {0, 0.5f});
    auto& level = AddFittedText(levelBadge, library, 42, kLight, ui::HorizontalAlignment::Center, "Level", 24);
    level.Place({0, 0}, {80, 0}, {180, 86}, {0, 0});
    level.SetBold(true);
    level.SetWordWrap(false);
    view.level_ = level.GetHandle<ui::Text>();
    auto& pointsBadge = AddImage(hub, library, art::kPanelDark, {1, 1, 1, 0.9f}, "PointsBadge");
    pointsBadge.Place({0.5f, 0}, {150, 180}, {270, 86}, {0.5f, 0});
    auto& points = AddFittedText(pointsBadge, library, 42, kLight, ui::HorizontalAlignment::Center, "Points", 24);
    points.Stretch(10, 0, 10, 0);
    points.SetBold(true);
    points.SetWordWrap(false);
    view.points_ = points.GetHandle<ui::Text>();

    auto& album = AddButton(hub, library, "Blue", "", 0, "PhotoAlbum");
    album.Place({0, 0}, {30, 560}, {150, 150}, {0, 0});
    AddImage(album, library, god_art::kPolaroid, {1, 1, 1, 1}, "Icon").Stretch(28, 20, 28, 20);
    auto& tasks = AddButton(hub, library, "Green", "", 0, "DailyTasks");
    tasks.Place({0, 0}, {30, 730}, {150, 150}, {0, 0});
    AddImage(tasks, library, art::kCheckIcon, {1, 1, 1, 1}, "Icon").Stretch(30, 30, 30, 30);

    auto& ad = AddButton(hub, library, "Orange", "", 0, "SkillPointAd");
    ad.Place({1, 0}, {-30, 560}, {170, 170}, {1, 0});
    AddImage(ad, library, art::kAdIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 14}, {90, 90}, {0.5f, 0});
    auto& adLabel = AddFittedText(ad, library, 34, kLight, ui::HorizontalAlignment::Center, "Label", 20);
    adLabel.Place({0.5f, 1}, {0, -8}, {160, 56}, {0.5f, 1});
    adLabel.SetText("+1 <sprite name=XP>");
    auto& adTimer = AddFittedText(ad, library, 36, kLight, ui::HorizontalAlignment::Center, "Timer", 20);
    adTimer.Place({0.5f, 1}, {0, -8}, {160, 56}, {0.5f, 1});
    // The ad's timer and spinner are separate widgets laid over the same button; Update shows or
    // hides each of them from the ad's state.
    auto& spinner = AddImage(ad, library, art::kTimerIcon, {1, 1, 1, 1}, "Spinner");
    spinner.Place({0.5f, 0.5f}, {0, 0}, {90, 90});
    view.adButton_ = ad.GetHandle<ui::Button>();
    view.adTimer_ = adTimer.GetHandle<ui::Text>();
    view.adSpinner_ = spinner.GetHandle<ui::Image>();

    auto& panel = AddImage(hub, library, art::kPanel, {1, 1, 1, 1}, "Skills");
    panel.Place({0.5f, 1}, {0, -20}, {1040, kHubHeight}, {0.5f, 1});
    panel.SetRaycastTarget(true);
    // The list moves vertically only and is clamped at its ends. Its 20 margins leave 1000 of the
    // panel's 1040 width, which is the width of the content.
    auto& scroll = panel.AddChild<ui::ScrollView>("Scroll");
    scroll.Stretch(20, 24, 20, 24);
    scroll.SetColor({1, 1, 1, 0});
    scroll.SetClipsChildren(true);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::MovementType::Clamped);
    auto& content = scroll.AddChild<ui::RectTransform>("Content");
    // The height of 1000 is provisional; Redraw sets the real one from the number of rows.
    content.Place({0, 0}, {0, 0}, {1000, 1000}, {0, 0});
    scroll.SetContent(content.GetHandle<ui::RectTransform>());
    view.scroll_ = scroll.GetHandle<ui::ScrollView>();
    view.content_ = content.GetHandle<ui::RectTransform>();

    // The reset row lives in the same scrolled content as the skills but is made once and kept out
    // of rows_. Redraw moves it below the last skill in use.
    auto& reset = AddImage(content, library, art::kSlotFrame, {1, 0.94f, 0.9f, 1}, "ResetRow");
    reset.Place({0, 0}, {10, 0}, {kRowWidth, kResetRowHeight - 14}, {0, 0});
    AddImage(reset, library, art::kRays, {1, 0.8f, 0.5f, 1}, "Icon").Place({0, 0.5f}, {20, 0}, {130, 130}, {0, 0.5f});
    auto& resetTitle = AddFittedText(reset, library, 40, kInk, ui::HorizontalAlignment::Left, "Title", 24);
    resetTitle.Place({0, 0}, {170, 14}, {520, 56}, {0, 0});
    resetTitle.SetBold(true);
    resetTitle.SetWordWrap(false);
    auto& resetDescription = AddFittedText(reset, library, 30, kMuted, ui::HorizontalAlignment::Left, "Description", 18);
    resetDescription.Place({0, 0}, {170, 74}, {520, 118}, {0, 0});
    auto& resetButton = AddButton(reset, library, "Green", "", 0, "Watch");
    resetButton.Place({1, 0.5f}, {-16, 0}, {240, 120}, {1, 0.5f});
    AddImage(resetButton, library, art::kAdIcon, {1, 1, 1, 1}, "Icon").Stretch(70, 14, 70, 14);
    view.resetRow_ = reset.GetHandle<ui::Image>();
    view.resetTitle_ = resetTitle.GetHandle<ui::Text>();
    view.resetDescription_ = resetDescription.GetHandle<ui::Text>();
    view.resetButton_ = resetButton.GetHandle<ui::Button>();

    // A child of the view rather than of the hub, so a notice can still appear while the hub is
    // hidden. Coming last, it lies over the panels.
    auto& notice = AddFittedText(view, library, 44, kLight, ui::HorizontalAlignment::Center, "Notice", 26);
    notice.Place({0.5f, 0}, {0, 900}, {900, 110}, {0.5f, 0});
    notice.SetBold(true);
    notice.SetOutline({0.2f, 0.05f, 0.3f, 1}, 6);
    view.notice_ = notice.GetHandle<ui::Text>();

    // The handlers hold plain pointers to the window and the view. The view is a child of the
    // window, so the window must outlive it, and whatever ends the view has to end these
    // subscriptions too.
    MetaGameWindow* w = &window;
    MetaGameWindowView* self = &view;
    auto& c = view.connections_;
    view.OnClick(back, [w] { w->AltarHub().OnCloseButtonClicked(); });
    view.OnClick(album, [w] { w->AltarHub().OnPhotoAlbumButton(); });
    view.OnClick(tasks, [w] { w->AltarHub().OnDailyTasksButton(); });
    view.OnClick(ad, [w] { w->AltarHub().OnSkillPointAdButton(); });
    view.back_ = back.GetHandle<ui::Button>();
    view.album_ = album.GetHandle<ui::Button>();
    view.tasks_ = tasks.GetHandle<ui::Button>();
    view.OnClick(resetButton, [w] {
        // The reset row is looked up at the moment of the tap, as the controller may have none.
        if (ResetTheProgressOfGod* reset = w->GetConnectionContentController().ResetRow()) reset->OnButtonClick();
    });
    // Changes only mark the view, so several of them in one frame cost a single Redraw, and no
    // widget is rebuilt in the middle of a model's own update.
    c.push_back(window.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(window.GetConnectionContentController().Changed.Subscribe([self] { self->dirty_ = true; }));
    // The event names a skill type, not a row, so the row is found by its place in the current
    // list. The loop is bounded by both lists because the models can outnumber the widgets until
    // the next Redraw. A second purchase during a flash starts it again from full length.
    c.push_back(window.GetConnectionContentController().RowPurchased.Subscribe([self](EMetaSkillType type, bool ok) {
        const auto rows = self->window_->GetConnectionContentController().GetSkillList();
        for (std::size_t i = 0; i < rows.size() && i < self->rows_.size(); ++i) {
            if (rows[i]->View().Type != type) continue;
            self->rows_[i].flash = kFlashSeconds;
            self->rows_[i].flashOk = ok;
        }
    }));
    // Fills the widgets at once, so the placeholders and blank texts don't wait for the first
    // Update.
    view.Redraw();
    return view;
}

// Appends one row of widgets at the next free place in the content. It binds the row to an index,
// not to a skill: Redraw decides what the row shows, and the same widgets serve again when the
// list changes. Rows are not removed here, so rows_ can be longer than the current list.
void MetaGameWindowView::AddRow() {
    const art::SpriteLibrary* library = art_;
    ui::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const std::size_t index = rows_.size();
    Row row;
    auto& frame = AddImage(*content, library, art::kSlotFrame, {1, 1, 1, 1}, "Row" + std::to_string(index));
    frame.Place({0, 0}, {10, static_cast<float>(index) * kRowHeight}, {kRowWidth, kRowHeight - 14}, {0, 0});
    auto& icon = AddImage(frame, library, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {20, 0}, {130, 130}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    auto& title = AddFittedText(frame, library, 40, kInk, ui::HorizontalAlignment::Left, "Title", 24);
    title.Place({0, 0}, {170, 10}, {400, 54}, {0, 0});
    title.SetBold(true);
    title.SetWordWrap(false);
    auto& progress = AddFittedText(frame, library, 36, kInk, ui::HorizontalAlignment::Right, "Progress", 22);
    progress.Place({0, 0}, {570, 10}, {130, 54}, {0, 0});
    progress.SetWordWrap(false);
    auto& description = AddFittedText(frame, library, 28, kMuted, ui::HorizontalAlignment::Left, "Description", 18);
    description.Place({0, 0}, {170, 66}, {530, 74}, {0, 0});
    auto& bonus = AddFittedText(frame, library, 32, kGreen, ui::HorizontalAlignment::Left, "Bonus", 20);
    bonus.Place({0, 0}, {170, 144}, {530, 52}, {0, 0});
    bonus.SetBold(true);
    bonus.SetWordWrap(false);
    auto& upgrade = AddButton(frame, library, "Green", "", 0, "Upgrade");
    upgrade.Place({1, 0.5f}, {-16, 0}, {250, 120}, {1, 0.5f});
    auto& cost = AddFittedText(upgrade, library, 46, kLight, ui::HorizontalAlignment::Center, "Cost", 26);
    cost.Stretch(14, 8, 14, 14);
    cost.SetBold(true);
    cost.SetWordWrap(false);
    cost.SetOutline({0.1f, 0.3f, 0.1f, 1}, 3);
    // Lies exactly over the upgrade button; Redraw shows either according to the skill's model.
    // Its price, ad icon and loading icon likewise share the middle and are switched one by one.
    auto& extra = AddButton(frame, library, "Blue", "", 0, "ExtraLevel");
    extra.Place({1, 0.5f}, {-16, 0}, {250, 120}, {1, 0.5f});
    auto& extraPrice = AddFittedText(extra, library, 42, kLight, ui::HorizontalAlignment::Center, "Price", 24);
    extraPrice.Stretch(14, 8, 14, 14);
    extraPrice.SetBold(true);
    extraPrice.SetWordWrap(false);
    auto& extraCheck = AddImage(extra, library, art::kCheckIcon, {1, 1, 1, 1}, "Check");
    extraCheck.Place({0, 0}, {-20, -20}, {64, 64}, {0, 0});
    auto& extraAd = AddImage(extra, library, art::kAdIcon, {1, 1, 1, 1}, "AdIcon");
    extraAd.Place({0.5f, 0.5f}, {0, -4}, {96, 96});
    extraAd.SetPreserveAspect(true);
    auto& extraLoading = AddImage(extra, library, art::kTimerIcon, {1, 1, 1, 1}, "AdLoading");
    extraLoading.Place({0.5f, 0.5f}, {0, -4}, {84, 84});
    extraLoading.SetPreserveAspect(true);
    // A dark veil over nearly the whole row, added last so that it covers the buttons. As a
    // raycast target it also takes the taps meant for them while the row is locked.
    auto& lock = AddImage(frame, library, art::kWhite, {0.2f, 0.12f, 0.28f, 0.55f}, "Lock");
    lock.Stretch(6, 6, 6, 6);
    lock.SetRaycastTarget(true);
    AddImage(lock, library, art::kLockIcon, {1, 1, 1, 1}, "Icon").Place({1, 0.5f}, {-80, 0}, {96, 96}, {1, 0.5f});
    row.frame = frame.GetHandle<ui::Image>();
    row.icon = icon.GetHandle<ui::Image>();
    row.title = title.GetHandle<ui::Text>();
    row.description = description.GetHandle<ui::Text>();
    row.bonus = bonus.GetHandle<ui::Text>();
    row.progress = progress.GetHandle<ui::Text>();
    row.upgrade = upgrade.GetHandle<ui::Button>();
    row.cost = cost.GetHandle<ui::Text>();
    row.extra = extra.GetHandle<ui::Button>();
    row.extraPrice = extraPrice.GetHandle<ui::Text>();
    row.extraCheck = extraCheck.GetHandle<ui::Image>();
    row.extraAdIcon = extraAd.GetHandle<ui::Image>();
    row.extraAdLoading = extraLoading.GetHandle<ui::Image>();
    row.lock = lock.GetHandle<ui::Image>();
    MetaGameWindow* w = window_;
    // The skill is fetched by index at the time of the tap, so a reused row acts on the skill it
    // now shows. A captured SkillController pointer could be out of date after the list changes.
    // The bound check ignores a tap on a row whose skill has just gone.
    rowConnections_.push_back(upgrade.OnClick().Subscribe([w, index] {
        const auto rows = w->GetConnectionContentController().GetSkillList();
        if (index < rows.size()) rows[index]->UpgradeButtonClicked();
    }));
    rowConnections_.push_back(extra.OnClick().Subscribe([w, index] {
        const auto rows = w->GetConnectionContentController().GetSkillList();
        if (index < rows.size()) rows[index]->ExtraLevelButton().OnBuyButtonClicked();
    }));
    rows_.push_back(row);
}

// Copies the window's state into the widgets and can be run at any time, since it keeps nothing
// between calls but the rows it has added. Handles are checked before use, so a widget that is
// gone is skipped. It needs window_ to be set, which Build does before the first call.
void MetaGameWindowView::Redraw() {
    dirty_ = false;
    MetaGameWindow& w = *window_;
    const MetaGameInitData& data = w.Data();
    const std::string& godId = data.characterData.id;
    if (auto* figure = figure_.Get()) {
        figure->SetSprite(art_ != nullptr ? art_->Find(god_art::BodyId(godId)) : nullptr);
        // A figure still in shadow is tinted almost black, so only her outline shows. Update
        // leaves this colour alone but replaces the white one with its fade.
        figure->SetColor(w.Character().ShadowShown() ? engine::Color{0.05f, 0.02f, 0.1f, 0.92f} : engine::Color{1, 1, 1, 1});
    }
    if (auto* name = name_.Get()) name->SetText(w.NameText());
    const bool opened = !w.LockOfAltarShown();
    SetShown(lockPanel_.Get(), !opened);
    if (auto* price = priceText_.Get()) price->SetText(w.Lock().PriceButtonText());
    // The hub needs both conditions. An opened god whose main UI is held back shows neither the
    // lock panel nor the hub.
    SetShown(hub_.Get(), opened && w.MainCharacterUIShown());
    MetaAltarHub& hub = w.AltarHub();
    if (auto* level = level_.Get()) level->SetText(hub.LevelText());
    if (auto* points = points_.Get()) points->SetText(hub.SkillPointsText());

    ConnectionContentController& list = w.GetConnectionContentController();
    const std::vector<SkillController*> shown = list.GetSkillList();
    while (rows_.size() < shown.size()) AddRow();
    const CharacterTextures* textures = resources_ != nullptr ? resources_->GetCharacterTexturesById(godId) : nullptr;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const bool used = i < shown.size();
        // Rows beyond the list are hidden and keep their old contents. With 5 rows made and 3
        // skills shown, rows 3 and 4 wait here for a longer list.
        SetShown(row.frame.Get(), used);
        if (!used) continue;
        const SkillController& model = *shown[i];
        if (auto* t = row.title.Get()) t->SetText(model.Title());
        if (auto* t = row.description.Get()) t->SetText(model.Description());
        if (auto* t = row.bonus.Get()) t->SetText(model.BonusInfo());
        if (auto* t = row.progress.Get()) t->SetText(model.Progress());
        if (auto* t = row.cost.Get()) t->SetText(model.Cost());
        if (auto* icon = row.icon.Get()) {
            // The god's own picture for the skill comes first. Without one, the shared icon is
            // looked up by the name of the enum value, so renaming a value of EMetaSkillType
            // changes which icon is found.
            engine::render::SpriteRef sprite = textures != nullptr ? textures->GetSkillSprite(model.View().Type) : nullptr;
            if (!sprite && art_ != nullptr) {
                sprite = art_->Find(god_art::SkillIconId(std::string(EnumUtils<EMetaSkillType>::NameOf(model.View().Type))));
            }
            icon->SetSprite(sprite);
        }
        if (auto* b = row.upgrade.Get()) {
            SetShown(b, model.UpgradeButtonShown());
            b->SetColor(model.UpgradeButtonColor());
            // A level equal to the maximum still allows an upgrade; only a level above it counts
            // as finished. With a maximum of 5, level 5 can be tapped if the model agrees, and
            // level 6 can't.
            b->SetInteractable(model.UpgradeButtonInteractable() && model.View().Level <= model.View().MaxLevel);
            if (art_ != nullptr) {
                const bool top = model.View().Level > model.View().MaxLevel;
                // Being past the maximum outranks availability: such a skill is grey even if
                // available. Below that, green means available and orange not.
                b->SetSprite(art_->Find(art::ButtonSpriteId(top ? "Grey" : model.View().IsAvailable ? "Green" : "Orange")));
            }
        }
        const SkillExtraLevelButton& extraButton = model.ExtraLevelButton();
        if (auto* b = row.extra.Get()) {
            SetShown(b, model.ExtraLevelButtonShown());
            b->SetInteractable(extraButton.Interactable());
            if (art_ != nullptr) {
                const bool waiting = extraButton.AdvertisingLoadingIconShown();
                b->SetSprite(art_->Find(art::ButtonSpriteId(waiting ? "Grey" : "Blue")));
            }
        }
        if (auto* t = row.extraPrice.Get()) {
            SetShown(t, extraButton.PriceShown());
            t->SetText(extraButton.PriceText());
        }
        SetShown(row.extraAdIcon.Get(), extraButton.AdvertisingIconShown());
        SetShown(row.extraAdLoading.Get(), extraButton.AdvertisingLoadingIconShown());
        SetShown(row.extraCheck.Get(), model.ExtraLevelCheckboxShown());
        SetShown(row.lock.Get(), model.LockShown());
    }
    const ResetTheProgressOfGod* reset = list.ResetRow();
    // Without a reset row the default view stands in, so the code below needs no null checks for
    // the state. The texts are simply left as they were.
    const ResetRowView resetView = reset != nullptr ? reset->View() : ResetRowView{};
    const float rowsHeight = static_cast<float>(shown.size()) * kRowHeight;
    if (auto* row = resetRow_.Get()) {
        SetShown(row, resetView.rowVisible);
        // Directly under the last skill in use: 3 skills put it at 3 * 220 = 660.
        row->SetAnchoredPosition({10, rowsHeight});
        row->SetColor(resetView.loadingRotatorVisible ? engine::Color{0.8f, 0.8f, 0.8f, 0.5f}
                                                      : engine::Color{1, 0.94f, 0.9f, 1});
    }
    if (reset != nullptr) {
        if (auto* t = resetTitle_.Get()) t->SetText(reset->Title());
        if (auto* t = resetDescription_.Get()) t->SetText(reset->Description());
    }
    if (auto* b = resetButton_.Get()) b->SetInteractable(resetView.buttonInteractable);
    if (auto* content = content_.Get()) {
        // The content must cover everything that can be scrolled to. With 5 skills and the reset
        // row that is 1100 + 220 = 1320, plus the list's own white space; a hidden reset row adds
        // nothing.
        const float height = rowsHeight + (resetView.rowVisible ? kResetRowHeight : 0.0f) + list.whiteSpaceHeight;
        content->SetSizeDelta({1000, height});
    }
}

// Runs the parts that move or are polled. The redraw has to come first: it paints the figure at
// full opacity, and the fade further down must overwrite that within the same frame.
void MetaGameWindowView::Update(const engine::FrameTime& time) {
    if (window_ == nullptr) return;
    if (dirty_) Redraw();
    const float dt = static_cast<float>(time.deltaTime);
    // The hub's list asks to go back to its top when a page opens.
    ConnectionContentController& list = window_->GetConnectionContentController();
    // The content is moved only when the requested position changes. Setting it each frame would
    // undo the player's own scrolling.
    if (list.ScrollPosition() != lastScroll_) {
        lastScroll_ = list.ScrollPosition();
        if (auto* content = content_.Get()) content->SetAnchoredPosition({0, -lastScroll_});
    }
    if (auto* scroll = scroll_.Get()) scroll->SetVertical(list.ScrollEnabled());
    // The figure's appearance: she rises, grows and fades in.
    if (auto* figure = figure_.Get()) {
        const MetaCharacter& character = window_->Character();
        const float t = character.SpawnProgress();
        // Eases out: fast at first, slow at the end. At t = 0.5 it gives 1 - 0.25 = 0.75, so the
        // scale is 0.9, y is 240 and the opacity 0.8. At t = 1 she stands at full size, y = 200,
        // fully opaque.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        figure->SetLocalScale({0.6f + 0.4f * eased, 0.6f + 0.4f * eased});
        figure->SetAnchoredPosition({0, 200 + 160 * (1.0f - eased)});
        engine::Color color = figure->GetColor();
        if (!character.ShadowShown()) color = {1, 1, 1, 0.2f + 0.8f * eased};
        figure->SetColor(color);
    }
    // Purchase feedback: the row pops green, or shakes red when refused.
    for (Row& row : rows_) {
        if (row.flash <= 0.0f) continue;
        // The time is lowered and stopped at zero before drawing, so the last pass draws with k =
        // 0 and puts the row back to scale 1 and white. Drawing first would leave a trace of the
        // tint, as rows at zero are skipped.
        row.flash = std::max(0.0f, row.flash - dt);
        if (auto* frame = row.frame.Get()) {
            // With 0.14 seconds left k is 0.4: the row is scaled by 1.016 and a successful
            // purchase has red and blue at 0.88. Both outcomes swell the row alike and differ in
            // tint.
            const float k = row.flash / kFlashSeconds;
            frame->SetLocalScale({1.0f + 0.04f * k, 1.0f + 0.04f * k});
            frame->SetColor(row.flashOk ? engine::Color{1 - 0.3f * k, 1, 1 - 0.3f * k, 1}
                                        : engine::Color{1, 1 - 0.35f * k, 1 - 0.35f * k, 1});
        }
    }
    const MetaAltarSkillPointsByRewardAds* adButton = window_->AltarHub().SkillPointsByRewardAds();
    // Stands in when the hub has no ad button, so the code below can read one view in either case.
    static const SkillPointsButtonView kNoButton;
    const SkillPointsButtonView& ad = adButton != nullptr ? adButton->View() : kNoButton;
    const MetaAltarHub& hub = window_->AltarHub();
    if (auto* b = adButton_.Get()) {
        SetShown(b, ad.blockVisible);
        // Grey while the altar tutorial holds it; else as its own state says.
        const bool held = !hub.ButtonsInteractable() || (adButton != nullptr && adButton->ButtonActionsBlocked());
        SetGreyedInteractable(*b, !held);
        // Must follow the call above, which sets the interactable flag as well as the grey. A
        // button that isn't held but whose ad isn't ready thus refuses taps without being drawn
        // through the grey material.
        b->SetInteractable(ad.buttonInteractable && !held);
    }
    // The back button has a condition of its own, so the hub can keep the way out open while album
    // and tasks are blocked, or the reverse.
    if (auto* b = back_.Get()) SetGreyedInteractable(*b, hub.CloseButtonInteractable());
    if (auto* b = album_.Get()) SetGreyedInteractable(*b, hub.ButtonsInteractable());
    if (auto* b = tasks_.Get()) SetGreyedInteractable(*b, hub.ButtonsInteractable());
    if (auto* t = adTimer_.Get()) {
        SetShown(t, ad.timerVisible);
        t->SetText(ad.timerText);
    }
    SetShown(adSpinner_.Get(), ad.spinnerVisible);
    const std::string& notice = window_->AltarHub().NoticeText();
    if (auto* t = notice_.Get()) {
        // An empty text means there is no notice, so the hub ends one by clearing its text.
        SetShown(t, !notice.empty());
        t->SetText(notice);
    }
}

}  // namespace game
