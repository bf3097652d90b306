/*
 * Shows the ad that the local mediation is playing, with its seconds counted down. Build lays out
 * the layer and fills the handles that Refresh writes through. The mediation's start and end
 * signals and the frame update lead to Refresh, which reads the current ad from the mediation, so
 * no separate shown flag can drift from it. The close button only asks the mediation to close the
 * ad; the layer goes when Refresh next finds none.
 */
#include "app/StandInAdOverlay.h"

#include "engine/core/Scene.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/sound/SoundSource.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

#include <cmath>
#include <string>

namespace app {

void StandInAdOverlay::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

namespace ui = engine::ui;
using namespace game::shell_ui;
using namespace game::window_view;

namespace {

// Above every window, the notices and the settings.
constexpr int kOverlaySortingOrder = 900;
constexpr engine::Color kAdDim{0.02f, 0.01f, 0.05f, 0.92f};

}  // namespace

StandInAdOverlay::StandInAdOverlay(engine::sdk::LocalAdMediation& mediation)
    : engine::Object("StandInAdOverlay"), mediation_(mediation) {
    started_ = mediation_.AdStarted.Subscribe([this](const engine::sdk::ShowingAd&) { Refresh(); });
    ended_ = mediation_.AdEnded.Subscribe([this] { Refresh(); });
}

StandInAdOverlay& StandInAdOverlay::Build(engine::Scene& scene, engine::sdk::LocalAdMediation& mediation,
                                          const engine::art::SpriteLibrary* art) {
    auto& canvas = scene.Create<ui::Canvas>("StandInAdCanvas");
    canvas.SetSortingOrder(kOverlaySortingOrder);
    auto& overlay = canvas.AddChild<StandInAdOverlay>(mediation);

    ui::Image& screen = AddDim(canvas, art, kAdDim);
    screen.SetName("StandInAd");
    ui::Image& panel = AddPanel(screen, art, {0, 0}, {860, 980});
    ui::Image& header = AddPanelHeader(panel, art, 640);
    AddTitle(header, "StandInAdTitle", 60);
    auto& icon = AddImage(panel, art, game::art::kAdIcon, {1, 1, 1, 1}, "Icon");
    icon.Place({0.5f, 0}, {0, 170}, {220, 220}, {0.5f, 0});
    auto& message = AddLocalizedText(panel, "StandInAdText", 46, kInk, ui::HorizontalAlignment::Center, "Message");
    message.Place({0.5f, 0}, {0, 420}, {720, 170}, {0.5f, 0});
    auto& countdown = AddText(panel, "", 96, kInk, ui::HorizontalAlignment::Center, "Countdown");
    countdown.Place({0.5f, 0}, {0, 600}, {300, 120}, {0.5f, 0});
    countdown.SetBold(true);
    StandInAdOverlay* self = &overlay;
    ui::Button& close = AddLocalizedButton(panel, art, "Red", "StandInAdClose", 48, "Close");
    close.Place({0.5f, 1}, {0, -60}, {460, 130}, {0.5f, 1});
    // The click handler keeps a plain pointer to the overlay, so its connection is stored for
    // OnDestroy to cut.
    overlay.closeClick_ = close.OnClick().Subscribe([self] { self->OnClose(); });

    overlay.screen_ = screen.GetHandle<engine::Object>();
    overlay.countdown_ = countdown.GetHandle<ui::Text>();
    // Runs after the handles are set, so the layer starts hidden, or visible if an ad is already
    // playing.
    overlay.Refresh();
    return overlay;
}

void StandInAdOverlay::OnDestroy() {
    started_.Disconnect();
    ended_.Disconnect();
    closeClick_.Disconnect();
}

bool StandInAdOverlay::IsShown() const { return mediation_.CurrentAd().has_value(); }

void StandInAdOverlay::OnClose() {
    // A click that comes after the ad has ended does nothing, not even a sound.
    if (!IsShown()) return;
    if (sounds_ != nullptr) {
        if (game::SoundSource* click = sounds_->Find(game::GameSounds::Click)) click->Play(this);
    }
    mediation_.CloseAd();
}

// The signals mark only the start and end, so the countdown between them is polled here.
void StandInAdOverlay::Update(const engine::FrameTime&) { Refresh(); }

void StandInAdOverlay::Refresh() {
    const bool shown = IsShown();
    SetShown(screen_, shown);
    if (!shown) {
        // No count of zero or more equals -1, so the next ad writes its first number even if the
        // last one stopped on the same.
        shownSeconds_ = -1;
        return;
    }
    // Rounded up: 4.2 seconds left reads 5, and 0.3 still reads 1.
    const int seconds = static_cast<int>(std::ceil(mediation_.CurrentAd()->remainingSeconds));
    // Frames within the same second leave the text alone.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (ui::Text* text = countdown_.Get()) text->SetText(std::to_string(seconds));
}

}  // namespace app
