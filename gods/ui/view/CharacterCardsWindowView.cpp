/*
 * Builds the scrolling card page as a child of the window and then copies the window's state onto
 * it at each Update. Build makes the parts that stay: backdrop, scroll area, top bar and notice
 * plate. The cards, paths, cursor and rising notices depend on the tab's data, so Rebuild makes
 * them once the window is initialized, and again after its Built signal has cleared built_.
 * Refresh then walks the made widgets and the tab's models side by side by index, so both must
 * keep the same order. Widgets are kept as handles and checked before use, while the window and
 * the sprite library are plain pointers that must outlive the view.
 */
#include "gods/ui/view/CharacterCardsWindowView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/time/FrameTime.h"
#include "foundation/collections/EnumUtils.h"
#include "gods/ui/CharacterCardsWindow.h"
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

// The number of steps, not of dots: the loop in Rebuild runs from 0 to 56 inclusive, so a path
// gets 57 dots and has one exactly at each end.
constexpr int kDotsPerPath = 56;
// The number of rising notices that can be seen at once. Refresh pairs slot n with the tab's
// notice n, so a seventh notice has no slot and stays unseen.
constexpr int kNoticeSlots = 6;
// Both the height of the top bar and the top inset of the scroll area, so the page starts where
// the bar ends. The notice plate is placed from it as well.
constexpr float kTopBar = 200.0f;

const engine::Color kPathEmpty{1, 1, 1, 0.35f};
const engine::Color kPathFilled{1, 0.82f, 0.3f, 1};

}  // namespace

