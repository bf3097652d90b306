/*
 * Builds the widget trees for the photo album, the polaroid popup and the tap minigame, and keeps
 * them in step with the window each one belongs to. Each Build adds its view to the window, lays
 * out the widgets, forwards clicks to the window's handlers and keeps handles to the widgets that
 * change later. The album and the popup redraw from a dirty flag that a window event sets, while
 * the minigame view reads its window again on every Update. The views hold almost no state of
 * their own: statuses, texts and progress are asked from the window at the moment of drawing.
 */
#include "activities/polaroids/ui/PolaroidViews.h"

#include "activities/polaroids/PhotoAlbumWindow.h"
#include "activities/polaroids/PolaroidMinigameWindow.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/ui/ScrollView.h"
#include "gods/ui/art/GodArt.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <algorithm>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Shared by the album and the minigame as the height of the top bar. The album also insets its
// scroll area by it, so the rows begin right under the bar.
constexpr float kTopBar = 200.0f;
// The distance from the top of one goddess's row to the next. The panel itself is 40 shorter,
// which leaves the gap between rows, and the cards end at 360 + 250 = 610, inside its 660.
constexpr float kSectionHeight = 700.0f;
// Five cards just fit: with a gap of 12 the fifth starts at 30 + 4 * 202 = 838 and ends at 1028,
// inside the 1040 wide panel. A wider card or a sixth one needs a new layout.
constexpr float kCardWidth = 190.0f;
constexpr float kCardHeight = 250.0f;

// Puts a localized title on a header plate in the bar. The album and the minigame both use it, so
// a change here alters the two captions together.
ui::Text& AddHeaderTitle(ui::Image& bar, const engine::art::SpriteLibrary* art, const char* key) {
    auto& header = AddPanelHeader(bar, art, 600, 40);
    auto& title = AddLocalizedText(header, key, 58, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch(24, 8, 24, 8);
    title.SetBold(true);
    title.SetWordWrap(false);
    title.SetAutoSize(30);
    title.SetOutline(kTitleOutline, 5);
    return title;
}

// Gives a text the outlined bold look on one line. Callers on coloured buttons pass a darker shade
// of the button's colour as the outline; the others take the default or kTitleOutline.
void Bold(ui::Text& text, engine::Color outline = {0.3f, 0.1f, 0.4f, 1}) {
    text.SetBold(true);
    text.SetWordWrap(false);
    text.SetOutline(outline, 4);
}

}  // namespace

// Makes only the fixed parts: backdrop, empty scroll area and top bar. The rows are left to
// Refresh, because the number of goddesses may still be zero at this point.
PhotoAlbumView& PhotoAlbumView::Build(PhotoAlbumWindow& window, const engine::art::SpriteLibrary* art,
                                      GameSounds* sounds) {
    auto& view = window.AddChild<PhotoAlbumView>();
    view.SetSortingOrder(320);
    view.SetClickSounds(sounds);
    // Refresh and BuildSections use window_ without a null check, so it has to be set here, before
    // the view's first Update.
    view.window_ = &window;
    view.art_ = art;
    auto& backdrop = AddImage(view, art, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Backdrop");
    backdrop.Stretch();
    // The full-size backdrop takes the touches that miss the controls, so they do not fall through
    // to what lies behind the album.
    backdrop.SetRaycastTarget(true);

    // Scrolls vertically only and stops at its ends. Its own colour is fully transparent so the
    // backdrop shows through, and clipping cuts the rows off at the edge of the top bar.
    auto& scroll = view.AddChild<ui::ScrollView>("Scroll");
    scroll.Stretch(0, kTopBar, 0, 0);
    scroll.SetColor({1, 1, 1, 0});
    scroll.SetClipsChildren(true);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::MovementType::Clamped);
    auto& content = scroll.AddChild<ui::RectTransform>("Content");
    // The height of 1000 is provisional; BuildSections replaces it once the number of rows is
    // known.
    content.Place({0, 0}, {0, 0}, {1080, 1000}, {0, 0});
    scroll.SetContent(content.GetHandle<ui::RectTransform>());
    view.content_ = content.GetHandle<ui::RectTransform>();
    PhotoAlbumWindow* w = &window;

    auto& bar = AddImage(view, art, art::kPanelDark, {1, 1, 1, 0.95f}, "TopBar");
    bar.Place({0.5f, 0}, {0, 0}, {1080, kTopBar}, {0.5f, 0});
    AddHeaderTitle(bar, art, "PhotoAlbumCaption");
    auto& back = AddButton(bar, art, "Purple", "", 0, "Close");
    back.Place({0, 0}, {30, 45}, {120, 120}, {0, 0});
    AddImage(back, art, art::kBackIcon, {1, 1, 1, 1}, "Icon").Stretch(20, 20, 20, 20);
    view.OnClick(back, [w] { w->OnBackButton(); });
    PhotoAlbumView* self = &view;
    // Only marks the view; the next Update does the work. Since dirty_ also starts true, the first
    // Update refreshes even if Showed has not fired.
    view.connections_.push_back(window.Showed.Subscribe([self](PhotoAlbumWindow&) { self->dirty_ = true; }));
    return view;
}

