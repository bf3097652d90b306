/*
 * Builds the views of six god popups, one Build overload each, all as the same GodPopupView class.
 * An overload adds the view to its popup, lays out the widgets and links the buttons to the
 * popup's own handlers, so the decisions stay in the popup. Where the content can change, it also
 * stores a redraw_ function, which Update calls with the frame's time; the others are finished
 * once built. The redraw functions hold widget handles and plain pointers to the popup and the art
 * or resources, which must therefore outlive the view.
 */
#include "gods/ui/view/GodPopupViews.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/art/CellArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/time/FrameTime.h"
#include "gods/ui/BuyMetaSkillPopup.h"
#include "gods/ui/CharacterCardLockedPopup.h"
#include "gods/ui/InfluenceLostPopup.h"
#include "gods/ui/NewGodnessPopup.h"
#include "gods/ui/NoCellForBlessingPopup.h"
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"
#include "gods/ui/art/GodArt.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <cmath>

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Adds the view as a child of the popup and gives it the common sorting order. An overload that
// needs another order has to set it after this call.
GodPopupView& NewView(engine::Object& window) {
    auto& view = window.AddChild<GodPopupView>();
    view.SetSortingOrder(700);
    return view;
}

// The body text, centred and measured from the panel's top edge. It wraps and may shrink, so a
// longer translation still has to fit the given height; y and height must leave room for the
// picture above and the button below.
ui::Text& AddMessage(ui::Image& panel, const char* key, float y, float height) {
    auto& text = AddLocalizedText(panel, key, 44, kInk, ui::HorizontalAlignment::Center, "Message");
    text.Place({0.5f, 0}, {0, y}, {760, height}, {0.5f, 0});
    text.SetWordWrap(true);
    text.SetAutoSize(24);
    return text;
}

// A god popup's frame, with a title that keeps to one line inside the
// header's ends; an empty key leaves the title to the view.
ui::Image& AddGodPanel(GodPopupView& view, const art::SpriteLibrary* library, std::string titleKey, engine::Vec2 size,
                       ui::Text** titleOut = nullptr) {
    // The key is moved into the frame's description, so titleKey must not be read after this line.
    const PopupFrame frame = AddPopupFrame(view, library, {{0, 0}, size, 680, std::move(titleKey), 56});
    frame.title->Stretch(30, 10, 30, 10);
    frame.title->SetAutoSize(30);
    frame.title->SetWordWrap(false);
    // Only a popup that writes its own title asks for this pointer. It is meant for use during
    // Build; for later use the caller takes a handle from it.
    if (titleOut != nullptr) *titleOut = frame.title;
    return *frame.panel;
}

}  // namespace

