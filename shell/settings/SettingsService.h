#pragma once

#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "shell/save/ISavedSection.h"
#include "shell/settings/IVolumeControl.h"
#include "shell/settings/SettingsData.h"
#include "shell/settings/SystemLanguage.h"

#include <optional>
#include <string>

namespace game {

class SaveDataService;

// Holds the player's settings: applies the volumes to the sound manager,
// announces a language change with LanguageChangedSignal and asks for the
// main save to be written whenever the settings change. Its record is the
// main save's section "settingsData", handed to it third in the load.
class SettingsService : public engine::Object, public ISavedSection<SettingsData> {
public:
    SettingsService();

    POPPET_INJECTABLE()
    // Takes the signal bus and the save service (with which it registers its
    // section and its change event), and optionally the sound manager's
    // volumes and the system language (the host's when none is bound).
    void Construct(engine::SignalBus& signalBus, SaveDataService& saveDataService, IVolumeControl* soundManager,
                   const ISystemLanguage* systemLanguage);

    // Takes the saved settings; without any, starts from the defaults with the
    // system language's default language. Then applies the volumes.
    void Load(std::optional<SettingsData> data) override;
    const SettingsData& GetSectionData() const override { return data_; }

    // Makes the record current and applies its volumes; fires
    // LanguageChangedSignal when the language changed; raises SettingsChanged.
    void ChangeSettings(const SettingsData& settingsData, bool isLanguageChanged);

    // The current language code; every localized text is read in it.
    const std::string& GetCurrentLanguage() const { return data_.language; }
    // The language of the settings in the main save file of the data folder,
    // read without touching the file; nothing when there is no readable one.
    // The loading screen shows its texts in it before the settings load.
    static std::optional<std::string> SavedLanguage();
    // The current record, which the settings window edits in place.
    SettingsData& Data() { return data_; }
    const SettingsData& GetData() const { return data_; }

    // Raised after every change of the settings.
    engine::Event<> SettingsChanged;

private:
    void ApplyVolumes();

    engine::SignalBus* signalBus_ = nullptr;
    IVolumeControl* soundManager_ = nullptr;
    const ISystemLanguage* systemLanguage_ = nullptr;
    HostSystemLanguage hostLanguage_;
    SettingsData data_;
};

}  // namespace game