// Creates one row per goddess and records its handles in sections_. It appends without clearing,
// so it must run only while sections_ is empty, which Refresh checks. Colours, names and levels
// are left for Refresh to fill in right afterwards. If the content widget is gone it builds
// nothing and sections_ stays empty.
void PhotoAlbumView::BuildSections() {
    ui::RectTransform* contentPointer = content_.Get();
    if (contentPointer == nullptr) return;
    ui::RectTransform& content = *contentPointer;
    const engine::art::SpriteLibrary* art = art_;
    PhotoAlbumWindow& window = *window_;
    PhotoAlbumWindow* w = window_;
    PhotoAlbumView& view = *this;
    const int gods = window.SectionCount();
    // Three goddesses give 3 * 700 + 80 = 2180. The last panel then starts at 30 + 1400 = 1430 and
    // ends at 2090, so 90 units stay free below it.
    content.SetSizeDelta({1080, kSectionHeight * static_cast<float>(gods) + 80});
    for (int i = 0; i < gods; ++i) {
        Section section;
        const float top = 30.0f + kSectionHeight * static_cast<float>(i);
        auto& panel = AddImage(content, art, art::kPanel, {1, 1, 1, 0.96f}, "Section" + std::to_string(i));
        panel.Place({0.5f, 0}, {0, top}, {1040, kSectionHeight - 40}, {0.5f, 0});
        auto& frame = AddImage(panel, art, "Frame-Wood", {1, 1, 1, 1}, "CharacterCard");
        frame.Place({0, 0}, {30, 24}, {240, 300}, {0, 0});
        auto& portrait = AddImage(frame, art, god_art::HeadId(window.GodId(i)), {1, 1, 1, 1}, "Portrait");
        portrait.Place({0.5f, 0}, {0, 20}, {200, 200}, {0.5f, 0});
        portrait.SetPreserveAspect(true);
        auto& level = AddFittedText(frame, art, 40, kLight, ui::HorizontalAlignment::Center, "Level", 22);
        // Anchored to the bottom edge of the frame, where a negative y moves the text up into it.
        level.Place({0.5f, 1}, {0, -14}, {200, 60}, {0.5f, 1});
        Bold(level);
        auto& name = AddFittedText(panel, art, 60, kInk, ui::HorizontalAlignment::Left, "Name", 30);
        name.Place({0, 0}, {300, 40}, {700, 90}, {0, 0});
        name.SetBold(true);
        name.SetWordWrap(false);
        auto& toAltar = AddLocalizedButton(panel, art, "Purple", "PhotoAlbumToAltar", 44, "ToAltar");
        toAltar.Place({0, 0}, {300, 170}, {420, 120}, {0, 0});
        // The count is asked per goddess, so rows can have different numbers of cards. Refresh
        // therefore loops over the stored cards and not over a fixed five.
        for (int k = 0; k < window.PolaroidCount(i); ++k) {
            const float x = 30.0f + static_cast<float>(k) * (kCardWidth + 12.0f);
            auto& card = AddButton(panel, art, "Blue", "", 0, "Polaroid" + std::to_string(k));
            // Replaces the blue button sprite with the slot frame; the button is wanted here for
            // its click handling, not its look.
            card.SetSprite(Sprite(art, art::kSlotFrame));
            card.Place({0, 0}, {x, 360}, {kCardWidth, kCardHeight}, {0, 0});
            // The picture is chosen once, from the goddess and the photo index. Refresh later only
            // shows or hides it, so a received photo needs no new sprite.
            auto& photo = AddImage(card, art, god_art::PolaroidId(window.GodId(i), k), {1, 1, 1, 1}, "Photo");
            photo.Place({0.5f, 0}, {0, 12}, {160, 190}, {0.5f, 0});
            photo.SetPreserveAspect(true);
            // Lies over the same area as the photo. Refresh shows at most one of the two, because
            // a status cannot be both Received and Available.
            auto& question = AddText(card, "?", 110, kLight, ui::HorizontalAlignment::Center, "Question");
            question.Place({0.5f, 0}, {0, 40}, {150, 140}, {0.5f, 0});
            Bold(question);
            auto& cardLevel = AddFittedText(card, art, 26, kInk, ui::HorizontalAlignment::Center, "Level", 14);
            cardLevel.Place({0.5f, 1}, {0, -8}, {176, 44}, {0.5f, 1});
            cardLevel.SetBold(true);
            // The indices are captured by value, as the loop variables are gone when the click
            // comes. Refresh dims a locked card but leaves it clickable, so OnPolaroidCard is
            // called for every status.
            view.OnClick(card, [w, i, k] { w->OnPolaroidCard(i, k); });
            // The four lists grow together, so index k means the same photo in each. Refresh takes
            // its bound from cards alone and indexes the other three with it; leaving out one push
            // would make it read past the end.
            section.cards.push_back(card.GetHandle<ui::Button>());
            section.photos.push_back(photo.GetHandle<ui::Image>());
            section.questions.push_back(question.GetHandle<ui::Text>());
            section.levels.push_back(cardLevel.GetHandle<ui::Text>());
        }
        view.OnClick(toAltar, [w, i] { w->OpenMetaGameCharacter(i); });
        section.portrait = portrait.GetHandle<ui::Image>();
        section.name = name.GetHandle<ui::Text>();
        section.level = level.GetHandle<ui::Text>();
        section.toAltar = toAltar.GetHandle<ui::Button>();
        view.sections_.push_back(std::move(section));
    }

}

