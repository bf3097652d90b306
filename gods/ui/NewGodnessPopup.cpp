#include "gods/ui/NewGodnessPopup.h"

#include "foundation/sound/GameSounds.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void NewGodnessPopup::Construct(WindowManager& windowManager, LocalizationDatabase* localizationDatabase,
                                GameSounds* sounds) {
    windowManager_ = &windowManager;
    localization_ = localizationDatabase;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void NewGodnessPopup::Show(const MetaCharacterData& characterData) {
    godnessName_ = SkillDisplayText::Localized(localization_, characterData.id + "Name");
    // Every goddess has a generated figure: it replaces the previous one.
    spawnedGodness_ = characterData.id;
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::LevelUp)) sound->Play(this);
    }
    if (windowManager_ != nullptr) windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

}  // namespace game