// The texts, price and picture depend on the skill on offer, so the widgets start empty and the
// redraw function fills them. Resources may be null, in which case the placeholder icon stays.
GodPopupView& GodPopupView::Build(BuyMetaSkillPopup& popup, const art::SpriteLibrary* library,
                                  const ResourceDatabase* resources) {
    GodPopupView& view = NewView(popup);
    ui::Text* title = nullptr;
    // The empty key leaves the title blank, and the pointer is taken so that redraw_ can write the
    // popup's header text into it.
    auto& panel = AddGodPanel(view, library, "", {900, 1000}, &title);
    auto& close = AddCloseButton(panel, library);
    auto& icon = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Icon");
    icon.Place({0.5f, 0}, {0, 130}, {220, 220}, {0.5f, 0});
    icon.SetPreserveAspect(true);
    auto& name = AddFittedText(panel, library, 52, kInk, ui::HorizontalAlignment::Center, "Name", 28);
    name.Place({0.5f, 0}, {0, 370}, {780, 70}, {0.5f, 0});
    name.SetBold(true);
    name.SetWordWrap(false);
    auto& description = AddFittedText(panel, library, 36, kMuted, ui::HorizontalAlignment::Center, "Description", 22);
    description.Place({0.5f, 0}, {0, 450}, {780, 130}, {0.5f, 0});
    auto& values = AddFittedText(panel, library, 42, kGreen, ui::HorizontalAlignment::Center, "Values", 24);
    values.Place({0.5f, 0}, {0, 600}, {780, 80}, {0.5f, 0});
    values.SetBold(true);
    values.SetWordWrap(false);
    auto& buy = AddButton(panel, library, "Blue", "", 0, "Buy");
    buy.Place({0.5f, 1}, {0, -60}, {460, 140}, {0.5f, 1});
    auto& price = AddFittedText(buy, library, 56, kLight, ui::HorizontalAlignment::Center, "Price", 30);
    price.Stretch(20, 10, 20, 18);
    price.SetBold(true);
    price.SetWordWrap(false);
    price.SetOutline({0.1f, 0.2f, 0.4f, 1}, 4);
    // The handlers and redraw_ copy this pointer. Capturing the reference's address by value
    // avoids any tie to the locals of Build, which are gone when a button is tapped.
    BuyMetaSkillPopup* p = &popup;
    view.OnClick(buy, [p] { p->BuyButtonTapped(); });
    view.OnClick(close, [p] { p->CloseButtonTapped(); });
    // Handles and not references go into the function below, so each widget is looked up anew and
    // skipped if it no longer exists.
    auto titleHandle = title->GetHandle<ui::Text>();
    auto iconHandle = icon.GetHandle<ui::Image>();
    auto nameHandle = name.GetHandle<ui::Text>();
    auto descriptionHandle = description.GetHandle<ui::Text>();
    auto valuesHandle = values.GetHandle<ui::Text>();
    auto priceHandle = price.GetHandle<ui::Text>();
    // Captures everything by value, since it runs long after Build has returned. It reads the
    // popup afresh each time, so a change of skill or price shows without any signal.
    view.redraw_ = [=](float) {
        if (auto* t = titleHandle.Get()) t->SetText(p->HeaderText());
        if (auto* t = nameHandle.Get()) t->SetText(p->SkillNameText());
        if (auto* t = descriptionHandle.Get()) t->SetText(p->SkillDescriptionText());
        if (auto* t = valuesHandle.Get()) t->SetText(p->SkillValuesText());
        if (auto* t = priceHandle.Get()) t->SetText(p->PriceText());
        // The texts are asked for in any case, but the icon needs the popup's parameters, and
        // without them it keeps the picture it has.
        if (auto* i = iconHandle.Get(); i != nullptr && p->Params()) {
            // Each step down to the sprite may yield null: no resources, no textures for this
            // character, or no sprite for this skill type. All of them end at the check below,
            // which leaves the icon as it was.
            const CharacterTextures* textures =
                resources != nullptr ? resources->GetCharacterTexturesById(p->Params()->characterId) : nullptr;
            engine::render::SpriteRef sprite =
                textures != nullptr ? textures->GetSkillSprite(p->Params()->skillViewData.Type) : nullptr;
            if (sprite) i->SetSprite(sprite);
        }
    };
    return view;
}

// Nothing here changes after Build, so redraw_ stays empty. Continuing and closing go to separate
// handlers, as only the popup knows how the two differ.
GodPopupView& GodPopupView::Build(YouWillLoseSomeOfYourDollsMessagePopup& popup, const art::SpriteLibrary* library) {
    GodPopupView& view = NewView(popup);
    auto& panel = AddGodPanel(view, library, "LoseDollsTitle", {880, 760});
    auto& close = AddCloseButton(panel, library);
    AddImage(panel, library, art::kHeartIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 120}, {150, 150}, {0.5f, 0});
    AddMessage(panel, "LoseDollsMessage", 290, 220);
    auto& proceed = AddLocalizedButton(panel, library, "Orange", "LoseDollsContinue", 48, "Continue");
    proceed.Place({0.5f, 1}, {0, -50}, {440, 130}, {0.5f, 1});
    YouWillLoseSomeOfYourDollsMessagePopup* p = &popup;
    view.OnClick(proceed, [p] { p->OnContinueButton(); });
    view.OnClick(close, [p] { p->OnClose(); });
    return view;
}