void PhotoAlbumView::Update(const engine::FrameTime&) {
    if (dirty_) Refresh();
}

// Copies the window's current state into the rows, building them first if needed. The position in
// sections_ is the index given to the window, so rows must keep the order in which they were
// built.
void PhotoAlbumView::Refresh() {
    // Cleared before anything else, also when no goddess is known yet. In that case the rows are
    // tried again after the next Showed, not on the next frame.
    dirty_ = false;
    // The gods are known once the game has loaded: the sections come then.
    if (sections_.empty() && window_->SectionCount() > 0) BuildSections();
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const int i = static_cast<int>(s);
        Section& section = sections_[s];
        const bool opened = window_->GodOpened(i);
        // A goddess who is not open is tinted black, so only the outline of her portrait can be
        // seen; white shows the sprite in its own colours.
        if (auto* portrait = section.portrait.Get()) portrait->SetColor(opened ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
        if (auto* name = section.name.Get()) name->SetText(window_->GodName(i));
        if (auto* level = section.level.Get()) level->SetText(std::to_string(window_->GodLevel(i)));
        if (auto* button = section.toAltar.Get()) button->SetInteractable(opened);
        for (std::size_t k = 0; k < section.cards.size(); ++k) {
            // Three looks follow from the status. Received shows the photo, Available shows the
            // question mark, and anything else shows neither, with a dimmed card and muted level
            // text. The first two share the normal card colour.
            const EPolaroidStatus status = window_->Status(i, static_cast<int>(k));
            const bool received = status == EPolaroidStatus::Received;
            const bool available = status == EPolaroidStatus::Available;
            SetShown(section.photos[k], received);
            SetShown(section.questions[k], available);
            if (auto* card = section.cards[k].Get()) {
                card->SetColor(received || available ? engine::Color{1, 1, 1, 1} : engine::Color{0.6f, 0.55f, 0.65f, 1});
            }
            if (auto* level = section.levels[k].Get()) {
                // Takes the photo index but not the goddess, so the k-th card reads the same in
                // every row.
                level->SetText(window_->CardLevelText(static_cast<int>(k)));
                level->SetColor(received || available ? kInk : kMuted);
            }
        }
    }
}

