/*
 * Builds the main screen in code: the counters along the top, the bottom bar with its five slots,
 * and a canvas above them for floating texts. BuildMainScreen calls the builders, which create the
 * pictures and the objects that drive them, and give those objects handles to the pictures.
 * Pointers to the driving objects gather in MainScreenObjects, and the last step binds four of
 * them in the container, so it must follow the builders that fill them. Place takes an anchor as a
 * share of the parent, an offset with y growing downwards, a size and a pivot.
 */
#include "field/hud/MainScreen.h"

#include <memory>

#include "economy/art/BoxArt.h"
#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/level/ILevelStatusView.h"
#include "engine/animator/Animator.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleBurst.h"
#include "field/floating/IncomeViewService.h"
#include "field/hud/BarButtonHighlight.h"
#include "field/hud/BottomBarController.h"
#include "field/hud/BottomBarLinks.h"
#include "field/hud/ButtonSoundPlayer.h"
#include "field/hud/EnergyStatusPanel.h"
#include "field/hud/GameUI.h"
#include "field/hud/LevelStatusPanel.h"
#include "field/hud/SpawnButtonView.h"
#include "field/hud/TopUIScreenFitter.h"
#include "field/spawning/SpawnButton.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"

namespace game {

namespace {

using engine::Vec2;
using engine::ui::HorizontalAlignment;
namespace art_ids = game::art;
using shell_ui::AddButton;
using shell_ui::AddImage;
using shell_ui::AddText;

constexpr engine::Color kGold{1.0f, 0.84f, 0.25f, 1};
constexpr engine::Color kDeepPurple{0.3f, 0.14f, 0.45f, 1};
constexpr engine::Color kPurple{0.55f, 0.3f, 0.85f, 1};
constexpr engine::Color kOutline{0.2f, 0.08f, 0.3f, 1};
// The part of the bar in view; the panel is made 24 units taller and AddSlot centres the slots by
// this height, so both follow a change here.
constexpr float kBarHeight = 250.0f;

// The slots of the bottom bar, left to right, as shares of the width.
constexpr float kSlotBook = 0.12f;
// Neighbouring slots are 0.19 apart and mirror each other around the spawn slot at 0.5: on the
// 1120-unit bar that is 212.8 units between centres.
constexpr float kSlotEnergy = 0.31f;
constexpr float kSlotSpawn = 0.5f;
constexpr float kSlotLevel = 0.69f;
constexpr float kSlotShop = 0.88f;

// The shared look of this screen's texts: light, bold, outlined and without word wrap, so a long
// amount does not break onto a second line.
engine::ui::Text& Label(engine::Object& parent, std::string text, float size, std::string name) {
    engine::ui::Text& label = AddText(parent, std::move(text), size, shell_ui::kLight, HorizontalAlignment::Center, name);
    label.SetBold(true);
    label.SetOutline(kOutline, 4.0f);
    label.SetWordWrap(false);
    return label;
}

// A counter of the top strip: a dark pill with an icon, a number and, when
// asked, a plus button.
struct Counter {
    engine::ui::Text* text = nullptr;
    engine::ui::Button* plus = nullptr;
};

Counter AddCounter(engine::Object& strip, const art_ids::SpriteLibrary* art, std::string_view icon, float x,
                   float width, bool withPlus, std::string name) {
    engine::ui::Image& pill = AddImage(strip, art, art_ids::kPanelDark, {1, 1, 1, 0.92f}, name);
    pill.Place({0.0f, 0.5f}, {x, 0.0f}, {width, 92.0f}, {0.0f, 0.5f});
    engine::ui::Image& picture = AddImage(pill, art, icon, {1, 1, 1, 1}, "Icon");
    // The icon hangs 14 units out on the left and, 104 wide, ends at 90, which the text's left
    // inset of 96 clears.
    picture.Place({0.0f, 0.5f}, {-14.0f, 0.0f}, {104.0f, 104.0f}, {0.0f, 0.5f});
    picture.SetPreserveAspect(true);
    Counter counter;
    // The plus button reaches 88 units in from the right (8 of margin and 80 of width), so 96
    // leaves 8 free; the gold text then gets 420 - 96 - 96 = 228 units.
    const float right = withPlus ? 96.0f : 20.0f;
    counter.text = &Label(pill, "0", 50.0f, "Value");
    counter.text->Stretch(96.0f, 4.0f, right, 4.0f);
    // Large amounts shrink to stay clear of the plus button.
    counter.text->SetAutoSize(30.0f);
    if (withPlus) {
        engine::ui::Button& plus = AddButton(pill, art, "Green", "", 0.0f, "Plus");
        plus.Place({1.0f, 0.5f}, {-8.0f, 0.0f}, {80.0f, 76.0f}, {1.0f, 0.5f});
        AddImage(plus, art, art_ids::kPlusIcon, {1, 1, 1, 1}, "Icon").Stretch(14, 12, 14, 14);
        counter.plus = &plus;
    }
    return counter;
}

// A slot of the bottom bar: a holder that the highlight grows, a glow
// behind, and the highlight animator.
struct Slot {
    engine::ui::RectTransform* holder = nullptr;
    std::shared_ptr<engine::Animator> animator;
};

// Makes the empty slot; the caller adds its button or badge to the holder afterwards, so the glow,
// made first, lies behind it. The one animator is shared between the highlight here and, for the
// slots the controller drives, its list of animators: the controller sets the flag and the
// highlight reads it.
Slot AddSlot(engine::Object& bar, const art_ids::SpriteLibrary* art, float share, Vec2 size, float lift,
             std::string name) {
    Slot slot;
    auto& holder = bar.AddChild<engine::ui::RectTransform>(std::move(name));
    // Measured up from the bar's bottom edge: half the bar height is 125 units, and the spawn
    // slot's lift of 52 makes 177.
    holder.Place({share, 1.0f}, {0.0f, -kBarHeight * 0.5f - lift}, size);
    slot.holder = &holder;
    engine::ui::Image& glow = AddImage(holder, art, art_ids::kGlow, {1.0f, 0.9f, 0.5f, 0.7f}, "Glow");
    // Negative insets spread the glow 40 units past each side, so a 170 by 150 slot gets a 250 by
    // 230 glow.
    glow.Stretch(-40.0f, -40.0f, -40.0f, -40.0f);
    glow.SetActive(false);
    slot.animator = std::make_shared<engine::Animator>();
    slot.animator->AddBool(BottomBarController::kShow);
    auto& highlight = holder.AddChild<BarButtonHighlight>();
    highlight.animator = slot.animator;
    // The holder is what grows, so the button and the glow scale together.
    highlight.target = holder.GetHandle<engine::ui::RectTransform>();
    highlight.glow = glow.GetHandle<engine::Object>();
    return slot;
}

engine::ui::Button& AddBarButton(Slot& slot, const art_ids::SpriteLibrary* art, std::string_view colour,
                                 std::string_view icon, std::string name) {
    engine::ui::Button& button = AddButton(*slot.holder, art, colour, "", 0.0f, std::move(name));
    button.Stretch();
    engine::ui::Image& picture = AddImage(button, art, icon, {1, 1, 1, 1}, "Icon");
    picture.Stretch(26.0f, 18.0f, 26.0f, 26.0f);
    picture.SetPreserveAspect(true);
    return button;
}

void BuildTopStrip(engine::Scene& scene, engine::ui::Canvas& canvas, const art_ids::SpriteLibrary* art,
                   MainScreenObjects& objects) {
    engine::ui::Image& plug = AddImage(canvas, art, art_ids::kPanelDark, {1, 1, 1, 1}, "TopPlug");
    plug.Place({0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 90.0f}, {0.5f, 0.0f});
    auto& fitter = scene.Create<TopUIScreenFitter>();
    fitter.topPlug = plug.GetHandle<engine::Object>();
    objects.topFitter = &fitter;

    auto& strip = canvas.AddChild<engine::ui::RectTransform>("TopStrip");
    strip.Place({0.0f, 0.0f}, {0.0f, 215.0f}, {1080.0f, 110.0f}, {0.0f, 0.5f});
    // Each pill starts 26 units after the last one ends: 36 + 420 = 456, then 482 + 290 = 772,
    // then 798 + 246 = 1044, which leaves the same 36 on the right of the 1080-unit strip as on
    // the left. Changing one width means moving those after it.
    const Counter gold = AddCounter(strip, art, art_ids::kGoldIcon, 36.0f, 420.0f, true, "Gold");
    const Counter crystal = AddCounter(strip, art, art_ids::kCrystalIcon, 482.0f, 290.0f, true, "Crystals");
    const Counter skulls = AddCounter(strip, art, art_ids::kSkullIcon, 798.0f, 246.0f, false, "Skulls");

    auto& gameUI = scene.Create<GameUI>();
    gameUI.money = gold.text->GetHandle<engine::ui::Text>();
    gameUI.crystal = crystal.text->GetHandle<engine::ui::Text>();
    gameUI.skulls = skulls.text->GetHandle<engine::ui::Text>();
    gameUI.BindPlusButtons(gold.plus, crystal.plus);
    objects.gameUI = &gameUI;
}

// The spawn button: one clickable element holding the dark base, the gold
// ring of the countdown, the purple face with a box and the taps still
// needed, the room-full lock, the energy badge and the evil spirit.
engine::ui::Button& BuildSpawnButton(engine::Scene& scene, Slot& slot, const art_ids::SpriteLibrary* art,
                                     SpawnButton& model, MainScreenObjects& objects) {
    auto& view = scene.Create<SpawnButtonView>();
    engine::ui::Button& button = slot.holder->AddChild<engine::ui::Button>("SpawnButton");
    button.Stretch();
    // The button itself is see-through and serves to catch taps and to shrink when pressed; what
    // shows are the pictures below it in the tree, which is why grey has to reach them separately.
    button.SetColor({1, 1, 1, 0});
    button.SetPressedScale(0.94f);
    engine::ui::RectTransform& holder = button;

    // The base, ring and face use one sprite at three insets. In the 290-unit slot they are 290,
    // 278 and 230 across, so 6 units of the dark base show around a gold band of 24.
    engine::ui::Image& base = AddImage(holder, art, art_ids::kSliderHandle, kDeepPurple, "Base");
    base.Stretch();
    engine::ui::Image& ring = AddImage(holder, art, art_ids::kSliderHandle, kGold, "Ring");
    ring.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    ring.SetType(engine::ui::ImageType::Filled);
    ring.SetFillMethod(engine::ui::FillMethod::Radial360);
    ring.SetFillAmount(0.0f);
    engine::ui::Image& face = AddImage(holder, art, art_ids::kSliderHandle, kPurple, "Face");
    face.Stretch(30.0f, 30.0f, 30.0f, 30.0f);
    engine::ui::Image& box = AddImage(face, art, art_ids::BoxSpriteId("Common"), {1, 1, 1, 1}, "Box");
    // Insets of 76 in both directions leave a 154-unit square of the 230-unit face, set higher to
    // leave room for the counter below.
    box.Stretch(38.0f, 26.0f, 38.0f, 50.0f);
    box.SetPreserveAspect(true);

    auto& counter = face.AddChild<engine::ui::RectTransform>("Counter");
    counter.Place({0.5f, 1.0f}, {0.0f, -34.0f}, {200.0f, 80.0f});
    engine::ui::Text& counterText = Label(counter, "", 66.0f, "Value");
    counterText.Stretch();

    engine::ui::Image& full = AddImage(face, art, art_ids::kLockIcon, {1, 1, 1, 1}, "RoomFull");
    full.Place({0.5f, 1.0f}, {0.0f, -40.0f}, {84.0f, 84.0f});
    full.SetPreserveAspect(true);
    full.SetActive(false);

    engine::ui::Image& energy = AddImage(holder, art, art_ids::kEnergyIcon, {1, 1, 1, 1}, "EnergyStatus");
    energy.Place({1.0f, 0.0f}, {-34.0f, 34.0f}, {64.0f, 64.0f});
    energy.SetPreserveAspect(true);

    auto& fx = face.AddChild<engine::ui::ParticleBurst>("TapEffect");
    fx.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f});
    fx.SetSprite(shell_ui::Sprite(art, art_ids::kSparkIcon));
    fx.Settings().count = 8;
    fx.Settings().startSize = 36.0f;
    fx.Settings().gravity = {0.0f, 600.0f};

