/*
 * Draws the photo pack's icon as a button with a picture and a time bar. Build creates the widgets
 * once and stores handles to them; Update then polls the icon's countdown and the offer's goddess
 * each frame, so no change signal is needed. A tap goes to the icon model, which decides whether
 * to pass it on.
 */
#include "monetization/photopack/PhotoPackOfferIconView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/time/TimeUtils.h"
#include "gods/ui/art/GodArt.h"
#include "monetization/photopack/PhotoPackOffer.h"
#include "monetization/photopack/PhotoPackOfferIcon.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

PhotoPackOfferIconView& PhotoPackOfferIconView::Build(engine::Scene& scene, PhotoPackOfferIcon& icon,
                                                      PhotoPackOffer& offer,
                                                      const engine::art::SpriteLibrary* library) {
    auto& view = scene.Create<PhotoPackOfferIconView>();
    view.SetSortingOrder(5);
    view.icon_ = icon.GetHandle<PhotoPackOfferIcon>();
    view.offer_ = offer.GetHandle<PhotoPackOffer>();
    view.art_ = library;
    auto& button = AddButton(view, library, "Purple", "", 0, "PhotoPackIcon");
    button.Place({1, 0}, {-30, 468}, {150, 172}, {1, 0});
    auto& picture = AddImage(button, library, art::kMissing, {1, 1, 1, 1}, "Picture");
    picture.Place({0.5f, 0}, {0, 10}, {104, 112}, {0.5f, 0});
    picture.SetPreserveAspect(true);
    // The picture, the bar and the time lie over the button, so they give up raycasts to let taps
    // reach it.
    picture.SetRaycastTarget(false);
    auto& back = AddImage(button, library, art::kBarBack, {1, 1, 1, 1}, "Bar");
    back.Place({0.5f, 1}, {0, -6}, {134, 42}, {0.5f, 1});
    back.SetRaycastTarget(false);
    auto& time = AddText(back, "", 30, kLight, ui::HorizontalAlignment::Center, "Time");
    time.Stretch(0, 0, 0, 0);
    time.SetBold(true);
    time.SetOutline({0.3f, 0.1f, 0.3f, 1}, 3);
    time.SetRaycastTarget(false);
    // Hidden until an Update finds the countdown running.
    button.SetActive(false);
    // Captured as a handle, so a tap after the model is gone does nothing.
    const engine::Handle<PhotoPackOfferIcon> model = view.icon_;
    view.OnClick(button, [model] {
        if (PhotoPackOfferIcon* i = model.Get()) i->OpenOfferIcon();
    });
    view.button_ = button.GetHandle<ui::Button>();
    view.picture_ = picture.GetHandle<ui::Image>();
    view.time_ = time.GetHandle<ui::Text>();
    return view;
}

void PhotoPackOfferIconView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PhotoPackOfferIconView::Update(const engine::FrameTime&) {
    const PhotoPackOfferIcon* icon = icon_.Get();
    const bool active = icon != nullptr && icon->IsOfferIconActive();
    // Runs before the early return, since this call is also what hides the button when the
    // countdown ends.
    window_view::SetShown(button_, active);
    if (!active) return;
    if (auto* time = time_.Get()) time->SetText(TimeUtils::SecondsToMS(icon->SecondsLeft()));
    const PhotoPackOffer* offer = offer_.Get();
    const std::string goddess = offer != nullptr ? offer->CurrentGoddessId() : std::string();
    // The time changes constantly but the picture only with the goddess, so the sprite lookup is
    // skipped while she stays the same.
    if (goddess == shownGoddess_ || art_ == nullptr) return;
    // Noted before the lookup, so a goddess without a sprite is not searched for on every frame;
    // the earlier picture then stays.
    shownGoddess_ = goddess;
    if (auto* picture = picture_.Get()) {
        if (engine::render::SpriteRef photo = art_->Find(god_art::PolaroidId(goddess, 0))) picture->SetSprite(photo);
    }
}

}  // namespace game
