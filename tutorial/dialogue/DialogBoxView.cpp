/*
 * Builds the dialogue panel once and then redraws it by polling. Build creates the canvas, panel,
 * portrait and texts, keeps handles to them in the view, and sends taps on the panel to
 * DialogManager::ClickWindow. LateUpdate then copies visibility, position, line, name and portrait
 * from the dialog manager and the message service. Both are held as plain pointers and must
 * outlive the view.
 */
#include "tutorial/dialogue/DialogBoxView.h"

#include "data/localization/LocalizationDatabase.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "tutorial/art/TutorialArt.h"
#include "shell/windows/view/WindowViewKit.h"
#include "tutorial/dialogue/DialogManager.h"
#include "tutorial/dialogue/MessageService.h"

namespace game {

namespace ui = engine::ui;
using namespace shell_ui;

namespace {
// Above the windows, under the finger.
constexpr int kDialogueOrder = 900;
constexpr float kBoxHeight = 340;
// The box's top edge at the top and at the bottom of the screen.
constexpr float kUpperTop = 300;
// With the height of 340 the lower box covers 1330 to 1670 and the upper one 300 to 640.
constexpr float kDownTop = 1330;
}  // namespace

DialogBoxView& DialogBoxView::Build(engine::Scene& scene, DialogManager& dialog, MessageService& messages,
                                    const LocalizationDatabase* localization, const engine::art::SpriteLibrary* art) {
    auto& canvas = scene.Create<ui::Canvas>("DialogueCanvas");
    canvas.SetSortingOrder(kDialogueOrder);
    // The view is a child of the canvas beside the panel, so switching the panel off leaves alone
    // the object that has to switch it on again.
    auto& view = canvas.AddChild<DialogBoxView>();
    view.dialog_ = &dialog;
    view.messages_ = &messages;
    view.localization_ = localization;
    view.art_ = art;

    auto& panel = AddButton(canvas, art, "Purple", "", 0, "DialogueBox");
    panel.Place({0.5f, 0}, {0, kDownTop}, {1020, kBoxHeight}, {0.5f, 0});
    view.panel_ = panel.GetHandle<ui::Image>();
    auto& frame = AddImage(panel, art, art::kPanelDark, {1, 1, 1, 1}, "Frame");
    frame.Stretch(12, 12, 12, 12);
    // The pictures and texts laid over the panel are left out of raycasts, so that they do not
    // catch a tap meant for it.
    frame.SetRaycastTarget(false);

    auto& portraitBack = AddImage(panel, art, art::kGlow, {1, 0.9f, 0.7f, 0.5f}, "PortraitGlow");
    portraitBack.Place({0, 0.5f}, {20, 0}, {280, 280}, {0, 0.5f});
    portraitBack.SetRaycastTarget(false);
    auto& portrait = AddImage(panel, art, "", {1, 1, 1, 1}, "Portrait");
    portrait.Place({0, 0.5f}, {40, 0}, {240, 240}, {0, 0.5f});
    portrait.SetPreserveAspect(true);
    portrait.SetRaycastTarget(false);
    view.portrait_ = portrait.GetHandle<ui::Image>();

    auto& name = AddText(panel, "", 46, {1, 0.85f, 0.45f, 1}, ui::HorizontalAlignment::Left, "SpeakerName");
    name.Place({0, 0}, {300, 26}, {680, 64}, {0, 0});
    name.SetAutoSize(28);
    name.SetBold(true);
    name.SetOutline(window_view::kTitleOutline, 4);
    name.SetRaycastTarget(false);
    view.name_ = name.GetHandle<ui::Text>();

    auto& text = AddText(panel, "", 44, kLight, ui::HorizontalAlignment::Left, "Line");
    // The line starts at x 300, clear of the portrait's right edge at 40 + 240 = 280, and at y
    // 100, below the name that ends at 26 + 64 = 90.
    text.Place({0, 0}, {300, 100}, {680, 216}, {0, 0});
    text.SetWordWrap(true);
    text.SetAutoSize(26);
    text.SetRaycastTarget(false);
    view.text_ = text.GetHandle<ui::Text>();

    DialogManager* box = &dialog;
    view.click_ = panel.OnClick().Subscribe([box] { box->ClickWindow(); });
    panel.SetActive(false);
    return view;
}

void DialogBoxView::LateUpdate(const engine::FrameTime&) {
    ui::Image* panel = panel_.Get();
    if (panel == nullptr) return;
    const bool shown = dialog_->Shown();
    if (panel->ActiveSelf() != shown) panel->SetActive(shown);
    if (!shown) return;
    const int position = static_cast<int>(messages_->Position());
    // position_ starts at -1 so that the first shown frame places the panel; later frames move it
    // only when the service changes its position.
    if (position != position_) {
        position_ = position;
        panel->Place({0.5f, 0}, {0, position == 0 ? kUpperTop : kDownTop}, {1020, kBoxHeight}, {0.5f, 0});
    }
    const std::string language = localization_ != nullptr ? localization_->CurrentLanguage() : std::string();
    // A language switch does not raise the dialog's version, so both are compared. version_ starts
    // at the largest unsigned value, unlike the manager's 0, which forces the first drawing.
    if (dialog_->Version() == version_ && language == language_) return;
    version_ = dialog_->Version();
    language_ = language;
    engine::Color colour = panel->GetColor();
    colour.a = dialog_->BackgroundAlpha();
    panel->SetColor(colour);
    if (auto* text = text_.Get()) text->SetText(dialog_->ShownText());
    const DialogSpeaker* speaker = dialog_->Speaker();
    if (auto* name = name_.Get()) {
        name->SetText(speaker == nullptr ? std::string() : messages_->GetText(speaker->nameKey));
    }
    if (auto* portrait = portrait_.Get()) {
        std::string picture;
        if (speaker != nullptr) {
            const auto found = speaker->emotions.find(dialog_->Emotion());
            if (found != speaker->emotions.end()) picture = found->second;
        }
        // An emotion without a picture, or no speaker, hides the portrait instead of leaving the
        // previous picture up.
        portrait->SetActive(!picture.empty());
        if (!picture.empty()) portrait->SetSprite(Sprite(art_, picture));
    }
}

}  // namespace game
