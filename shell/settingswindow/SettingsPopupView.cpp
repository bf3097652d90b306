/*
 * Builds the settings window's controls in code and connects them to the popup. Build creates the
 * dimmed backdrop, the main panel with its rows and the hidden reset question, then stores handles
 * to the controls in the popup, and last subscribes the popup's handlers to their events. From
 * then on data flows both ways: the popup sets values through the handles, and the controls report
 * changes through the subscriptions. The view holds the connections and makes no settings
 * decisions itself.
 */
#include "shell/settingswindow/SettingsPopupView.h"

#include "shell/art/ArtIds.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/startup/ShellUi.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

namespace {

// One volume slider with its caption (a localization key); answers the slider.
ui::Slider& AddVolumeRow(ui::Image& panel, const art::SpriteLibrary* library, const char* name, const char* caption,
                         float y) {
    // The name is only a prefix for the row's objects: "Music" gives "MusicLabel" and
    // "MusicSlider".
    auto& label =
        AddLocalizedText(panel, caption, 46, kInk, ui::HorizontalAlignment::Left, std::string(name) + "Label");
    label.Place({0, 0}, {70, y}, {300, 80}, {0, 0});
    auto& slider = panel.AddChild<ui::Slider>(std::string(name) + "Slider");
    // The 16 centres the 48-high slider on the 80-high label: with y at 150 the label spans 150 to
    // 230 and the slider 166 to 214, both centred on 190.
    slider.Place({0, 0}, {380, y + 16}, {420, 48}, {0, 0});
    // This is the range the popup clamps to and the service accepts on load, so slider values need
    // no conversion.
    slider.SetRange(0.0f, 1.0f);
    auto& back = AddImage(slider, library, art::kBarBack, {1, 1, 1, 1}, "Back");
    back.Stretch();
    auto& fill = AddImage(slider, library, art::kBarFill, {1, 1, 1, 1}, "Fill");
    // The inset of 6 on each side leaves a rim of the bar's back visible around the fill.
    fill.Stretch(6, 6, 6, 6);
    auto& handle = AddImage(slider, library, art::kSliderHandle, {1, 1, 1, 1}, "Handle");
    handle.Place({0, 0.5f}, {0, 0}, {76, 76});
    // The slider has to be told which of its children are the fill and the handle so that it can
    // move them with its value.
    slider.SetFillRect(fill.GetHandle<ui::RectTransform>());
    slider.SetHandleRect(handle.GetHandle<ui::RectTransform>());
    return slider;
}

}  // namespace

