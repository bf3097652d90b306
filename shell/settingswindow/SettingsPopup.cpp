/*
 * Connects the settings controls to the settings service's own record. Construct must run first;
 * Show then fills the controls from the record and opens the window. Each control handler writes
 * one field into that record and calls ChangeSettings, which applies and announces it, so there is
 * no separate confirm step for volumes or language. While the window is active, a language signal
 * leads back here to rebuild the language list. The reset and the debug switch are paths of their
 * own.
 */
#include "shell/settingswindow/SettingsPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "shell/startup/ApplicationVersion.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The build index of the start-up scene.
constexpr int kInitialSceneIndex = 0;

}  // namespace

SettingsPopup::SettingsPopup() = default;

void SettingsPopup::Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                              SettingsService& settingsService, engine::audio::SoundManager* soundManager,
                              DebugLogManager& debugConsole) {
    windowManager_ = &windowManager;
    localization_ = &localizationDatabase;
    settingsService_ = &settingsService;
    soundManager_ = soundManager;
    versionText_ = std::string(kApplicationVersion);
    // The label may not be bound yet at this point; Initialise writes the same text again when the
    // window is shown.
    if (engine::ui::Text* label = version.Get()) label->SetText(versionText_);
    debugButtonHandler_.Construct(debugConsole.GetHandle());
    windowManager.RegisterCreatedWindow(*this);
}

void SettingsPopup::Show() {
    // Before Construct there is no manager, and the call does nothing.
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    // The controls are filled before the window is shown, so it opens with the current values.
    Initialise();
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void SettingsPopup::Initialise() {
    // This points at the service's live record, not a copy: an edit through it is current at once,
    // but volumes, listeners and the save learn of it only through ChangeSettings.
    settingsData_ = &settingsService_->Data();
    if (auto* slider = globalSoundSlider.Get()) slider->SetValue(settingsData_->globalVolume, false);
    if (auto* slider = soundSlider.Get()) slider->SetValue(settingsData_->soundVolume, false);
    if (auto* slider = musicSlider.Get()) slider->SetValue(settingsData_->musicVolume, false);
    if (auto* label = version.Get()) label->SetText(versionText_);
    // A confirmation left open in an earlier showing is hidden again.
    if (auto* panel = resetConfirmation.Get()) panel->SetActive(false);
    RebuildLanguages();
}

std::vector<std::string> SettingsPopup::GetLanguages() const {
    return localization_ != nullptr ? localization_->GetLanguagesList() : std::vector<std::string>{};
}

void SettingsPopup::RebuildLanguages() {
    languages_.clear();
    std::vector<std::string> names;
    // The list is empty when there is no localization, so the loop body can use localization_
    // without a check.
    for (const std::string& code : GetLanguages()) {
        // A language without a name of its own in the table shows its code.
        std::string name = localization_->IsContainsField(code) ? localization_->GetTextInCurrentLocale(code, this) : code;
        names.push_back(name);
        languages_.emplace_back(code, std::move(name));
    }
    // The window may not have been initialised yet, so the service is asked when there is no
    // record pointer.
    const std::string& current = settingsData_ != nullptr ? settingsData_->language : settingsService_->GetCurrentLanguage();
    const auto found = std::find_if(languages_.begin(), languages_.end(),
                                    [&](const std::pair<std::string, std::string>& l) { return l.first == current; });
    // A language missing from the list selects position 0. Only the displayed choice changes; the
    // record keeps its code until the player picks one.
    selectedLanguage_ = found == languages_.end() ? 0 : static_cast<int>(found - languages_.begin());
    if (auto* dropdown = languageDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
        dropdown->SetValue(selectedLanguage_, false);
    }
}

void SettingsPopup::Activate(bool immediately) {
    Window<SettingsPopup>::Activate(immediately);
    if (signalBus_ != nullptr) {
        // Display names are read in the current language, so the list has to be rebuilt when that
        // changes. The subscription is taken on activation and dropped in Deactivate.
        languageChanged_ =
            signalBus_->Subscribe<LanguageChangedSignal>(std::function<void()>([this] { RebuildLanguages(); }));
    }
}

void SettingsPopup::Deactivate(bool immediately) {
    languageChanged_.Disconnect();
    // Taps counted so far are forgotten, so a sequence cannot continue into the next showing.
    debugButtonHandler_.Reset();
    Window<SettingsPopup>::Deactivate(immediately);
}

// The member pointer selects the field, which lets the three volume handlers share the same checks
// and the same call to the service.
void SettingsPopup::ApplyVolume(float SettingsData::*field, float volume) {
    if (settingsData_ == nullptr) settingsData_ = &settingsService_->Data();
    // NaN would pass through clamp unchanged, so non-finite values are dropped and the old volume
    // stays. A finite 1.3 is stored as 1.
    if (!std::isfinite(volume)) return;
    settingsData_->*field = std::clamp(volume, 0.0f, 1.0f);
    settingsService_->ChangeSettings(*settingsData_, false);
}

void SettingsPopup::OnGlobalVolumeChanged(float volume) { ApplyVolume(&SettingsData::globalVolume, volume); }
void SettingsPopup::OnSoundVolumeChanged(float volume) { ApplyVolume(&SettingsData::soundVolume, volume); }
void SettingsPopup::OnMusicVolumeChanged(float volume) { ApplyVolume(&SettingsData::musicVolume, volume); }

void SettingsPopup::OnLanguageSelected(int languageIndex) {
    // Drop-down options and languages_ are filled in the same order, so the option's position is
    // also the index here.
    if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= languages_.size()) return;
    if (settingsData_ == nullptr) settingsData_ = &settingsService_->Data();
    // The code is copied into the record before ChangeSettings, because the signal it fires can
    // run RebuildLanguages, which clears languages_.
    settingsData_->language = languages_[static_cast<std::size_t>(languageIndex)].first;
    settingsService_->ChangeSettings(*settingsData_, true);
}

void SettingsPopup::CloseWindow() {
    // A window that is not in the Active state ignores the request.
    if (GetActivatableState() != window_module::ActivatableState::Active || windowManager_ == nullptr) return;
    windowManager_->CloseAll({window_module::WindowQuery(std::string(ClassName))});
}

void SettingsPopup::RequestResetSave() {
    if (auto* panel = resetConfirmation.Get()) {
        panel->SetActive(true);
    } else {
        // Without a panel the player cannot be asked, so the reset is refused rather than done
        // unconfirmed.
        engine::log::Warning("SettingsPopup has no reset confirmation; the saved game is kept");
    }
}

void SettingsPopup::CancelResetSave() {
    if (auto* panel = resetConfirmation.Get()) panel->SetActive(false);
}

void SettingsPopup::OnResetSave() {
    // This acts without asking; the question belongs to RequestResetSave. The files are deleted
    // before the start-up scene is loaded, so that scene begins without them.
    SaveDataService::ResetSaveData();
    if (soundManager_ != nullptr) soundManager_->StopAll();
    if (engine::Scene* scene = GetScene()) scene->GetEngine().Scenes().LoadScene(kInitialSceneIndex);
}

void SettingsPopup::OnToggleDebug() { debugButtonHandler_.ClickToButton(); }

void SettingsPopup::SwitchConsole() { debugButtonHandler_.SwitchConsole(); }

void SettingsPopup::Update(const engine::FrameTime& time) {
    // Unscaled time keeps the tap window at its real length when the game's time scale is changed.
    if (debugButtonHandler_.IsTimerEnabled()) debugButtonHandler_.Update(static_cast<float>(time.unscaledDeltaTime));
}

}  // namespace game