    // All of the spirit except its dissolve picture hangs under this one element, so a single
    // switch shows or hides the button, fire, icon and health bar together. It is added after the
    // spawn button's own pictures and so covers them.
    auto& spirit = holder.AddChild<engine::ui::RectTransform>("EvilSpirit");
    spirit.Stretch();
    engine::ui::Button& spiritButton = spirit.AddChild<engine::ui::Button>("SpiritButton");
    spiritButton.SetSprite(shell_ui::Sprite(art, art_ids::kGlow));
    spiritButton.SetColor({0.5f, 0.1f, 0.3f, 0.9f});
    // Ten units past the spawn button on each side, 310 against 290, so the spirit's own button
    // covers it fully and takes the taps while it is shown.
    spiritButton.Stretch(-10.0f, -10.0f, -10.0f, -10.0f);
    // The fire burns under a boss, behind the spirit.
    engine::ui::Image& spiritFire = AddImage(spiritButton, art, art_ids::kGlow, {1, 0.55f, 0.15f, 1}, "Fire");
    spiritFire.Stretch(10.0f, 60.0f, 10.0f, -10.0f);
    spiritFire.SetPreserveAspect(true);
    spiritFire.SetActive(false);
    engine::ui::Image& spiritIcon = AddImage(spiritButton, art, art_ids::kSkullIcon, {0.85f, 0.7f, 1, 1}, "Spirit");
    spiritIcon.Stretch(50.0f, 30.0f, 50.0f, 70.0f);
    spiritIcon.SetPreserveAspect(true);
    engine::ui::Image& barBack = AddImage(spirit, art, art_ids::kBarBack, {1, 1, 1, 1}, "HealthBack");
    // The health bar sits just above the button.
    barBack.Place({0.5f, 0.0f}, {0.0f, -4.0f}, {240.0f, 44.0f}, {0.5f, 1.0f});
    engine::ui::Image& bar = AddImage(barBack, art, art_ids::kBarFill, {1.0f, 0.35f, 0.4f, 1}, "Health");
    bar.Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    bar.SetType(engine::ui::ImageType::Filled);
    engine::ui::Text& health = Label(barBack, "", 28.0f, "HealthText");
    health.Stretch();
    spirit.SetActive(false);
    // A spirit that goes dissolves here, over the button.
    engine::ui::Image& ghost = AddImage(holder, art, art_ids::kSkullIcon, {1, 1, 1, 1}, "SpiritDissolve");
    // Placed under the button and not under the spirit element, so it can still be seen once that
    // element is switched off.
    ghost.Stretch(40.0f, 20.0f, 40.0f, 60.0f);
    ghost.SetPreserveAspect(true);
    ghost.SetActive(false);

