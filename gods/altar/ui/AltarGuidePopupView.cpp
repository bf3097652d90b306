/*
 * Lays out the guide window once and redraws it on demand. Build keeps handles to the parts that
 * change and subscribes to the popup's Changed event; Redraw then reads the page number, page
 * count and text key from the popup. The view has no per-frame update of its own, so a page change
 * must raise Changed to be seen.
 */
#include "gods/altar/ui/AltarGuidePopupView.h"

#include "data/localization/LocalizeUi.h"
#include "engine/art/SpriteLibrary.h"
#include "gods/altar/ui/AltarGuidePopup.h"
#include "gods/ui/art/GodArt.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <array>
#include <string_view>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// The picture of each page: the offerings, the running ritual, the gifts.
constexpr std::array<std::string_view, 3> kPagePictures = {art::kSkullIcon, art::kTimerIcon, art::kStarIcon};

}  // namespace

// The popup is the parent of the view, while the library is held by plain pointer and must outlive
// it, because Redraw fetches sprites from it later.
AltarGuidePopupView& AltarGuidePopupView::Build(AltarGuidePopup& popup, const art::SpriteLibrary& library) {
    auto& view = popup.AddChild<AltarGuidePopupView>();
    view.SetSortingOrder(540);
    view.popup_ = &popup;
    view.art_ = &library;
    const art::SpriteLibrary* lib = &library;

    AddDim(view, lib, {0.08f, 0.02f, 0.12f, 0.7f});
    auto& panel = AddPanel(view, lib, {0, 0}, {900, 1100});
    auto& header = AddPanelHeader(panel, lib, 560, -40, 120);
    AddTitle(header, "RitualAltarGuideTitle", 56).Stretch(20, 0, 20, 0);
    auto& close = AddCloseButton(panel, lib, 100, 16);

    auto& frame = AddImage(panel, lib, god_art::kAltarBackdrop, {1, 1, 1, 1}, "PictureFrame");
    frame.Place({0.5f, 0}, {0, 130}, {760, 380}, {0.5f, 0});
    auto& picture = AddImage(frame, lib, kPagePictures[0], {1, 1, 1, 1}, "Picture");
    picture.Place({0.5f, 0.5f}, {0, 0}, {240, 240});
    picture.SetPreserveAspect(true);
    view.picture_ = picture.GetHandle<ui::Image>();

    auto& text = AddText(panel, "", 46, kInk, ui::HorizontalAlignment::Center, "Text");
    text.Place({0.5f, 0}, {0, 540}, {780, 330}, {0.5f, 0});
    text.SetWordWrap(true);
    text.SetAutoSize(30);
    // This key and the first picture only fill the layout; ShowGuide raises Changed after opening
    // the window, and Redraw puts in the real page.
    view.text_ = Localize(text, "Altar0Guide").GetHandle<LocalizeUi>();

    for (int i = 0; i < kDots; ++i) {
        auto& dot = AddImage(panel, lib, art::kWhite, {1, 1, 1, 1}, "Dot" + std::to_string(i));
        // Spreads the dots evenly about the panel's centre: with three, x is -56, 0 and 56.
        // Dividing by 2.0f rather than 2 keeps the half step that an even number of dots would
        // need.
        dot.Place({0.5f, 1}, {(i - (kDots - 1) / 2.0f) * 56.0f, -200}, {32, 32}, {0.5f, 0.5f});
        view.dots_.push_back(dot.GetHandle<ui::Image>());
    }
    auto& next = AddLocalizedButton(panel, lib, "Green", "RitualAltarGuideNext", 48, "Next");
    next.Place({0.5f, 1}, {0, -40}, {420, 130}, {0.5f, 1});

    AltarGuidePopup* window = &popup;
    AltarGuidePopupView* self = &view;
    // The handlers capture plain pointers to the popup and the view, so none of them may run once
    // either is gone.
    view.connections_.push_back(close.OnClick().Subscribe([window] { window->CloseClick(); }));
    view.connections_.push_back(next.OnClick().Subscribe([window] { window->NextClick(); }));
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    return view;
}

void AltarGuidePopupView::Redraw() {
    const int page = popup_->Page();
    const int pages = static_cast<int>(popup_->Pages().size());
    if (auto* picture = picture_.Get()) {
        // The picture follows the page's position, not its group name. The modulo keeps the index
        // inside the array, so a fourth page would show the first picture again.
        picture->SetSprite(Sprite(art_, kPagePictures[static_cast<std::size_t>(page) % kPagePictures.size()]));
    }
    if (auto* text = text_.Get()) {
        // The key must be set before UpdateTranslate, which refreshes the label from it.
        text->fieldName = popup_->PageTextKey();
        text->UpdateTranslate();
    }
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        if (auto* dot = dots_[i].Get()) {
            // Dots past the page count are hidden: with two pages the third goes off, and the
            // others keep their places.
            dot->SetActive(static_cast<int>(i) < pages);
            dot->SetColor(static_cast<int>(i) == page ? engine::Color{1, 0.75f, 0.3f, 1}
                                                      : engine::Color{0.45f, 0.36f, 0.55f, 0.6f});
        }
    }
}

}  // namespace game
