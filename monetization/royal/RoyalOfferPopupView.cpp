/*
 * Builds the royal offer's window under its popup and keeps it in step with it. Build creates the
 * widgets once, stores handles to those that change, and wires the buttons and the Changed event
 * to the popup. After that, texts and pictures take separate paths: Redraw sets the texts on every
 * Update, while RedrawPictures looks sprites up only in Build and when Changed fires. The view
 * keeps no copy of the bundle and reads it from the popup.
 */
#include "monetization/royal/RoyalOfferPopupView.h"

#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "gods/ui/art/GodArt.h"
#include "monetization/royal/RoyalOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kGoldRays{1, 0.82f, 0.35f, 0.9f};

}  // namespace

RoyalOfferPopupView& RoyalOfferPopupView::Build(RoyalOfferPopup& popup, const engine::art::SpriteLibrary* library,
                                                const ResourceDatabase* resources) {
    // The view is added as a child of the popup, and the raw popup pointers below rely on the
    // popup outliving it.
    auto& view = popup.AddChild<RoyalOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.art_ = library;
    view.resources_ = resources;

    PopupLook look;
    look.size = {940, 1380};
    look.headerWidth = 690;
    look.titleKey = "RoyalOfferTitle";
    look.titleSize = 50;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kGoldRays, 620, 80);
    // The goddess and doll images start on a placeholder, since the popup may hold no bundle yet;
    // RedrawPictures replaces it.
    auto& goddess = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Goddess");
    goddess.Place({0.5f, 0}, {0, 130}, {440, 500}, {0.5f, 0});
    goddess.SetPreserveAspect(true);
    // The pictures take no raycasts, so they cannot catch taps.
    goddess.SetRaycastTarget(false);

    auto& headline = AddFittedText(panel, library, 50, kInk, ui::HorizontalAlignment::Center, "Headline", 28);
    headline.Place({0.5f, 0}, {0, 650}, {840, 80}, {0.5f, 0});
    headline.SetBold(true);

    for (int i = 0; i < royal_bundle::kNumberOfUnits; ++i) {
        // Centres five slots on x = 0: i = 0 gives -332, i = 2 gives 0 and i = 4 gives 332. The 2
        // is half of kNumberOfUnits - 1, so another unit count needs another offset. A step of 166
        // leaves a gap of 16 between slots 150 wide.
        const float x = (static_cast<float>(i) - 2.0f) * 166.0f;
        auto& slot = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Doll" + std::to_string(i + 1));
        slot.Place({0.5f, 0}, {x, 750}, {150, 150}, {0.5f, 0});
        slot.SetRaycastTarget(false);
        auto& doll = AddImage(slot, library, art::kMissing, {1, 1, 1, 1}, "Picture");
        doll.Stretch(14, 14, 14, 14);
        doll.SetPreserveAspect(true);
        doll.SetRaycastTarget(false);
        auto& level = AddFittedText(panel, library, 34, kInk, ui::HorizontalAlignment::Center,
                                    "Level" + std::to_string(i + 1), 20);
        level.Place({0.5f, 0}, {x, 905}, {156, 50}, {0.5f, 0});
        // Handles are filed by slot number, which the redraws also use as the index into the
        // bundle's levels.
        view.dolls_[static_cast<std::size_t>(i)] = doll.GetHandle<ui::Image>();
        view.levels_[static_cast<std::size_t>(i)] = level.GetHandle<ui::Text>();
    }

    auto& extras = AddFittedText(panel, library, 40, kMuted, ui::HorizontalAlignment::Center, "Extras", 24);
    extras.Place({0.5f, 0}, {0, 965}, {820, 150}, {0.5f, 0});
    extras.SetWordWrap(true);
    Localize(extras, "RoyalOfferExtras");

    const PriceButton priceButton =
        AddPriceButton(panel, library,
                       {.look = "Blue", .size = {560, 160}, .fontSize = 58, .minSize = 32, .inset = 20});
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;

    RoyalOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->ButtonClose(); });
    view.OnClick(buy, [model] { model->ButtonBuy(); });
    view.goddess_ = goddess.GetHandle<ui::Image>();
    view.headline_ = headline.GetHandle<ui::Text>();
    view.price_ = price.GetHandle<ui::Text>();
    RoyalOfferPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->RedrawPictures(); }));
    // The popup may have been filled before the subscription above, so both redraws run once by
    // hand.
    view.Redraw();
    view.RedrawPictures();
    return view;
}

void RoyalOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void RoyalOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// Texts are asked for again each frame, so a changed locale or price shows without an event.
void RoyalOfferPopupView::Update(const engine::FrameTime&) { Redraw(); }

void RoyalOfferPopupView::Redraw() {
    if (auto* headline = headline_.Get()) headline->SetText(popup_->HeadlineText());
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        if (auto* level = levels_[i].Get()) level->SetText(popup_->UnitLevelText(i));
    }
}

void RoyalOfferPopupView::RedrawPictures() {
    if (auto* goddess = goddess_.Get(); goddess != nullptr && art_ != nullptr && !popup_->GoddessId().empty()) {
        // A failed lookup keeps the sprite already there.
        if (engine::render::SpriteRef body = art_->Find(god_art::BodyId(popup_->GoddessId()))) goddess->SetSprite(body);
    }
    const std::vector<int>& levels = popup_->UnitLevels();
    for (std::size_t i = 0; i < dolls_.size(); ++i) {
        auto* doll = dolls_[i].Get();
        // A slot beyond the bundle's levels keeps its last picture.
        if (doll == nullptr || i >= levels.size()) continue;
        const std::string id = ResourceDatabase::ConvertUnitLevelToId(levels[i]);
        ShowIcon(*doll, resources_ != nullptr ? resources_->GetUnitImageById(id) : nullptr, art_);
        // Art from the sprite library is set after the table's icon and so wins; when there is
        // none, the result of ShowIcon stays.
        if (engine::render::SpriteRef painted = art_ != nullptr ? art_->Find(id) : nullptr) doll->SetSprite(painted);
    }
}

}  // namespace game
