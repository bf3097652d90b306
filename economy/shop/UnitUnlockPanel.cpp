/*
 * Keeps the unit the panel announces and the picture and name that go with it. Init fills them,
 * Show plays the sound and opens the panel, and OnClick closes it. The unit is stored as a copy,
 * so its name can be looked up again when the language changes.
 */
#include "economy/shop/UnitUnlockPanel.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/sound/GameSounds.h"

namespace game {

void UnitUnlockPanel::Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                                ResourceDatabase* resourceDatabase, GameSounds* sounds) {
    windowManager_ = &windowManager;
    localization_ = &localizationDatabase;
    resources_ = resourceDatabase;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
    if (signalBus_ != nullptr) {
        languageChanged_ = signalBus_->Subscribe<LanguageChangedSignal>(std::function<void()>([this] {
            // Empty until the first Init, so an earlier language change does nothing.
            if (lastUnlockedUnit_) SetUnitName(lastUnlockedUnit_->id);
        }));
    }
}

void UnitUnlockPanel::Init(const UnitVo& unitToUnlock, const std::vector<const UnitVo*>&) {
    lastUnlockedUnit_ = unitToUnlock;
    // Set before the name, because SetUnitName raises Changed and its listeners then find both
    // new.
    unitAvatar_ = resources_ != nullptr ? resources_->GetUnitImageById(unitToUnlock.id) : engine::render::SpriteRef();
    SetUnitName(unitToUnlock.id);
}

void UnitUnlockPanel::SetUnitName(const std::string& unitId) {
    // The id "cat" gives the key "catName".
    const std::string key = unitId + "Name";
    unitName_ = localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
    Changed.Invoke();
}

void UnitUnlockPanel::Show() {
    ++shownCount_;
    ShopWindowSupport::Play(sounds_, GameSounds::LevelUp, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void UnitUnlockPanel::OnClick() {
    Closed.Invoke();
    Close(true);
}

}  // namespace game