    view.ring = ring.GetHandle<engine::ui::Image>();
    view.counter = counter.GetHandle<engine::Object>();
    view.counterText = counterText.GetHandle<engine::ui::Text>();
    view.roomFullText = full.GetHandle<engine::Object>();
    view.energyStatus = energy.GetHandle<engine::Object>();
    // No energy left: a red lightning beats on the button's face.
    engine::ui::Image& empty = AddImage(face, art, art_ids::kEnergyIcon, {1.0f, 0.25f, 0.25f, 1.0f}, "EmptyEnergy");
    empty.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    empty.SetPreserveAspect(true);
    empty.SetActive(false);
    view.emptyEnergyMark = empty.GetHandle<engine::ui::Image>();
    view.spiritParent = spirit.GetHandle<engine::Object>();
    view.spiritIcon = spiritIcon.GetHandle<engine::ui::Image>();
    view.spiritFire = spiritFire.GetHandle<engine::ui::Image>();
    view.spiritDissolve = ghost.GetHandle<engine::ui::Image>();
    view.spiritBar = bar.GetHandle<engine::ui::Image>();
    view.spiritHealthInfo = health.GetHandle<engine::ui::Text>();
    view.clickFx = fx.GetHandle<engine::ui::ParticleBurst>();
    view.viewImages = {base.GetHandle<engine::ui::Image>(), ring.GetHandle<engine::ui::Image>(),
                       face.GetHandle<engine::ui::Image>(), box.GetHandle<engine::ui::Image>()};
    view.Bind(model, button, &spiritButton, scene.Container().TryResolve<engine::IRandom>());
    objects.spawnButtonView = &view;
    return button;
}