SettingsPopupView& SettingsPopupView::Build(SettingsPopup& popup, const art::SpriteLibrary* library) {
    auto& view = popup.AddChild<SettingsPopupView>();
    view.SetSortingOrder(600);

    auto& dim = AddImage(view, library, art::kWhite, {0.08f, 0.02f, 0.12f, 0.55f}, "Dim");
    dim.Stretch();
    // The backdrop covers the whole view and takes the pointer, so taps beside the panel do not
    // reach what lies beneath the window.
    dim.SetRaycastTarget(true);
    auto& panel = AddImage(view, library, art::kPanel, {1, 1, 1, 1}, "Panel");
    panel.Place({0.5f, 0.5f}, {0, 0}, {900, 1180});
    panel.SetRaycastTarget(true);
    auto& header = AddImage(panel, library, art::kPanelHeader, {1, 1, 1, 1}, "Header");
    header.Place({0.5f, 0}, {0, -40}, {640, 130}, {0.5f, 0});
    auto& title =
        AddLocalizedText(header, "SettingsWindowCaption", 64, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch();
    title.SetBold(true);
    title.SetOutline({0.3f, 0.1f, 0.4f, 1}, 5);

    auto& close = AddButton(panel, library, "Red", "", 0, "Close");
    close.Place({1, 0}, {-20, 20}, {110, 110}, {1, 0});
    AddImage(close, library, art::kCloseIcon, {1, 1, 1, 1}, "Icon").Stretch(18, 18, 18, 18);

    // The rows are 120 apart, at 150, 270 and 390; the language row follows at 520, so another
    // volume row would mean moving everything below.
    auto& global = AddVolumeRow(panel, library, "Volume", "SettingsVolumeCaption", 150);
    auto& sounds = AddVolumeRow(panel, library, "Sounds", "SettingsSoundsCaption", 270);
    auto& music = AddVolumeRow(panel, library, "Music", "SettingsMusicCaption", 390);

    auto& languageLabel = AddLocalizedText(panel, "SettingsLanguageCaption", 46, kInk, ui::HorizontalAlignment::Left,
                                           "LanguageLabel");
    languageLabel.Place({0, 0}, {70, 520}, {300, 80}, {0, 0});
    auto& dropdown = panel.AddChild<ui::Dropdown>("Language");
    dropdown.Place({0, 0}, {380, 515}, {420, 96}, {0, 0});
    dropdown.SetSprite(Sprite(library, art::kSlotFrame));
    dropdown.SetType(ui::ImageType::Sliced);
    ui::Dropdown::ListStyle style;
    style.panel = Sprite(library, art::kPanel);
    style.check = Sprite(library, art::kCheckIcon);
    dropdown.SetListStyle(style);
    dropdown.Caption().SetFontSize(42);
    dropdown.Caption().SetColor(kInk);

    auto& reset = AddLocalizedButton(panel, library, "Orange", "SettingsResetButton", 48, "Reset");
    reset.Place({0.5f, 0}, {0, 700}, {560, 130}, {0.5f, 0});

    auto& versionButton = panel.AddChild<ui::Button>("VersionButton");
    versionButton.Place({0.5f, 1}, {0, -40}, {560, 80}, {0.5f, 1});
    // Zero alpha makes the button itself invisible; the player sees only the version text, and
    // taps on it go to OnToggleDebug.
    versionButton.SetColor({1, 1, 1, 0});
    // The text starts empty because the popup owns the version string and writes it through the
    // handle stored below.
    auto& version = AddText(versionButton, "", 36, {0.45f, 0.36f, 0.55f, 1}, ui::HorizontalAlignment::Center, "Version");
    version.Stretch();

    // The question is a child of the view, not of the panel, so its own full-size backdrop can
    // cover the panel and keep taps from the controls there while it is shown.
    auto& confirmation = AddImage(view, library, art::kWhite, {0.08f, 0.02f, 0.12f, 0.6f}, "ResetConfirmation");
    confirmation.Stretch();
    confirmation.SetRaycastTarget(true);
    auto& ask = AddImage(confirmation, library, art::kPanel, {1, 1, 1, 1}, "Panel");
    ask.Place({0.5f, 0.5f}, {0, 0}, {820, 560});
    auto& question = AddLocalizedText(ask, "SettingsResetQuestion", 46, kInk, ui::HorizontalAlignment::Center,
                                      "Question");
    question.Place({0.5f, 0}, {0, 60}, {720, 260}, {0.5f, 0});
    question.SetWordWrap(true);
    auto& yes = AddLocalizedButton(ask, library, "Red", "SettingsResetConfirmButton", 44, "Yes");
    // The two buttons mirror each other about the centre: at 185 to either side and 330 wide, they
    // span 20 to 350 each way, which leaves a gap of 40 and fits the 820-wide panel.
    yes.Place({0.5f, 1}, {-185, -50}, {330, 120}, {0.5f, 1});
    auto& no = AddLocalizedButton(ask, library, "Green", "SettingsResetCancelButton", 44, "No");
    no.Place({0.5f, 1}, {185, -50}, {330, 120}, {0.5f, 1});
    // The question stays inactive until RequestResetSave shows it through the resetConfirmation
    // handle.
    confirmation.SetActive(false);

    // The popup checks each handle before use, so it can run without a view; these assignments are
    // what make its updates visible.
    popup.globalSoundSlider = global.GetHandle<ui::Slider>();
    popup.soundSlider = sounds.GetHandle<ui::Slider>();
    popup.musicSlider = music.GetHandle<ui::Slider>();
    popup.languageDropdown = dropdown.GetHandle<ui::Dropdown>();
    popup.version = version.GetHandle<ui::Text>();
    popup.resetConfirmation = confirmation.GetHandle();

    // The handlers capture the popup as a plain pointer, so it must outlive these subscriptions.
    // They are kept in the view, which is the popup's own child.
    SettingsPopup* window = &popup;
    auto& c = view.connections_;
    c.push_back(global.OnValueChanged().Subscribe([window](float v) { window->OnGlobalVolumeChanged(v); }));
    c.push_back(sounds.OnValueChanged().Subscribe([window](float v) { window->OnSoundVolumeChanged(v); }));
    c.push_back(music.OnValueChanged().Subscribe([window](float v) { window->OnMusicVolumeChanged(v); }));
    c.push_back(dropdown.OnValueChanged().Subscribe([window](int i) { window->OnLanguageSelected(i); }));
    c.push_back(close.OnClick().Subscribe([window] { window->CloseWindow(); }));
    // The reset button only opens the question; of the controls wired here, the Yes button alone
    // carries out the reset.
    c.push_back(reset.OnClick().Subscribe([window] { window->RequestResetSave(); }));
    c.push_back(yes.OnClick().Subscribe([window] { window->ConfirmResetSave(); }));
    c.push_back(no.OnClick().Subscribe([window] { window->CancelResetSave(); }));
    c.push_back(versionButton.OnClick().Subscribe([window] { window->OnToggleDebug(); }));
    return view;
}

}  // namespace game
