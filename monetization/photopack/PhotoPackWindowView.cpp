/*
 * Builds the window's widgets once, then keeps them in step with the window along two paths.
 * Pictures are redrawn when the window raises Changed, while both texts are set again on each
 * Update. Taps go the other way, from the buttons into the window's click handlers. The view is a
 * child of the window and reaches it through plain pointers, so it must not be used after the
 * window is gone.
 */
#include "monetization/photopack/PhotoPackWindowView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "gods/ui/art/GodArt.h"
#include "monetization/photopack/PhotoPackWindow.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kPinkRays{1, 0.55f, 0.85f, 0.85f};
constexpr engine::Color kBackdrop{0.16f, 0.05f, 0.24f, 0.96f};

}  // namespace

PhotoPackWindowView& PhotoPackWindowView::Build(PhotoPackWindow& window, const engine::art::SpriteLibrary* library) {
    auto& view = window.AddChild<PhotoPackWindowView>();
    view.SetSortingOrder(kSortingOrder);
    view.window_ = &window;
    view.art_ = library;

    AddDim(view, library, kBackdrop);
    PopupLook look;
    look.size = {960, 1560};
    look.headerWidth = 700;
    look.titleKey = "PhotoPackTitle";
    look.titleSize = 60;
    // AddDim has already drawn the backdrop, so the frame's own dim gets zero alpha; otherwise the
    // two would darken the screen together.
    look.dim = {0, 0, 0, 0};
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kPinkRays, 700, 90);
    auto& goddess = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Goddess");
    goddess.Place({0.5f, 0}, {0, 140}, {480, 560}, {0.5f, 0});
    goddess.SetPreserveAspect(true);
    goddess.SetRaycastTarget(false);

    for (int i = 0; i < 3; ++i) {
        // Centres the row on the panel: i = 0, 1, 2 gives x = -250, 0, 250. At a width of 230 that
        // leaves 20 units between neighbours.
        const float x = (static_cast<float>(i) - 1.0f) * 250.0f;
        auto& photo = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Photo" + std::to_string(i + 1));
        photo.Place({0.5f, 0}, {x, i == 1 ? 720.0f : 750.0f}, {230, 280}, {0.5f, 0});
        photo.SetPreserveAspect(true);
        photo.SetRaycastTarget(false);
        view.photos_[static_cast<std::size_t>(i)] = photo.GetHandle<ui::Image>();
    }

    auto& description = AddFittedText(panel, library, 46, kInk, ui::HorizontalAlignment::Center, "Description", 26);
    description.Place({0.5f, 0}, {0, 1060}, {840, 200}, {0.5f, 0});
    description.SetWordWrap(true);

    const PriceButton priceButton =
        AddPriceButton(panel, library,
                       {.look = "Blue", .size = {560, 160}, .bottom = 70, .fontSize = 58, .minSize = 32, .inset = 20});
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;

    PhotoPackWindow* model = &window;
    view.OnClick(close, [model] { model->ExitButtonClicked(); });
    view.OnClick(buy, [model] { model->BuyButtonClicked(); });
    view.goddess_ = goddess.GetHandle<ui::Image>();
    view.description_ = description.GetHandle<ui::Text>();
    view.price_ = price.GetHandle<ui::Text>();
    PhotoPackWindowView* self = &view;
    view.connections_.push_back(window.Changed.Subscribe([self] { self->RedrawPictures(); }));
    // Changed reports only what happens after the subscription, so this call draws the parameters
    // the window may already hold.
    view.RedrawPictures();
    return view;
}

void PhotoPackWindowView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PhotoPackWindowView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// Needs window_ set by Build. Reading both strings anew each time also lets a price that arrives
// late appear without a redraw of the pictures.
void PhotoPackWindowView::Update(const engine::FrameTime&) {
    // The texts follow the language.
    if (auto* description = description_.Get()) description->SetText(window_->DescriptionText());
    if (auto* price = price_.Get()) price->SetText(window_->PriceText());
}

void PhotoPackWindowView::RedrawPictures() {
    const auto& params = window_->Params();
    const std::string id = params ? params->characterId : std::string();
    // Without a library or a character id there is no lookup, and the null sprite hides the figure
    // below.
    const engine::render::SpriteRef body = art_ != nullptr && !id.empty() ? art_->Find(god_art::BodyId(id)) : nullptr;
    // A goddess without pictures still gets the window, without a figure.
    SetShown(goddess_, body != nullptr);
    if (auto* goddess = goddess_.Get(); goddess != nullptr && body) goddess->SetSprite(body);
    const int count = params ? params->polaroidsCount : 0;
    for (std::size_t i = 0; i < photos_.size(); ++i) {
        auto* photo = photos_[i].Get();
        if (photo == nullptr) continue;
        const engine::render::SpriteRef picture =
            art_ != nullptr && !id.empty() ? art_->Find(god_art::PolaroidId(id, static_cast<int>(i))) : nullptr;
        // A slot needs both a place within the count and a picture: with a count of 2, the third
        // photo stays hidden even if its picture exists. A count above 3 shows no more than the
        // three slots.
        SetShown(photo, static_cast<int>(i) < count && picture != nullptr);
        if (picture) photo->SetSprite(picture);
    }
}

}  // namespace game
