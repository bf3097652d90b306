#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "data/localization/LocalizationDatabase.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsData.h"
#include "shell/settings/SettingsService.h"
#include "shell/settingswindow/DebugButtonHandler.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {


// The settings window: three volume sliders, the language list, the
// application's version, the full reset of the saved game (asked for
// confirmation first) and, behind a button, the debug console's switch. It
// edits the settings service's record in place. The controls are scene
// references, set by the window's view; without them the window still works.
class SettingsPopup : public Window<SettingsPopup> {
public:
    static constexpr std::string_view ClassName = "SettingsPopup";

    SettingsPopup();

    // Takes the window manager (which it registers with), the texts, the
    // settings service, the sound manager (optional) and the debug console.
    void Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                   SettingsService& settingsService, engine::audio::SoundManager* soundManager,
                   DebugLogManager& debugConsole);

    // Controls.
    engine::Handle<engine::ui::Slider> globalSoundSlider;
    engine::Handle<engine::ui::Slider> soundSlider;
    engine::Handle<engine::ui::Slider> musicSlider;
    engine::Handle<engine::ui::Dropdown> languageDropdown;
    engine::Handle<engine::ui::Text> version;
    // The panel that asks to confirm the reset; hidden until asked.
    engine::Handle<engine::Object> resetConfirmation;

    // Opens the window unless one with its id is open already.
    void Show();
    // Closes every window with this window's id, when this one is active.
    void CloseWindow();
    void OnGlobalVolumeChanged(float volume);
    void OnSoundVolumeChanged(float volume);
    void OnMusicVolumeChanged(float volume);
    // Picks the language at a position of the list.
    void OnLanguageSelected(int languageIndex);
    // The reset button: shows the confirmation.
    void RequestResetSave();
    // The confirmation's answers.
    void ConfirmResetSave() { OnResetSave(); }
    void CancelResetSave();
    // Deletes every save file, stops every sound and starts the game over
    // through the loading screen.
    void OnResetSave();
    // The hidden button: one tap of the console's switch.
    void OnToggleDebug();
    // The second control: flips the console.
    void SwitchConsole();
    // The localization's language codes, in its order.
    std::vector<std::string> GetLanguages() const;

    // The language list: code and display name, in the table's order.
    const std::vector<std::pair<std::string, std::string>>& Languages() const { return languages_; }
    // The position the list shows selected.
    int SelectedLanguageIndex() const { return selectedLanguage_; }
    const std::string& VersionText() const { return versionText_; }
    DebugButtonHandler& DebugButton() { return debugButtonHandler_; }

    void Activate(bool immediately) override;
    void Deactivate(bool immediately) override;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    void Initialise();
    void RebuildLanguages();
    void ApplyVolume(float SettingsData::*field, float volume);

    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    SettingsService* settingsService_ = nullptr;
    engine::audio::SoundManager* soundManager_ = nullptr;
    SettingsData* settingsData_ = nullptr;
    DebugButtonHandler debugButtonHandler_;
    std::vector<std::pair<std::string, std::string>> languages_;
    int selectedLanguage_ = 0;
    std::string versionText_;
    engine::Connection languageChanged_;
};

}  // namespace game
