/*
 * Builds one fixed screen in the given scene, from the full-size background up to a window on its
 * own nested canvas, and returns handles to the parts a test wants to find again. Sprites are
 * fetched from the library while the tree is built, so the library has to be filled beforehand. No
 * layout happens here: the caller refreshes the canvases or steps the engine before reading rects.
 * The sample is built both in a real window and offscreen, so its fixed numbers are what make the
 * two comparable.
 */
#include "SampleScreen.h"

#include "economy/art/CellArt.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "field/art/DollArt.h"
#include "shell/art/ArtIds.h"

namespace engine::ui::testing {

// The elements stay in the scene; the result carries handles, not the objects themselves. A second
// call on the same scene would add a second "Main" canvas rather than replace the first.
SampleScreen BuildSampleScreen(Scene& scene, const art::SpriteLibrary& art) {
    SampleScreen out;
    Canvas& main = scene.Create<Canvas>("Main");
    Image& background = main.AddChild<Image>("Background");
    // Covers the whole canvas, so it has to be the first child: later siblings are drawn over it.
    background.Stretch();
    background.SetSprite(art.Get(game::art::kBackground));

    Image& hud = main.AddChild<Image>("Hud");
    hud.Place({0.5f, 0}, {0, 40}, {1000, 120}, {0.5f, 0});
    hud.SetSprite(art.Get(game::art::kPanelDark));
    hud.SetType(ImageType::Sliced);
    Text& gold = hud.AddChild<Text>("Gold");
    // The strip is 1000 wide. This text keeps x from 40 to 500 and the crystals keep 520 to 960,
    // so the two amounts have separate areas with 20 px between them.
    gold.Stretch(40, 0, 500, 0);
    gold.SetFontSize(56);
    gold.SetBold(true);
    gold.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    gold.SetText("<sprite name=status_icon_gold> 12.5K");
    gold.SetOutline({0.15f, 0.05f, 0.2f, 1}, 3);
    Text& crystals = hud.AddChild<Text>("Crystals");
    crystals.Stretch(520, 0, 40, 0);
    crystals.SetFontSize(56);
    crystals.SetBold(true);
    crystals.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    crystals.SetText("<sprite index=0> 250");
    crystals.SetOutline({0.15f, 0.05f, 0.2f, 1}, 3);

    GridLayoutGroup& grid = main.AddChild<GridLayoutGroup>("Grid");
    // The size fits the cells exactly: 5 * 192 + 4 * 12 = 1008 across and 3 * 192 + 2 * 12 = 600
    // down for the 15 cells. Changing the cell size, spacing or count means changing this too.
    grid.Place({0, 0}, {36, 220}, {1008, 600}, {0, 0});
    grid.SetCellSize({192, 192});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
    for (int level = 1; level <= 15; ++level) {
        Image& cell = grid.AddChild<Image>("Cell " + std::to_string(level));
        // Level 7 gets the selected look, so both cell sprites appear on the screen.
        cell.SetSprite(art.Get(game::art::CellSpriteId("Base", level == 7 ? "MainSelect" : "Main")));
        Image& doll = cell.AddChild<Image>("Doll");
        // Filling the 192 px cell shows the doll unscaled, which the pixel comparison in the test
        // depends on.
        doll.Stretch();
        doll.SetSprite(art.Get(game::art::DollSpriteId(level)));
        out.dolls.push_back(doll.GetHandle<Image>());
    }

    Canvas& popup = main.AddChild<Canvas>("Window");
    // Gives the window a sorting order of its own, 10, instead of its place within the main
    // canvas.
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(10);
    Image& panel = popup.AddChild<Image>("Panel");
    panel.Place({0.5f, 0}, {0, 900}, {840, 900}, {0.5f, 0});
    panel.SetSprite(art.Get(game::art::kPanel));
    panel.SetType(ImageType::Sliced);
    out.windowPanel = panel.GetHandle<Image>();
    Image& header = panel.AddChild<Image>("Header");
    // The negative offset lifts the header 40 px above the panel's top edge. That puts it at y =
    // 860, still below the grid, which ends at 220 + 600 = 820.
    header.Place({0.5f, 0}, {0, -40}, {640, 130}, {0.5f, 0});
    header.SetSprite(art.Get(game::art::kPanelHeader));
    header.SetType(ImageType::Sliced);
    Text& title = header.AddChild<Text>("Title");
    title.Stretch(20, 10, 20, 20);
    title.SetFontSize(64);
    title.SetBold(true);
    title.SetColor({1, 1, 1, 1});
    title.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    title.SetText("New doll!");
    title.SetOutline({0.25f, 0.08f, 0.3f, 1}, 3);
    out.title = title.GetHandle<Text>();

    Image& rays = panel.AddChild<Image>("Rays");
    // Added before the doll so that the rays lie behind it; both are centred on y = 340 within the
    // panel.
    rays.Place({0.5f, 0}, {0, 130}, {420, 420}, {0.5f, 0});
    rays.SetSprite(art.Get(game::art::kRays));
    Image& star = panel.AddChild<Image>("Doll");
    star.Place({0.5f, 0}, {0, 180}, {320, 320}, {0.5f, 0});
    star.SetSprite(art.Get(game::art::DollSpriteId(12)));

    Text& price = panel.AddChild<Text>("Price");
    price.Place({0.5f, 0}, {0, 520}, {700, 140}, {0.5f, 0});
    price.SetFontSize(52);
    price.SetColor({0.3f, 0.18f, 0.42f, 1});
    price.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    price.SetText("Unlock now for <sprite name=status_icon_gem> <b>250</b> or watch a short video");
    out.price = price.GetHandle<Text>();

    Button& button = panel.AddChild<Button>("Collect");
    // Anchor and pivot are both at the bottom centre, so the button ends 50 px above the panel's
    // lower edge and spans 700 to 850 of its 900 px.
    button.Place({0.5f, 1}, {0, -50}, {480, 150}, {0.5f, 1});
    button.SetSprite(art.Get(game::art::ButtonSpriteId("Green")));
    button.SetType(ImageType::Sliced);
    Text& label = button.AddChild<Text>("Label");
    label.Stretch(20, 10, 20, 24);
    label.SetFontSize(64);
    label.SetBold(true);
    label.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    label.SetText("Collect");
    label.SetOutline({0.1f, 0.35f, 0.1f, 1}, 3);
    out.button = button.GetHandle<Button>();
    return out;
}

}  // namespace engine::ui::testing
