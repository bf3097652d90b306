/*
 * Creates the loading screen's object tree from code and then connects it. Pieces are added from
 * back to front: backgrounds, vignette, title group, bar and hint. The handles stored along the
 * way are what BackgroundController, RotateBar and LoadingScreenBarSystem later work through, so a
 * piece without its handle is built but not driven.
 */
#include "shell/startup/LoadingScreenView.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/BackgroundController.h"
#include "shell/startup/LoadingScreenBarSystem.h"
#include "shell/startup/RotateBar.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;

void BuildLoadingScreen(engine::Scene& scene, const art::SpriteLibrary* library, LoadingScreenBarSystem& screen) {
    auto& canvas = scene.Create<engine::ui::Canvas>("LoadingCanvas");
    canvas.SetSortingOrder(1000);

    auto& background = canvas.AddChild<BackgroundController>();
    background.Stretch();
    const engine::Color tints[] = {{0.78f, 0.62f, 0.95f, 1}, {0.98f, 0.70f, 0.80f, 1}, {0.62f, 0.78f, 0.98f, 1}};
    // The bound must match the number of tints; a fourth tint needs both changed.
    for (int i = 0; i < 3; ++i) {
        auto& picture = AddImage(background, library, art::kBackground, tints[i], "Background" + std::to_string(i));
        picture.Stretch();
        // The rays are a child of the picture, so they show and hide with it.
        auto& rays = AddImage(picture, library, art::kRays, {1, 1, 1, 0.35f}, "Rays");
        rays.Place({0.5f, 0.38f}, {0, 0}, {1500, 1500});
        // Launch switches the chosen picture on but switches no other off, so each one has to
        // start hidden.
        picture.SetActive(false);
        background.backgrounds.push_back(picture.GetHandle());
    }
    // The alpha of 0 is a placeholder: Launch replaces it with vignetteEffectVolume, 0.5 by
    // default, and keeps this colour.
    auto& vignette = AddImage(background, library, art::kGlow, {0.16f, 0.05f, 0.24f, 0.0f}, "Vignette");
    vignette.Stretch(-500, -500, -500, -500);
    background.vignetteEffect = vignette.GetHandle<engine::ui::Graphic>();

    auto& glow = AddImage(canvas, library, art::kGlow, {1, 0.95f, 0.8f, 0.55f}, "TitleGlow");
    glow.Place({0.5f, 0.33f}, {0, 0}, {900, 700});
    auto& doll = AddImage(canvas, library, art::kLoadingMascot, {1, 1, 1, 1}, "Mascot");
    doll.Place({0.5f, 0.33f}, {0, 40}, {420, 420});
    auto& title = AddLocalizedText(canvas, "LoadingScreenTitle", 150, kLight, engine::ui::HorizontalAlignment::Center,
                                   "Title");
    title.Place({0.5f, 0.55f}, {0, 0}, {1000, 200});
    title.SetBold(true);
    title.SetOutline({0.35f, 0.12f, 0.45f, 1}, 8);
    title.SetShadow({0.2f, 0.05f, 0.3f, 0.5f}, {0, 10});

    auto& bar = canvas.AddChild<RotateBar>();
    bar.Place({0.5f, 0.8f}, {0, 0}, {820, 72});
    auto& back = AddImage(bar, library, art::kBarBack, {1, 1, 1, 1}, "Back");
    back.Stretch();
    auto& fill = AddImage(bar, library, art::kBarFill, {1, 1, 1, 1}, "Fill");
    fill.Stretch(8, 8, 8, 8);
    // Must follow AddImage, which sets the type itself. The fill amount that RotateBar writes
    // needs the Filled type to show as a growing bar.
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    // A lone percent sign is also what RotateBar writes for a progress of 0, so the first update
    // does not change the look.
    auto& label = AddText(bar, "%", 46, kLight, engine::ui::HorizontalAlignment::Center, "Percent");
    label.Stretch();
    label.SetBold(true);
    label.SetOutline({0.3f, 0.1f, 0.4f, 1}, 4);
    auto& spinner = AddImage(bar, library, art::kSparkIcon, {1, 1, 1, 1}, "Spinner");
    spinner.Place({1, 0.5f}, {70, 0}, {90, 90});
    auto& hint =
        AddLocalizedText(canvas, "LoadingScreenHint", 44, kLight, engine::ui::HorizontalAlignment::Center, "Hint");
    hint.Place({0.5f, 0.8f}, {0, 90}, {900, 60});

    bar.slider = fill.GetHandle<engine::ui::Image>();
    bar.progressText = label.GetHandle<engine::ui::Text>();
    bar.spinner = spinner.GetHandle();
    // These two handles must be set before the screen's Start runs: it launches the background
    // once and shows the first progress, and skips either one whose handle is empty.
    screen.rotateBar = bar.GetHandle<RotateBar>();
    screen.backgroundController = background.GetHandle<BackgroundController>();
}

}  // namespace game
