/*
 * Builds the shared look of both max gods windows and fills its three changing texts from the
 * presenter. Build fixes the mode for the view's whole life: it decides the buy button's colour,
 * the method a tap calls and which pair of price texts Redraw reads. After that the view is driven
 * by the presenter's Changed event alone, with no polling per frame. The presenter is held by bare
 * pointer and must outlive the view.
 */
#include "monetization/offers/maxgods/MaxGodsOfferView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/offers/maxgods/MaxGodsOfferPresenter.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kGoldRays{1, 0.85f, 0.4f, 0.85f};
constexpr engine::Color kStrike{0.85f, 0.15f, 0.2f, 1};

}  // namespace

// The mode comes from the caller and is not compared with the presenter's IsCrystalMode, so it has
// to match the services the presenter was constructed with. In the wrong mode the buy tap would
// reach a method that returns at once for lack of its service.
MaxGodsOfferView& MaxGodsOfferView::Build(engine::Object& window, MaxGodsOfferPresenter& presenter, bool crystalMode,
                                          const engine::art::SpriteLibrary* library) {
    auto& view = window.AddChild<MaxGodsOfferView>();
    view.SetSortingOrder(kSortingOrder);
    view.presenter_ = &presenter;
    view.crystalMode_ = crystalMode;

    PopupLook look;
    look.size = {900, 1240};
    look.headerWidth = 680;
    look.titleKey = "MaxGodsOfferTitle";
    look.titleSize = 58;
    look.closeButton = true;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    ui::Button& close = *frame.close;

    AddRays(panel, library, kGoldRays, 600);
    for (int i = 0; i < 3; ++i) {
        // Three stars in a row around the middle: i = 0, 1, 2 gives x = -210, 0, 210. The middle
        // one is larger, 260 against 200, and sits at 180 where the outer two sit at 240.
        const float x = (static_cast<float>(i) - 1.0f) * 210.0f;
        const float size = i == 1 ? 260.0f : 200.0f;
        auto& star = AddImage(panel, library, art::kStarIcon, {1, 1, 1, 1}, "Star" + std::to_string(i + 1));
        star.Place({0.5f, 0}, {x, i == 1 ? 180.0f : 240.0f}, {size, size}, {0.5f, 0});
        star.SetPreserveAspect(true);
        star.SetRaycastTarget(false);
    }
    auto& discountBadge = AddImage(panel, library, art::ButtonSpriteId("Red"), {1, 1, 1, 1}, "Discount");
    discountBadge.Place({1, 0}, {-40, 130}, {220, 90}, {1, 0});
    auto& discount = AddFittedText(discountBadge, library, 44, kLight, ui::HorizontalAlignment::Center, "Value", 26);
    discount.Stretch(10, 0, 10, 0);
    discount.SetBold(true);

    auto& text = AddFittedText(panel, library, 46, kInk, ui::HorizontalAlignment::Center, "Text", 28);
    text.Place({0.5f, 0}, {0, 520}, {780, 170}, {0.5f, 0});
    text.SetWordWrap(true);
    // The text is tied to its key once here; Redraw leaves it alone.
    Localize(text, "MaxGodsOfferText");

    auto& bigPrice = AddFittedText(panel, library, 52, kMuted, ui::HorizontalAlignment::Center, "OldPrice", 30);
    bigPrice.Place({0.5f, 0}, {0, 720}, {420, 90}, {0.5f, 0});
    // Added to the old price itself, so the bar goes where that text goes. Its width is fixed at
    // 320 of the text's 420 and does not follow the length of the price.
    auto& strike = AddImage(bigPrice, library, art::kWhite, kStrike, "Strike");
    strike.Place({0.5f, 0.5f}, {0, 0}, {320, 8}, {0.5f, 0.5f});
    strike.SetRaycastTarget(false);

    auto& buy = AddButton(panel, library, crystalMode ? "Green" : "Blue", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -70}, {560, 160}, {0.5f, 1});
    auto& price = AddFittedText(buy, library, 58, kLight, ui::HorizontalAlignment::Center, "Price", 32);
    price.Stretch(20, 0, 20, 0);
    price.SetBold(true);
    // The price lies over the button, so it must not take the taps meant for it.
    price.SetRaycastTarget(false);

    MaxGodsOfferPresenter* model = &presenter;
    view.OnClick(close, [model] { model->ExitButtonClick(); });
    // crystalMode is captured by value because it is a parameter of Build and is gone when the tap
    // comes.
    view.OnClick(buy, [model, crystalMode] {
        if (crystalMode) {
            model->BuyingForCrystalsClick();
        } else {
            model->PurchaseProduct();
        }
    });
    view.price_ = price.GetHandle<ui::Text>();
    view.bigPrice_ = bigPrice.GetHandle<ui::Text>();
    view.discount_ = discount.GetHandle<ui::Text>();
    MaxGodsOfferView* self = &view;
    view.connections_.push_back(presenter.Changed.Subscribe([self] { self->Redraw(); }));
    // Changed may have been raised before this view subscribed, so the first fill is done by hand;
    // it needs the presenter and the three handles set above.
    view.Redraw();
    return view;
}

void MaxGodsOfferView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void MaxGodsOfferView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// Only a raised Changed brings new values here. A discount set through SetDiscountSize raises
// none, so the badge shows it at the next Changed from another call.
void MaxGodsOfferView::Redraw() {
    if (auto* discount = discount_.Get()) {
        // A discount of 80 reads "-80%"; the minus is put in front of a number kept within 0..99.
        std::string text(1, '-');
        text += std::to_string(presenter_->DiscountSize());
        text += '%';
        discount->SetText(text);
    }
    if (auto* price = price_.Get()) {
        // The store texts are empty until the store has given a price, so the money variant shows
        // no numbers until then.
        price->SetText(crystalMode_ ? presenter_->CrystalPriceText() : presenter_->IapPriceText());
    }
    if (auto* bigPrice = bigPrice_.Get()) {
        bigPrice->SetText(crystalMode_ ? presenter_->BigCrystalPriceText() : presenter_->IapBigPriceText());
    }
}

}  // namespace game