// Expects a live window and returns a view that is its child. The cards are absent at this point,
// because the first Update after the window is initialized makes them.
CharacterCardsWindowView& CharacterCardsWindowView::Build(CharacterCardsWindow& window, const art::SpriteLibrary* library) {
    auto& view = window.AddChild<CharacterCardsWindowView>();
    view.SetSortingOrder(300);
    view.window_ = &window;
    view.art_ = library;

    auto& backdrop = AddImage(view, library, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Backdrop");
    backdrop.Stretch();
    // The backdrop takes the taps that miss everything above it, so they don't reach what lies
    // under this window.
    backdrop.SetRaycastTarget(true);

    auto& scroll = view.AddChild<ui::ScrollView>("Scroll");
    scroll.Stretch(0, kTopBar, 0, 0);
    scroll.SetColor({1, 1, 1, 0});
    scroll.SetClipsChildren(true);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ui::MovementType::Clamped);
    auto& content = scroll.AddChild<ui::RectTransform>("Content");
    // The height of 1000 only holds until Rebuild puts the tab's real content height in its place.
    content.Place({0, 0}, {0, 0}, {TabWithCharacterCards::kContentWidth, 1000}, {0, 0});
    scroll.SetContent(content.GetHandle<ui::RectTransform>());
    view.scroll_ = scroll.GetHandle<ui::ScrollView>();
    view.content_ = content.GetHandle<ui::RectTransform>();

    auto& bar = AddImage(view, library, art::kPanelDark, {1, 1, 1, 0.95f}, "TopBar");
    bar.Place({0.5f, 0}, {0, 0}, {1080, kTopBar}, {0.5f, 0});
    auto& header = AddPanelHeader(bar, library, 600, 40);
    auto& title = AddLocalizedText(header, "GodBookCaption", 58, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch(24, 8, 24, 8);
    title.SetBold(true);
    title.SetWordWrap(false);
    title.SetAutoSize(30);
    title.SetOutline(kTitleOutline, 5);
    auto& back = AddButton(bar, library, "Purple", "", 0, "Back");
    back.Place({0, 0}, {30, 45}, {120, 120}, {0, 0});
    AddImage(back, library, art::kBackIcon, {1, 1, 1, 1}, "Icon").Stretch(20, 20, 20, 20);
    auto& album = AddButton(bar, library, "Blue", "", 0, "PhotoAlbum");
    album.Place({1, 0}, {-30, 45}, {120, 120}, {1, 0});
    AddImage(album, library, god_art::kPolaroid, {1, 1, 1, 1}, "Icon").Stretch(22, 16, 22, 16);

    // A notice sits on its own plate at the foot of the top bar, above the
    // first card rather than over it.
    auto& noticePlate = AddImage(view, library, art::kPanelDark, {1, 1, 1, 0.95f}, "NoticePlate");
    noticePlate.Place({0.5f, 0}, {0, kTopBar - 36}, {940, 74}, {0.5f, 0});
    auto& notice = AddFittedText(noticePlate, library, 38, kLight, ui::HorizontalAlignment::Center, "Notice", 24);
    notice.Stretch(20, 4, 20, 4);
    notice.SetBold(true);
    notice.SetOutline({0.2f, 0.05f, 0.3f, 1}, 5);
    view.notice_ = notice.GetHandle<ui::Text>();
    view.noticePlate_ = noticePlate.GetHandle<ui::Image>();

    // The handlers capture plain pointers to the window and the view, which works because the view
    // is a child of the window and keeps its own subscriptions.
    CharacterCardsWindow* w = &window;
    CharacterCardsWindowView* self = &view;
    view.OnClick(back, [w] { w->ButtonBack(); });
    view.OnClick(album, [w] { w->ButtonPhotoAlbum(); });
    view.back_ = back.GetHandle<ui::Button>();
    view.album_ = album.GetHandle<ui::Button>();
    // The signal only clears the flag. The old cards are taken down in the next Update, not in the
    // middle of the window's own building, and several signals before that Update cost a single
    // rebuild.
    view.connections_.push_back(window.Built.Subscribe([self] { self->built_ = false; }));
    return view;
}

// Makes the widgets for every card of the tab and stores their handles. Colours, texts and shown
// states are left to Refresh, which Update calls right afterwards.
void CharacterCardsWindowView::Rebuild() {
    // Set before the check of the content, so a view whose content is gone doesn't try to rebuild
    // at every Update.
    built_ = true;
    ui::RectTransform* content = content_.Get();
    if (content == nullptr) return;
    // Start again from an empty content.
    const std::vector<std::shared_ptr<engine::Object>> old = content->Children();
    // The loop runs over a copy of the child list, so destroying a child can't disturb the
    // iteration, and the shared pointers in the copy keep each child alive until the loop is done.
    for (const auto& child : old) child->Destroy();
    cards_.clear();
    // Drops the subscriptions to the buttons just destroyed. All click handlers made below go into
    // this list and not into connections_, which lasts as long as the view.
    cardConnections_.clear();
    notices_.clear();
    const art::SpriteLibrary* library = art_;
    TabWithCharacterCards& tab = window_->Tab();
    content->SetSizeDelta({TabWithCharacterCards::kContentWidth, tab.ContentHeight()});
    for (std::size_t i = 0; i < tab.Cards().size(); ++i) {
        const CardView& model = tab.Cards()[i];
        Card card;
        // The dotted path under the card.
        for (int d = 0; d <= kDotsPerPath; ++d) {
            // The share of the path at this dot: dot 0 gives 0, dot 14 gives 14 / 56 = 0.25 and
            // dot 56 gives 1.
            const float t = static_cast<float>(d) / static_cast<float>(kDotsPerPath);
            const engine::Vec2 at = model.line.PointAt(t);
            auto& dot = AddImage(*content, library, god_art::kPathDot, kPathEmpty, "Dot");
            dot.Place({0, 0}, at, {22, 22}, {0.5f, 0.5f});
            card.dots.push_back(dot.GetHandle<ui::Image>());
            // Kept in step with dots: entry d is the fill at which dot d lights up in Refresh.
            card.dotFractions.push_back(t);
        }
        for (const PathMarker& marker : model.markers) {
            const bool polaroid = marker.kind == EPathMarkerKind::Polaroid;
            // A polaroid sits beside the path, a milestone on it.
            const engine::Vec2 at{marker.position.x + (polaroid ? 70.0f : 0.0f), marker.position.y - (polaroid ? 50.0f : 0.0f)};
            // A photo marker is a button to the album; a received photo shows
            // the goddess's own picture.
            engine::ui::Image* markerImage = nullptr;
            if (polaroid) {
                auto& button = AddButton(*content, library, "Blue", "", 0, "Polaroid");
                button.SetSprite(Sprite(library, god_art::kPolaroid));
                CharacterCardsWindow* w = window_;
                cardConnections_.push_back(button.OnClick().Subscribe([w] { w->ButtonPolaroid(); }));
                card.polaroids.push_back(button.GetHandle<ui::Button>());
                auto& photo = AddImage(button, library, god_art::PolaroidId(model.card.CharacterId, marker.index),
                                       {1, 1, 1, 1}, "Photo");
                photo.Stretch(4, 4, 4, 4);
                // Hidden until Refresh finds the marker's isReceived set. The photo is a child of
                // the button, so it moves and scales along with it.
                photo.SetActive(false);
                card.markerPhotos.push_back(photo.GetHandle<ui::Image>());
                // The button serves as the marker's image, so the placing below and the pop and
                // tint in Refresh treat both kinds of marker alike.
                markerImage = &button;
            } else {
                markerImage = &AddImage(*content, library, god_art::kMilestone, {1, 1, 1, 1}, "Milestone");
                // An empty handle holds the place, so markerPhotos[m] always belongs to
                // markers[m]. Without it the photos after a milestone would shift to the wrong
                // markers.
                card.markerPhotos.emplace_back();
            }
            auto& image = *markerImage;
            image.Place({0, 0}, at, polaroid ? engine::Vec2{76, 90} : engine::Vec2{80, 80}, {0.5f, 0.5f});
            image.SetLocalRotation(marker.angle);
            auto& label = AddText(image, std::to_string(marker.level), 26, kLight, ui::HorizontalAlignment::Center, "Level");
            label.Place({0.5f, 1}, {0, 30}, {90, 36}, {0.5f, 1});
            label.SetBold(true);
            label.SetOutline({0.2f, 0.05f, 0.3f, 1}, 4);
            card.markers.push_back(image.GetHandle<ui::Image>());
        }
        // The card.
        auto& button = AddButton(*content, library, "Purple", "", 0, "Card" + std::to_string(i));
        button.Place({0.5f, 0}, {0, model.top + TabWithCharacterCards::kCardTop},
                     {TabWithCharacterCards::kCardWidth, TabWithCharacterCards::kCardHeight}, {0.5f, 0});
        // The button is only the tap area. The frame below is its child and carries the visible
        // card.
        button.SetColor({1, 1, 1, 0});
        auto& frame = AddImage(button, library, "Frame-Wood", {1, 1, 1, 1}, "Frame");
        frame.Stretch();
        // Starts with the placeholder picture. Refresh swaps in the god's head at once, since
        // shownGod is still empty.
        auto& portrait = AddImage(frame, library, art::kMissing, {1, 1, 1, 1}, "Portrait");
        portrait.Place({0.5f, 0}, {0, 40}, {440, 440}, {0.5f, 0});
        portrait.SetPreserveAspect(true);
        auto& lock = AddImage(frame, library, art::kLockIcon, {1, 1, 1, 1}, "Lock");
        lock.Place({0.5f, 0}, {0, 190}, {140, 140}, {0.5f, 0});
        auto& nameBack = AddImage(frame, library, art::kPanelHeader, {1, 1, 1, 1}, "NameBack");
        nameBack.Place({0.5f, 1}, {0, -110}, {480, 110}, {0.5f, 1});
        auto& name = AddFittedText(nameBack, library, 50, kLight, ui::HorizontalAlignment::Center, "Name", 26);
        name.Stretch(20, 6, 20, 6);
        name.SetBold(true);
        name.SetWordWrap(false);
        name.SetOutline({0.3f, 0.1f, 0.4f, 1}, 4);
        auto& levelBack = AddImage(frame, library, art::kPanelDark, {1, 1, 1, 1}, "LevelBack");
        levelBack.Place({0.5f, 1}, {0, -24}, {240, 76}, {0.5f, 1});
        AddImage(levelBack, library, art::kStarIcon, {1, 1, 1, 1}, "Star").Place({0, 0.5f}, {8, 0}, {60, 60}, {0, 0.5f});
        auto& level = AddFittedText(levelBack, library, 42, kLight, ui::HorizontalAlignment::Center, "Level", 24);
        level.Place({0, 0}, {70, 0}, {160, 76}, {0, 0});
        level.SetBold(true);
        level.SetWordWrap(false);
        auto& badge = AddImage(frame, library, art::ButtonSpriteId("Red"), {1, 1, 1, 1}, "Points");
        badge.Place({1, 0}, {10, -10}, {130, 90}, {1, 0});
        auto& points = AddFittedText(badge, library, 40, kLight, ui::HorizontalAlignment::Center, "Count", 22);
        points.Stretch(8, 4, 8, 10);
        points.SetBold(true);
        points.SetWordWrap(false);
        auto& indicator = AddImage(frame, library, art::kSparkIcon, {1, 0.9f, 0.3f, 1}, "Indicator");
        indicator.Place({0, 0}, {-10, -10}, {80, 80}, {0, 0});
        card.button = button.GetHandle<ui::Button>();
        card.frame = frame.GetHandle<ui::Image>();
        card.portrait = portrait.GetHandle<ui::Image>();
        card.name = name.GetHandle<ui::Text>();
        card.level = level.GetHandle<ui::Text>();
        card.badge = badge.GetHandle<ui::Image>();
        card.points = points.GetHandle<ui::Text>();
        card.indicator = indicator.GetHandle<ui::Image>();
        card.lock = lock.GetHandle<ui::Image>();
        CharacterCardsWindow* w = window_;
        // The index is captured rather than a reference to the card, so a tap goes to the card the
        // tab holds at that place at that moment.
        cardConnections_.push_back(button.OnClick().Subscribe([w, i] { w->Tab().Cards()[i].card.OnButtonClicked(); }));
        cards_.push_back(std::move(card));
    }
    auto& cursor = AddImage(*content, library, god_art::kCursor, {1, 1, 1, 1}, "Cursor");
    // The pivot is the middle of the bottom edge, so the cursor stands on the path point the tab
    // gives instead of covering it.
    cursor.Place({0, 0}, {0, 0}, {110, 128}, {0.5f, 1.0f});
    auto& label = AddFittedText(cursor, library, 40, kInk, ui::HorizontalAlignment::Center, "Level", 20);
    label.Place({0.5f, 0}, {0, 18}, {84, 64}, {0.5f, 0});
    label.SetBold(true);
    label.SetWordWrap(false);
    cursor_ = cursor.GetHandle<ui::Image>();
    cursorLabel_ = label.GetHandle<ui::Text>();
    // A fixed set of hidden texts, reused as notices come and go, so that no widget is made or
    // destroyed while the page is running.
    for (int n = 0; n < kNoticeSlots; ++n) {
        auto& text = AddFittedText(*content, library, 40, kLight, ui::HorizontalAlignment::Center, "Notice", 22);
        text.Place({0, 0}, {0, 0}, {800, 80}, {0.5f, 0.5f});
        text.SetBold(true);
        text.SetWordWrap(false);
        text.SetOutline({0.35f, 0.1f, 0.45f, 1}, 6);
        text.SetActive(false);
        notices_.push_back(text.GetHandle<ui::Text>());
    }
    // Forgets the applied scroll, so the next comparison in Update moves the content even if the
    // offset is the same as before the rebuild, for example 0.
    lastScroll_ = -1.0f;
}

// Copies the tab's present state onto the widgets. The loops stop at the shorter of the two lists,
// so a tab whose card or marker count has changed before the rebuild isn't read past its end.
void CharacterCardsWindowView::Refresh() {
    TabWithCharacterCards& tab = window_->Tab();
    for (std::size_t i = 0; i < cards_.size() && i < tab.Cards().size(); ++i) {
        Card& card = cards_[i];
        const CardView& model = tab.Cards()[i];
        const CharacterCard& c = model.card;
        for (std::size_t d = 0; d < card.dots.size(); ++d) {
            // The small tolerance keeps a dot lit when rounding puts its fraction just above the
            // fill. With a fill of 0.25, dots 0 to 14 are lit; with 0, only the first is.
            if (auto* dot = card.dots[d].Get()) dot->SetColor(card.dotFractions[d] <= model.fill + 1e-4f ? kPathFilled : kPathEmpty);
        }
        for (std::size_t m = 0; m < card.markers.size() && m < model.markers.size(); ++m) {
            if (auto* image = card.markers[m].Get()) {
                const PathMarker& marker = model.markers[m];
                const float half = TabWithCharacterCards::rewardIconAnimationTime / 2.0f;
                // A triangle over the pop: popLeft counts down from the full time, and k rises
                // from 0 to 1 at half time and falls back to 0. With three quarters of the time
                // left, k is (1 - 0.75) / 0.5 = 0.5, and with one quarter left it is 0.5 again.
                const float k = marker.popLeft > half ? (TabWithCharacterCards::rewardIconAnimationTime - marker.popLeft) / half
                                                      : marker.popLeft / half;
                // A marker at rest has popLeft 0, so k is 0 and the scale is exactly 1. The clamp
                // keeps a popLeft outside the animation's time from shrinking or overgrowing the
                // marker.
                const float scale = 1.0f + (TabWithCharacterCards::rewardIconAnimationSize - 1.0f) * std::clamp(k, 0.0f, 1.0f);
                image->SetLocalScale({scale, scale});
                // Turns the fill back into a level. With a maximum level of 20, a fill of 0.25
                // gives 5, so markers up to level 5 count as reached; the tolerance saves a level
                // that rounding left at 4.9999.
                const bool reached = model.fill * static_cast<float>(tab.MaxLevel()) + 1e-3f >= static_cast<float>(marker.level);
                image->SetColor(reached ? engine::Color{1, 1, 1, 1} : engine::Color{0.75f, 0.7f, 0.8f, 0.8f});
            }
            // Follows isReceived and not reached, so a marker can be in full colour while its
            // photo is still hidden.
            if (m < card.markerPhotos.size()) SetShown(card.markerPhotos[m], model.markers[m].isReceived);
        }
        // An empty shownFrame differs from every frame type, so the first pass looks the sprite
        // up. The sprite id is built from the enum value's name, so renaming a value also changes
        // which picture is sought.
        if (auto* frame = card.frame.Get(); frame != nullptr && art_ != nullptr && card.shownFrame != c.Frame()) {
            frame->SetSprite(art_->Find("Frame-" + std::string(EnumUtils<ECardFrameType>::NameOf(c.Frame()))));
            card.shownFrame = c.Frame();
        }
        if (auto* portrait = card.portrait.Get()) {
            if (art_ != nullptr && card.shownGod != c.CharacterId) {
                portrait->SetSprite(art_->Find(god_art::HeadId(c.CharacterId)));
                card.shownGod = c.CharacterId;
            }
            // A black tint leaves only the outline of a blocked god, under the lock shown below.
            portrait->SetColor(c.CardIsBlocked() ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
        }
        SetShown(card.lock.Get(), c.CardIsBlocked());
        // The card's own button is see-through: only taps are held, not its look.
        if (auto* b = card.button.Get()) b->SetInteractable(c.ButtonInteractable());
        // One flag of the tab governs all photo buttons, whatever card they belong to.
        for (const auto& polaroid : card.polaroids) {
            if (auto* b = polaroid.Get()) SetGreyedInteractable(*b, tab.PhotoInteractable());
        }
        if (auto* t = card.name.Get()) t->SetText(c.NameText());
        if (auto* t = card.level.Get()) t->SetText(c.LevelText());
        if (auto* badge = card.badge.Get()) {
            SetShown(badge, c.SkillPointsShown());
            badge->SetLocalScale({c.BadgeScale(), c.BadgeScale()});
        }
        if (auto* t = card.points.Get()) t->SetText("+" + c.SkillPointsText());
        SetShown(card.indicator.Get(), c.IndicatorShown());
    }
    if (auto* cursor = cursor_.Get()) cursor->SetAnchoredPosition(tab.CursorPosition());
    if (auto* label = cursorLabel_.Get()) label->SetText(tab.CursorLabel());
    const std::vector<PathNotice>& notices = tab.Notices();
    for (std::size_t n = 0; n < notices_.size(); ++n) {
        ui::Text* text = notices_[n].Get();
        if (text == nullptr) continue;
        const bool used = n < notices.size();
        SetShown(text, used);
        if (!used) continue;
        const PathNotice& notice = notices[n];
        // The notice's age as a share of its animation, from 0 when new to 1 at its end.
        const float k = notice.age / TabWithCharacterCards::notificationAnimationTime;
        // Only the height comes from the path. The notice is centred on the page's width and moves
        // up as k grows, since y runs downwards.
        text->SetAnchoredPosition({TabWithCharacterCards::kContentWidth / 2.0f,
                                   notice.position.y - TabWithCharacterCards::notificationAnimationOffsetY * k});
        text->SetText(window_->NoticeTextFor(notice.kind));
        // Fades from full to 0.4 opacity; halfway through, it is 1 - 0.6 * 0.5 = 0.7.
        text->SetColor({1, 0.97f, 0.9f, 1.0f - 0.6f * k});
    }
}

// The order matters: rebuild first, then scroll and refresh, so new widgets get their state in the
// same Update that made them.
void CharacterCardsWindowView::Update(const engine::FrameTime&) {
    if (window_ == nullptr) return;
    // A cleared flag waits here until the window is initialized. Until then nothing below runs,
    // and the tab isn't touched.
    if (!built_ && window_->Initialized()) Rebuild();
    if (!built_) return;
    TabWithCharacterCards& tab = window_->Tab();
    if (tab.ScrollOffset() != lastScroll_) {
        lastScroll_ = tab.ScrollOffset();
        // A growing offset moves the content up, hence the minus sign.
        if (auto* content = content_.Get()) content->SetAnchoredPosition({0, -lastScroll_});
    }
    if (auto* scroll = scroll_.Get()) scroll->SetVertical(tab.ScrollEnabled());
    if (auto* b = back_.Get()) SetGreyedInteractable(*b, window_->ButtonBackInteractable());
    if (auto* b = album_.Get()) SetGreyedInteractable(*b, window_->ButtonPhotoAlbumInteractable());
    Refresh();
    const std::string& notice = window_->NoticeText();
    // The plate goes away along with its text, so an empty notice leaves no bare panel over the
    // page.
    SetShown(noticePlate_, !notice.empty());
    if (auto* t = notice_.Get()) t->SetText(notice);
}

}  // namespace game