// Builds the star with the level and the bar under it. Nothing here knows the player's level: the
// 0 and 0/0 are starting values that LevelStatusPanel overwrites through the handles given to it
// at the end.
void BuildLevelBadge(engine::Scene& scene, Slot& slot, const art_ids::SpriteLibrary* art, MainScreenObjects& objects) {
    engine::ui::RectTransform& holder = *slot.holder;
    engine::ui::Image& star = AddImage(holder, art, art_ids::kStarIcon, {1, 1, 1, 1}, "Star");
    star.Place({0.5f, 0.0f}, {0.0f, -6.0f}, {130.0f, 130.0f}, {0.5f, 0.0f});
    star.SetPreserveAspect(true);
    engine::ui::Text& level = Label(star, "0", 50.0f, "Level");
    level.Stretch(0.0f, 14.0f, 0.0f, 0.0f);
    engine::ui::Image& back = AddImage(holder, art, art_ids::kBarBack, {1, 1, 1, 1}, "ProgressBack");
    back.Place({0.5f, 1.0f}, {0.0f, -30.0f}, {180.0f, 40.0f}, {0.5f, 1.0f});
    engine::ui::Image& fill = AddImage(back, art, art_ids::kBarFill, {0.45f, 0.85f, 1.0f, 1}, "Progress");
    fill.Stretch(4.0f, 4.0f, 4.0f, 4.0f);
    // With the filled type the panel only sets a share: a progression of 0.25 fills a quarter of
    // the bar.
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillAmount(0.0f);
    engine::ui::Text& experience = Label(back, "0/0", 26.0f, "Experience");
    experience.Stretch();

    auto& panel = scene.Create<LevelStatusPanel>();
    panel.levelText = level.GetHandle<engine::ui::Text>();
    panel.progressBar = fill.GetHandle<engine::ui::Image>();
    panel.experienceText = experience.GetHandle<engine::ui::Text>();
    objects.level = &panel;
}

