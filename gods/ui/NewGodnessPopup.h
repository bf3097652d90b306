#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "foundation/sound/GameSounds.h"
#include "gods/MetaGameData.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/WindowManager.h"

#include <string>
#include <string_view>

namespace game {


// Presents a goddess just opened: her figure and her name; its only button closes it.
class NewGodnessPopup : public UnderlayWindow<NewGodnessPopup> {
public:
    static constexpr std::string_view ClassName = "NewGodnessPopup";

    // Takes the window manager (which it registers with), the texts and the sounds (optional).
    void Construct(WindowManager& windowManager, LocalizationDatabase* localizationDatabase, GameSounds* sounds);

    // Fills the popup for the goddess and shows it at once.
    void Show(const MetaCharacterData& characterData);
    void OnCloseButton() { Close(false); }

    const std::string& GodnessName() const { return godnessName_; }
    // The goddess whose figure is shown.
    const std::string& SpawnedGodness() const { return spawnedGodness_; }

private:
    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    GameSounds* sounds_ = nullptr;
    std::string godnessName_;
    std::string spawnedGodness_;
};

}  // namespace game
