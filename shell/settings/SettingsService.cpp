/*
 * Keeps the one current settings record and passes each change on. Construct links the service to
 * the save, so that Load can later receive the stored section or start from defaults. After that,
 * ChangeSettings is the path for changes: it stores the record, applies the volumes, may announce
 * the language, and raises the event that triggers a save. SavedLanguage stands apart from this
 * state and reads the save file itself.
 */
#include "shell/settings/SettingsService.h"

#include "foundation/signals/LanguageChangedSignal.h"
#include "engine/json/ReadFile.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "shell/save/SaveDataService.h"
#include "shell/save/SaveFileNames.h"
#include "shell/save/SaveFiles.h"

#include <cmath>
#include <string>

namespace game {
namespace {

// Keeps a saved volume within 0 to 1; a value that is not a number becomes 1.
float CheckedVolume(float volume, const char* field) {
    // NaN fails both comparisons, so it falls through to the repair with the out-of-range values:
    // -0.2 becomes 0, 1.5 becomes 1 and NaN becomes 1.
    if (volume >= 0.0f && volume <= 1.0f) return volume;
    const float checked = std::isnan(volume) ? 1.0f : (volume < 0.0f ? 0.0f : 1.0f);
    engine::json::ReportRepair(engine::log::Level::Warning, "Settings: " + std::string(field) + " " +
                                                                std::to_string(volume) + " is outside 0 to 1; using " +
                                                                std::to_string(checked));
    return checked;
}

}  // namespace

SettingsService::SettingsService() : engine::Object("SettingsService"), systemLanguage_(&hostLanguage_) {}

void SettingsService::Construct(engine::SignalBus& signalBus, SaveDataService& saveDataService,
                                IVolumeControl* soundManager, const ISystemLanguage* systemLanguage) {
    signalBus_ = &signalBus;
    soundManager_ = soundManager;
    if (systemLanguage != nullptr) systemLanguage_ = systemLanguage;
    saveDataService.AddSection(ELoadStep::SettingsService, *this);
    saveDataService.AddSaveTrigger(SettingsChanged);
}

void SettingsService::Load(std::optional<SettingsData> data) {
    if (data) {
        data_ = std::move(*data);
        data_.globalVolume = CheckedVolume(data_.globalVolume, "globalVolume");
        data_.soundVolume = CheckedVolume(data_.soundVolume, "soundVolume");
        data_.musicVolume = CheckedVolume(data_.musicVolume, "musicVolume");
    } else {
        data_ = SettingsData{};
        data_.language = DefaultLanguageFor(systemLanguage_->Code());
    }
    // Loading applies the volumes but does not raise SettingsChanged, so it does not ask for a
    // save by itself.
    ApplyVolumes();
}

void SettingsService::ChangeSettings(const SettingsData& settingsData, bool isLanguageChanged) {
    // The settings window edits data_ in place through Data() and passes the same object back;
    // there is nothing to copy then.
    if (&settingsData != &data_) data_ = settingsData;
    ApplyVolumes();
    // The caller decides whether the language counts as changed; nothing is compared here. The
    // record is already current, so a listener that calls GetCurrentLanguage gets the new code.
    if (isLanguageChanged && signalBus_ != nullptr) signalBus_->Fire(LanguageChangedSignal(data_.language));
    SettingsChanged.Invoke();
}

std::optional<std::string> SettingsService::SavedLanguage() {
    // Quietly: a damaged save is the save service's to report and keep aside.
    const engine::json::FileRead read = engine::json::ReadJsonFile(SaveFilePath(kMainSaveFileName));
    const std::optional<engine::json::Json>& save = read.json;
    // Each level's type is checked before it is read, so a save of another shape gives no
    // language.
    if (!save || !save->is_object()) return std::nullopt;
    const auto settings = save->find("settingsData");
    if (settings == save->end() || !settings->is_object()) return std::nullopt;
    const auto language = settings->find("language");
    if (language == settings->end() || !language->is_string()) return std::nullopt;
    return language->get<std::string>();
}

void SettingsService::ApplyVolumes() {
    if (soundManager_ == nullptr) return;
    soundManager_->SetGlobalVolume(data_.globalVolume);
    soundManager_->SetMusicVolume(data_.musicVolume);
    soundManager_->SetSoundsVolume(data_.soundVolume);
}

}  // namespace game