// Returns the button so that the bar can bind its click and its sound, while the two texts go to
// EnergyStatusPanel. The panel remembers -1 at the start, so its first Refresh replaces the 0/0.
engine::ui::Button& BuildEnergyCounter(engine::Scene& scene, Slot& slot, const art_ids::SpriteLibrary* art,
                                       MainScreenObjects& objects) {
    engine::ui::Button& button = AddButton(*slot.holder, art, "Blue", "", 0.0f, "Energy");
    button.Stretch();
    engine::ui::Image& icon = AddImage(button, art, art_ids::kEnergyIcon, {1, 1, 1, 1}, "Icon");
    icon.Place({0.5f, 0.0f}, {0.0f, 8.0f}, {76.0f, 76.0f}, {0.5f, 0.0f});
    icon.SetPreserveAspect(true);
    engine::ui::Text& value = Label(button, "0/0", 38.0f, "Value");
    value.Place({0.5f, 1.0f}, {0.0f, -50.0f}, {190.0f, 50.0f});
    engine::ui::Text& timer = Label(button, "", 26.0f, "Timer");
    timer.Place({0.5f, 1.0f}, {0.0f, -16.0f}, {190.0f, 30.0f});

    auto& panel = scene.Create<EnergyStatusPanel>();
    panel.energyText = value.GetHandle<engine::ui::Text>();
    panel.timerText = timer.GetHandle<engine::ui::Text>();
    objects.energy = &panel;
    return button;
}