// Builds the popup once, with empty content; which photo it shows is decided in Update. The same
// view can thus serve one photo after another.
PolaroidPopupView& PolaroidPopupView::Build(PolaroidPopup& popup, const engine::art::SpriteLibrary* art,
                                            GameSounds* sounds) {
    auto& view = popup.AddChild<PolaroidPopupView>();
    // Above the album's 320 and the minigame's 330, so the popup sorts in front of both.
    view.SetSortingOrder(720);
    view.SetClickSounds(sounds);
    view.popup_ = &popup;
    view.art_ = art;
    const PopupFrame frame = AddPopupFrame(view, art, {{0, 0}, {900, 1240}, 640, "PolaroidPopupCaption", 60});
    frame.title->Stretch(30, 10, 30, 10);
    frame.title->SetAutoSize(30);
    frame.title->SetWordWrap(false);
    auto& close = AddCloseButton(*frame.panel, art);
    auto& glow = AddImage(*frame.panel, art, art::kGlow, {1, 0.95f, 0.8f, 0.6f}, "Glow");
    glow.Place({0.5f, 0}, {0, 120}, {760, 760}, {0.5f, 0});
    // The missing-art sprite is a placeholder until the first Update puts in the real picture.
    auto& photo = AddImage(*frame.panel, art, art::kMissing, {1, 1, 1, 1}, "Photo");
    photo.Place({0.5f, 0}, {0, 150}, {620, 744}, {0.5f, 0});
    photo.SetPreserveAspect(true);
    auto& description = AddFittedText(*frame.panel, art, 48, kInk, ui::HorizontalAlignment::Center, "Description", 26);
    description.Place({0.5f, 1}, {0, -60}, {780, 200}, {0.5f, 1});
    description.SetBold(true);
    PolaroidPopup* p = &popup;
    view.OnClick(close, [p] { p->OnCloseButton(); });
    view.photo_ = photo.GetHandle<ui::Image>();
    view.description_ = description.GetHandle<ui::Text>();
    PolaroidPopupView* self = &view;
    // Several changes before the next frame cost one redraw, and Update then reads the latest
    // goddess and index.
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->dirty_ = true; }));
    return view;
}

// Runs its body once after creation and once after each batch of Changed events. The photo sprite
// is looked up again each time, since the popup may have moved to another goddess or index.
void PolaroidPopupView::Update(const engine::FrameTime&) {
    if (!dirty_) return;
    dirty_ = false;
    if (auto* photo = photo_.Get()) photo->SetSprite(Sprite(art_, god_art::PolaroidId(popup_->GodId(), popup_->Index())));
    if (auto* text = description_.Get()) text->SetText(popup_->DescriptionText());
}