// Fills the whole view instead of using the common panel: the backdrop lies at the bottom, then
// the rays, the header, the figure and the name. The button at the foot is its one way out, as
// there is no close button in a corner.
GodPopupView& GodPopupView::Build(NewGodnessPopup& popup, const art::SpriteLibrary* library) {
    GodPopupView& view = NewView(popup);
    auto& dim = AddImage(view, library, god_art::kAltarBackdrop, {1, 1, 1, 1}, "Backdrop");
    dim.Stretch();
    // Keeps taps beside the button from passing through to the window underneath.
    dim.SetRaycastTarget(true);
    auto& rays = AddImage(view, library, art::kRays, {1, 0.9f, 0.6f, 0.5f}, "Rays");
    rays.Place({0.5f, 0}, {0, 260}, {1100, 1100}, {0.5f, 0});
    auto& header = AddPanelHeader(view, library, 760, 120);
    auto& title = AddLocalizedText(header, "NewGodnessTitle", 54, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch(24, 8, 24, 8);
    title.SetBold(true);
    title.SetWordWrap(false);
    title.SetAutoSize(28);
    auto& figure = AddImage(view, library, art::kMissing, {1, 1, 1, 1}, "Figure");
    figure.Place({0.5f, 0}, {0, 330}, {620, 930}, {0.5f, 0});
    figure.SetPreserveAspect(true);
    auto& name = AddFittedText(view, library, 84, kLight, ui::HorizontalAlignment::Center, "Name", 40);
    name.Place({0.5f, 0}, {0, 1290}, {900, 130}, {0.5f, 0});
    name.SetBold(true);
    name.SetWordWrap(false);
    name.SetOutline({0.35f, 0.1f, 0.5f, 1}, 8);
    auto& ok = AddLocalizedButton(view, library, "Green", "NewGodnessClose", 52, "Close");
    ok.Place({0.5f, 1}, {0, -220}, {460, 140}, {0.5f, 1});
    NewGodnessPopup* p = &popup;
    view.OnClick(ok, [p] { p->OnCloseButton(); });
    auto figureHandle = figure.GetHandle<ui::Image>();
    auto nameHandle = name.GetHandle<ui::Text>();
    auto raysHandle = rays.GetHandle<ui::Image>();
    // The angle must last from one redraw to the next. A value captured by copy is constant inside
    // the function, so the angle lives behind a shared pointer, which also keeps it common to all
    // copies of the function.
    auto spin = std::make_shared<float>(0.0f);
    view.redraw_ = [=](float dt) {
        // Looked up at each redraw, so the figure follows the popup if its goddess is set after
        // Build. Without a library the placeholder stays.
        if (auto* f = figureHandle.Get(); f != nullptr && library != nullptr) f->SetSprite(library->Find(god_art::BodyId(p->SpawnedGodness())));
        if (auto* t = nameHandle.Get()) t->SetText(p->GodnessName());
        *spin += dt * 12.0f;
        // The angle grows by 12 for each second of dt, whatever the frame rate: a frame of 0.05
        // seconds adds 0.6.
        if (auto* r = raysHandle.Get()) r->SetLocalRotation(*spin);
    };
    return view;
}

// Shows the broken cell of the god whose influence was lost. The picture is chosen in redraw_,
// because the popup may not have its character id yet when the view is built.
GodPopupView& GodPopupView::Build(InfluenceLostPopup& popup, const art::SpriteLibrary* library,
                                  const ResourceDatabase* resources) {
    GodPopupView& view = NewView(popup);
    auto& panel = AddGodPanel(view, library, "InfluenceLostTitle", {880, 900});
    auto& close = AddCloseButton(panel, library);
    auto& icon = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Cell");
    icon.Place({0.5f, 0}, {0, 120}, {220, 220}, {0.5f, 0});
    AddMessage(panel, "InfluenceLostMessage", 370, 220);
    auto& restore = AddLocalizedButton(panel, library, "Green", "InfluenceLostRestore", 48, "Restore");
    restore.Place({0.5f, 1}, {0, -50}, {480, 130}, {0.5f, 1});
    InfluenceLostPopup* p = &popup;
    view.OnClick(restore, [p] { p->OnRestoreButton(); });
    view.OnClick(close, [p] { p->OnCloseButton(); });
    auto iconHandle = icon.GetHandle<ui::Image>();
    view.redraw_ = [=](float) {
        ui::Image* i = iconHandle.Get();
        // An empty id names no cell, so the placeholder stays until the popup has one.
        if (i == nullptr || p->IconCharacterId().empty()) return;
        const CellTextures* cells =
            resources != nullptr ? resources->GetCellTexturesById(std::string_view(p->IconCharacterId())) : nullptr;
        // First choice is the broken state from the resources; null resources or unknown textures
        // give no sprite and lead to the search below.
        engine::render::SpriteRef sprite = cells != nullptr ? cells->GetCellStateSprite(ECellState::Broken) : nullptr;
        // A god's cell picture the art does not paint shows as the field
        // shows it: the broken tile of the plain cells.
        if (library != nullptr && (!sprite || sprite->name == art::kMissing || !library->Has(sprite->name))) {
            // Reached when the resources gave no sprite, gave the placeholder, or named one the
            // library lacks. The god's own broken tile is tried first, and the \"Base\" tile only
            // if the library doesn't have that.
            std::string id = art::CellSpriteId(p->IconCharacterId(), "Broken");
            sprite = library->Get(library->Has(id) ? id : art::CellSpriteId("Base", "Broken"));
        }
        // Without a library the search is skipped, so the sprite from the resources is used as it
        // is, or the old picture stays if there was none.
        if (sprite) i->SetSprite(sprite);
    };
    return view;
}

// A fixed message with the close button as its only control, so no redraw function is set.
GodPopupView& GodPopupView::Build(CharacterCardLockedPopup& popup, const art::SpriteLibrary* library) {
    GodPopupView& view = NewView(popup);
    auto& panel = AddGodPanel(view, library, "CardLockedTitle", {860, 640});
    auto& close = AddCloseButton(panel, library);
    AddImage(panel, library, art::kLockIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 120}, {140, 140}, {0.5f, 0});
    AddMessage(panel, "CardLockedMessage", 290, 200);
    CharacterCardLockedPopup* p = &popup;
    view.OnClick(close, [p] { p->OnCloseClick(); });
    return view;
}

GodPopupView& GodPopupView::Build(NoCellForBlessingPopup& popup, const art::SpriteLibrary* library) {
    // NewView sets the common order of 700, so the higher value has to come after it or it would
    // be overwritten.
    GodPopupView& view = NewView(popup);
    // Over the god window and the buy-skill popup that asked for it.
    view.SetSortingOrder(720);
    auto& panel = AddGodPanel(view, library, "NoCellForBlessingTitle", {860, 600});
    auto& close = AddCloseButton(panel, library);
    AddImage(panel, library, art::kLockIcon, {1, 1, 1, 1}, "Icon").Place({0.5f, 0}, {0, 120}, {140, 140}, {0.5f, 0});
    AddMessage(panel, "NoCellForBlessingMessage", 290, 220);
    NoCellForBlessingPopup* p = &popup;
    view.OnClick(close, [p] { p->OnCloseClick(); });
    return view;
}

// Popups with fixed content leave redraw_ empty, and calling an empty std::function would throw,
// hence the check. The time step is passed on for animation; only the turning rays use it.
void GodPopupView::Update(const engine::FrameTime& time) {
    if (redraw_) redraw_(static_cast<float>(time.deltaTime));
}

}  // namespace game