void BuildBottomBar(engine::Scene& scene, engine::ui::Canvas& canvas, const art_ids::SpriteLibrary* art,
                    SpawnButton& spawnButton, MainScreenObjects& objects) {
    engine::ui::Image& bar = AddImage(canvas, art, art_ids::kPanelDark, {1, 1, 1, 0.94f}, "BottomBar");
    // The panel overhangs the screen's bottom by 24 units, leaving 250 in view, and a 1080-unit
    // wide canvas by 20 on each side.
    bar.Place({0.5f, 1.0f}, {0.0f, 24.0f}, {1120.0f, kBarHeight + 24.0f}, {0.5f, 1.0f});

    Slot book = AddSlot(bar, art, kSlotBook, {170.0f, 150.0f}, 0.0f, "BookSlot");
    engine::ui::Button& bookButton = AddBarButton(book, art, "Purple", "Frame-Gold", "Book");
    engine::ui::Image& marker = AddImage(bookButton, art, art_ids::kWhite, {0.95f, 0.25f, 0.3f, 1}, "Marker");
    marker.Place({1.0f, 0.0f}, {-6.0f, 6.0f}, {34.0f, 34.0f});

    Slot energy = AddSlot(bar, art, kSlotEnergy, {190.0f, 150.0f}, 0.0f, "EnergySlot");
    engine::ui::Button& energyButton = BuildEnergyCounter(scene, energy, art, objects);

    // Centred 177 units above the bar's bottom edge and 290 high, the spawn button reaches 322,
    // which is 48 above the top of the 274-unit bar.
    Slot spawn = AddSlot(bar, art, kSlotSpawn, {290.0f, 290.0f}, 52.0f, "SpawnSlot");
    engine::ui::Button& spawnRing = BuildSpawnButton(scene, spawn, art, spawnButton, objects);

    // The badge isn't a button, so neither it nor its animator goes into the controller's lists
    // and no bar signal lights this slot.
    Slot level = AddSlot(bar, art, kSlotLevel, {190.0f, 170.0f}, 0.0f, "LevelSlot");
    BuildLevelBadge(scene, level, art, objects);

    Slot shop = AddSlot(bar, art, kSlotShop, {170.0f, 150.0f}, 0.0f, "ShopSlot");
    engine::ui::Button& shopButton = AddBarButton(shop, art, "Orange", art_ids::BoxSpriteId("Shop"), "Shop");

    auto& controller = scene.Create<BottomBarController>();
    // One record per type, so GetButton's first match is the only one. The types must pair with
    // those in buttonAnimators for a button and its highlight to answer to the same signal.
    controller.buttons = {{EDownBarButtonType::Book, bookButton.GetHandle<engine::ui::Button>()},
                          {EDownBarButtonType::Spawn, spawnRing.GetHandle<engine::ui::Button>()},
                          {EDownBarButtonType::Shop, shopButton.GetHandle<engine::ui::Button>()},
                          {EDownBarButtonType::EnergyStatusUI, energyButton.GetHandle<engine::ui::Button>()}};
    controller.buttonAnimators = {{EDownBarButtonType::Book, book.animator},
                                  {EDownBarButtonType::Spawn, spawn.animator},
                                  {EDownBarButtonType::Shop, shop.animator},
                                  {EDownBarButtonType::EnergyStatusUI, energy.animator}};
    controller.bookIndicator = marker.GetHandle<engine::Object>();
    controller.grayscale = std::make_shared<engine::render::Material>(std::string(engine::render::kGrayscaleShader));
    objects.bottomBar = &controller;

    auto& links = scene.Create<BottomBarLinks>();
    // The holder, not just the button, is given as the energy slot, so the glow goes with the
    // counter when the mechanic is off.
    links.Bind(&shopButton, &energyButton, energy.holder);
    // Each player follows one button, so the shop and energy buttons get child players of their
    // own; the spawn button gets none here.
    auto& sounds = scene.Create<ButtonSoundPlayer>("BarSounds");
    sounds.Bind(bookButton);
    sounds.AddChild<ButtonSoundPlayer>("ShopSound").Bind(shopButton);
    sounds.AddChild<ButtonSoundPlayer>("EnergySound").Bind(energyButton);
}

}  // namespace