// Builds the game, the result screen and the time shop all at once; Update decides which of them
// are visible. Nothing subscribes to the window here, because Update polls it. photoPrice may be
// empty, and is called on each frame while the shop is open, so it should be cheap.
PolaroidMinigameView& PolaroidMinigameView::Build(PolaroidMinigameWindow& window, const engine::art::SpriteLibrary* art,
                                                  GameSounds* sounds, std::function<std::string()> photoPrice) {
    auto& view = window.AddChild<PolaroidMinigameView>();
    view.SetSortingOrder(330);
    view.SetClickSounds(sounds);
    view.window_ = &window;
    view.photoPrice_ = std::move(photoPrice);
    view.art_ = art;
    PolaroidMinigameWindow* w = &window;

    auto& backdrop = AddImage(view, art, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Backdrop");
    backdrop.Stretch();
    backdrop.SetRaycastTarget(true);
    auto& bar = AddImage(view, art, art::kPanelDark, {1, 1, 1, 0.95f}, "TopBar");
    bar.Place({0.5f, 0}, {0, 0}, {1080, kTopBar}, {0.5f, 0});
    AddHeaderTitle(bar, art, "PolaroidMinigameCaption");
    auto& back = AddButton(bar, art, "Purple", "", 0, "Back");
    back.Place({0, 0}, {30, 45}, {120, 120}, {0, 0});
    AddImage(back, art, art::kBackIcon, {1, 1, 1, 1}, "Icon").Stretch(20, 20, 20, 20);
    view.OnClick(back, [w] { w->OnBackButton(); });

    auto& hint = AddLocalizedText(view, "PolaroidMinigameHint", 46, kLight, ui::HorizontalAlignment::Center, "Hint");
    hint.Place({0.5f, 0}, {0, 250}, {960, 130}, {0.5f, 0});
    hint.SetAutoSize(26);
    hint.SetBold(true);
    hint.SetOutline(kTitleOutline, 5);
    auto& barBack = AddImage(view, art, art::kBarBack, {1, 1, 1, 1}, "Progress");
    barBack.Place({0.5f, 0}, {0, 420}, {900, 90}, {0.5f, 0});
    auto& fill = AddImage(barBack, art, art::kBarFill, {1, 0.55f, 0.75f, 1}, "Fill");
    fill.Stretch(8, 8, 8, 8);
    // Filled makes the bar reveal part of its sprite by the fill amount, so Update moves the
    // progress without resizing the widget.
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillAmount(0);
    auto& progress = AddFittedText(barBack, art, 50, kLight, ui::HorizontalAlignment::Center, "Count", 24);
    progress.Stretch(10, 4, 10, 4);
    Bold(progress);
    auto& timerIcon = AddImage(view, art, art::kTimerIcon, {1, 1, 1, 1}, "TimerIcon");
    timerIcon.Place({0.5f, 0}, {-130, 560}, {100, 100}, {0.5f, 0});
    auto& time = AddFittedText(view, art, 80, kLight, ui::HorizontalAlignment::Left, "Time", 30);
    time.Place({0.5f, 0}, {90, 550}, {300, 120}, {0.5f, 0});
    Bold(time, kTitleOutline);

    auto& tap = AddButton(view, art, "Orange", "", 0, "Tap");
    tap.Place({0.5f, 0}, {0, 800}, {600, 600}, {0.5f, 0});
    auto& camera = AddImage(tap, art, god_art::kPolaroid, {1, 1, 1, 1}, "Icon");
    camera.Place({0.5f, 0}, {0, 50}, {340, 400}, {0.5f, 0});
    camera.SetPreserveAspect(true);
    auto& snap = AddLocalizedText(tap, "PolaroidMinigameTapButton", 64, kLight, ui::HorizontalAlignment::Center, "Caption");
    snap.Place({0.5f, 1}, {0, -40}, {520, 100}, {0.5f, 1});
    snap.SetAutoSize(30);
    Bold(snap, {0.5f, 0.2f, 0.0f, 1});
    view.OnClick(tap, [w] { w->OnTapButton(); });

    // The result screen.
    auto& result = AddDim(view, art, {0.08f, 0.02f, 0.12f, 0.8f});
    // Keep this name different from "Dim". Update shows and hides a child of that name next to the
    // shop panel together with the shop, and the result screen must follow its own flag.
    result.SetName("Result");
    auto& rays = AddImage(result, art, art::kRays, {1, 0.9f, 0.6f, 0.6f}, "Rays");
    rays.Place({0.5f, 0.5f}, {0, -80}, {1100, 1100}, {0.5f, 0.5f});
    auto& resultTitle = AddLocalizedText(result, "PolaroidMinigameResultCaption", 80, kLight,
                                         ui::HorizontalAlignment::Center, "Title");
    resultTitle.Place({0.5f, 0}, {0, 300}, {960, 140}, {0.5f, 0});
    resultTitle.SetAutoSize(36);
    Bold(resultTitle, kTitleOutline);
    auto& resultButton = AddLocalizedButton(result, art, "Green", "PolaroidMinigameResultButton", 56, "ResultButton");
    resultButton.Place({0.5f, 1}, {0, -300}, {520, 150}, {0.5f, 1});
    view.OnClick(resultButton, [w] { w->OnResultButton(); });

    // The time shop.
    const PopupFrame shop = AddPopupFrame(view, art, {{0, 60}, {900, 1100}, 640, "TimeShopCaption", 60});
    shop.title->Stretch(30, 10, 30, 10);
    shop.title->SetAutoSize(30);
    shop.title->SetWordWrap(false);
    auto& close = AddCloseButton(*shop.panel, art);
    view.OnClick(close, [w] { w->OnTimeShopCloseButton(); });
    auto& moreTime = AddLocalizedText(*shop.panel, "TimeShopMoreTime", 46, kInk, ui::HorizontalAlignment::Center, "MoreTime");
    moreTime.Place({0.5f, 0}, {0, 130}, {780, 80}, {0.5f, 0});
    moreTime.SetAutoSize(24);
    auto& seconds = AddFittedText(*shop.panel, art, 90, kGreen, ui::HorizontalAlignment::Center, "Seconds", 40);
    seconds.Place({0.5f, 0}, {0, 220}, {600, 130}, {0.5f, 0});
    seconds.SetBold(true);
    auto& timeButton = AddButton(*shop.panel, art, "Orange", "", 0, "Time");
    timeButton.Place({0.5f, 0}, {0, 370}, {560, 140}, {0.5f, 0});
    // The ad icon is only the starting sprite; Update picks the ad or crystal icon along with the
    // caption.
    auto& timeIcon = AddImage(timeButton, art, art::kAdIcon, {1, 1, 1, 1}, "Icon");
    timeIcon.Place({0, 0.5f}, {24, -4}, {90, 90}, {0, 0.5f});
    timeIcon.SetPreserveAspect(true);
    auto& timeCaption = AddFittedText(timeButton, art, 52, kLight, ui::HorizontalAlignment::Center, "Caption", 24);
    timeCaption.Place({0, 0}, {120, 0}, {420, 130}, {0, 0});
    Bold(timeCaption, {0.5f, 0.2f, 0.0f, 1});
    view.OnClick(timeButton, [w] { w->OnTimeShopTimeButton(); });
    auto& wallet = AddFittedText(*shop.panel, art, 40, kMuted, ui::HorizontalAlignment::Center, "Wallet", 22);
    wallet.Place({0.5f, 0}, {0, 520}, {780, 70}, {0.5f, 0});
    auto& photoTitle = AddLocalizedText(*shop.panel, "TimeShopBuyPhoto", 46, kInk, ui::HorizontalAlignment::Center, "PhotoTitle");
    photoTitle.Place({0.5f, 0}, {0, 610}, {780, 80}, {0.5f, 0});
    photoTitle.SetAutoSize(24);
    auto& photoIcon = AddImage(*shop.panel, art, god_art::kPolaroid, {1, 1, 1, 1}, "PhotoIcon");
    photoIcon.Place({0.5f, 0}, {0, 700}, {130, 150}, {0.5f, 0});
    auto& photoButton = AddButton(*shop.panel, art, "Green", "", 0, "Photo");
    photoButton.Place({0.5f, 1}, {0, -60}, {460, 140}, {0.5f, 1});
    auto& price = AddFittedText(photoButton, art, 56, kLight, ui::HorizontalAlignment::Center, "Price", 26);
    price.Stretch(20, 10, 20, 18);
    Bold(price, {0.1f, 0.35f, 0.1f, 1});
    view.OnClick(photoButton, [w] { w->OnTimeShopPhotoButton(); });

    auto& notice = AddFittedText(view, art, 44, kLight, ui::HorizontalAlignment::Center, "Notice", 24);
    notice.Place({0.5f, 0}, {0, 1760}, {960, 100}, {0.5f, 0});
    Bold(notice, kTitleOutline);

    // Update checks each handle before use, so a widget that has been destroyed is skipped and the
    // rest still update.
    view.fill_ = fill.GetHandle<ui::Image>();
    view.progress_ = progress.GetHandle<ui::Text>();
    view.time_ = time.GetHandle<ui::Text>();
    view.back_ = back.GetHandle<ui::Button>();
    view.tap_ = tap.GetHandle<ui::Button>();
    view.result_ = result.GetHandle<ui::Image>();
    // Only the panel is kept. Update reaches the dim behind it through the panel's parent.
    view.shop_ = shop.panel->GetHandle<ui::Image>();
    view.shopSeconds_ = seconds.GetHandle<ui::Text>();
    view.shopTimeCaption_ = timeCaption.GetHandle<ui::Text>();
    view.shopTimeIcon_ = timeIcon.GetHandle<ui::Image>();
    view.wallet_ = wallet.GetHandle<ui::Text>();
    view.shopPhoto_ = photoButton.GetHandle<ui::Button>();
    view.shopPrice_ = price.GetHandle<ui::Text>();
    view.notice_ = notice.GetHandle<ui::Text>();
    // The shop's dim is the panel's parent side: hide both together.
    return view;
}

// Copies the window's state to the widgets every frame, with no dirty flag, since time, progress
// and the tap pulse can change continually. Only the shop caption and its icon are cached.
void PolaroidMinigameView::Update(const engine::FrameTime&) {
    PolaroidMinigameWindow& w = *window_;
    // Clamped because the fill amount is a share of the bar, so a progress beyond the goal still
    // draws as a full bar.
    if (auto* fill = fill_.Get()) fill->SetFillAmount(std::clamp(w.Progress(), 0.0f, 1.0f));
    if (auto* progress = progress_.Get()) progress->SetText(w.ProgressText());
    if (auto* time = time_.Get()) time->SetText(w.TimeText());
    // The back button gives way to the result screen, even when the window would otherwise show
    // it.
    SetShown(back_, w.BackShown() && !w.ResultShown());
    if (auto* tap = tap_.Get()) {
        // The camera button shrinks by up to 6 percent: a pulse of 1 gives a scale of 0.94, 0.5
        // gives 0.97, and 0 restores full size.
        const float scale = 1.0f - 0.06f * w.TapPulse();
        tap->SetLocalScale({scale, scale});
    }
    SetShown(result_, w.ResultShown());
    if (auto* result = result_.Get(); result != nullptr && w.ResultShown()) {
        // Fades the dim in up to the opacity Build gave it: an appearance of 0.5 gives an alpha of
        // 0.4, and 1 gives the full 0.8. The colour must match the one in Build.
        result->SetColor({0.08f, 0.02f, 0.12f, 0.8f * w.ResultAppearance()});
    }
    ui::Image* shop = shop_.Get();
    if (shop != nullptr && shop->Parent() != nullptr) {
        // The dim before the panel goes with it.
        for (const auto& child : shop->Parent()->Children()) {
            // Matches the panel by pointer and the dim by name, and leaves the other children of
            // the same parent alone.
            if (child.get() == shop || child->Name() == "Dim") SetShown(child.get(), w.TimeShopShown());
        }
    }
    // Shop texts are refreshed only while it is open; they are set in the same frame it appears,
    // so no stale value is seen.
    if (w.TimeShopShown()) {
        if (auto* seconds = shopSeconds_.Get()) seconds->SetText(w.TimeShopSecondsText());
        // An ad button says "Watch"; a crystal button shows its price.
        const bool ad = w.TimeShopParams().timeShopMode == ETimeShopMode::Ad;
        // In crystal mode the caption is the bare number, so a price of 15 reads "15" beside the
        // crystal icon.
        const std::string caption = ad ? w.Text(w.TimeShopTimeCaptionKey()) : std::to_string(w.TimeShopParams().crystalPrice);
        // The icon changes only when the caption does, so the ad caption must never equal a
        // crystal price, or a change of mode would keep the old icon. shownCaption_ starts empty,
        // so the first real caption sets both.
        if (auto* text = shopTimeCaption_.Get(); text != nullptr && caption != shownCaption_) {
            shownCaption_ = caption;
            text->SetText(caption);
            if (auto* icon = shopTimeIcon_.Get()) icon->SetSprite(Sprite(art_, ad ? art::kAdIcon : art::kCrystalIcon));
        }
        if (auto* wallet = wallet_.Get()) wallet->SetText(w.WalletText());
        if (auto* photo = shopPhoto_.Get()) photo->SetInteractable(w.PhotoButtonEnabled());
        // Calling an empty std::function throws, so without a price source the button text is left
        // blank.
        if (auto* price = shopPrice_.Get()) price->SetText(photoPrice_ ? photoPrice_() : std::string());
    }
    // Outside the shop block, so a notice appears whether or not the shop is open, and an empty
    // text clears it.
    if (auto* notice = notice_.Get()) notice->SetText(w.NoticeText());
}

}  // namespace game
