/*
 * Draws the reveal of the loot chest: a grid of closed tiles that open one by one, a counter, and
 * a next button that gives way to a collect button. Build creates the whole grid once, and Redraw
 * shows, hides and fills its tiles from the popup's current state, so the same widgets serve every
 * chest. Presses go to the popup, whose Changed event comes back with the index of the tile just
 * opened. That index serves only the sparks; everything else is read from the popup.
 */
#include "monetization/chests/LootChestRewardPopupView.h"

#include "economy/art/BoxArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "loot/LootList.h"
#include "monetization/chests/LootChestRewardPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 570;
constexpr engine::Color kGoldRays{1, 0.85f, 0.4f, 0.85f};
constexpr engine::Color kPanelDim{0.3f, 0.22f, 0.18f, 0.25f};
constexpr int kTilesInRow = 5;
constexpr float kTile = 150.0f;
constexpr float kTileGap = 16.0f;

}  // namespace

// The view becomes a child of the popup and keeps plain pointers to the popup, the loot list and
// the library, which must therefore outlive it.
LootChestRewardPopupView& LootChestRewardPopupView::Build(LootChestRewardPopup& popup, const LootList* lootList,
                                                          const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<LootChestRewardPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.loot_ = lootList;
    view.art_ = library;

    PopupLook look;
    look.size = {900, 1200};
    look.headerWidth = 640;
    look.titleKey = "LootChestRewardTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;

    AddRays(panel, library, kGoldRays, 420, 70);
    auto& chest = AddImage(panel, library, art::BoxSpriteId("LOOT_CHEST_OFFER"), {1, 1, 1, 1}, "Chest");
    chest.Place({0.5f, 0}, {0, 110}, {300, 300}, {0.5f, 0});
    chest.SetPreserveAspect(true);
    chest.SetRaycastTarget(false);
    auto& badge = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Counter");
    badge.Place({0.5f, 0}, {0, 420}, {240, 96}, {0.5f, 0});
    auto& counter = AddText(badge, "", 52, kInk, ui::HorizontalAlignment::Center, "Value");
    counter.Stretch();
    counter.SetBold(true);

    auto& tiles = AddImage(panel, library, art::kWhite, kPanelDim, "Tiles");
    // Room for five columns and two rows with a gap around each tile: 5 * 150 + 6 * 16 = 846 by 2
    // * 150 + 3 * 16 = 348. The 5 and the 2 are written out, so they have to follow any change to
    // kTilesInRow or kMaxTiles.
    tiles.Place({0.5f, 0}, {0, 540}, {5 * kTile + 6 * kTileGap, 2 * kTile + 3 * kTileGap}, {0.5f, 0});
    tiles.SetRaycastTarget(false);
    // The loot is not known yet, so the full number of tiles is made here and Redraw hides those
    // the draw does not need. Items beyond kMaxTiles would have no tile, though the counter would
    // still count them.
    for (int i = 0; i < kMaxTiles; ++i) {
        const int row = i / kTilesInRow;
        const int column = i % kTilesInRow;
        auto& tileFrame = AddImage(tiles, library, art::kSlotFrame, {1, 1, 1, 1}, "Tile" + std::to_string(i + 1));
        // Tile index 7 is in row 1, column 2, so it stands at x = 16 + 2 * 166 = 348 and y = 16 +
        // 166 = 182.
        tileFrame.Place({0, 0},
                        {kTileGap + static_cast<float>(column) * (kTile + kTileGap),
                         kTileGap + static_cast<float>(row) * (kTile + kTileGap)},
                        {kTile, kTile}, {0, 0});
        tileFrame.SetRaycastTarget(false);
        // The closed box and the loot icon share the tile's frame; Redraw shows one or the other.
        auto& closed = AddImage(tileFrame, library, art::BoxSpriteId("Common"), {1, 1, 1, 1}, "Closed");
        closed.Stretch(18, 18, 18, 18);
        closed.SetPreserveAspect(true);
        closed.SetRaycastTarget(false);
        auto& icon = AddImage(tileFrame, library, art::kLootIcon, {1, 1, 1, 1}, "Icon");
        icon.Stretch(14, 10, 14, 34);
        icon.SetPreserveAspect(true);
        icon.SetRaycastTarget(false);
        auto& count = AddText(tileFrame, "x1", 34, kInk, ui::HorizontalAlignment::Center, "Count");
        count.Place({0.5f, 1}, {0, -4}, {kTile, 40}, {0.5f, 1});
        count.SetBold(true);
        count.SetRaycastTarget(false);
        // The handles are given by position and must keep the order of Tile's fields.
        view.tiles_.push_back({tileFrame.GetHandle<ui::Image>(), closed.GetHandle<ui::Image>(),
                               icon.GetHandle<ui::Image>(), count.GetHandle<ui::Text>()});
    }
    // One burst serves all the tiles: Redraw moves it to the opened tile before playing it. It is
    // a child of the tile area, so its position is counted from the same corner as the tiles.
    auto& burst = tiles.AddChild<ui::ParticleBurst>("Burst");
    burst.Place({0, 0}, {0, 0}, {10, 10});
    burst.SetSprite(Sprite(library, art::kSparkIcon));
    burst.Settings().count = 12;
    burst.Settings().gravity = {0.0f, 500.0f};

    // The lower part holds the next button; it goes once every tile is open.
    auto& bottom = AddImage(panel, library, art::kWhite, {1, 1, 1, 0}, "Bottom");
    // Fully transparent, it serves only as a holder: hiding it hides the next button inside it.
    bottom.Place({0.5f, 1}, {0, -40}, {800, 190}, {0.5f, 1});
    auto& next = AddButton(bottom, library, "Blue", "", 0, "Next");
    next.Place({0.5f, 0.5f}, {0, 0}, {520, 150}, {0.5f, 0.5f});
    auto& nextCaption = AddFittedText(next, library, 54, kLight, ui::HorizontalAlignment::Center, "Caption", 30);
    nextCaption.Stretch(20, 0, 20, 0);
    nextCaption.SetBold(true);
    nextCaption.SetRaycastTarget(false);
    Localize(nextCaption, "LootChestRewardNext");
    auto& collect = AddButton(panel, library, "Green", "", 0, "Collect");
    // A child of the panel and not of the holder, so it can show while the holder is hidden. The
    // next button, 150 high and centred in 190, leaves 20 below it, and 40 + 20 = 60 puts both
    // buttons in the same place.
    collect.Place({0.5f, 1}, {0, -60}, {520, 150}, {0.5f, 1});
    auto& collectCaption =
        AddFittedText(collect, library, 54, kLight, ui::HorizontalAlignment::Center, "Caption", 30);
    collectCaption.Stretch(20, 0, 20, 0);
    collectCaption.SetBold(true);
    collectCaption.SetRaycastTarget(false);
    Localize(collectCaption, "LootChestRewardCollect");

    LootChestRewardPopup* model = &popup;
    // The callbacks hold the popup by plain pointer, which relies on the popup outliving its child
    // view.
    view.OnClick(next, [model] { model->ButtonNextReward(); });
    view.OnClick(collect, [model] { model->ButtonCollect(); });
    view.counter_ = counter.GetHandle<ui::Text>();
    view.bottom_ = bottom.GetHandle<ui::Image>();
    view.collect_ = collect.GetHandle<ui::Button>();
    view.burst_ = burst.GetHandle<ui::ParticleBurst>();
    LootChestRewardPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self](int opened) { self->Redraw(opened); }));
    // Puts the freshly built tiles and buttons into the popup's present state; -1 means that no
    // tile was opened, so no sparks play.
    view.Redraw(-1);
    return view;
}

void LootChestRewardPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void LootChestRewardPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// Can be called at any time, as it sets every tile anew from the popup and does not build on the
// previous drawing.
void LootChestRewardPopupView::Redraw(int opened) {
    const std::vector<std::string>& loot = popup_->Loot();
    const int count = static_cast<int>(loot.size());
    for (int i = 0; i < static_cast<int>(tiles_.size()); ++i) {
        const Tile& tile = tiles_[static_cast<std::size_t>(i)];
        const bool used = i < count;
        // With 10 items and 3 revealed, tiles 0 to 2 show their loot, 3 to 9 the closed box, and
        // any further ones are hidden.
        const bool shown = i < popup_->Revealed();
        SetShown(tile.frame, used);
        SetShown(tile.closed, used && !shown);
        SetShown(tile.icon, shown);
        SetShown(tile.count, shown);
        // Closed tiles need no picture. The check also keeps the index below in range, since the
        // popup never reveals more items than it holds.
        if (!shown || loot_ == nullptr) continue;
        const engine::render::SpriteRef sprite = loot_->GetLootIcon(loot[static_cast<std::size_t>(i)]);
        if (ui::Image* icon = tile.icon.Get(); icon != nullptr && sprite) ShowIcon(*icon, sprite, art_);
    }
    if (auto* counter = counter_.Get()) counter->SetText(popup_->CounterText());
    // Both calls read the same flag, so exactly one of the two buttons is offered after a redraw.
    SetShown(bottom_, !popup_->IsCollectShown());
    SetShown(collect_, popup_->IsCollectShown());
    // The sparks of the tile just opened.
    if (opened < 0 || opened >= static_cast<int>(tiles_.size())) return;
    ui::ParticleBurst* burst = burst_.Get();
    const ui::Image* frame = tiles_[static_cast<std::size_t>(opened)].frame.Get();
    if (burst == nullptr || frame == nullptr) return;
    const int row = opened / kTilesInRow;
    const int column = opened % kTilesInRow;
    burst->Place({0, 0},
                 {kTileGap + (static_cast<float>(column) + 0.5f) * (kTile + kTileGap),
                  kTileGap + (static_cast<float>(row) + 0.5f) * (kTile + kTileGap)},
                 {10, 10});
    // Played only after the move, so the sparks start from the new position.
    burst->Play();
}

}  // namespace game