// The builders fill the pointers in objects, and the binding at the end dereferences them
// unchecked, so each builder must set its own before returning. The floating canvas is made even
// without a text service; only its roots and sprites are skipped then.
MainScreenObjects BuildMainScreen(engine::Scene& scene, const engine::art::SpriteLibrary* art, SpawnButton& spawnButton,
                                  IncomeViewService* floatingTexts) {
    MainScreenObjects objects;
    auto& canvas = scene.Create<engine::ui::Canvas>("MainScreenCanvas");
    canvas.SetSortingOrder(1);
    objects.canvas = &canvas;
    BuildTopStrip(scene, canvas, art, objects);
    BuildBottomBar(scene, canvas, art, spawnButton, objects);

    auto& floating = scene.Create<engine::ui::Canvas>("FloatingTextCanvas");
    // Order 2 against the main canvas's 1 draws the texts on top, and with raycasts off taps pass
    // through them to the buttons underneath.
    floating.SetSortingOrder(2);
    floating.SetRaycastsEnabled(false);
    objects.floatingTextCanvas = &floating;
    if (floatingTexts != nullptr) {
        auto& root = floating.AddChild<engine::ui::RectTransform>("FloatingTexts");
        root.Stretch();
        floatingTexts->SetMainViewSpawnRoot(root);
        // Texts over the bottom bar (the evil spirit's damage) come at a
        // screen point: the spirit's place on the spawn button.
        auto& overBottom = floating.AddChild<engine::ui::RectTransform>("OverBottomTexts");
        overBottom.Stretch();
        floatingTexts->spawnMods.push_back(
            {EIncomeViewSpawnModeType::OverBottom, overBottom.GetHandle<engine::ui::RectTransform>(), true});
        floatingTexts->SetSprites({{EIncomeViewType::Gold, shell_ui::Sprite(art, art_ids::kGoldIcon)},
                                   {EIncomeViewType::Crystal, shell_ui::Sprite(art, art_ids::kCrystalIcon)},
                                   {EIncomeViewType::Pray, shell_ui::Sprite(art, art_ids::kSkullIcon)}});
    }

    engine::di::Container& container = scene.Container();
    container.BindInstance<BottomBarController>(*objects.bottomBar);
    container.BindInstance<GameUI>(*objects.gameUI);
    // The level and energy panels are bound by interface, so whoever asks for them needn't know
    // the HUD classes.
    container.BindInstance<ILevelStatusView>(*objects.level);
    container.BindInstance<IEnergyStatusUI>(*objects.energy);
    return objects;
}

}  // namespace game
