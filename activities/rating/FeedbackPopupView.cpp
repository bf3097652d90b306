/*
 * Builds the popup's widgets once and afterwards only switches what is visible. Build adds the
 * view as a child of the popup, lays out the frame, heart, question, stars and rate button, and
 * keeps handles to the parts that change. Clicks go straight to the popup's methods, the popup
 * raises Changed, and Redraw copies the popup's state into the pictures. The view stores no choice
 * of its own, so Redraw can run at any moment after Build has set popup_.
 */
#include "activities/rating/FeedbackPopupView.h"

#include "activities/rating/FeedbackPopup.h"
#include "activities/rating/RatingArt.h"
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

// A step of 160 leaves a gap of 10 between stars 150 wide, and the row spans 4 * 160 + 150 = 790
// of the panel's 900.
constexpr float kStarSize = 150.0f;
constexpr float kStarStep = 160.0f;
constexpr float kStarsTop = 700.0f;

}  // namespace

FeedbackPopupView& FeedbackPopupView::Build(FeedbackPopup& popup, const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<FeedbackPopupView>();
    view.SetSortingOrder(560);
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {900, 1140};
    look.headerWidth = 600;
    look.titleKey = "FeedbackPopupTitle";
    look.titleSize = 60;
    look.closeButton = true;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    ui::Button& close = *frame.close;

    auto& heart = AddImage(panel, library, rating_art::kHeart, {1, 1, 1, 1}, "Heart");
    heart.Place({0.5f, 0}, {0, 140}, {250, 250}, {0.5f, 0});
    heart.SetPreserveAspect(true);
    auto& question = AddFittedText(panel, library, 48, kInk, ui::HorizontalAlignment::Center, "Question", 28);
    question.Place({0.5f, 0}, {0, 420}, {780, 230}, {0.5f, 0});
    question.SetWordWrap(true);
    Localize(question, "FeedbackPopupQuestion");

    FeedbackPopup* model = &popup;
    for (int i = 0; i < 5; ++i) {
        // Centres the row on the third star: i = 0 gives -320, i = 2 gives 0 and i = 4 gives 320.
        const float x = (static_cast<float>(i) - 2.0f) * kStarStep;
        auto& star = AddButton(panel, library, "Green", "", 0, "Star" + std::to_string(i + 1));
        star.SetSprite(Sprite(library, art::kWhite));
        // The button's own white sprite is fully transparent, so only the child pictures are seen
        // while the button takes the clicks.
        star.SetColor({1, 1, 1, 0});
        star.Place({0.5f, 0}, {x, kStarsTop}, {kStarSize, kStarSize}, {0.5f, 0});
        auto& fade = AddImage(star, library, rating_art::kStarFade, {1, 1, 1, 1}, "Fade");
        fade.Stretch();
        fade.SetPreserveAspect(true);
        auto& gold = AddImage(star, library, rating_art::kStarGold, {1, 1, 1, 1}, "Gold");
        gold.Stretch();
        gold.SetPreserveAspect(true);
        auto& sparkle = AddImage(star, library, rating_art::kSparkle, {1, 1, 1, 1}, "Sparkle");
        sparkle.Stretch(-20, -20, -20, -20);
        sparkle.SetPreserveAspect(true);
        // The pictures lie over the button and would otherwise catch the clicks meant for it.
        for (ui::Image* picture : {&fade, &gold, &sparkle}) picture->SetRaycastTarget(false);
        StarView& shown = view.stars_[static_cast<std::size_t>(i)];
        shown.fade = fade.GetHandle<ui::Image>();
        shown.gold = gold.GetHandle<ui::Image>();
        shown.sparkle = sparkle.GetHandle<ui::Image>();
        // Captured by value because the handler outlives the loop, and counted from 1 as StarClick
        // expects.
        const int number = i + 1;
        view.OnClick(star, [model, number] { model->StarClick(number); });
    }

    auto& rate = AddLocalizedButton(panel, library, "Green", "FeedbackPopupRate", 52, "Rate");
    rate.Place({0.5f, 1}, {0, -50}, {440, 140}, {0.5f, 1});
    view.rate_ = rate.GetHandle<ui::Button>();

    view.OnClick(close, [model] { model->ExitClick(); });
    view.OnClick(rate, [model] { model->RateClick(); });
    FeedbackPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Drawn once by hand, since Changed has not fired for this view yet; until it did, the
    // pictures would keep the visibility they were created with.
    view.Redraw();
    return view;
}

void FeedbackPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void FeedbackPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void FeedbackPopupView::Redraw() {
    const FeedbackStars& stars = popup_->Stars();
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        // DISABLE matches neither this test nor the next, so such a star shows at most its
        // sparkle.
        SetShown(stars_[i].fade, stars[i] == EFeedbackStarStatus::FADE);
        SetShown(stars_[i].gold, stars[i] == EFeedbackStarStatus::GOLD);
        // With three sparkles started, indices 0 to 2 show theirs; when the routine ends, all of
        // them vanish together.
        SetShown(stars_[i].sparkle, popup_->SparklesShown() && static_cast<int>(i) < popup_->SparklesStarted());
    }
    if (auto* rate = rate_.Get()) {
        const bool enabled = popup_->RateEnabled();
        rate->SetInteractable(enabled);
        rate->SetSprite(Sprite(art_, art::ButtonSpriteId(enabled ? "Green" : "Grey")));
    }
}

}  // namespace game
